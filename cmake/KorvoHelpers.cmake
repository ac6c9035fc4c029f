# Shared CMake helpers. Sources are found by glob so that adding a file to a
# folder never needs an edit of a shared CMake file.

macro(korvo_find_dependencies)
  find_package(Threads REQUIRED)
  find_package(PkgConfig REQUIRED)
  find_package(box2d CONFIG REQUIRED)
  find_package(nlohmann_json CONFIG REQUIRED)
  find_package(fmt CONFIG REQUIRED)
  find_package(utf8cpp CONFIG REQUIRED)
  find_package(SQLite3 REQUIRED)
  find_package(CURL REQUIRED)
  find_package(OpenSSL REQUIRED)
  pkg_check_modules(GMPXX REQUIRED IMPORTED_TARGET gmpxx)
  # The windowed presentation (present/): window, renderer, fonts, pictures, sound.
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
endmacro()

# korvo_add_library(<name> DIRS <folder>...): a library of every .cpp below the given
# folders, static unless KORVO_SHARED_LAYERS is on. A library with no sources yet gets an
# empty unit.
function(korvo_add_library name)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(NOT cpp_sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet.\n")
    list(APPEND sources ${stub})
  endif()
  if(KORVO_SHARED_LAYERS)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
endfunction()
