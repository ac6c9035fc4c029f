/*
 * Looks an item up in the item table and shows it through two image models, which are bound to
 * their pictures once, at the first key found.
 */
#include "game/ui/UIItem.h"

void UIItemBase::Awake() {
    if (ItemBtn) {
        ItemBtn->onClick().RemoveAllListeners();
        ItemBtn->onClick().AddListener(lang::Action<>(this, &UIItemBase::OnItemBtnClick));
    }
}

void UIItemBase::ShowItem(const std::string& resId, int32_t count) {
    BeforeShow();
    // The id, amount and count text change even for an unknown key.
    _resId = resId;
    _amount = count;
    m_ItemConfig = cfg::Tables::Instance().TblItem().GetOrDefault(resId);
    if (m_ItemConfig) {
        if (!_modelsReady) {
            if (ItemBg) _bg.Init(ItemBg.Get());
            if (ItemIcon) _icon.Init(ItemIcon.Get());
            _modelsReady = true;
        }
        if (ItemIcon) {
            _icon.SetNativeSize(Large());
            _icon.SetResPath(m_ItemConfig->ResPath);
        }
        if (ItemBg) _bg.SetResPath(m_ItemConfig->QualityPath);
    }
    if (Count) Count->SetText(Large() ? "x" + std::to_string(count) : std::to_string(count));
}
