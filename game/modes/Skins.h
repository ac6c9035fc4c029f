#pragma once
// Skins of the ball chain: each row of the skin table gives a head ball, a body and a tail
// picture; the board game and its side modes dress the chain with the chosen one
// (the game record's skinChoose, 0 at first). A skin is unlocked once the player has watched
// its ADCount rewarded adverts from its item on the skin page (0: free from the start; a
// count that no longer equals ADCount after a table change keeps it locked). The skin page
// itself opens only after two adverts watched from the main menu's skin button, once per
// save (mainSkinADTimes).
//
//   SkinBtn   the main menu's button: the advert gate, then the page;
//   SkinItem  one skin on the page: its name, picture, advert count, lock and selected mark;
//   SkinPage  the page (UI_SkinPage): its items in order, the close button.
// Watched counts and the choice are stored at once (SaveAllData), the page gate with the
// game record's next store.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/TweenButtonBase.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/ui/UIPageBase.h"

class SkinPage;

class SkinBtn : public TweenButtonBase {
public:
    // Adverts that open the skin page.
    static constexpr int32_t kPageAdverts = 2;
    static constexpr const char* kAdEvent = "idle_double";
    static constexpr const char* kAdId = "OnlineRewards";

    SkinBtn() = default;
    SkinBtn(const SkinBtn& other) : TweenButtonBase(other), ADtip(other.ADtip), adCount(other.adCount) {}

    // Authored: the advert mark and its count ("1/2").
    engine::Ref<engine::GameObject> ADtip;
    engine::Ref<engine::Text> adCount;

    // The page once two adverts were watched, else the next advert.
    void Click() override;
    // A watched advert counts towards the page; the second opens it.
    void OnSeeAdsCompleted(bool completed);

protected:
    void Start() override { Redraw(); }

private:
    void Redraw();
};

class SkinItem : public TweenButtonBase {
public:
    static constexpr const char* kAdEvent = "SkinAd";

    SkinItem() = default;
    SkinItem(const SkinItem& other)
        : TweenButtonBase(other),
          Name(other.Name),
          Count(other.Count),
          coinImage(other.coinImage),
          check(other.check),
          AD(other.AD) {}

    // Authored.
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Count;
    engine::Ref<engine::Image> coinImage;
    engine::Ref<engine::GameObject> check;
    engine::Ref<engine::GameObject> AD;

    // The skin of row `index` on `page`.
    void Init(int32_t index, SkinPage* page);
    // Chooses an unlocked skin; a locked one asks for its next advert.
    void Click() override;
    void OnSeeAdsCompleted(bool completed);

    int32_t Index() const { return index; }
    bool Unlocked() const { return unlock; }
    int32_t WatchedAdverts() const { return skinADTimes; }
    int32_t NeededAdverts() const { return adCount; }

private:
    ImageModel coin;
    SkinPage* skinPage = nullptr;
    int32_t index = 0;
    int32_t adCount = 0;
    int32_t skinADTimes = 0;
    bool unlock = false;
};

class SkinPage : public UIPageBase<> {
public:
    SkinPage() = default;
    SkinPage(const SkinPage& other) : UIPageBase<>(other), closeBtn(other.closeBtn) {}

    // Authored.
    engine::Ref<engine::Button> closeBtn;

    E_UIPageType PageType() const override { return E_UIPageType::UI_SkinPage; }
    // The items among the page's children, set up in order; the selected mark on the choice.
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    // The selected mark on the item at position `index` only.
    void RefreshCheck(int32_t index);
    const std::vector<engine::Ref<SkinItem>>& Entries() const { return entrys; }

private:
    void OnCloseClicked() { CloseSelf(); }

    std::vector<engine::Ref<SkinItem>> entrys;
};
