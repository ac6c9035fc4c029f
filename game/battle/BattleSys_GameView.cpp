#include "game/battle/BattleSys_GameView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StructureChanges.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/battle/CameraController.h"
#include "game/battle/HUD_HealthView.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitHpBar.h"
#include "game/battle/UnitMovement.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/VibrationUtil.h"

namespace {

constexpr int32_t kHpBarPoolSize = 100;

// The text of a damage: its integer part (toward zero).
std::string DamageText(float value) {
    return std::to_string(static_cast<long long>(std::trunc(static_cast<double>(value))));
}

}  // namespace

// ---- the cache of a kind ----

void PopTextCache::reserve(std::size_t capacity) {
    if (capacity <= slots_.size()) return;
    std::vector<engine::Ref<AtkPopText>> grown(capacity);
    for (std::size_t i = 0; i < count_; ++i)
        grown[i] = std::move(slots_[Slot(i)]);
    slots_ = std::move(grown);
    head_ = 0;
}

void PopTextCache::push_back(AtkPopText* text) {
    if (count_ == slots_.size()) reserve(slots_.empty() ? 8 : 2 * slots_.size());
    slots_[Slot(count_)] = engine::Ref<AtkPopText>(text);
    ++count_;
}

void PopTextCache::pop_front() {
    if (count_ == 0) return;
    slots_[head_] = nullptr;
    head_ = (head_ + 1) % slots_.size();
    --count_;
}

void PopTextCache::remove(const AtkPopText* text) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        engine::Ref<AtkPopText>& slot = slots_[Slot(i)];
        const AtkPopText* live = slot.Get();
        if (!live || live == text) continue;
        if (kept != i) slots_[Slot(kept)] = std::move(slot);
        ++kept;
    }
    for (std::size_t i = kept; i < count_; ++i)
        slots_[Slot(i)] = nullptr;
    count_ = kept;
}

void PopTextCache::clear() {
    for (std::size_t i = 0; i < count_; ++i)
        slots_[Slot(i)] = nullptr;
    head_ = 0;
    count_ = 0;
}

// ---- the view ----

BattleSys_GameView::BattleSys_GameView(const BattleSys_GameView& other)
    : GameModeMonoCmpt<BattleSys_GameView>(other),
      container(other.container),
      config(other.config),
      unitHpBars(other.unitHpBars),
      IsFightArea(other.IsFightArea),
      LeftBottom(other.LeftBottom),
      RightTop(other.RightTop) {}

engine::Transform* BattleSys_GameView::Container() const {
    return container.Get();
}

void BattleSys_GameView::OnInit() {
    engine::Transform* parent = Container();
    for (std::size_t side = 1; side <= 2; ++side) {
        unitHpBarPools[side].reset();
        if (UnitHpBar* bar = unitHpBars[side].Get()) {
            auto pool = std::make_shared<PrefabPool<UnitHpBar>>(bar, parent, kHpBarPoolSize);
            pool->AutoDisableActive = false;
            unitHpBarPools[side] = std::move(pool);
        }
    }
    kinds_.clear();
    if (config)
        for (const PopupTextKind& kind : config->_popupTexts) {
            PopupTextData data;
            data.Type = kind.Type;
            data.popText = kind.popText;
            data.MaxNum = kind.MaxNum;
            if (kind.MaxNum > 0) data.CachedPopTexts.reserve(static_cast<std::size_t>(kind.MaxNum));
            if (AtkPopText* prefab = kind.popText.Get())
                data.pool = std::make_shared<PrefabPool<AtkPopText>>(prefab, parent, kHpBarPoolSize);
            kinds_.push_back(std::move(data));
        }
    bars_.reserve(2 * static_cast<std::size_t>(kHpBarPoolSize));
    gates_.reserve(2 * static_cast<std::size_t>(kHpBarPoolSize));
    KorvoEventSystem::On(E_CustomEvent::DamageOrHeal,
                         lang::Action<DamageInfo>(this, &BattleSys_GameView::ShowDamageText));
    IBattleView::SetCurrent(this);
    if (IsFightArea)
        BattleFightArea::Set(engine::Rect::MinMaxRect(LeftBottom.x, LeftBottom.y, RightTop.x, RightTop.y));
}

void BattleSys_GameView::OnRelease() {
    KorvoEventSystem::Off(E_CustomEvent::DamageOrHeal,
                          lang::Action<DamageInfo>(this, &BattleSys_GameView::ShowDamageText));
    if (IBattleView::Current() == this) IBattleView::SetCurrent(nullptr);
    if (IsFightArea) BattleFightArea::Set(std::nullopt);
    for (BarSlot& slot : bars_) {
        slot.bar->listedIn_ = nullptr;
        slot.bar->listIndex_ = -1;
    }
    bars_.clear();
    gates_.clear();
    healthVersions_.clear();
    for (auto& pool : unitHpBarPools)
        if (pool) {
            pool->Clear();
            pool.reset();
        }
    for (PopupTextData& kind : kinds_) {
        kind.CachedPopTexts.clear();
        if (kind.pool) kind.pool->Clear();
    }
    kinds_.clear();
}

PrefabPool<UnitHpBar>* BattleSys_GameView::HpBarPool(Korvo::E_Player side) const {
    const auto s = static_cast<std::size_t>(side);
    return s < unitHpBarPools.size() ? unitHpBarPools[s].get() : nullptr;
}

// ---- world points to the container ----

BattleSys_GameView::Lens BattleSys_GameView::LensOf(const engine::Camera& camera) {
    return Lens{camera.orthographic(),  camera.orthographicSize(), camera.fieldOfView(),
                camera.nearClipPlane(), camera.farClipPlane(),     camera.aspect(),
                camera.pixelWidth(),    camera.pixelHeight()};
}

BattleSys_GameView::MappingKey BattleSys_GameView::CurrentKey() const {
    MappingKey key;
    key.frame = engine::Time::frameCount();
    key.camera = engine::Camera::main();
    key.rect = container.Get();
    if (key.camera) {
        key.cameraStamp = key.camera->transform()->worldStamp();
        key.cameraLens = LensOf(*key.camera);
    }
    if (key.rect) {
        key.rectStamp = key.rect->worldStamp();
        key.canvas = key.rect->gameObject()->GetComponentInParent<engine::Canvas>();
    }
    if (key.canvas) {
        key.renderMode = static_cast<int32_t>(key.canvas->renderMode());
        if (key.canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay)
            key.eye = key.canvas->worldCamera();
    }
    if (key.eye) {
        key.eyeStamp = key.eye->transform()->worldStamp();
        key.eyeLens = LensOf(*key.eye);
    }
    return key;
}

bool BattleSys_GameView::ExactToContainer(const MappingKey& key, const engine::Vector3& world,
                                          engine::Vector3& on) const {
    if (!key.camera || !key.rect) return false;
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(key.camera, world);
    return engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*key.rect, screen, key.eye, on);
}

// The builds run once a frame and after a change (the watch keeps the key between them):
// kept out of the hot text.
[[gnu::cold]] void BattleSys_GameView::BuildMapping(const MappingKey& key) const {
    const ContainerMapping before = mapping_;
    BuildPlaneMapping(key);
    if (!mapping_.SameAffineMap(before)) ++mappingVersion_;
    // The bars' map: the container's inverse after the plane's. Its version moves
    // only when the map differs (the key holds the frame, so the maps are built
    // again every frame): a bar whose unit stood keeps its point without a product.
    ContainerMapping map;
    if (mapping_.affine) {
        const engine::Matrix4x4& inverse = key.rect->worldToLocalMatrix();
        map = ContainerMapping{true, inverse.MultiplyPoint3x4(mapping_.origin),
                               inverse.MultiplyVector(mapping_.dx), inverse.MultiplyVector(mapping_.dy),
                               inverse.MultiplyVector(mapping_.dz)};
    }
    if (!map.SameAffineMap(local_.map)) ++local_.version;
    local_.map = map;
}

[[gnu::cold]] void BattleSys_GameView::BuildPlaneMapping(const MappingKey& key) const {
    mappingKey_ = key;
    mapping_ = ContainerMapping{};
    if (!key.camera || !key.rect || !key.cameraLens.orthographic) return;
    // Screen to plane is affine along parallel rays: the overlay's (no camera), or an
    // orthographic camera's when the plane faces it (otherwise the distance to the
    // plane, and whether it is in front, changes across the screen).
    if (key.eye) {
        if (!key.eyeLens.orthographic) return;
        const engine::Vector3 normal = key.rect->rotation() * engine::Vector3::back;
        const engine::Vector3 forward = key.eye->transform()->forward();
        if (std::fabs(std::fabs(engine::Vector3::Dot(normal, forward)) - 1.0F) > 1e-6F) return;
    }
    engine::Vector3 o, x, y, z;
    if (!ExactToContainer(key, engine::Vector3(0.0F, 0.0F, 0.0F), o) ||
        !ExactToContainer(key, engine::Vector3(1.0F, 0.0F, 0.0F), x) ||
        !ExactToContainer(key, engine::Vector3(0.0F, 1.0F, 0.0F), y) ||
        !ExactToContainer(key, engine::Vector3(0.0F, 0.0F, 1.0F), z))
        return;
    mapping_ = ContainerMapping{true, o, x - o, y - o, z - o};
}

bool BattleSys_GameView::KeyStands() const {
    const KeyWatch& w = watch_;
    if (!w.armed || w.frame != engine::Time::frameCount() ||
        w.structure != engine::StructureChanges::Count() || w.cameras != engine::Camera::Changes() ||
        w.canvases != engine::Canvas::ViewChanges())
        return false;
    const engine::Screen::Size screen = engine::Screen::size();
    if (screen.width != w.screenWidth || screen.height != w.screenHeight) return false;
    const MappingKey& key = mappingKey_;
    engine::RectTransform* rect = container.Get();
    if (rect != key.rect || !rect->gameObject()->activeInHierarchy() || rect->worldStamp() != key.rectStamp)
        return false;
    if (key.camera && key.camera->transform()->worldStamp() != key.cameraStamp) return false;
    if (w.canvas.Get() != key.canvas) return false;
    return !key.eye || (w.eye.Get() == key.eye && key.eye->transform()->worldStamp() == key.eyeStamp);
}

void BattleSys_GameView::Watch(const MappingKey& key) const {
    KeyWatch& w = watch_;
    w.armed = key.rect && key.rect->gameObject()->activeInHierarchy();
    w.frame = key.frame;
    const engine::Screen::Size screen = engine::Screen::size();
    w.screenWidth = screen.width;
    w.screenHeight = screen.height;
    w.structure = engine::StructureChanges::Count();
    w.cameras = engine::Camera::Changes();
    w.canvases = engine::Canvas::ViewChanges();
    w.canvas = key.canvas;
    w.eye = key.eye;
}

const ContainerMapping& BattleSys_GameView::Mapping() const {
    if (KeyStands()) return mapping_;
    const MappingKey key = CurrentKey();
    if (!(key == mappingKey_)) BuildMapping(key);
    Watch(key);
    return mapping_;
}

engine::Vector3 BattleSys_GameView::ToContainer(const engine::Vector3& world) const {
    return ToContainer(Mapping(), world);
}

engine::Vector3 BattleSys_GameView::ExactThroughChecked(const engine::Vector3& world) const {
    engine::Vector3 on;
    return ExactToContainer(mappingKey_, world, on) ? on : world;
}

// ---- hit-point bars ----

void BattleSys_GameView::RegisterUnitHpBar(UnitActor* unit) {
    if (!UnitActor::IsValid(unit)) return;
    const std::shared_ptr<PrefabPool<UnitHpBar>>& pool =
        unitHpBarPools[static_cast<std::size_t>(unit->Player()) < 3 ? static_cast<std::size_t>(unit->Player())
                                                                    : 0];
    World* world = World::Current();
    if (!pool || !world) return;
    UnitHpBar* bar = pool->Get();
    if (!bar) return;
    bar->Init(ActorGuid<UnitActor>(unit));
    bar->Pool = pool;
    bar->transform()->SetParent(Container(), false);
    bar->gameObject()->SetActive(true);
    world->AddActor(bar, false);
    world->AddTag(bar, unit);
    // Over its unit from the start (the pass runs at the head of the next world frame).
    if (bar->listedIn_.Get() == this) {
        Mapping();
        PlaceBar(static_cast<std::size_t>(bar->listIndex_), local_, FullBars());
    }
}

void BattleSys_GameView::ListHpBar(UnitHpBar* bar) {
    if (!bar) return;
    if (bar->listedIn_.Get() == this) {
        // Listed again (a new unit): it shows afresh.
        const auto index = static_cast<std::size_t>(bar->listIndex_);
        SlotOf(bar, bars_[index], gates_[index]);
        return;
    }
    UnlistFromOwner(bar);
    bar->listedIn_ = engine::Ref<BattleSys_GameView>(this);
    bar->listIndex_ = static_cast<int32_t>(bars_.size());
    bars_.emplace_back();
    gates_.emplace_back();
    SlotOf(bar, bars_.back(), gates_.back());
}

void BattleSys_GameView::SlotOf(UnitHpBar* bar, BarSlot& slot, BarGate& gate) {
    slot = BarSlot{};
    gate = BarGate{};
    slot.bar = bar;
    slot.transform = bar->transform();
    slot.unit = bar->unit_;
    if (const UnitActor* unit = bar->unit_.Actor()) {
        slot.unitTransform = unit->transform();
        slot.height = unit->hpBarHeight();
        gate.unitSlot = unit->SlotIndex();
        if (gate.unitSlot >= healthVersions_.size()) healthVersions_.resize(gate.unitSlot + 1, 0);
        gate.healthVersion = healthVersions_[gate.unitSlot];
    }
}

void BattleSys_GameView::UnitHealthChanged(const UnitActor& unit) {
    const uint32_t index = unit.SlotIndex();
    // A unit without a listed bar has nothing to redraw (its bar, once listed, draws anyway).
    if (index < healthVersions_.size()) ++healthVersions_[index];
}

void BattleSys_GameView::UnlistHpBar(UnitHpBar* bar) {
    if (!bar || bar->listedIn_.Get() != this) return;
    const auto index = static_cast<std::size_t>(bar->listIndex_);
    // Swap with the last: the pass does not depend on the order.
    if (index + 1 != bars_.size()) {
        bars_[index] = bars_.back();
        gates_[index] = gates_.back();
        bars_[index].bar->listIndex_ = static_cast<int32_t>(index);
    }
    bars_.pop_back();
    gates_.pop_back();
    bar->listedIn_ = nullptr;
    bar->listIndex_ = -1;
}

void BattleSys_GameView::UnlistFromOwner(UnitHpBar* bar) {
    if (BattleSys_GameView* owner = bar->listedIn_.Get()) owner->UnlistHpBar(bar);
    bar->listedIn_ = nullptr;
    bar->listIndex_ = -1;
}

void BattleSys_GameView::OnUpdate(float) {
    PlaceHpBars();
}

namespace {

// A bar's local position write: a rect's inline to the end (no call per bar).
inline void SetBarLocal(engine::Transform* bar, const engine::Vector3& at) {
    if (bar->isRectTransform())
        static_cast<engine::RectTransform*>(bar)->SetLocalPositionOfRect(at);
    else
        bar->SetLocalPosition(at);
}

}  // namespace

void BattleSys_GameView::PlaceHpBars() {
    if (bars_.empty()) return;
    // One read of the setting, and one check of the mapping for the whole pass, at its
    // first bar with anything to do: a pass over hidden bars with nothing to draw (a
    // crowd walking in at full health) needs no map.
    const bool fullBars = FullBars();
    const std::size_t count = bars_.size();
    bool mapped = false;
    for (std::size_t i = 0; i < count; ++i) {
        const BarGate& gate = gates_[i];
        if (gate.hidden && !DrawDue(gate, fullBars)) continue;  // as PlaceBar would, without the call
        if (!mapped) {
            Mapping();
            mapped = true;
        }
        PlaceBar(i, local_, fullBars);
    }
}

// One call per shown bar: the common way (under the container, an affine map) makes no
// further call (the pass's loop over hidden bars stays as tight as it was).
void BattleSys_GameView::PlaceBar(std::size_t index, const LocalMapping& local, bool fullBars) {
    BarGate& gate = gates_[index];
    // The health view first, as the bar shows it: only when what it shows changed.
    const bool draw = DrawDue(gate, fullBars);
    // A bar whose health view is hidden shows nothing: it is not placed until it
    // shows again (in that same pass, from wherever its unit is then). With nothing
    // to draw either, the pass is done with it on its gate alone, without its slot or
    // its unit (a bar leaves the list with its unit, and shows nothing for a unit that
    // is gone).
    if (!draw && gate.hidden) return;
    BarSlot& slot = bars_[index];
    UnitActor* unit = slot.unit.Actor();
    if (!unit || !slot.unitTransform) return;
    if (draw) {
        DrawHealth(slot, gate, *unit, fullBars);
        if (gate.hidden) return;
    }
    engine::Transform* bar = slot.transform;
    // The unit's world point from its local position and its parent's world matrix: the
    // same product, on the same values, as the unit's own world update makes (so the same
    // point to the bit), without making the unit's world values fresh. Its transform stays
    // marked stale, so the walk pass's next write to it is a store (no new stamp, no
    // walk); and the point tells whether the unit moved, where the stamp would not (a
    // write to a stale transform keeps its stamp).
    const engine::Transform* unitTransform = slot.unitTransform;
    const engine::Transform* above = unitTransform->parent();
    const engine::Vector3 at = above ? above->localToWorldMatrix().MultiplyPoint3x4(unitTransform->localPosition())
                                     : unitTransform->localPosition();
    // A unit that did not move under the same map keeps its bar's point: no map product
    // and no write, only a compare with the bar's own (anything else may have moved the
    // bar; it is put back).
    if (slot.hasPlaced && slot.mapVersion == local.version && local.map.affine && at.Equals(slot.unitPoint) &&
        bar->parent() == mappingKey_.rect) {
        if (!bar->localPosition().Equals(slot.local)) SetBarLocal(bar, slot.local);
        return;
    }
    slot.unitPoint = at;
    slot.mapVersion = local.version;
    WriteBar(slot, at + engine::Vector3(0.0F, slot.height, 0.0F), local);
}

[[gnu::always_inline]] inline void BattleSys_GameView::WriteBar(BarSlot& slot, const engine::Vector3& over,
                                                                const LocalMapping& local) {
    engine::Transform* bar = slot.transform;
    engine::RectTransform* rect = mappingKey_.rect;
    slot.hasPlaced = true;
    if (!rect || bar->parent() != rect || !local.map.affine) {
        WriteBarExactly(slot, over);
        return;
    }
    // The local position straight from the map (no detour through world space and
    // the container's inverse per bar).
    const engine::Vector3 at = local.map.Apply(over);
    if (!bar->localPosition().Equals(at)) SetBarLocal(bar, at);
    slot.local = at;
}

void BattleSys_GameView::WriteBarExactly(BarSlot& slot, const engine::Vector3& over) {
    engine::Transform* bar = slot.transform;
    engine::RectTransform* rect = mappingKey_.rect;
    if (!rect || bar->parent() != rect) {
        // Not under the container (or none): through world space, worked out again every pass.
        bar->SetPosition(ToContainer(mapping_, over));
        slot.local = bar->localPosition();
        slot.mapVersion = 0;
        return;
    }
    // Under the container with a map that is not affine: the exact conversion.
    const engine::Vector3 at = rect->InverseTransformPoint(ExactThroughChecked(over));
    if (!bar->localPosition().Equals(at)) SetBarLocal(bar, at);
    slot.local = at;
}

void BattleSys_GameView::DrawHealth(BarSlot& slot, BarGate& gate, const UnitActor& unit, bool fullBars) {
    const float health = unit.Health();
    const float maxHealth = unit.MaxHealth();
    if (gate.unitSlot != kNoUnit) gate.healthVersion = healthVersions_[gate.unitSlot];
    if (gate.hasHealth && health == slot.health && maxHealth == slot.maxHealth && fullBars == gate.fullBars)
        return;
    gate.hasHealth = true;
    slot.health = health;
    slot.maxHealth = maxHealth;
    gate.fullBars = fullBars;
    if (HUD_HealthView* view = slot.bar->healthView.Get()) {
        view->UpdateInfo(&unit, fullBars);
        gate.hidden = !view->gameObject()->activeSelf();
    }
}

// ---- pop-up texts ----

PopupTextData* BattleSys_GameView::Kind(E_PopupTextType type) {
    for (PopupTextData& kind : kinds_)
        if (kind.Type == type) return &kind;
    return nullptr;
}

AtkPopText* BattleSys_GameView::GetPopupTextInst(E_PopupTextType type) {
    PopupTextData* kind = Kind(type);
    if (!kind) return nullptr;
    AtkPopText* text = nullptr;
    // Only a kind with a cap at its cap reuses its oldest text: a kind without a
    // cap (MaxNum 0 or below, the common tips) has nothing cached to reuse.
    if (kind->MaxNum > 0 && static_cast<int32_t>(kind->CachedPopTexts.size()) >= kind->MaxNum) {
        while (!text && !kind->CachedPopTexts.empty()) {
            text = kind->CachedPopTexts.front().Get();
            kind->CachedPopTexts.pop_front();
        }
        kind->DebugNum = static_cast<int32_t>(kind->CachedPopTexts.size());
        if (text && !text->RestartInPlace()) {
            // Its animation starts over.
            text->gameObject()->SetActive(false);
            text->gameObject()->SetActive(true);
        }
    }
    if (!text && kind->pool) text = kind->pool->Get();
    if (text) text->type = type;
    return text;
}

void BattleSys_GameView::InternalPlayTextAnim(AtkPopText* view, const std::string& text, const Actor* actor,
                                              float height) {
    if (!view) return;
    view->transform()->SetParent(Container(), false);
    const float scale = config ? config->PopTextScale : 1.0F;
    view->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    const engine::Vector3 at = actor ? ToContainer(actor->transform()->position()) : engine::Vector3::zero;
    view->SetPosition(at, height);
    view->gameObject()->SetActive(true);
    view->DoPlay(text);
}

void BattleSys_GameView::ShowDamageText(DamageInfo record) {
    if (!(record.value > 0.0F)) return;
    std::string text = DamageText(record.value);
    const bool playerTarget = record.target && record.target->Player() == Korvo::E_Player::P1;
    E_PopupTextType type;
    if (record.crit) {
        text += "!";
        type = playerTarget ? E_PopupTextType::EnemyCriAtk : E_PopupTextType::PlayerCriAtk;
    } else {
        type = playerTarget ? E_PopupTextType::EnemyNormalAtk : E_PopupTextType::PlayerNormalAtk;
    }
    AtkPopText* view = GetPopupTextInst(type);
    if (view) {
        PopupTextData* kind = Kind(type);
        kind->CachedPopTexts.push_back(view);
        kind->DebugNum = static_cast<int32_t>(kind->CachedPopTexts.size());
    }
    InternalPlayTextAnim(view, text, record.target, config ? config->buffPopupTextHeight : 0.0F);
}

void BattleSys_GameView::PlayCommonTips(const std::string& text, const Actor* actor, float height) {
    InternalPlayTextAnim(GetPopupTextInst(E_PopupTextType::CommonTips), text, actor, height);
}

void BattleSys_GameView::Release(AtkPopText* view) {
    if (!view) return;
    if (PopupTextData* kind = Kind(view->type)) {
        kind->CachedPopTexts.remove(view);
        kind->DebugNum = static_cast<int32_t>(kind->CachedPopTexts.size());
        if (kind->pool) {
            kind->pool->Release(view);
            return;
        }
    }
    engine::Object::Destroy(view->gameObject());
}

// ---- IBattleView ----

void BattleSys_GameView::ShakeCamera(int32_t value) {
    if (CameraController* camera = CameraController::Instance()) camera->PlayerShake(value);
}

void BattleSys_GameView::ShowTips(UnitActor* unit, const std::string& languageKey, float height) {
    PlayCommonTips(LanguageUtil::GetText(languageKey), unit, height);
}

void BattleSys_GameView::Vibrate() {
    VibrationUtil::Vibrate(false);
}

engine::Vector3 BattleSys_GameView::WorldToScreen(const engine::Vector3& world) const {
    const engine::Camera* main = engine::Camera::main();
    return main ? main->WorldToScreenPoint(world) : world;
}
