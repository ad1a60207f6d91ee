# CMake toolchain for 64-bit Windows programs made with Debian's MinGW-w64 cross compilers
# (the POSIX thread model, which std::thread and Qt need). Used for Qt itself and for the
# program. Extra roots to search (the Qt for Windows prefix) come in through
# -DCMAKE_FIND_ROOT_PATH=...; the MinGW sysroot is added to them here.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NESTPOSE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NESTPOSE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NESTPOSE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${NESTPOSE_MINGW_TRIPLE}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${NESTPOSE_MINGW_TRIPLE})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
# Programs run here (moc, rcc, makensis) come from the build machine; libraries, headers and
# CMake packages only from the Windows roots, so nothing of the host's Linux libraries leaks in.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
