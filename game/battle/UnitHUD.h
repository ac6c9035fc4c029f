#pragma once
// UnitHUD: a unit's overhead display on the battle's canvas: its health as a
// number, its health bar, or both (E_Mode), placed over the unit by its HUD
// component each frame.

#include <cstddef>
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
    ~UnitHUD() override;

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
    // Where the life token of a reference lies (what the handle's test reads), kept with
    // the object it was found for.
    struct TokenAt {
        const void* object = nullptr;
        const void* token = nullptr;
    };
    static const void* TokenOf(const engine::RefBase& ref, TokenAt& at);
    // The lines an update reads beyond the HUD's own, noted for the next frame's fetch.
    void NoteReads(const UnitActor& unit, const engine::GameObject* txtObject, const engine::Transform* txt,
                   const engine::GameObject* barObject);
    // Fetches the lines the HUD's next update will read (as its last update noted them).
    void FetchNotedReads() const;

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
    // The HUDs' late updates run one after another, each waiting on its own chain of
    // reads (the life tokens of its references, its unit, the objects and transforms of
    // the HUD, the unit and the roots). Each update notes where those reads went, and the
    // HUDs keep the order their updates ran in the last frame, so that an update fetches
    // the noted lines of the HUD that ran some places after it then (see UnitHUD.cpp).
    // Only hints, never read through (what they name may be gone since).
    static constexpr std::size_t kNotedLines = 16;
    const void* notedLines_[kNotedLines] = {};
    uint32_t notedCount_ = 0;
    TokenAt tokens_[3];
};
