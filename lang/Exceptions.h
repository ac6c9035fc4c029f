#pragma once
// The failure kinds the game raises. Each carries its message text verbatim
// (many are fixed keys or Chinese texts given by the rules that raise them);
// argument failures also carry the name of the offending parameter.

#include <stdexcept>
#include <string>

namespace lang {

// Base of every failure kind raised by Korvo code. what() is the message as given.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    const char* Message() const noexcept { return what(); }
};

// An argument is invalid. ParamName() may be empty.
class ArgumentException : public Exception {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : Exception(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

// A required argument was null (or empty where empty means missing).
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName, const std::string& message = "Value cannot be null.")
        : ArgumentException(message, std::move(paramName)) {}
};

// An argument lies outside the range the operation accepts.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string paramName,
                                         const std::string& message = "Specified argument was out of the range of valid values.")
        : ArgumentException(message, std::move(paramName)) {}
};

#define KORVO_DEFINE_EXCEPTION(Name, DefaultMessage)                                  \
    class Name : public Exception {                                                   \
    public:                                                                           \
        explicit Name(const std::string& message = DefaultMessage) : Exception(message) {} \
    };

KORVO_DEFINE_EXCEPTION(IndexOutOfRangeException, "Index was outside the bounds of the array.")
KORVO_DEFINE_EXCEPTION(InvalidOperationException, "Operation is not valid due to the current state of the object.")
KORVO_DEFINE_EXCEPTION(KeyNotFoundException, "The given key was not present in the dictionary.")
KORVO_DEFINE_EXCEPTION(InvalidCastException, "Specified cast is not valid.")
KORVO_DEFINE_EXCEPTION(NotSupportedException, "Specified method is not supported.")
KORVO_DEFINE_EXCEPTION(FormatException, "Input string was not in a correct format.")
KORVO_DEFINE_EXCEPTION(NullReferenceException, "Object reference not set to an instance of an object.")
KORVO_DEFINE_EXCEPTION(OverflowException, "Arithmetic operation resulted in an overflow.")
KORVO_DEFINE_EXCEPTION(DivideByZeroException, "Attempted to divide by zero.")
KORVO_DEFINE_EXCEPTION(NotImplementedException, "The method or operation is not implemented.")

#undef KORVO_DEFINE_EXCEPTION

// An object was used after it was disposed or destroyed.
class ObjectDisposedException : public InvalidOperationException {
public:
    explicit ObjectDisposedException(std::string objectName,
                                     const std::string& message = "Cannot access a disposed object.")
        : InvalidOperationException(message), objectName_(std::move(objectName)) {}
    const std::string& ObjectName() const noexcept { return objectName_; }

private:
    std::string objectName_;
};

}  // namespace lang
