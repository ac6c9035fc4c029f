#pragma once
// RedPointUIItem: the component on a badge object. Bound to one red-point node, it shows
// its object while the node's state is Show and hides it otherwise. It binds on its first
// frame when autoBind is set (pages that list tasks or cards set childKey and call Bind
// themselves), and unbinds when destroyed.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "game/core/E_RedPoint.h"

class RedPointUIItem : public engine::MonoBehaviour {
public:
    RedPointUIItem() = default;
    RedPointUIItem(const RedPointUIItem& other)
        : engine::MonoBehaviour(other),
          rootKey(other.rootKey),
          nodeKey(other.nodeKey),
          autoBind(other.autoBind),
          childKey(other.childKey) {}

    E_RedPoint rootKey = E_RedPoint::None;
    E_RedPoint nodeKey = E_RedPoint::None;
    bool autoBind = true;
    int32_t childKey = -1;

    // Binds to (rootKey, nodeKey, childKey) of the red-point system (nothing without one).
    void Bind();
    void Unbind();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStateChange(ERedPointState state, int32_t data);
};
