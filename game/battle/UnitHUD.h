#pragma once
// UnitHUD: a unit's overhead display on the battle's canvas: its health as a
// number, its health bar, or both (E_Mode), placed over the unit by its HUD
// component each frame.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/core/actor/ActorGuid.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class HUD_HealthView;
class UnitActor;

class UnitHUD : public engine::MonoBehaviour {
public:
    enum class E_Mode : int32_t { None = 0, Text = 1, Bar = 2, All = 3 };

    UnitHUD() = default;
    UnitHUD(const UnitHUD& other);

    engine::Ref<HUD_HealthView> healthView;
    engine::Ref<engine::Text> numTxt;
    ActorGuid<UnitActor> owner;
    E_Mode mode = E_Mode::None;
    engine::Ref<engine::GameObject> txtRoot;
    engine::Ref<engine::GameObject> barRoot;
    engine::Ref<engine::RectTransform> rectTransform;
    float txtRootHeight = 0.1F;
    float barRootHeight = 0.8F;

    // Takes the owner and the mode, moves under the game view's canvas container
    // and shows the roots of the mode; both heights become the row's HpBarHeight.
    void Init(UnitActor* unit, E_Mode displayMode);
    // Text: the number only; Bar: the bar only; All: both; None: neither.
    void ShowHPRoot();
    // The health number (rounded up), the bar's fill, and the places of the HUD and
    // its roots over the owner; nothing once the owner is gone. The places are written
    // again only when the owner, the HUD, a root or the game view's mapping may have
    // moved since the last write (their world stamps and the mapping's version), or the
    // roots, their showing or the heights changed: a HUD over a unit that stands costs a
    // few compares. A hidden root is not placed until it shows.
    void UpdateHPValueAndPosition();

protected:
    // After every update, while it shows something, the display follows its owner.
    void LateUpdate() override;

private:
    // What the last write of the places was made from (view null: nothing written).
    struct Placed {
        const void* view = nullptr;
        uint32_t mappingVersion = 0;
        uint64_t owner = 0, self = 0, txt = 0, bar = 0;  // world stamps after the write
        const engine::Transform* txtRoot = nullptr;
        const engine::Transform* barRoot = nullptr;
        float txtHeight = 0.0F, barHeight = 0.0F;
    };

    int32_t shownHealth_ = -1;
    Placed placed_;
};
