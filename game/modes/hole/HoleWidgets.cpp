/*
 * Shows or hides a life icon, and links a button to the entry into the digging mode. The button is
 * bound in Start and unbound in OnDestroy.
 */
#include "game/modes/hole/HoleWidgets.h"

#include "engine/core/GameObject.h"
#include "framework/runtime/World.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "game/core/GameSaveData.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"

// ---- HoleHpGrid ----

void HoleHpGrid::Fill() {
    if (engine::Image* image = icon.Get()) image->gameObject()->SetActive(true);
}

void HoleHpGrid::Empty() {
    if (engine::Image* image = icon.Get()) image->gameObject()->SetActive(false);
}

// ---- HoleDigBtn ----

void HoleDigBtn::Start() {
    if (UITweenButton* button = GetComponentInChildren<UITweenButton>(true)) {
        button->onClick().Add(lang::Action<>(&HoleDigBtn::StartDigGame));
        // Remembered so that OnDestroy removes the handler only if Start found a button.
        bound_ = true;
    }
}

void HoleDigBtn::OnDestroy() {
    if (!bound_) return;
    if (UITweenButton* button = GetComponentInChildren<UITweenButton>(true))
        button->onClick().Remove(lang::Action<>(&HoleDigBtn::StartDigGame));
    bound_ = false;
}

void HoleDigBtn::StartDigGame() {
    // The record is saved first, before the mode change is requested, and even without a current
    // world.
    SaveRecordNow(SaveDataModule::GameSave());
    if (World* world = World::Current()) world->ChangeGameMode(EGameModeType::HoleDigging, false);
}
