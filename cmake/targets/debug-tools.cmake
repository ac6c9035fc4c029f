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
