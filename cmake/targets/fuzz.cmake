# Fuzzing (the "fuzz" preset): clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer. Everything we compile gets the fuzzer's coverage
# instrumentation; the targets under fuzz/ link the fuzzer's main.
option(KORVO_FUZZ "Build the libFuzzer targets under fuzz/ (clang only)" OFF)
if(KORVO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KORVO_FUZZ needs clang (libFuzzer); use the fuzz preset")
  endif()
  target_compile_options(korvo_options INTERFACE -fsanitize=fuzzer-no-link)
  add_subdirectory(${PROJECT_SOURCE_DIR}/fuzz ${CMAKE_BINARY_DIR}/fuzz)
endif()
