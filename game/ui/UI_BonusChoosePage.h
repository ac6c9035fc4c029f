#pragma once
// The board game's choose page (UI_BonusChoosePage, 30200): three cards dealt by the choose
// system; tapping one takes it and closes the page. Two advert buttons deal again or take
// all three, each a limited number of times per run (the counts live in the run data).
//
//   Cmpt_BonusChooseItem   one card: picture, description, level stars, price-cut tag
//   Cmpt_BonusChooseLevel  the choose level and the experience towards the next one
//   UI_BonusChoosePage     the page
//
// The choose phase opens the page and, when it really closes, checks again (several pending
// levels show it several times in a row). Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Modes.h"
#include "engine/animation/Animation.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "lang/Delegate.h"

class Cmpt_BonusChooseItem : public engine::MonoBehaviour {
public:
    using Row = std::shared_ptr<const cfg::BonusChooseConfig>;

    Cmpt_BonusChooseItem() = default;
    Cmpt_BonusChooseItem(const Cmpt_BonusChooseItem& other)
        : engine::MonoBehaviour(other),
          icon(other.icon),
          stars(other.stars),
          desc(other.desc),
          offTag(other.offTag),
          button(other.button) {}

    engine::Ref<engine::Image> icon;
    // One child per star frame, each with its fill as the first child.
    engine::Ref<engine::Transform> stars;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::GameObject> offTag;
    engine::Ref<engine::Button> button;

    Row Config;

    void Init(Row config, lang::Action<> onClick);
    void InitStar();
    // Calls the click callback once and forgets it.
    void OnClick();
    const std::string& IconShown() const { return _iconPath; }
    float IconScale() const { return _iconScale; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowIcon(const std::string& path, float scale);

    lang::Action<> _actOnClick;
    ImageModel _iconModel;
    std::string _iconPath;
    float _iconScale = 1.0F;
};

class Cmpt_BonusChooseLevel : public engine::MonoBehaviour {
public:
    Cmpt_BonusChooseLevel() = default;
    Cmpt_BonusChooseLevel(const Cmpt_BonusChooseLevel& other)
        : engine::MonoBehaviour(other),
          shaderProgressBar(other.shaderProgressBar),
          progressNode(other.progressNode),
          textExp(other.textExp),
          textLv(other.textLv) {}

    engine::Ref<engine::Image> shaderProgressBar;
    engine::Ref<engine::RectTransform> progressNode;
    engine::Ref<engine::Text> textExp;
    engine::Ref<engine::Text> textLv;

    // Limited to 0 ... 1: the bar's fill and the node riding on its end.
    void SetProgress(float progress);
    float Progress() const { return _progress; }
    // What Update shows (also called by it).
    void Refresh();

protected:
    void Update() override { Refresh(); }

private:
    float _progress = 0.0F;
};

// The page's animations: `animFlipCard` deals the cards (its default clip; the event
// kShowButtonsEvent in it shows the button group again), `cardAnimList` holds one animation
// per card place, in card order, with the clips kCardSelect and kCardHide. From a choice
// until the chosen card's clip has played, the page's clicks are blocked (TopBlock, reason
// kClickBlockReason); then the page closes.
class UI_BonusChoosePage : public UIPageBase<>, public engine::IAnimationEventHandler {
public:
    static inline const std::string kRefreshAd = "UpgradeRefresh";
    static inline const std::string kGetAllAd = "UpgradeAll";
    static inline const std::string kRemainKey = "UI_Choose_RemainTimes";
    static inline const std::string kCardSelect = "UI_Card_Select";
    static inline const std::string kCardHide = "UI_Card_Hide";
    static inline const std::string kShowButtonsEvent = "ShowButtonGroup";
    static inline const std::string kClickBlockReason = "UI_BonusChoosePage";

    UI_BonusChoosePage() = default;
    UI_BonusChoosePage(const UI_BonusChoosePage& other)
        : UIPageBase<>(other),
          cardTemplate(other.cardTemplate),
          itemParents(other.itemParents),
          buttonGroup(other.buttonGroup),
          btnRefresh(other.btnRefresh),
          btnGetAll(other.btnGetAll),
          textRemainTimeRefresh(other.textRemainTimeRefresh),
          textRemainTimeGetAll(other.textRemainTimeGetAll),
          animFlipCard(other.animFlipCard),
          cardAnimList(other.cardAnimList) {}

    engine::Ref<Cmpt_BonusChooseItem> cardTemplate;
    std::vector<engine::Ref<engine::Transform>> itemParents;
    engine::Ref<engine::GameObject> buttonGroup;
    engine::Ref<engine::Button> btnRefresh;
    engine::Ref<engine::Button> btnGetAll;
    engine::Ref<engine::Text> textRemainTimeRefresh;
    engine::Ref<engine::Text> textRemainTimeGetAll;
    engine::Ref<engine::Animation> animFlipCard;
    std::vector<engine::Ref<engine::Animation>> cardAnimList;

    E_UIPageType PageType() const override { return E_UIPageType::UI_BonusChoosePage; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override;
    void OnClose() override {}

    void Refresh();
    void RefreshBtnRefresh();
    void RefreshBtnGetAll();
    void OnClickRefresh();
    void OnClickGetAll();

    const std::vector<engine::Ref<Cmpt_BonusChooseItem>>& Cards() const { return _chooseItems; }
    const std::array<Cmpt_BonusChooseItem::Row, 3>& Deal() const { return _cache; }
    // True from a choice (or get all) until the card's clip has played and the page closes.
    bool WaitingForCard() const { return _waitCard; }

    void OnAnimationEvent(const std::string& clip, const engine::AnimationEvent& animationEvent) override;

protected:
    void Update() override;

private:
    void Bind(bool on);
    void Take(int32_t index);
    void OnRefreshAdClosed(bool success);
    void OnGetAllAdClosed(bool success);
    // Blocks clicks and waits for `anim` (none: closes at once).
    void WaitForCard(engine::Animation* anim);
    void Finish();
    static void PlayClip(const engine::Ref<engine::Animation>& anim, const std::string& name);

    std::vector<engine::Ref<Cmpt_BonusChooseItem>> _chooseItems;
    std::array<Cmpt_BonusChooseItem::Row, 3> _cache{};
    bool _listening = false;
    bool _taken = false;
    bool _waitCard = false;
    engine::Ref<engine::Animation> _cardAnim;
};
