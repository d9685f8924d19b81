option(KAVREN_WERROR "Treat warnings as errors" OFF)
option(KAVREN_SANITIZE "Check addresses, undefined behaviour and container bounds at run time" OFF)
option(KAVREN_FUZZ "Instrument for libFuzzer, which needs clang" OFF)

# The rules count on exact single-precision results, so no fused multiply-add.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(KAVREN_WERROR)
    add_compile_options(-Werror)
endif()

if(KAVREN_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # With sanitizers on, GCC sees uninitialised values inside the standard library where there are none.
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers} LINKER:--export-dynamic-symbol=dlclose,--export-dynamic-symbol=__lsan_default_suppressions)
    add_library(kavren_leak_check OBJECT ${CMAKE_SOURCE_DIR}/tools/leak_check.cpp)
    link_libraries($<TARGET_OBJECTS:kavren_leak_check>)
endif()

if(KAVREN_FUZZ)
    # Only the checks that bad data trips: all of them would double the time to build and to run.
    set(sanitizers -fsanitize=address,signed-integer-overflow,integer-divide-by-zero,float-cast-overflow,shift)
    add_compile_options(${sanitizers} -fsanitize=fuzzer-no-link -fno-sanitize-recover=all
                        -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/cmake/fuzz_coverage_ignored.txt)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(EMSCRIPTEN)
    add_compile_options(-fexceptions)
    add_link_options(-fexceptions)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
    add_link_options(-fuse-ld=mold)
endif()

# The standard and third-party headers that nearly every file includes.
set(KAVREN_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `variable` to the C++ sources below the given folders.
function(kavren_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# A program whose one source file only reads the command line. The parser takes long to optimise.
function(kavren_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_compile_definitions(${name} PRIVATE KAVREN_VERSION="${PROJECT_VERSION}")
    target_compile_options(${name} PRIVATE -O0)
endfunction()
