# The kinds of target. Each takes every source file below a folder, so a new file needs no edit here.

# The system headers that nearly every file needs are compiled once and shared by all targets.
set(SALTWAKE_COMMON_HEADERS
    <algorithm> <array> <atomic> <cmath> <coroutine> <cstring> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set>
    <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>
    <glm/vec4.hpp>)

function(saltwake_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# saltwake_archive(<name> <folder> <precompiled headers or ""> [USES <libraries>...] [PRIVATELY <libraries>...]):
# a static library of the sources below the folder, or an interface to what it uses where there are none.
function(saltwake_archive name folder headers)
    cmake_parse_arguments(PARSE_ARGV 3 ARG "" "" "USES;PRIVATELY")
    saltwake_sources(sources ${folder})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATELY})
    if(headers)
        target_precompile_headers(${name} REUSE_FROM ${headers})
    endif()
endfunction()

# saltwake_library(<name> <folder> [USES <libraries>...] [PRIVATELY <third-party libraries>...])
function(saltwake_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "USES;PRIVATELY")
    set(headers CommonHeaders)
    if(name STREQUAL Base)
        set(headers "")
    endif()
    saltwake_archive(${name} ${folder} "${headers}" USES ${ARG_USES} PRIVATELY ${ARG_PRIVATELY})
endfunction()

# saltwake_headers(<name> <headers>...): a precompiled header for other targets to reuse.
function(saltwake_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt glm::glm)
    target_precompile_headers(${name} PRIVATE ${SALTWAKE_COMMON_HEADERS} ${ARGN})
    string(SHA1 checksum "${SALTWAKE_COMMON_HEADERS};${ARGN}")
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT ${checksum})
endfunction()

# saltwake_tests(<name> <folder> USES <libraries>... [CONTENT] [THREADED]) makes "test-<name>".
# CONTENT: the tests read baked content. THREADED: the "tsan" preset runs its suites named *Thread*.
function(saltwake_tests name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "CONTENT;THREADED" "" "USES")
    saltwake_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/tests/(.*/)?Support/")
    if(NOT sources)
        return()
    endif()
    add_executable(test-${name} ${sources})
    target_link_libraries(test-${name} PRIVATE ${ARG_USES} TestSupport TestMain)
    target_precompile_headers(test-${name} REUSE_FROM TestHeaders)
    if(ARG_CONTENT AND TARGET content)
        add_dependencies(test-${name} content)
    endif()
    if(ARG_THREADED)
        add_dependencies(threaded-tests test-${name})
    endif()
    if(ARG_THREADED OR NOT SALTWAKE_SANITIZERS STREQUAL thread)
        # CTest runs the tests side by side already, so the software renderer draws each on its own thread
        # rather than starting one for every core in every test. Under ThreadSanitizer it draws on the thread
        # that calls it: the sanitizer does not see how the renderer's own threads hand its fences over, since
        # the driver is not built with it, and would report them.
        set(rasterisers 1)
        if(SALTWAKE_SANITIZERS STREQUAL thread)
            set(rasterisers 0)
        endif()
        gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            PROPERTIES ENVIRONMENT "LP_NUM_THREADS=${rasterisers}")
    endif()
endfunction()

# saltwake_test_support(<name> <folder> USES <libraries>...): fixtures that several test programs share.
function(saltwake_test_support name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "USES")
    saltwake_archive(${name} ${folder} TestHeaders USES ${ARG_USES})
endfunction()
