#pragma once
// BattleSys_GameView: the battle's feedback layer, a battle system. It gives
// units their hit-point bars (one pool per side), shows damage numbers by kind
// from capped caches (a kind at its MaxNum reuses its oldest live number) and
// short tips over units, and answers the battle's IBattleView (camera shake,
// tips, vibration, screen points) while it lives.
//
//   CombatFeedbackConfig  the feedback settings (a data asset): pop-up text kinds,
//                         their scale and height, the two health-bar templates;
//   PopupTextData         one kind at run time: its template, MaxNum and the live
//                         texts of the kind, oldest first (a PopTextCache ring).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "framework/runtime/PrefabPool.h"
#include "game/battle/AtkPopText.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/DamageInfo.h"
#include "library/PlayerConfig.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class Actor;
class UnitActor;
class UnitHpBar;
class UnitHUD;

// One kind of pop-up text as the configuration gives it.
struct PopupTextKind {
    E_PopupTextType Type = E_PopupTextType::None;
    engine::Ref<AtkPopText> popText;  // the template
    int32_t MaxNum = 0;
};

class CombatFeedbackConfig : public engine::ScriptableObject {
public:
    explicit CombatFeedbackConfig(std::string name = "CombatFeedbackConfig")
        : engine::ScriptableObject(std::move(name)) {}

    bool showDmgPopTxt = true;
    std::vector<PopupTextKind> _popupTexts;
    float PopTextScale = 1.0F;
    float buffPopupTextHeight = 1.0F;
    // The health displays of the player's units and of monsters (UnitHUD templates).
    engine::Ref<UnitHUD> playerHpBar;
    engine::Ref<UnitHUD> monsterHpBar;
    bool showHpBar = true;
    bool fullHPShowBar = false;
};

// The live texts of one kind, oldest first: a ring over an array that is kept,
// so a kind at its cap takes and gives back texts without allocating (the array
// grows only past its largest count so far; a capped kind holds at most MaxNum).
class PopTextCache {
public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The oldest and the newest; only when not empty.
    const engine::Ref<AtkPopText>& front() const { return slots_[head_]; }
    const engine::Ref<AtkPopText>& back() const { return slots_[Slot(count_ - 1)]; }
    void reserve(std::size_t capacity);
    void push_back(AtkPopText* text);
    void pop_front();
    // Takes out `text` and every entry whose text is gone, keeping the order.
    void remove(const AtkPopText* text);
    void clear();

private:
    std::size_t Slot(std::size_t i) const { return (head_ + i) % slots_.size(); }

    std::vector<engine::Ref<AtkPopText>> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

// One kind at run time.
struct PopupTextData {
    E_PopupTextType Type = E_PopupTextType::None;
    engine::Ref<AtkPopText> popText;
    int32_t MaxNum = 0;
    int32_t DebugNum = 0;  // mirrors the cache's count
    PopTextCache CachedPopTexts;
    std::shared_ptr<PrefabPool<AtkPopText>> pool;
};

class BattleSys_GameView final : public GameModeMonoCmpt<BattleSys_GameView>, public IBattleView {
public:
    BattleSys_GameView() = default;
    BattleSys_GameView(const BattleSys_GameView& other);

    // ---- set on the mode object ----
    engine::Ref<engine::RectTransform> container;
    std::shared_ptr<const CombatFeedbackConfig> config;
    // Hit-point bar templates by side (1 = P1, 2 = P2; 0 unused).
    std::array<engine::Ref<UnitHpBar>, 3> unitHpBars;
    // The rectangle unit movement clamps to while IsFightArea is set.
    bool IsFightArea = false;
    engine::Vector3 LeftBottom;
    engine::Vector3 RightTop;

    engine::Transform* Container() const;
    // A world point on the container's plane, seen through the main camera (the
    // point itself without a camera).
    engine::Vector3 ToContainer(const engine::Vector3& world) const;

    // A bar from the unit's side's pool, in the world and released with the unit.
    void RegisterUnitHpBar(UnitActor* unit);
    // The common tip of a text over an actor.
    void PlayCommonTips(const std::string& text, const Actor* actor, float height);
    // A text of a kind (see BattleSys_GameView.cpp); null without the kind.
    AtkPopText* GetPopupTextInst(E_PopupTextType type);
    void InternalPlayTextAnim(AtkPopText* view, const std::string& text, const Actor* actor, float height);
    // The DamageOrHeal handler: the number of a damage (nothing for a heal).
    void ShowDamageText(DamageInfo record);
    // Takes a text out of its kind's cache and back to its pool.
    void Release(AtkPopText* view);
    // The run-time kind of a type, or null.
    PopupTextData* Kind(E_PopupTextType type);
    const std::vector<PopupTextData>& Kinds() const { return kinds_; }
    PrefabPool<UnitHpBar>* HpBarPool(Korvo::E_Player side) const;

    // ---- IBattleView ----
    void ShakeCamera(int32_t value) override;
    void ShowTips(UnitActor* unit, const std::string& languageKey, float height) override;
    void Vibrate() override;
    engine::Vector3 WorldToScreen(const engine::Vector3& world) const override;

protected:
    void OnInit() override;
    void OnRelease() override;

private:
    // The canvas above the container, looked up once a frame.
    const engine::Canvas* ContainerCanvas(engine::RectTransform* rect) const;

    std::vector<PopupTextData> kinds_;
    mutable engine::Ref<engine::Canvas> canvas_;
    mutable int32_t canvasFrame_ = -1;
    mutable const engine::RectTransform* canvasOf_ = nullptr;
    std::array<std::shared_ptr<PrefabPool<UnitHpBar>>, 3> unitHpBarPools;
};
