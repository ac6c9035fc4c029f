/*
 * Opens the menu pages before loading the scene, and resumes the world last, after the load call
 * has returned.
 */
#include "game/core/GameMode_MainMenu.h"

#include "framework/runtime/AssetModule.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"

void GameMode_MainMenu::LateInit() {
    if (UIModule* ui = UIModule::Instance()) {
        ui->OpenPage(E_UIPageType::UI_MainTopMenu, true).Forget();
        ui->OpenPage(E_UIPageType::UI_MainBottomMenu, true).Forget();
    }
    AssetModule::LoadSceneWithBlock(kSceneAddress, {});
    if (World* world = World::Current()) world->ResumeAll();
}

void GameMode_MainMenu::OnPreRelease() {
    UIModule* ui = UIModule::Instance();
    if (!ui) return;
    ui->ClosePage(E_UIPageType::UI_MainTopMenu, false);
    // Without a UI config the base layer cannot be looked up, so only the top menu is closed.
    if (::UIConfig* config = ui->UIConfig())
        ui->CloseAndDestroyLayerAllPage(config->GetLayerByName(kBaseLayer));
}
