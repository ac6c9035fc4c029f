#pragma once
// CmptRes: one resource amount (a currency, a board card or a convertible item): a rarity
// background ("ResBg_<rarity>"), one or two icons, a count and the chip mark of card counts.
// It fades in (Play) when the get-resources page reveals it.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/models/ImageModel.h"
#include "game/core/GameSaveData.h"

class CmptRes : public engine::MonoBehaviour {
public:
    static constexpr float kFadeSeconds = 0.2F;

    CmptRes() = default;
    CmptRes(const CmptRes& other)
        : engine::MonoBehaviour(other),
          group(other.group),
          bgImage(other.bgImage),
          iconImage(other.iconImage),
          icon1Image(other.icon1Image),
          count(other.count),
          chip(other.chip) {}

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> icon1Image;
    ImageModel bg;
    ImageModel icon;
    ImageModel icon1;
    engine::Ref<engine::Text> count;
    engine::Ref<engine::GameObject> chip;

    void Init(const ResInfo& info);
    void Clear();
    void InitCurrency(const ResInfo& info);
    void InitConvert(const ResInfo& info);
    void InitCard(const ResInfo& info);
    void InitImage(int32_t rarity, const std::string& iconPath, const std::string& icon1Path);
    void HideCountUI();
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    void ResetAnim();
    void Play();
    bool Playing() const { return _fading; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetCount(const std::string& text);
    bool _fading = false;
    float _fadeTime = 0.0F;
};
