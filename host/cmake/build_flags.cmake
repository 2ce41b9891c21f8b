# Compiler and linker flags for every target: warnings, hardening and the
# optional sanitizer builds. Included once, before any target is made.

add_compile_options(-Wall -Wextra -Wpedantic)

# CI and scripts/test.sh turn warnings into errors; a local build only shows
# them, so a newer compiler's new warning does not stop someone trying it.
option(MARKHAVEN_WERROR "Treat compiler warnings as errors" OFF)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${MARKHAVEN_WERROR})

# Hardening, as Debian builds its own packages: checked buffer functions,
# stack canaries, a read-only relocation table bound at start, and a
# position-independent executable. The sanitizer builds turn it off, since
# the fortified functions hide overflows from AddressSanitizer.
option(MARKHAVEN_HARDENING "Build with the hardening flags" ON)
if(MARKHAVEN_HARDENING AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # _FORTIFY_SOURCE needs the optimiser, so a Debug build leaves it out
    # (the compiler would warn, and the warning is an error in CI).
    add_compile_options(
        "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>"
        -fstack-protector-strong
        -fstack-clash-protection
        -Wformat -Werror=format-security)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

# The unit tests also run built with sanitizers (scripts/test.sh --full):
# "address;undefined" or "thread". Every target is instrumented, the
# libraries under test with them.
set(MARKHAVEN_SANITIZERS "" CACHE STRING "Sanitizers to build with, e.g. address;undefined or thread")
if(MARKHAVEN_SANITIZERS)
    list(JOIN MARKHAVEN_SANITIZERS "," sanitizers)
    add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${sanitizers})
endif()
