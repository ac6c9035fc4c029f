#pragma once
// HostException: a host call that failed: the class or method is not there, the
// arguments or the answer do not fit the method, or the host itself threw.

#include <string>

#include "lang/Exceptions.h"

namespace engine::interop {

class HostException : public lang::Exception {
public:
    enum class Reason { ClassNotFound, MethodNotFound, BadSignature, HostFailure };

    HostException(Reason reason, const std::string& message) : lang::Exception(message), reason_(reason) {}
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

}  // namespace engine::interop
