# Writes the service worker from its template with the site's files and a version that is a
# digest of their contents, so that every build that changes a file is a new version.
# Usage: cmake -DSITE=site -DFILES=index.html,... -DTEMPLATE=sw.js.in -DWORKER=site/sw.js
#              -P GenerateServiceWorker.cmake       (FILES relative to SITE)
string(REPLACE "," ";" files "${FILES}")
list(FILTER files EXCLUDE REGEX "-LICENSE\\.txt$")
list(SORT files)
set(digests)
set(quoted "\"./\"")
foreach(file IN LISTS files)
    file(SHA256 "${SITE}/${file}" digest)
    string(APPEND digests "${digest} ${file}\n")
    string(APPEND quoted ", \"${file}\"")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 SITE_VERSION)
set(SITE_FILES "${quoted}")
configure_file("${TEMPLATE}" "${WORKER}" @ONLY)
