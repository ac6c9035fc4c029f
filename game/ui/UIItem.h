#pragma once
// UIItem and UIItem_Small: an item of the item table shown as an icon on its quality
// background with an amount. UIItem writes the amount as "x5" and sizes the icon to its
// sprite, and resets its optional tween on every show; UIItem_Small writes "5" and keeps the
// laid-out size. A key missing from the item table leaves the pictures as they were.

#include <cstdint>
#include <memory>
#include <string>

#include "config/gen/Tables.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extensions/tween/TweenPlayer.h"
#include "framework/runtime/models/ImageModel.h"

struct ItemData {
    std::string ResId;
    int32_t count = 0;
};

// What the two widgets share; `Large` picks the UIItem form.
class UIItemBase : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> ItemBg;
    engine::Ref<engine::Image> ItemIcon;
    engine::Ref<engine::Text> Count;
    engine::Ref<engine::Button> ItemBtn;

    void ShowItem(const std::string& resId, int32_t count);
    void ShowItem(const ItemData& data) { ShowItem(data.ResId, data.count); }
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    void OnItemBtnClick() {}

    const std::string& ResId() const { return _resId; }
    int32_t AmountCount() const { return _amount; }
    const std::shared_ptr<const cfg::ItemConfig>& ItemConfig() const { return m_ItemConfig; }

protected:
    UIItemBase() = default;
    UIItemBase(const UIItemBase& other)
        : engine::MonoBehaviour(other),
          ItemBg(other.ItemBg),
          ItemIcon(other.ItemIcon),
          Count(other.Count),
          ItemBtn(other.ItemBtn) {}

    void Awake() override;
    virtual bool Large() const = 0;
    virtual void BeforeShow() {}

private:
    std::string _resId;
    int32_t _amount = 0;
    std::shared_ptr<const cfg::ItemConfig> m_ItemConfig;
    ImageModel _bg;
    ImageModel _icon;
    bool _modelsReady = false;
};

class UIItem : public UIItemBase {
public:
    UIItem() = default;
    UIItem(const UIItem& other) : UIItemBase(other), Anim(other.Anim) {}

    engine::Ref<EngineExtensions::Tween::TweenPlayer> Anim;

    void ResetAnim() {
        if (Anim) Anim->ResetToBegin();
    }
    void PlayAnim() {
        if (Anim) Anim->ForwardRestart();
    }
    void HideCountUI() {
        if (Count) Count->gameObject()->SetActive(false);
    }

protected:
    bool Large() const override { return true; }
    void BeforeShow() override { ResetAnim(); }
};

class UIItem_Small : public UIItemBase {
public:
    UIItem_Small() = default;
    UIItem_Small(const UIItem_Small& other) = default;

protected:
    bool Large() const override { return false; }
};
