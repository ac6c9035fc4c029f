/*
 * Turns the compiler's mangled type names into readable ones; Simple trims what Full returns.
 */
#include "framework/foundation/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace KorvoCommon {

std::string TypeNames::Full(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates the buffer with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeNames::Simple(const std::type_info& type) {
    std::string full = Full(type);
    const std::size_t open = full.find('<');
    const std::size_t end = open == std::string::npos ? full.size() : open;
    // Searching back from the first '<' skips separators inside template arguments:
    // "std::vector<a::B>" gives "vector<a::B>".
    const std::size_t sep = full.rfind("::", end);
    return sep == std::string::npos || sep > end ? full : full.substr(sep + 2);
}

}  // namespace KorvoCommon
