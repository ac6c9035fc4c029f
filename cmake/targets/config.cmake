# Configuration tables: the record, enumeration and table classes of cfg are
# generated from config/schema/*.schema by korvo_tablegen (tools/tablegen), a
# small C++ program built first, so a fresh machine needs nothing beyond the compiler.

add_executable(korvo_tablegen ${PROJECT_SOURCE_DIR}/tools/tablegen/TableGen.cpp)
target_compile_features(korvo_tablegen PRIVATE cxx_std_20)
target_compile_options(korvo_tablegen PRIVATE -Wall -Wextra -Wpedantic)
if(KORVO_WERROR)
  target_compile_options(korvo_tablegen PRIVATE -Werror)
endif()

file(GLOB korvo_config_schemas CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/config/schema/*.schema)
list(SORT korvo_config_schemas)
set(korvo_config_gen_dir ${CMAKE_BINARY_DIR}/generated)
set(korvo_config_gen_sources)
foreach(schema IN LISTS korvo_config_schemas)
  get_filename_component(base ${schema} NAME_WE)
  if(NOT base STREQUAL "Tables")
    list(APPEND korvo_config_gen_sources
      ${korvo_config_gen_dir}/config/gen/${base}.h ${korvo_config_gen_dir}/config/gen/${base}.cpp)
  endif()
endforeach()
list(APPEND korvo_config_gen_sources
  ${korvo_config_gen_dir}/config/gen/Tables.h ${korvo_config_gen_dir}/config/gen/Tables.cpp)

# The generator rewrites only files whose text changed; the stamp tells the build it ran.
set(korvo_config_stamp ${korvo_config_gen_dir}/config/gen/.stamp)
add_custom_command(
  OUTPUT ${korvo_config_stamp}
  BYPRODUCTS ${korvo_config_gen_sources}
  COMMAND korvo_tablegen ${korvo_config_gen_dir} ${korvo_config_schemas}
  COMMAND ${CMAKE_COMMAND} -E touch ${korvo_config_stamp}
  DEPENDS korvo_tablegen ${korvo_config_schemas}
  COMMENT "Generating the configuration table classes"
  VERBATIM)
add_custom_target(korvo_config_gen DEPENDS ${korvo_config_stamp})

target_sources(korvo_config PRIVATE ${korvo_config_gen_sources})
target_include_directories(korvo_config PUBLIC ${korvo_config_gen_dir})
add_dependencies(korvo_config korvo_config_gen)
