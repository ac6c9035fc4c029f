/*
 * Changes a gear's freeze count and refreshes the marks of both parts. A freeze sets the maximum
 * and then the count, and a change of count goes on to the picture and, when it crosses zero, to
 * the gear's link.
 */
#include "game/gears/GearDrivenParts.h"

#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "game/gears/GearDriven.h"
#include "game/gears/GearLink.h"

GearDriven* GearDrivenFreeze::Gear() {
    if (!_gearDriven.Get()) _gearDriven = engine::Ref<GearDriven>(GetComponent<GearDriven>());
    return _gearDriven.Get();
}

void GearDrivenFreeze::SetFreezeCount(int32_t value) {
    if (value == _freeze) return;
    if (value < _freeze)
        if (engine::Animation* thaw = animation.Get()) thaw->Play();
    // The old state is read before the count is overwritten; going from 3 to 2 updates only the
    // picture, 1 to 0 also the link.
    const bool wasFrozen = _freeze != 0;
    _freeze = value;
    UpdateSprite();
    if (wasFrozen != (value != 0)) {
        if (GearDriven* gear = Gear(); gear && gear->GearLink) gear->GearLink->UpdateProperty();
        KorvoEventSystem::Emit(E_CustomEvent::RefreshGearInfo);
    }
}

void GearDrivenFreeze::Freeze(int32_t n) {
    if (n <= 0 || _freeze > 0) return;
    // The maximum comes first because UpdateSprite, reached through SetFreezeCount, divides by it.
    _maxFreeze = n;
    SetFreezeCount(n);
}

void GearDrivenFreeze::UpdateSprite() {
    engine::SpriteRenderer* renderer = freezeSprite.Get();
    if (!renderer) return;
    if (_freeze == 0) {
        renderer->SetSprite(nullptr);
        renderer->SetEnabled(false);
        return;
    }
    const int32_t count = static_cast<int32_t>(freezeSprites.size());
    // With 5 sprites and a maximum of 3, counts 3, 2 and 1 give indexes 4, 2 and 1.
    const int32_t index = _maxFreeze == 0 ? 0 : _freeze * (count - 1) / _maxFreeze;
    if (index >= 0 && index < count) {
        renderer->SetSprite(freezeSprites[static_cast<std::size_t>(index)]);
        renderer->SetEnabled(true);
    }
}

void GearDrivenLock::RefreshLock() {
    if (engine::SpriteRenderer* mark = lockSprite.Get()) mark->gameObject()->SetActive(Locked());
}
