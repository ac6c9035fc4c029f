# Framework foundation: the log pipeline's call stacks name functions through the
# dynamic symbol table, so every program linking the game exports its symbols.
target_link_options(korvo INTERFACE -rdynamic)
