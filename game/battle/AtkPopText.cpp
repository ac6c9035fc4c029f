#include "game/battle/AtkPopText.h"

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleSys_GameView.h"
#include "library/RandomSource.h"

AtkPopText::AtkPopText(const AtkPopText& other)
    : engine::MonoBehaviour(other),
      AtkText(other.AtkText),
      AnimationComp(other.AnimationComp),
      RecycleTime(other.RecycleTime),
      ClipNames(other.ClipNames),
      XRandomRange(other.XRandomRange),
      YRandomRange(other.YRandomRange) {}

void AtkPopText::SetPosition(const engine::Vector3& position, float height) {
    const float jx = Korvo::detail::RandomSource::Range(-XRandomRange, XRandomRange);
    const float jy = Korvo::detail::RandomSource::Range(-YRandomRange, YRandomRange);
    transform()->SetPosition(
        engine::Vector3(position.x + jx * 100.0F, position.y + height * 100.0F + jy * 100.0F, position.z));
}

bool AtkPopText::RestartInPlace() {
    engine::GameObject* object = gameObject();
    engine::Text* label = AtkText.Get();
    engine::Animation* animation = AnimationComp.Get();
    if (!object || !label || !animation || label == static_cast<engine::Component*>(animation) ||
        label->gameObject() != object || animation->gameObject() != object || !isActiveAndEnabled() ||
        !animation->isActiveAndEnabled() || transform()->childCount() != 0)
        return false;
    // Deactivating would reach every component of the object: each must be one of these.
    const engine::Component* known[] = {transform(), this, label, animation};
    const int32_t count = object->componentCount();
    if (count > 4) return false;
    for (int32_t i = 0; i < count; ++i)
        if (std::find(std::begin(known), std::end(known), object->GetComponentAtIndex(i)) == std::end(known))
            return false;
    // What the two hooks would leave: the label on the root canvas above it, where it is
    // already (the canvases rehome the graphics below them whenever they or their parents
    // change; its place in the canvas's list orders nothing), and the animation stopped
    // and started by itself.
    animation->Stop();
    if (animation->playAutomatically) animation->Play();
    return true;
}

void AtkPopText::DoPlay(const std::string& text) {
    if (engine::Text* label = AtkText.Get()) label->SetText(text);
    if (engine::Animation* animation = AnimationComp.Get(); animation && !ClipNames.empty()) {
        const int32_t pick = Korvo::detail::RandomSource::Range(0, static_cast<int32_t>(ClipNames.size()));
        animation->Play(ClipNames[static_cast<std::size_t>(pick)]);
    }
    // A reused text restarts its timer: the earlier one must not hand it back mid-play.
    // A timer still running for the same time starts over in place (the same callback);
    // otherwise it is cancelled and made anew. The callback is owned by the text
    // (skipped once it is gone) and captures only the pointer, so it fits the
    // callback's own storage: no allocation per play.
    if (recycleFor_ == RecycleTime && recycle_.TryRestart()) return;
    recycle_.Cancel();
    recycle_ = engine::Motion::Create(0.0F, 0.0F, RecycleTime)
                   .WithOnComplete(lang::Action<>(this, [this] { Recycle(); }))
                   .RunWithoutBinding();
    recycleFor_ = RecycleTime;
}

void AtkPopText::Recycle() {
    if (BattleSys_GameView* gameView = BattleSys_GameView::Instance()) gameView->Release(this);
}
