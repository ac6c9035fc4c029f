#pragma once
// ScriptableObject: the base of data assets, objects that hold authored data
// and are loaded by address like any asset (the game's configuration assets
// derive from it). Data assets are not in any scene and get no frame hooks.

#include <string>

#include "engine/core/Object.h"

namespace engine {

class ScriptableObject : public Object {
public:
    ~ScriptableObject() override = default;

protected:
    explicit ScriptableObject(std::string name = {}) : Object(std::move(name)) {}
    ScriptableObject(const ScriptableObject&) = default;
};

}  // namespace engine
