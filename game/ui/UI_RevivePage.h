#pragma once
// UI_RevivePage (21100): opened by the level loop when the wall falls and revives remain,
// with the number of revives left. It pauses the world under its page type from opening to
// closing, offers a revive for a rewarded advert, and shows the give-up hint 2 s (unscaled
// engine time, which the world's pause does not stop) after opening; the close button does
// nothing before then. Giving up goes back to the main menu, except during the first
// tutorial, which revives for free. A mode change that leaves the page open closes it, so
// its pause never outlives the level.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/runtime/EGameModeType.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIPageBase.h"

class UI_RevivePage : public UIPageBase<int32_t> {
public:
    static constexpr float kGiveUpDelay = 2.0F;
    // The page's sounds (on opening; on a revive) and the volume they play at.
    static constexpr const char* kDefeatSound = "SFX_Defeat";
    static constexpr const char* kReviveSound = "SFX_GachaCard";
    static constexpr float kSoundVolume = 0.15F;

    UI_RevivePage() = default;
    UI_RevivePage(const UI_RevivePage& other)
        : UIPageBase<int32_t>(other),
          textContent(other.textContent),
          AdsReviveBtn(other.AdsReviveBtn),
          CloseBtn(other.CloseBtn),
          textBack(other.textBack) {}

    engine::Ref<engine::Text> textContent;
    engine::Ref<UITweenButton> AdsReviveBtn;
    engine::Ref<UITweenButton> CloseBtn;
    engine::Ref<engine::GameObject> textBack;

    E_UIPageType PageType() const override { return E_UIPageType::UI_RevivePage; }
    using UIPageBase<int32_t>::OnOpen;
    void OnOpen(const int32_t& revivesLeft) override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    void ShowTextBack();
    void OnAdsReviveBtnClick();
    // The advert's answer: on success the page closes and the loop revives.
    void Revive(bool success);
    void OnCloseBtnClick();
    // The revives left it was opened with.
    int32_t RevivesLeft() const { return _revivesLeft; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnChangeGameMode(EGameModeType previous, EGameModeType next);
    void Listen(bool add);

    double _openedAt = 0.0;
    int32_t _revivesLeft = 0;
    bool _open = false;
};
