#pragma once
// The failure kind of file operations: a file that cannot be found, read or written.
// The message names the path and the reason.

#include <string>

#include "lang/Exceptions.h"

namespace engine {

class IOException : public lang::Exception {
public:
    explicit IOException(const std::string& message) : lang::Exception(message) {}
};

}  // namespace engine
