# Cross-compiles for Windows (x86-64) with Debian's MinGW-w64. Qt needs the posix thread model.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(TACVIEW_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TACVIEW_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TACVIEW_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TACVIEW_MINGW_TRIPLET}-windres)

# Libraries, headers and packages come from the target's tree (and from the Qt for Windows
# added to CMAKE_FIND_ROOT_PATH by whoever configures); programs, such as Qt's moc, from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TACVIEW_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
