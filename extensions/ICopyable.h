#pragma once
// Objects that can be made a copy of another of their kind, in place.

namespace EngineExtensions {

template <class T>
class ICopyable {
public:
    virtual ~ICopyable() = default;
    // Makes this object a copy of `target`.
    virtual void Copy(const T& target) = 0;
};

}  // namespace EngineExtensions
