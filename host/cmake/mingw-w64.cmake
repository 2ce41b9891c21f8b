# Cross-builds for 64-bit Windows with Debian's mingw-w64. The posix-threads
# compilers: the win32-threads ones have no std::mutex or std::thread.
# MARKHAVEN_WINDOWS_DEPS names the folder scripts/build-windows.sh fills with
# the libraries built for Windows (Brotli, GoogleTest, nlohmann-json's headers).

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Checks of the compiler load this file again and must see the folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MARKHAVEN_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${MARKHAVEN_WINDOWS_DEPS}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config answers for Windows libraries only.
set(ENV{PKG_CONFIG_LIBDIR} "${MARKHAVEN_WINDOWS_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Tests run under Wine, one process per test program (see
# host/tests/windows/run-under-wine.sh); nothing runs at build time.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# One executable with no DLLs beside it: the C++ and threads run-times are
# linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
