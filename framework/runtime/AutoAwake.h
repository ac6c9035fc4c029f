#pragma once
// AutoAwake: when its object is created it activates theObject1 and
// deactivates theObject2 (each when set).

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class AutoAwake : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> theObject1;
    engine::Ref<engine::GameObject> theObject2;

protected:
    void Awake() override {
        if (engine::GameObject* first = theObject1.Get()) first->SetActive(true);
        if (engine::GameObject* second = theObject2.Get()) second->SetActive(false);
    }
};
