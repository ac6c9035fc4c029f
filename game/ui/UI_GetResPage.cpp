/*
 * Plays a timed reveal over a list of granted resources and can grant that list a second time.
 * OnOpen fills the widgets and resets the clock, then Update and taps both feed SetTweenTime,
 * which moves _index forward and calls OnEnd after the last widget. Running compares _index with
 * the list size, so input and frames stop mattering once the reveal is over. DoubleGet replaces
 * the page with a new opening instead of changing the list in place.
 */
#include "game/ui/UI_GetResPage.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/SaveDataModule.h"
#include "game/core/VibrationUtil.h"
#include "game/ui/LevelPageUtil.h"

void UI_GetResPage::OnOpen(const GetResInitParam& param) {
    _resList = param.resList;
    _time = 0.0F;
    _index = 0;
    const auto count = static_cast<int32_t>(_resList.size());
    // A count within the grid's constraint is centred, a longer list starts at the left: with a
    // constraint of 5, 3 widgets are centred and 7 are left-aligned.
    if (layout)
        layout->childAlignment = count <= layout->constraintCount() ? engine::TextAnchor::UpperCenter
                                                                    : engine::TextAnchor::UpperLeft;
    // Grow the widget list to the resources (copies of the template under the layout).
    while (cmptRes && static_cast<int32_t>(_cmptList.size()) < count) {
        engine::Transform* parent = layout ? layout->transform() : transform();
        auto* widget = engine::Object::Instantiate(cmptRes.Get(), parent, false);
        _cmptList.emplace_back(widget);
    }
    // Widgets are kept between openings, so those beyond the new list are hidden rather than
    // destroyed.
    for (std::size_t i = 0; i < _cmptList.size(); ++i) {
        CmptRes* widget = _cmptList[i].Get();
        if (widget == nullptr) continue;
        if (i < _resList.size()) {
            widget->Show();
            widget->Init(_resList[i]);
            widget->ResetAnim();
        } else {
            widget->Hide();
        }
    }
    // Hidden before SetTweenTime below, because showAtOnce can reach OnEnd at once and that shows
    // the row again.
    if (btnGroup) btnGroup->SetActive(false);
    if (btnDoubleGet) btnDoubleGet->gameObject()->SetActive(param.doubleGet);
    Bind(true);
    VibrationUtil::Vibrate(false);
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0F);
    if (param.showAtOnce) SetTweenTime(std::numeric_limits<float>::max());
}

void UI_GetResPage::OnShow() {
    AudioUtil::PlayOneShot("SFX_Reward", 0.0F);
}

void UI_GetResPage::OnClose() {
    Bind(false);
}

// Removing before adding keeps one registration per handler if Bind(true) runs twice in a row.
void UI_GetResPage::Bind(bool add) {
    const lang::Action<> doubleGet(this, &UI_GetResPage::OnClickDoubleGet);
    const lang::Action<> close(this, &UI_GetResPage::OnClickClose);
    if (btnDoubleGet) {
        btnDoubleGet->onClick().Remove(doubleGet);
        if (add) btnDoubleGet->onClick().Add(doubleGet);
    }
    if (btnClose) {
        btnClose->onClick().Remove(close);
        if (add) btnClose->onClick().Add(close);
    }
}

// Widget k plays once the time passes interval × (k + 1): at 0.25 s with an interval of 0.1,
// widgets 0 and 1 have played and _index is 2. The loop catches up after a long frame, and the
// largest float finishes the whole list in one call.
void UI_GetResPage::SetTweenTime(float value) {
    _time = value;
    while (Running() && _time > interval * static_cast<float>(_index + 1)) {
        if (CmptRes* widget = _cmptList[static_cast<std::size_t>(_index)].Get()) widget->Play();
        ++_index;
        if (!Running()) OnEnd();
    }
}

void UI_GetResPage::OnEnd() {
    if (btnGroup) btnGroup->SetActive(true);
}

void UI_GetResPage::Update() {
    if (Running()) SetTweenTime(_time + engine::Time::unscaledDeltaTime());
}

void UI_GetResPage::OnPointerClick(engine::PointerEventData&) {
    if (Running()) SetTweenTime(std::numeric_limits<float>::max());
}

void UI_GetResPage::OnClickDoubleGet() {
    LevelPageUtil::OpenRewardAd("DoubleGet", {}, lang::Action<bool>(this, &UI_GetResPage::DoubleGet));
}

void UI_GetResPage::DoubleGet(bool success) {
    GameSaveData* save = SaveDataModule::GameSave();
    if (!success || save == nullptr) return;
    std::vector<ResSave> again;
    again.reserve(_resList.size());
    for (const ResInfo& res : _resList)
        again.emplace_back(res.type, res.id, res.lv, res.count, res.guid);
    // The page then shows what AddRes returned, not the list that was asked for.
    std::vector<ResInfo> granted = save->AddRes(again, false, false);
    if (SaveDataModule* saves = SaveDataModule::Instance()) saves->gameStrategy.SaveData();
    CloseSelf();
    if (UIModule* ui = UIModule::Instance()) {
        // doubleGet stays false in the new parameters, so the reopened page hides the button and
        // the grant cannot be doubled again.
        GetResInitParam param;
        param.resList = std::move(granted);
        ui->OpenPage(E_UIPageType::UI_GetRes, param).Forget();
    }
}
