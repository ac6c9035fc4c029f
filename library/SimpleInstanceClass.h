#pragma once
// A lazily created, shared instance of any default-constructible class: made the
// first time Instance() is used and never replaced during play.

#include <memory>

namespace Korvo {

template <class T>
class SimpleInstanceClass {
public:
    SimpleInstanceClass() = delete;

    static T& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }

    // Drops the shared instance so that the next use makes a fresh one. For test
    // fixtures and mode changes only: references taken earlier become invalid.
    static void ResetInstance() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace Korvo
