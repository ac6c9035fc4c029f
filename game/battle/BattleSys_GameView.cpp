#include "game/battle/BattleSys_GameView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/battle/CameraController.h"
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

engine::Vector3 BattleSys_GameView::ToContainer(const engine::Vector3& world) const {
    const engine::Camera* main = engine::Camera::main();
    engine::RectTransform* rect = container.Get();
    if (!main || !rect) return world;
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(main, world);
    const engine::Canvas* canvas = ContainerCanvas(rect);
    const engine::Camera* eye = !canvas || canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay
                                    ? nullptr
                                    : canvas->worldCamera();
    engine::Vector3 on;
    if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screen, eye, on))
        return world;
    return on;
}

const engine::Canvas* BattleSys_GameView::ContainerCanvas(engine::RectTransform* rect) const {
    // Every bar and number asks each frame: the walk up the hierarchy is made once a frame.
    const int32_t frame = engine::Time::frameCount();
    engine::Canvas* canvas = canvas_.Get();
    if (!canvas || frame != canvasFrame_ || canvasOf_ != rect) {
        canvas = rect->gameObject()->GetComponentInParent<engine::Canvas>();
        canvas_ = canvas;
        canvasFrame_ = frame;
        canvasOf_ = rect;
    }
    return canvas;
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
        if (text) {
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
