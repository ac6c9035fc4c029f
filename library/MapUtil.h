#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Korvo {

// A scene component with empty start and per-frame hooks and no state: it does nothing.
class MapUtil : public engine::MonoBehaviour {
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace Korvo
