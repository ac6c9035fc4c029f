# Log calls capture their caller's stack by walking frame pointers
# (framework/foundation/logging/StackTraceUtility), so every target keeps them.
target_compile_options(korvo_options INTERFACE -fno-omit-frame-pointer)
