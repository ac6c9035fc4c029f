#pragma once
// One shared, default-constructed instance per type, made on first use.

namespace EngineExtensions {

template <class T>
class DefaultInstance {
public:
    DefaultInstance() = delete;
    // The shared instance; every reader gets the same object.
    static T& value() {
        static T instance{};
        return instance;
    }
};

}  // namespace EngineExtensions
