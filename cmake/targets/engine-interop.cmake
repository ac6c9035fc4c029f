# The engine tells the host its version (engine/interop): the project's version.
target_compile_definitions(korvo_engine PRIVATE KORVO_ENGINE_VERSION="${PROJECT_VERSION}")
