#pragma once
// The new-gear tips: the player's way towards the next gear that a player level unlocks.
//   UINewGearTip         (21300) the next gear's icon under a mask that drains as experience
//                        comes in, a counter of the experience still needed, and an unlock
//                        button for each gear that has become available;
//   UINewGearTip_Reward  (21301) one resource;
//   NewBounceGetButton   the red point of the button that opens the tip, shown while a gear
//                        waits to be acknowledged.
//
// The gears: row r of the player-level table (r = 2, 3, ...) gives with its first reward the
// board card of a gear and with its Exp the experience that level needs. The game record
// counts the gears acknowledged (unLockGearNum); a gear waits while the player's level is
// above the next row's number minus one. Each acknowledgement is stored at once.
//
// Opening the tip: the page's count is the record's plus one and the gear shown is that of row
// count + 1. A waiting gear: over kFillSeconds the mask drains to 0 and the counter to 0, then
// the unlock button shows (the close button hides) and the gear counts as acknowledged, in
// the record and on the page. Otherwise the mask drains to what the experience covers and the
// counter to what is still needed, then the lock shows. The unlock button does the same for
// the next row, from a full mask, and closes the page once the table has no further row.
// When every gear of the table has been acknowledged there is no next row: the tip shows the
// last gear uncovered with only its close button (the finished state).

#include <cstdint>
#include <functional>

#include "config/ResSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/ui/CmptRes.h"

class UINewGearTip : public UIPageBase<> {
public:
    static constexpr float kFillSeconds = 1.f;
    static constexpr const char* kLockTextKey = "UI_39";

    UINewGearTip() = default;
    UINewGearTip(const UINewGearTip& other)
        : UIPageBase<>(other),
          maskImage(other.maskImage),
          iconImage(other.iconImage),
          lockText(other.lockText),
          unlockBtn(other.unlockBtn),
          closeBtn(other.closeBtn),
          unlockObject(other.unlockObject),
          closeObject(other.closeObject),
          maskObject(other.maskObject) {}

    // ---- set on the template ----
    engine::Ref<engine::Image> maskImage;  // filled picture over the icon
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> lockText;
    engine::Ref<UITweenButton> unlockBtn;
    engine::Ref<UITweenButton> closeBtn;
    engine::Ref<engine::GameObject> unlockObject;
    engine::Ref<engine::GameObject> closeObject;
    engine::Ref<engine::GameObject> maskObject;

    E_UIPageType PageType() const override { return E_UIPageType::UI_NewGearTip; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override;
    void OnClose() override {}

    void OnUnlockBtnClick();
    // "UI_39" with the experience still needed, truncated to an integer.
    void UpdateLockText(float value);

    int32_t CurLevel() const { return curLevel; }
    int32_t UnLockGearNum() const { return unLockGearNum; }
    // The fill is running.
    bool Filling() const { return static_cast<bool>(fill_.onEnd); }
    // Every gear of the table is acknowledged.
    bool Finished() const { return finished_; }

protected:
    void Update() override;

private:
    struct Fill {
        float fromFill = 0.f, toFill = 0.f;
        float fromCount = 0.f, toCount = 0.f;
        float elapsed = 0.f;
        std::function<void()> onEnd;
    };

    // The icon of row `row`'s gear; that row's experience (0 without the row).
    int32_t ShowGear(int32_t row);
    // Starts a fill of the mask and the counter, with what follows its end.
    void StartFill(float fromFill, float toFill, float fromCount, float toCount, std::function<void()> onEnd);
    void Acknowledge();
    void ShowFinished();
    void OnCloseBtnClick() { CloseSelf(); }
    void Apply(float t);

    int32_t curLevel = 0;
    float curExp = 0.f;
    int32_t unLockGearNum = 0;
    float beforeExp = 0.f;
    ImageModel icon_;
    Fill fill_;
    bool finished_ = false;
};

class UINewGearTip_Reward : public UIPageBase<ResSave> {
public:
    UINewGearTip_Reward() = default;
    UINewGearTip_Reward(const UINewGearTip_Reward& other) : UIPageBase<ResSave>(other), cmptRes(other.cmptRes) {}

    engine::Ref<CmptRes> cmptRes;

    E_UIPageType PageType() const override { return E_UIPageType::UI_NewGearTip_Reward; }
    using UIPageBase<ResSave>::OnOpen;
    void OnOpen(const ResSave& res) override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}
};

class NewBounceGetButton : public engine::MonoBehaviour {
public:
    NewBounceGetButton() = default;
    NewBounceGetButton(const NewBounceGetButton& other) : engine::MonoBehaviour(other), RedPoint(other.RedPoint) {}

    // Shown while a gear waits: the record's acknowledged gears + 1 are below the player's level.
    engine::Ref<engine::GameObject> RedPoint;

protected:
    void Update() override;

private:
    int32_t curLevel = 0;
    int32_t unLockGearNum = 0;
};
