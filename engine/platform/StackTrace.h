#pragma once
// The text of the current call stack, for log lines that say where they came from.
//
// One frame per line, innermost first: "  at <function> [<module>]" with the C++ name
// demangled, or "  at <module>+0x<offset>" when the symbol is unknown (static functions, or an
// executable linked without exported symbols; engine-platform.cmake exports them). No file
// and line information. Frames the optimiser inlined do not appear.
// Safe from any thread.

#include <string>

namespace engine {

class StackTrace {
public:
    // The stack of the caller, leaving out the `skipFrames` innermost frames above the
    // caller's own (Current itself is never shown). Negative counts as 0.
    static std::string Current(int skipFrames = 0);
    // The demangled form of a C++ symbol name; the name unchanged when it is not mangled.
    static std::string Demangle(const char* symbol);
};

}  // namespace engine
