#pragma once
// UITipsModule: shows short floating messages ("not enough gold") that fade
// in, stay a given time and fade out, one tip object each, reused from a pool
// of at most 8 idle tips that are not deactivated when put away. Tips also
// come from FrameEvent::ShowTips (text, seconds).

#include <memory>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "framework/runtime/BaseGameModule.h"
#include "framework/runtime/PrefabPool.h"
#include "framework/runtime/ui/UITips.h"

class UITipsModule : public BaseGameModule<UITipsModule> {
public:
    static constexpr int32_t kMaxIdleTips = 8;

    UITipsModule() = default;
    // A copy has the same settings and no pool.
    UITipsModule(const UITipsModule& other)
        : BaseGameModule<UITipsModule>(other), prefab(other.prefab), parent(other.parent) {}

    // Set on the module's template: the tip template and where tips are shown.
    engine::Ref<UITips> prefab;
    engine::Ref<engine::RectTransform> parent;

    // Makes the pool (holder: this module's object) and listens to ShowTips.
    void InitGameModule() override;
    // Stops listening.
    void ReleaseGameModule() override;

    // The text of a language key as a tip (the key itself when the table lacks it).
    static void ShowDictTips(const std::string& key, float stayTime);
    // A text as a tip, unchanged.
    static void ShowTips(const std::string& content, float stayTime);
    // Does nothing.
    static void ShowDebugTips(const std::string& content, float stayTime) {
        (void)content;
        (void)stayTime;
    }

    // Takes a tip from the pool, starts it and places it under `parent`, keeping
    // its world position (it becomes the last child).
    void AddTips(const std::string& content, float stayTime);
    // Gives a tip back to the pool (destroyed when 8 wait already).
    void ReleaseTips(UITips* tips);

    // Idle tips (tests).
    int32_t IdleCount() const { return _pool ? _pool->Size() : 0; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<PrefabPool<UITips>> _pool;
    bool listening_ = false;
};
