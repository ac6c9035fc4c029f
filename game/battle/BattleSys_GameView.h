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
//                         texts of the kind, oldest first (a PopTextCache ring);
//   ContainerMapping      world points to the container's plane as one affine map,
//                         built once a frame while the main camera is orthographic.
//
// The view also places the live hit-point bars, in one pass of its world update
// (see PlaceHpBars): a bar moves only when its point changed, and its health view
// is told only when the unit's health, maximum or the full-bar setting changed.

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
#include "framework/runtime/IUpdate.h"
#include "framework/runtime/PrefabPool.h"
#include "game/battle/AtkPopText.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/DamageInfo.h"
#include "game/core/actor/ActorGuid.h"
#include "library/PlayerConfig.h"

namespace engine {
class Camera;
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

// World points to points on the container's plane, p = origin + x dx + y dy + z dz,
// built from four exact conversions (the origin and one step along each axis).
// Exact for an orthographic main camera seen on an overlay canvas (or a camera
// canvas whose orthographic camera faces the container's plane); anything else
// (a perspective camera, a tilted plane) keeps the exact conversion per point.
struct ContainerMapping {
    bool affine = false;
    engine::Vector3 origin;
    engine::Vector3 dx;
    engine::Vector3 dy;
    engine::Vector3 dz;
    engine::Vector3 Apply(const engine::Vector3& p) const {
        return engine::Vector3(origin.x + dx.x * p.x + dy.x * p.y + dz.x * p.z,
                               origin.y + dx.y * p.x + dy.y * p.y + dz.y * p.z,
                               origin.z + dx.z * p.x + dy.z * p.y + dz.z * p.z);
    }
    // Both affine with the very same terms.
    bool SameAffineMap(const ContainerMapping& o) const {
        return affine && o.affine && origin.Equals(o.origin) && dx.Equals(o.dx) && dy.Equals(o.dy) &&
               dz.Equals(o.dz);
    }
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

class BattleSys_GameView final : public GameModeMonoCmpt<BattleSys_GameView>,
                                 public IBattleView,
                                 public IUpdate {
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
    // point itself without a camera, or when the plane cannot be reached).
    engine::Vector3 ToContainer(const engine::Vector3& world) const;
    // The mapping of this frame as it stands now: rebuilt when the frame, the main
    // camera (which one, its placement, its lens, the screen size), the container
    // (which one, its placement) or its canvas (which one, its mode, its camera)
    // changed since it was built. Not affine: use ToContainer per point.
    const ContainerMapping& Mapping() const;
    // A number that moves whenever the map Mapping() returns may place a point
    // elsewhere (another affine map, or any rebuild of one that is not affine), so a
    // display placed through it can tell with a compare that its points still hold.
    uint32_t MappingVersion() const { return mappingVersion_; }
    // A point through the mapping Mapping() just returned (several points for one
    // look-up; nothing it was built from may change in between): its map when
    // affine, else the exact conversion through the camera and canvas it checked.
    engine::Vector3 ToContainer(const ContainerMapping& mapping, const engine::Vector3& world) const {
        return mapping.affine ? mapping.Apply(world) : ExactThroughChecked(world);
    }

    // A bar from the unit's side's pool, in the world and released with the unit;
    // placed over the unit at once.
    void RegisterUnitHpBar(UnitActor* unit);
    // The bars placed by PlaceHpBars (a bar lists itself in UnitHpBar::Init and
    // leaves at its release or destruction).
    void ListHpBar(UnitHpBar* bar);
    void UnlistHpBar(UnitHpBar* bar);
    int32_t ListedHpBarCount() const { return static_cast<int32_t>(bars_.size()); }
    // Every listed bar over its unit, through this frame's mapping: the bar's local
    // position is worked out again only when its unit moved (its transform's stamp)
    // or the mapping changed, and written only when it differs from the bar's (so
    // a bar moved by anything else is put back); its health view is updated only
    // when the unit's health, maximum or the full-bar setting changed.
    void PlaceHpBars();
    // The unit's health or maximum changed: its bar is redrawn in the next pass.
    // While the units report every change (SetHealthReported(true)), the pass reads
    // a unit's health only after such a call; otherwise it compares every bar's
    // health and maximum with the unit's each pass.
    void UnitHealthChanged(const UnitActor& unit);
    // Whether UnitActor calls UnitHealthChanged on every change of health or maximum
    // (SetHealth on a change, ReduceHealth, PropertiesChanged); the view's start value.
    static constexpr bool kUnitsReportHealth = true;
    void SetHealthReported(bool reported) { healthReported_ = reported; }
    bool HealthReported() const { return healthReported_; }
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

    // ---- IUpdate: the bars are placed in the world frame ----
    bool Enabled() const override { return GameModeMonoCmpt<BattleSys_GameView>::Enabled(); }
    void OnUpdate(float delta) override;

protected:
    void OnInit() override;
    void OnRelease() override;

private:
    // What a camera's conversions depend on besides its placement.
    struct Lens {
        bool orthographic = false;
        float size = 0.0F;
        float fieldOfView = 0.0F;
        float nearClip = 0.0F;
        float farClip = 0.0F;
        float aspect = 0.0F;
        int32_t width = 0;
        int32_t height = 0;
        bool operator==(const Lens&) const = default;
    };
    // Everything the mapping was built from; stamps are never reused, so a
    // replaced camera or container never matches its predecessor.
    struct MappingKey {
        int32_t frame = -1;
        const engine::Camera* camera = nullptr;
        uint64_t cameraStamp = 0;
        Lens cameraLens;
        engine::RectTransform* rect = nullptr;
        uint64_t rectStamp = 0;
        const engine::Canvas* canvas = nullptr;
        int32_t renderMode = 0;
        const engine::Camera* eye = nullptr;
        uint64_t eyeStamp = 0;
        Lens eyeLens;
        bool operator==(const MappingKey&) const = default;
    };
    // What tells Mapping(), with a few compares, that a key taken now would equal the one
    // it last checked (armed only while the container is active in the hierarchy, so that
    // the canvas above it is the nearest one on its chain): the frame; the engine's counts
    // of structure (reparentings, attaches, retags: which camera is main and which canvas is
    // above the container), of cameras (enabling, lenses) and of canvases (mode, camera);
    // the screen's size; the canvas and its camera still alive; and then the key's own
    // world stamps of the camera, the container and the canvas's camera.
    struct KeyWatch {
        bool armed = false;
        int32_t frame = -1;
        int32_t screenWidth = 0;
        int32_t screenHeight = 0;
        uint64_t structure = 0;
        uint64_t cameras = 0;
        uint64_t canvases = 0;
        engine::Ref<const engine::Canvas> canvas;
        engine::Ref<const engine::Camera> eye;
    };
    static constexpr uint32_t kNoUnit = ~0U;
    // A listed bar with what it last showed, kept in two dense arrays that the pass
    // walks front to back, index for index. The gate holds what tells whether the bar
    // has anything to do (its unit's identity slot and the health version it drew, and
    // whether it is drawn and hidden), so that a pass over hidden bars with nothing to
    // draw, a crowd walking in at full health, reads a few bytes per bar. The slot holds
    // the rest: per shown bar the pass reads it, the unit's transform and the bar's; the
    // bar's actor, object and health view are reached only when what they show changed.
    struct BarGate {
        uint32_t unitSlot = kNoUnit;  // the unit's identity slot (Actor::SlotIndex)
        uint32_t healthVersion = 0;   // the unit's health version when last drawn
        bool hasHealth = false;
        bool fullBars = false;
        bool hidden = false;  // the health view hid itself when last drawn
    };
    struct BarSlot {
        ActorGuid<UnitActor> unit;
        engine::Transform* unitTransform = nullptr;  // the unit's (alive while `unit` is valid)
        engine::Transform* transform = nullptr;      // the bar's own
        engine::Vector3 unitPoint;    // the unit's position `local` was worked out from
        engine::Vector3 local;        // the bar's local position as last written
        float height = 0.0F;          // the unit row's bar height (a row is kept for a life)
        uint32_t mapVersion = 0;      // the local mapping `local` was worked out with
        bool hasPlaced = false;
        float health = 0.0F;
        float maxHealth = 0.0F;
        UnitHpBar* bar = nullptr;
    };
    // World points to the container's local space (where the bars' local positions
    // live): the container's inverse after the mapping. Its version moves only when
    // the map it holds changed (or is not affine), so a bar whose unit did not move
    // keeps its local point without a product.
    struct LocalMapping {
        ContainerMapping map;
        uint32_t version = 1;
    };

    static Lens LensOf(const engine::Camera& camera);
    MappingKey CurrentKey() const;
    // Whether the key last checked still holds (see KeyWatch); Watch arms it after a check.
    bool KeyStands() const;
    void Watch(const MappingKey& key) const;
    // The exact conversion; false when the point cannot be put on the plane.
    bool ExactToContainer(const MappingKey& key, const engine::Vector3& world, engine::Vector3& on) const;
    // The exact conversion through the camera, canvas and container the mapping
    // was last checked against (the point itself when the plane cannot be reached).
    engine::Vector3 ExactThroughChecked(const engine::Vector3& world) const;
    // The plane's mapping and the bars' local one from it.
    void BuildMapping(const MappingKey& key) const;
    void BuildPlaneMapping(const MappingKey& key) const;
    void PlaceBar(std::size_t index, const LocalMapping& local, bool fullBars);
    // Whether what the bar shows may have changed since it was drawn. Without reports
    // from the units every pass compares health and maximum (every path that changes
    // what the bar shows changes one of these); with them, a unit's version tells.
    bool DrawDue(const BarGate& gate, bool fullBars) const {
        return !healthReported_ || !gate.hasHealth || fullBars != gate.fullBars ||
               healthVersions_[gate.unitSlot] != gate.healthVersion;  // a drawn gate has its unit's slot
    }
    // Writes the bar's point (its local position under the container).
    void WriteBar(BarSlot& slot, const engine::Vector3& over, const LocalMapping& local);
    // WriteBar's rare ways: not under the container, or a map that is not affine.
    void WriteBarExactly(BarSlot& slot, const engine::Vector3& over);
    void DrawHealth(BarSlot& slot, BarGate& gate, const UnitActor& unit, bool fullBars);
    static void UnlistFromOwner(UnitHpBar* bar);
    // A new slot and gate for the bar (it draws afresh).
    void SlotOf(UnitHpBar* bar, BarSlot& slot, BarGate& gate);
    bool FullBars() const { return config && config->fullHPShowBar; }

    std::vector<PopupTextData> kinds_;
    mutable MappingKey mappingKey_;
    mutable KeyWatch watch_;
    mutable ContainerMapping mapping_;
    mutable uint32_t mappingVersion_ = 1;
    mutable LocalMapping local_;
    std::vector<BarSlot> bars_;
    std::vector<BarGate> gates_;  // bars_[i]'s gate at gates_[i]
    // A health version per unit identity slot (Actor::SlotIndex), moved by
    // UnitHealthChanged: a bar redraws when its unit's differs from the one it drew,
    // so every bar of a unit hears of a change and a bar needs no back-reference
    // (grown only when a bar is listed for a unit past its end).
    std::vector<uint32_t> healthVersions_;
    // Whether the pass waits for UnitHealthChanged; otherwise every pass compares each
    // bar's values with its unit's.
    bool healthReported_ = kUnitsReportHealth;
    std::array<std::shared_ptr<PrefabPool<UnitHpBar>>, 3> unitHpBarPools;
};
