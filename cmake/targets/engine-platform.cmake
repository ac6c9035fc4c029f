# Stack-trace texts (engine/platform/StackTrace) name functions through the dynamic symbol
# table, so every program that links the engine exports its symbols.
target_link_options(korvo_engine INTERFACE -rdynamic)
