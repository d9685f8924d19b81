# Emscripten brings its own C library, so /usr/include must stay off the search path. The header-only
# libraries are linked, one by one, into a folder of our own.
set(web_include ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${web_include})
foreach(library fmt glm nlohmann rapidxml stb)
    file(CREATE_LINK /usr/include/${library} ${web_include}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${web_include})

# The names that the native build links to, so that src/ is described once.
add_library(fmt::fmt INTERFACE IMPORTED)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
add_library(PkgConfig::GLES INTERFACE IMPORTED)
target_link_options(PkgConfig::GLES INTERFACE -sMAX_WEBGL_VERSION=2)
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
target_link_options(PkgConfig::OPENAL INTERFACE -lopenal)
