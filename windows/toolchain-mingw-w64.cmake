# Cross-builds for 64-bit Windows with MinGW-w64. The posix thread model gives std::mutex and
# std::thread, which GoogleTest needs; everything is linked statically, so a program is one
# file that runs on a bare Windows. Programs and tests run on this machine through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No link time in the PE header (it would make every link another file); stripping for the
# zip stamps SOURCE_DATE_EPOCH instead.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

find_program(KKUUK_WINE NAMES wine)
if(KKUUK_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run")
endif()


# MinGW's GCC 12 warns of overlapping copies inside std::string that cannot happen (its bug
# 105329).
set(CMAKE_CXX_FLAGS_INIT -Wno-restrict)
