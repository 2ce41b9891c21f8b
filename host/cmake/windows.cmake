# What a Windows build takes from scripts/build-windows.sh: the page store's
# generator built for the build machine, and the WebView2 SDK restored from
# NuGet (without it, the core and its tests are built, but no program).

set(MARKHAVEN_PAGE_STORE_GENERATOR "" CACHE FILEPATH
    "The page store generator, built for the machine that builds")
if(NOT EXISTS "${MARKHAVEN_PAGE_STORE_GENERATOR}")
    message(FATAL_ERROR "A Windows build needs MARKHAVEN_PAGE_STORE_GENERATOR; run scripts/build-windows.sh")
endif()
add_executable(page_store_generator IMPORTED GLOBAL)
set_target_properties(page_store_generator PROPERTIES IMPORTED_LOCATION "${MARKHAVEN_PAGE_STORE_GENERATOR}")

set(MARKHAVEN_WEBVIEW2_SDK "" CACHE PATH
    "The WebView2 SDK's build/native folder (WebView2.h, x64/WebView2Loader.dll)")

# Windows 10 is the oldest system the program runs on.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
enable_language(RC)
# The shipped executable carries no symbols.
add_link_options("$<$<CONFIG:Release>:-s>")
