#pragma once
// A field value that stores an engine object and hands it out as an interface type.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "lang/Exceptions.h"

namespace EngineExtensions {

template <class T>
class SerializableInterface {
public:
    SerializableInterface() = default;
    // A holder of `value`, which must be an engine object (InvalidCastException otherwise).
    SerializableInterface(T* value) { SetValue(value); }  // NOLINT: converting, like the managed original

    // The stored object as a T, or null when it is none, destroyed, or not a T.
    T* value() const { return dynamic_cast<T*>(_object.Get()); }
    // Stores `value`; null stores null; a T that is not an engine object raises InvalidCastException.
    void SetValue(T* value) {
        if (!value) {
            _object = nullptr;
            return;
        }
        auto* object = dynamic_cast<engine::Object*>(value);
        if (!object) throw lang::InvalidCastException();
        _object = object;
    }

    // The stored object as a T; a stored object that is not a T raises InvalidCastException.
    explicit operator T*() const {
        engine::Object* object = _object.Get();
        if (!object) return nullptr;
        T* t = dynamic_cast<T*>(object);
        if (!t) throw lang::InvalidCastException();
        return t;
    }

    // The stored object itself (as an editor would set it).
    engine::Object* object() const { return _object.Get(); }
    void SetObject(engine::Object* object) { _object = object; }

private:
    engine::Ref<engine::Object> _object;
};

}  // namespace EngineExtensions
