#pragma once
// The interface of a scene-object pool.

#include "engine/core/GameObject.h"
#include "framework/foundation/IInitable.h"

namespace KorvoCommon {

class IGameObjectPool : public IInitable {
public:
    // A waiting copy (inactive, still under the pool), or null.
    virtual engine::GameObject* GetFromPool() = 0;
    // Takes a copy back; true when the pool has it (or destroyed it).
    virtual bool ReleaseToPool(engine::GameObject* go) = 0;
};

}  // namespace KorvoCommon
