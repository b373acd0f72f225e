# shellcheck shell=bash
# What several scripts do alike; they source it (. scripts/lib.sh) from the root of the tree.

# Exports SOURCE_DATE_EPOCH, unless it is set: the last commit's time, or the changelog's
# outside a checkout, so that one commit always gives the same files.
export_source_date_epoch() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$kkuuk_root" log -1 --format=%ct 2>/dev/null ||
            dpkg-parsechangelog -l "$kkuuk_root/packaging/changelog" -S Timestamp)
    fi
    export SOURCE_DATE_EPOCH
}

# The string at the keys' path in the JSON file ("json_value package.json dependencies
# galmuri"), read by Node; nothing when the file or the path is not there.
json_value() {
    node -e '
        let value = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
        for (const key of process.argv.slice(2)) value = value?.[key];
        if (typeof value === "string") process.stdout.write(value);
    ' "$@" 2>/dev/null || true
}

kkuuk_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Runs a command with HOME and the XDG folders in FOLDER, emptied first ("with_home_in FOLDER
# COMMAND..."): the browsers, KWin and Wine that the tests start keep their settings and caches
# there, never in the user's home.
with_home_in() {
    local home=$1
    shift
    rm -rf "$home"
    mkdir -p "$home"
    HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config \
        XDG_CACHE_HOME=$home/.cache "$@"
}
