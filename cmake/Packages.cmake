# The third-party libraries. tools/packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)
find_package(utf8cpp REQUIRED)

pkg_check_modules(EnginePackages REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 freetype2 harfbuzz openal sndfile libcurl libcrypto zlib libzip)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)

# Threads are part of the C library, and the flag would set these targets apart from the precompiled headers.
foreach(package EnginePackages HttpLib Rsvg)
    get_target_property(options PkgConfig::${package} INTERFACE_COMPILE_OPTIONS)
    list(REMOVE_ITEM options -pthread options-NOTFOUND)
    set_target_properties(PkgConfig::${package} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
endforeach()
