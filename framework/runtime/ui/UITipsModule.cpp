/*
 * Turns messages from the static calls and from FrameEvent::ShowTips into pooled UITips. Both
 * routes meet in AddTips, and a tip comes back through ReleaseTips after its disappear animation.
 * InitGameModule has to run first, since a message that arrives without a pool is dropped.
 */
#include "framework/runtime/ui/UITipsModule.h"

#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/language/LanguageUtil.h"

namespace {
// Builds the same target and method for On and Off, so that Off names the subscription On made.
lang::Action<std::string, float> AddTipsOf(UITipsModule* module) {
    return lang::Action<std::string, float>(module, &UITipsModule::AddTips);
}
}  // namespace

void UITipsModule::InitGameModule() {
    _pool = std::make_shared<PrefabPool<UITips>>(prefab.Get(), transform(), kMaxIdleTips);
    _pool->AutoDisableActive = false;
    // A repeated init replaces the pool but must not subscribe twice, or one event would show two
    // tips.
    if (!listening_) {
        KorvoEventSystem::On(FrameEvent::ShowTips, AddTipsOf(this));
        listening_ = true;
    }
}

void UITipsModule::ReleaseGameModule() {
    if (!listening_) return;
    KorvoEventSystem::Off(FrameEvent::ShowTips, AddTipsOf(this));
    listening_ = false;
}

void UITipsModule::OnDestroy() {
    ReleaseGameModule();
    BaseGameModule<UITipsModule>::OnDestroy();
}

void UITipsModule::ShowDictTips(const std::string& key, float stayTime) {
    if (UITipsModule* module = Instance()) module->AddTips(LanguageUtil::GetText(key), stayTime);
}

void UITipsModule::ShowTips(const std::string& content, float stayTime) {
    if (UITipsModule* module = Instance()) module->AddTips(content, stayTime);
}

void UITipsModule::AddTips(const std::string& content, float stayTime) {
    if (!_pool) return;
    UITips* tips = _pool->Get();
    if (tips == nullptr) return;
    tips->Init(content, stayTime);
    tips->transform()->SetParent(parent.Get(), true);
}

void UITipsModule::ReleaseTips(UITips* tips) {
    if (_pool) _pool->Release(tips);
}
