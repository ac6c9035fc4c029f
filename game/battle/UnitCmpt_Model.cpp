/*
 * Keeps a unit's shadow, hurt tween and health label in step with its row and health. OnInit shows
 * a shadow sized by the row, or hides one left from an earlier use. OnUnitDamage writes the label
 * through a cache of the last number shown. OnRelease drops that cache and rewinds the tween, but
 * keeps the shadow reference for the next OnInit to reuse.
 */
#include "game/battle/UnitCmpt_Model.h"

#include <cmath>

#include "engine/core/Object.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/UnitActor.h"
#include "lang/Format.h"

// The shadow and the label cache are left out, so a copy makes its own shadow and writes its first
// number.
UnitCmpt_Model::UnitCmpt_Model(const UnitCmpt_Model& other)
    : ActorCmpt_Model<UnitActor>(other),
      trailFx(other.trailFx),
      hurtTween(other.hurtTween),
      HPText(other.HPText),
      BoxSprite(other.BoxSprite) {}

void UnitCmpt_Model::OnInit() {
    ActorCmpt_Model<UnitActor>::OnInit();
    const UnitActor* unit = Owner();
    const auto& config = unit ? unit->Config() : nullptr;
    engine::Transform* parent = modelParent.Get();
    if (config && config->Shadow.x > 0.0F && config->Shadow.y > 0.0F && parent) {
        if (!_shadow) {
            BattleSys_Unit* units = BattleSys_Unit::Instance();
            engine::GameObject* shadowTemplate = units ? units->shadowPrefab.Get() : nullptr;
            if (shadowTemplate) _shadow = engine::Object::Instantiate(shadowTemplate, parent, false);
        } else {
            _shadow->SetActive(true);
        }
        if (engine::GameObject* shadow = _shadow.Get())
            shadow->transform()->SetLocalScale(
                engine::Vector3(config->Shadow.x, config->Shadow.y, config->Shadow.z));
    } else if (engine::GameObject* shadow = _shadow.Get()) {
        shadow->SetActive(false);
    }
}

void UnitCmpt_Model::OnRelease() {
    hasShown_ = false;
    if (auto* tween = hurtTween.Get()) {
        tween->ResetToBegin();
        tween->SetEnabled(false);
    }
    ActorCmpt_Model<UnitActor>::OnRelease();
}

void UnitCmpt_Model::PlayHurtAnimation() {
    if (auto* tween = hurtTween.Get()) tween->ForwardRestart();
}

void UnitCmpt_Model::OnUnitDamage() {
    const UnitActor* unit = Owner();
    engine::Text* text = HPText.Get();
    if (!unit || !text) return;
    const float hp = unit->Health();
    // At exactly zero health the label keeps its last number, while 0.4 passes and shows 0.
    if (hp == 0.0F || unit->MaxHealth() == 0.0F) return;
    // Regeneration sets health every frame: the text is rebuilt only when its number changes.
    const auto shown = static_cast<int64_t>(std::nearbyint(hp));
    // The label itself is compared too, since a different one has not received the cached number.
    if (hasShown_ && shown == shown_ && text == shownText_.Get()) return;
    text->SetText(lang::ToText(shown));
    shown_ = shown;
    hasShown_ = true;
    shownText_ = text;
}

void UnitCmpt_Model::SetBoxActive(bool active) {
    if (auto* box = BoxSprite.Get()) box->gameObject()->SetActive(active);
}
