# The debug tool (GMTool) is compiled only into builds that keep debug tools: on by default
# in every build type but Release and MinSizeRel. The switch reaches the code as
# KORVO_DEBUG_TOOLS=1 or 0.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  set(korvo_debug_tools_default OFF)
else()
  set(korvo_debug_tools_default ON)
endif()
option(KORVO_DEBUG_TOOLS "Compile the debug tool (GMTool) into the game" ${korvo_debug_tools_default})
if(KORVO_DEBUG_TOOLS)
  target_compile_definitions(korvo_options INTERFACE KORVO_DEBUG_TOOLS=1)
else()
  target_compile_definitions(korvo_options INTERFACE KORVO_DEBUG_TOOLS=0)
endif()

# The release build's check (a test of the default tree).
if(KORVO_BUILD_TESTS)
  add_test(NAME build.release_leaves_out_the_debug_tool
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DBINARY=${CMAKE_BINARY_DIR}/release-tools-check
            -DGENERATOR=${CMAKE_GENERATOR} -DCXX=${CMAKE_CXX_COMPILER} -DC=${CMAKE_C_COMPILER} -DNM=${CMAKE_NM}
            -P ${PROJECT_SOURCE_DIR}/cmake/scripts/check-release-debug-tools.cmake)
  set_tests_properties(build.release_leaves_out_the_debug_tool PROPERTIES TIMEOUT 900)
endif()
