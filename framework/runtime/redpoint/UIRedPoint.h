#pragma once
// UIRedPoint: shows its dot (`red`) exactly while the red point of its key is
// lit. It refreshes before its first frame and whenever the tree announces its
// own key (the node's lit state already includes its children); other keys are
// ignored. An empty key leaves the dot as it is.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class UIRedPoint : public engine::MonoBehaviour {
public:
    UIRedPoint() = default;
    UIRedPoint(const UIRedPoint& other) : engine::MonoBehaviour(other), red(other.red), key(other.key) {}

    // The object shown while lit; its own object when not set by the start.
    engine::Ref<engine::GameObject> red;

    const std::string& Key() const { return key; }
    // A different key is stored and shown at once.
    void SetKey(std::string value);
    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnRefreshRed(std::string changedKey);

    std::string key;
};
