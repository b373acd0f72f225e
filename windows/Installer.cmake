# Writes the Windows Installer source (WiX, for wixl) of the files the install rules put in STAGE:
# a per-user installation, which needs no administrator, into %LOCALAPPDATA%\Programs\kkuuk,
# with a Start-menu shortcut "꾸욱" to the window and an entry among the installed programs.
# wixl writes text outside ASCII without the database's code page, so the Korean names are set
# afterwards (windows/make-installer).
# Usage: cmake -DSTAGE=dir -DVERSION=1.0.0 -DURL=https://… -DICON=kkuuk.ico -DWXS=kkuuk.wxs
#        -P Installer.cmake,
# then in STAGE: wixl -a x64 -o kkuuk.msi kkuuk.wxs
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT files)

# The same files keep the same component ids from one version to the next.
function(component_id path out)
    string(MD5 hash "${path}")
    string(SUBSTRING "${hash}" 0 16 hash)
    set(${out} "c${hash}" PARENT_SCOPE)
endfunction()

set(folders "")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    if(folder STREQUAL "")
        set(folder .)  # the installation folder itself
    endif()
    list(APPEND folders_of_${folder} "${file}")
    if(NOT folder IN_LIST folders)
        list(APPEND folders "${folder}")
    endif()
endforeach()

# A component in the user's profile is kept by a value under HKCU, its key path, and not by a
# file (so Windows Installer's rules for per-user installations want it); its GUID follows from
# its path, the same from one version to the next.
set(upgrade_code 8E1C4A52-3B7D-4F0E-9C21-5A6D0B7E4F13)
function(component_guid path out)
    string(UUID guid NAMESPACE "${upgrade_code}" NAME "component:${path}" TYPE SHA1 UPPER)
    set(${out} "${guid}" PARENT_SCOPE)
endfunction()
set(key_path_open "<RegistryValue Root=\"HKCU\" Key=\"Software\\kkuuk\\Components\" Name=\"")
set(key_path_close "\" Type=\"integer\" Value=\"1\" KeyPath=\"yes\"/>")

function(write_folder folder indent out)
    set(text "")
    foreach(file IN LISTS folders_of_${folder})
        component_id("${file}" id)
        get_filename_component(name "${file}" NAME)
        component_guid("${file}" guid)
        string(APPEND text "${indent}<Component Id=\"${id}\" Guid=\"${guid}\">\n")
        string(APPEND text "${indent}  <File Id=\"f${id}\" Name=\"${name}\" Source=\"${file}\"/>\n")
        string(APPEND text "${indent}  ${key_path_open}${id}${key_path_close}\n")
        string(APPEND text "${indent}</Component>\n")
        set_property(GLOBAL APPEND PROPERTY kkuuk_components "${id}")
    endforeach()
    # The folder itself, removed with the installation.
    component_id("${folder}/" id)
    component_guid("${folder}/" guid)
    string(APPEND text "${indent}<Component Id=\"r${id}\" Guid=\"${guid}\">\n")
    string(APPEND text "${indent}  <RemoveFolder Id=\"r${id}\" On=\"uninstall\"/>\n")
    string(APPEND text "${indent}  ${key_path_open}r${id}${key_path_close}\n")
    string(APPEND text "${indent}</Component>\n")
    set_property(GLOBAL APPEND PROPERTY kkuuk_components "r${id}")
    foreach(sub IN LISTS folders)
        get_filename_component(parent "${sub}" DIRECTORY)
        if(parent STREQUAL "")
            set(parent .)
        endif()
        if(sub STREQUAL . OR NOT parent STREQUAL folder)
            continue()
        endif()
        get_filename_component(name "${sub}" NAME)
        component_id("${sub}/" id)
        write_folder("${sub}" "${indent}  " inner)
        string(APPEND text "${indent}<Directory Id=\"d${id}\" Name=\"${name}\">\n${inner}${indent}</Directory>\n")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
write_folder(. "            " tree)
get_property(components GLOBAL PROPERTY kkuuk_components)
set(references "")
foreach(id IN LISTS components)
    string(APPEND references "      <ComponentRef Id=\"${id}\"/>\n")
endforeach()

component_guid("Programs/" programs_guid)

# One version, one product code: a fixed one keeps the MSI the same from build to build, where
# wixl would draw a new one for Id="*".
string(UUID product_code NAMESPACE "${upgrade_code}" NAME "${VERSION}" TYPE SHA1 UPPER)

# wixl takes sources by paths relative to the folder it runs in, STAGE.
file(RELATIVE_PATH icon "${STAGE}" "${ICON}")
file(WRITE "${WXS}" "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Product Id=\"${product_code}\" Name=\"kkuuk\" Language=\"1042\" Version=\"${VERSION}\"
           Manufacturer=\"the kkuuk developers\" UpgradeCode=\"${upgrade_code}\">
    <Package InstallerVersion=\"500\" Compressed=\"yes\" InstallScope=\"perUser\" Languages=\"1042\"
             Description=\"kkuuk\" Manufacturer=\"the kkuuk developers\"/>
    <Media Id=\"1\" Cabinet=\"kkuuk.cab\" EmbedCab=\"yes\"/>
    <Icon Id=\"kkuuk.ico\" SourceFile=\"${icon}\"/>
    <Property Id=\"ARPPRODUCTICON\" Value=\"kkuuk.ico\"/>
    <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
    <Property Id=\"ARPURLINFOABOUT\" Value=\"${URL}\"/>
    <Property Id=\"ARPHELPLINK\" Value=\"${URL}\"/>
    <CustomAction Id=\"SetInstallLocation\" Property=\"ARPINSTALLLOCATION\" Value=\"[INSTALLDIR]\"
                  Execute=\"immediate\" Impersonate=\"yes\"/>
    <!-- The programs call functions of Windows 10 1607 (build 14393). -->
    <Property Id=\"WINDOWSBUILD\">
      <RegistrySearch Id=\"WindowsBuild\" Root=\"HKLM\" Key=\"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\"
                      Name=\"CurrentBuildNumber\" Type=\"raw\" Win64=\"yes\"/>
    </Property>
    <Condition Message=\"windows\">Installed OR WINDOWSBUILD &gt;= 14393</Condition>
    <!-- A newer version replaces this one, the same version repairs it, an older one is refused. -->
    <Upgrade Id=\"${upgrade_code}\">
      <UpgradeVersion Minimum=\"${VERSION}\" IncludeMinimum=\"no\" OnlyDetect=\"yes\" Property=\"NEWERFOUND\"/>
      <UpgradeVersion Minimum=\"0.0.0\" IncludeMinimum=\"yes\" Maximum=\"${VERSION}\" IncludeMaximum=\"no\"
                      Property=\"OLDERFOUND\"/>
    </Upgrade>
    <Condition Message=\"newer\">Installed OR NOT NEWERFOUND</Condition>
    <CustomAction Id=\"RepairWhenInstalled\" Property=\"REINSTALL\" Value=\"ALL\" Execute=\"immediate\" Impersonate=\"yes\"/>
    <!-- Numbered, not placed Before or After: wixl resolves those differently from run to run. -->
    <InstallExecuteSequence>
      <FindRelatedProducts Sequence=\"25\"/>
      <Custom Action=\"RepairWhenInstalled\" Sequence=\"750\">Installed AND NOT REMOVE AND NOT REINSTALL</Custom>
      <Custom Action=\"SetInstallLocation\" Sequence=\"1001\"/>
      <RemoveExistingProducts Sequence=\"1401\"/>
    </InstallExecuteSequence>
    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"LocalAppDataFolder\">
        <Directory Id=\"ProgramsFolder\" Name=\"Programs\">
          <Directory Id=\"INSTALLDIR\" Name=\"kkuuk\">
${tree}          </Directory>
          <Component Id=\"ProgramsFolder\" Guid=\"${programs_guid}\">
            <RemoveFolder Id=\"ProgramsFolder\" On=\"uninstall\"/>
            ${key_path_open}ProgramsFolder${key_path_close}
          </Component>
        </Directory>
      </Directory>
      <Directory Id=\"ProgramMenuFolder\">
        <Component Id=\"StartMenuShortcut\" Guid=\"*\">
          <Shortcut Id=\"WindowShortcut\" Name=\"kkuuk.lnk\" Description=\"kkuuk\"
                    Target=\"[INSTALLDIR]kkuuk.exe\" WorkingDirectory=\"INSTALLDIR\"/>
          <RegistryValue Root=\"HKCU\" Key=\"Software\\kkuuk\" Name=\"StartMenuShortcut\" Type=\"integer\"
                         Value=\"1\" KeyPath=\"yes\"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id=\"Everything\" Level=\"1\">
${references}      <ComponentRef Id=\"ProgramsFolder\"/>
      <ComponentRef Id=\"StartMenuShortcut\"/>
    </Feature>
  </Product>
</Wix>
")
