# Compiler, warnings, sanitizers and the tools that keep builds quick.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Saltwake needs clang 19 or later (g++ 12 frees some temporaries of a co_yield "
                        "expression twice). Configure with a preset: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
# Thin archives only point at their object files, so a library is never copied.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
    -Wno-missing-field-initializers
    -Wno-deprecated-declarations # Raised inside stable_sort of libstdc++ 12.
    -ffp-contract=off            # The server repeats the game's arithmetic to the bit.
    -fno-math-errno)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
# Named first, so that a standard function that a package's archive needs comes from the standard library,
# rather than from whichever of our objects has a copy, along with all that this object refers to.
add_link_options(-lstdc++)
add_link_options(-fuse-ld=mold)

# The release build optimises the game and its benchmarks across files. Each object holds its machine code
# and its intermediate form as well, so that the tests and tools link from the machine code as quickly as
# ever, and only those two programs take the longer link that optimises them whole (saltwake_whole_program).
option(SALTWAKE_WHOLE_PROGRAM "Optimise the game and its benchmarks across files" OFF)
if(SALTWAKE_WHOLE_PROGRAM)
    add_compile_options(-flto=thin -ffat-lto-objects)
endif()
function(saltwake_whole_program target)
    if(SALTWAKE_WHOLE_PROGRAM)
        # lld links them, as the last -fuse-ld counts. What the link optimised is kept, so a rebuild
        # optimises again only the files that changed and those that took code from them. A frame runs cold
        # after the wait for the drawing, so the code it runs is kept close: functions that compile to the
        # same code, and whose address nothing takes, are kept once, and what the compiler knows to be
        # unlikely without a profile (the clean-ups that run as an exception passes, and calls of functions
        # marked cold) is split out of each function and laid apart with the other unlikely code. A throw,
        # or a call of a function that does not return, stays at the end of its function.
        target_link_options(${target} PRIVATE -fuse-ld=lld -flto=thin -Wl,--fat-lto-objects
                            -Wl,--thinlto-cache-dir=${PROJECT_BINARY_DIR}/whole-program-cache
                            -Wl,-mllvm,-hot-cold-split=true -Wl,-z,keep-text-section-prefix -Wl,--icf=safe)
    endif()
endfunction()

set(SALTWAKE_SANITIZERS "" CACHE STRING "The list for -fsanitize")
if(SALTWAKE_SANITIZERS)
    add_compile_options(-fsanitize=${SALTWAKE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SALTWAKE_SANITIZERS})
endif()
# The fuzz targets learn which inputs reach new code from counters on every edge of the game's code. These
# cost the tests little; the rest that libFuzzer offers for guidance costs them a good deal more.
if(SALTWAKE_SANITIZERS MATCHES "address")
    set(fuzzersByDefault ON)
else()
    set(fuzzersByDefault OFF)
endif()
option(SALTWAKE_FUZZERS "Build the fuzz targets, which need the address sanitizer" ${fuzzersByDefault})
set(SALTWAKE_COVERAGE inline-8bit-counters,pc-table)
if(SALTWAKE_FUZZERS)
    if(NOT SALTWAKE_SANITIZERS MATCHES "address")
        message(FATAL_ERROR "The fuzz targets are built with the address sanitizer: SALTWAKE_SANITIZERS")
    endif()
    add_compile_options(-fsanitize-coverage=${SALTWAKE_COVERAGE})
endif()
if(SALTWAKE_SANITIZERS MATCHES "undefined")
    # These guard every member access, which doubles the time to compile and to run, and
    # AddressSanitizer catches the faults behind them anyway.
    add_compile_options(-fno-sanitize=alignment,null,vptr,function,pointer-overflow)
endif()

# Paths are hashed relative to the checkout, so that several checkouts share one cache. A precompiled
# header holds absolute paths, so ccache goes by the checksum that saltwake_headers writes beside it.
# ccache must not be sloppy about the times of the included files: a header that changes while a file
# that includes it compiles would leave an entry that gives the object of the old header for the new one,
# to every checkout that shares the cache.
find_program(SALTWAKE_CCACHE ccache)
if(SALTWAKE_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${SALTWAKE_CCACHE})
    add_compile_options(-fdebug-compilation-dir=.)
    # CMake's own spelling also names the header, by an absolute path that ccache leaves as it is.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()
