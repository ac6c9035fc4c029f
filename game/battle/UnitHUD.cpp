#include "game/battle/UnitHUD.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/HUD_HealthView.h"
#include "game/battle/UnitActor.h"

UnitHUD::UnitHUD(const UnitHUD& other)
    : engine::MonoBehaviour(other),
      healthView(other.healthView),
      numTxt(other.numTxt),
      mode(other.mode),
      txtRoot(other.txtRoot),
      barRoot(other.barRoot),
      rectTransform(other.rectTransform),
      txtRootHeight(other.txtRootHeight),
      barRootHeight(other.barRootHeight) {}

void UnitHUD::Init(UnitActor* unit, E_Mode displayMode) {
    owner = ActorGuid<UnitActor>(unit);
    mode = displayMode;
    shownHealth_ = -1;
    placed_ = Placed{};
    if (BattleSys_GameView* view = BattleSys_GameView::Instance())
        if (engine::Transform* container = view->Container()) transform()->SetParent(container, false);
    gameObject()->SetActive(true);
    ShowHPRoot();
    const float height = unit ? unit->hpBarHeight() : 0.0F;
    txtRootHeight = height;
    barRootHeight = height;
}

void UnitHUD::ShowHPRoot() {
    const bool text = mode == E_Mode::Text || mode == E_Mode::All;
    const bool bar = mode == E_Mode::Bar || mode == E_Mode::All;
    if (engine::GameObject* t = txtRoot.Get()) t->SetActive(text);
    if (engine::GameObject* b = barRoot.Get()) b->SetActive(bar);
}

void UnitHUD::UpdateHPValueAndPosition() {
    UnitActor* unit = owner.Actor();
    if (!unit) return;
    const float health = unit->Health();
    const float max = unit->MaxHealth();
    const int32_t shown = engine::Mathf::CeilToInt(health);
    // The label is looked at only when the number changed (most frames it did not).
    if (shown != shownHealth_)
        if (engine::Text* label = numTxt.Get()) {
            label->SetText(LanguageUtil::GetFormatNum(shown));
            shownHealth_ = shown;
        }
    if (HUD_HealthView* bar = healthView.Get()) {
        // Called every frame: the bars tween only when the fraction changed.
        const float fraction = max == 0.0F || health == 0.0F ? 0.0F : health / max;
        if (fraction != bar->m_LastHP) {
            bar->SetPercent(fraction);
            bar->m_LastHP = fraction;
        }
        if (bar->gameObject()->activeSelf() != (health != max)) bar->gameObject()->SetActive(health != max);
    }
    BattleSys_GameView* view = BattleSys_GameView::Instance();
    if (!view) return;
    // Three points through one look-up of the frame's mapping.
    const ContainerMapping& mapping = view->Mapping();
    engine::Transform* from = unit->transform();
    engine::Transform* self = transform();
    // A root its mode hides is not placed (most HUDs show the number only): it is placed
    // once it shows, since the last write then placed no root of its own.
    engine::GameObject* t = txtRoot.Get();
    engine::GameObject* b = barRoot.Get();
    engine::Transform* txt = t && t->activeSelf() ? t->transform() : nullptr;
    engine::Transform* bar = b && b->activeSelf() ? b->transform() : nullptr;
    // Nothing the places come from moved, and nothing moved them since: they hold.
    if (placed_.view == view && placed_.mappingVersion == view->MappingVersion() &&
        placed_.owner == from->worldStamp() && placed_.self == self->worldStamp() && placed_.txtRoot == txt &&
        placed_.barRoot == bar && (!txt || placed_.txt == txt->worldStamp()) &&
        (!bar || placed_.bar == bar->worldStamp()) && placed_.txtHeight == txtRootHeight &&
        placed_.barHeight == barRootHeight)
        return;
    const engine::Vector3 at = from->position();
    self->SetPosition(view->ToContainer(mapping, at));
    if (txt) txt->SetPosition(view->ToContainer(mapping, at + engine::Vector3(0.0F, txtRootHeight, 0.0F)));
    if (bar) bar->SetPosition(view->ToContainer(mapping, at + engine::Vector3(0.0F, barRootHeight, 0.0F)));
    // Read back, so that each is current when its stamp is kept: a move of anything
    // above it from now on moves its stamp (a stale transform's stamp would stand).
    (void)self->position();
    if (txt) (void)txt->position();
    if (bar) (void)bar->position();
    placed_.view = view;
    placed_.mappingVersion = view->MappingVersion();
    placed_.owner = from->worldStamp();
    placed_.self = self->worldStamp();
    placed_.txtRoot = txt;
    placed_.barRoot = bar;
    placed_.txt = txt ? txt->worldStamp() : 0;
    placed_.bar = bar ? bar->worldStamp() : 0;
    placed_.txtHeight = txtRootHeight;
    placed_.barHeight = barRootHeight;
}

void UnitHUD::LateUpdate() {
    if (mode != E_Mode::None) UpdateHPValueAndPosition();
}
