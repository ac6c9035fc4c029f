#pragma once
// UI_GetResPage (8000): the common page of granted resources. Its widgets fade in one after
// another, `interval` seconds apart (unscaled time); a tap on the page while they come shows
// them all at once; the button row appears with the last one. Doubling by advert grants
// every resource once more, stores the game record and reopens the page with the new list.

#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/core/GameSaveData.h"
#include "game/ui/CmptRes.h"

struct GetResInitParam {
    std::vector<ResInfo> resList;
    bool doubleGet = false;
    bool showAtOnce = false;
    bool isSuperReward = false;
};

class UI_GetResPage : public UIPageBase<GetResInitParam>, public engine::IPointerClickHandler {
public:
    using InitParam = GetResInitParam;

    UI_GetResPage() = default;
    UI_GetResPage(const UI_GetResPage& other)
        : UIPageBase<GetResInitParam>(other),
          cmptRes(other.cmptRes),
          scrollRect(other.scrollRect),
          layout(other.layout),
          btnGroup(other.btnGroup),
          btnClose(other.btnClose),
          btnDoubleGet(other.btnDoubleGet),
          interval(other.interval) {}

    engine::Ref<CmptRes> cmptRes;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GridLayoutGroup> layout;
    engine::Ref<engine::GameObject> btnGroup;
    engine::Ref<UITweenButton> btnClose;
    engine::Ref<UITweenButton> btnDoubleGet;
    float interval = 0.1F;

    E_UIPageType PageType() const override { return E_UIPageType::UI_GetRes; }
    using UIPageBase<GetResInitParam>::OnOpen;
    void OnOpen(const GetResInitParam& param) override;
    void OnShow() override;
    void OnHide() override {}
    void OnClose() override;

    bool Running() const { return _index < static_cast<int32_t>(_resList.size()); }
    float TweenTime() const { return _time; }
    void SetTweenTime(float value);
    void OnEnd();
    void OnClickDoubleGet();
    void OnClickClose() { CloseSelf(); }
    // Doubling once the advert was watched to the end.
    void DoubleGet(bool success);

    const std::vector<ResInfo>& ResList() const { return _resList; }
    const std::vector<engine::Ref<CmptRes>>& Widgets() const { return _cmptList; }
    int32_t ShownCount() const { return _index; }

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    void Bind(bool add);

    std::vector<ResInfo> _resList;
    float _time = 0.0F;
    int32_t _index = 0;
    std::vector<engine::Ref<CmptRes>> _cmptList;
};
