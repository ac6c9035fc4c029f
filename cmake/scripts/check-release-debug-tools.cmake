# Run by CTest (cmake -P): a release tree of the project leaves the debug tools out. It
# configures one under BINARY (kept between runs), compiles the files that hold the debug tool,
# the debug advert and share pages, their templates and their creation, and checks that the
# option is off there and that none of them defines anything of the tool or the pages.
#   -DSOURCE=<project> -DBINARY=<tree> -DGENERATOR=<generator> -DCXX=<compiler> -DC=<compiler> -DNM=<nm>
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
          -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_C_COMPILER=${C} -DKORVO_BUILD_TESTS=OFF
          -DKORVO_BUILD_BENCH=OFF -DKORVO_WERROR=ON
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc)
  message(FATAL_ERROR "configuring the release tree failed:\n${out}")
endif()
file(STRINGS ${BINARY}/CMakeCache.txt option REGEX "^KORVO_DEBUG_TOOLS:BOOL=")
if(NOT option STREQUAL "KORVO_DEBUG_TOOLS:BOOL=OFF")
  message(FATAL_ERROR "a release build keeps the debug tool (${option})")
endif()
set(objects korvo_game:game/core/GMTool.cpp korvo_game:game/core/GMToolLiveGame.cpp
    korvo_game:game/core/GameInstance.cpp
    korvo_content:content/GameCoreContent.cpp korvo_channel:channel/DebugAdPages.cpp
    korvo_content:content/ChannelContent.cpp)
foreach(entry IN LISTS objects)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 target)
  list(GET parts 1 source)
  set(object CMakeFiles/${target}.dir/${source}.o)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --target ${object}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc)
    message(FATAL_ERROR "compiling ${source} for release failed:\n${out}")
  endif()
  execute_process(COMMAND ${NM} -C --defined-only ${BINARY}/${object} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "reading the symbols of ${source} failed")
  endif()
  string(REGEX MATCH "[^\n]*(GMTool|UIDebug)[^\n]*" found "${symbols}")
  if(found)
    message(FATAL_ERROR "the release build of ${source} defines ${found}")
  endif()
endforeach()
message(STATUS "the release build leaves the debug tool and the debug pages out")
