#pragma once
// The board game's on-screen pieces of the gameplay page (and of the side modes built on it):
//   Btn_GameAds        a boost usable a counted number of times, each through a rewarded advert
//                      (at once, without one, while the first tutorial runs); the world is
//                      paused under the button from the click until the advert flow ends
//   Btn_AdsGoldReward  gold for a rewarded advert, while the run has grants left
//   Cmpt_Gold          the run's gold counter (the target of flying coins)
//   Cmpt_PhaseShow     shown only in one phase
//   BonusGoldCost      a gold price that greys out while gold is short
//   GoldNotEnoughTips  a hint shown once gold stayed short for `limit` seconds
//   BonusWallView      the wall's hit-point bar; damage drops the bar at once and the shadow
//                      follows, healing raises the shadow at once and the bar follows

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/FloatTween.h"
#include "framework/runtime/buttons/TweenButtonBase.h"
#include "framework/runtime/models/ImageModel.h"
#include "game/core/E_CustomEvent.h"
#include "lang/Delegate.h"
#include "library/InstanceMono.h"

class Btn_GameAds : public TweenButtonBase {
public:
    Btn_GameAds() = default;
    // A copy has no success action.
    Btn_GameAds(const Btn_GameAds& other) : TweenButtonBase(other), ADEventName(other.ADEventName) {}

    // The advert's event name and placement.
    std::string ADEventName;
    lang::Action<> OnSuccess;

    int32_t Count() const { return _count; }
    // Also shows the button exactly when the count is above 0.
    void SetCount(int32_t value);
    void OnClickButton();
    // The button holds its pause reason (from the click to the end of the advert flow).
    bool Pausing() const { return _pausing; }

protected:
    void Click() override { OnClickButton(); }
    void OnDestroy() override;

private:
    void Succeed();
    void EndPause();

    int32_t _count = 0;
    bool _pausing = false;
};

class Btn_AdsGoldReward : public TweenButtonBase {
public:
    Btn_AdsGoldReward() = default;
    Btn_AdsGoldReward(const Btn_AdsGoldReward& other)
        : TweenButtonBase(other), textReward(other.textReward) {}

    engine::Ref<engine::Text> textReward;

    void Refresh();
    void OnClickButton();

protected:
    void Start() override;
    void OnDestroy() override;
    void Click() override { OnClickButton(); }

private:
    void OnReward(bool success);
    bool _listening = false;
};

class Cmpt_Gold : public Korvo::InstanceMono<Cmpt_Gold> {
public:
    Cmpt_Gold() = default;
    Cmpt_Gold(const Cmpt_Gold& other)
        : Korvo::InstanceMono<Cmpt_Gold>(other), text(other.text), imgCoin(other.imgCoin) {}

    engine::Ref<engine::Text> text;
    // Where flying coins go.
    engine::Ref<engine::Image> imgCoin;

    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};

class Cmpt_PhaseShow : public engine::MonoBehaviour {
public:
    Cmpt_PhaseShow() = default;
    Cmpt_PhaseShow(const Cmpt_PhaseShow& other)
        : engine::MonoBehaviour(other), phase(other.phase), target(other.target) {}

    E_Phase phase = E_Phase::Main;
    // The object shown or hidden (a child, so that hiding it keeps this component listening).
    engine::Ref<engine::GameObject> target;

    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPhaseChange(E_Phase, E_Phase) { Refresh(); }
    bool _listening = false;
};

class BonusGoldCost : public engine::MonoBehaviour {
public:
    BonusGoldCost() = default;
    BonusGoldCost(const BonusGoldCost& other)
        : engine::MonoBehaviour(other),
          textCount(other.textCount),
          imgCostImage(other.imgCostImage),
          _cost(other._cost) {}

    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::Image> imgCostImage;
    // The picture model of the price's coin.
    ImageModel imgCost;

    int32_t Cost() const { return _cost; }
    void SetCost(int32_t value);
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The picture model follows imgCostImage (also when it was set after creation).
    void BindImage();
    int32_t _cost = 0;
};

class GoldNotEnoughTips : public engine::MonoBehaviour {
public:
    GoldNotEnoughTips() = default;
    GoldNotEnoughTips(const GoldNotEnoughTips& other)
        : engine::MonoBehaviour(other), tips(other.tips), gold(other.gold), limit(other.limit) {}

    engine::Ref<engine::GameObject> tips;
    int32_t gold = 0;
    float limit = 0.0F;

    float GoldNotEnoughTime() const { return _goldNotEnoughTime; }
    // Also shows the hint exactly when the time reached `limit`.
    void SetGoldNotEnoughTime(float value);

protected:
    void Start() override { Reset(); }
    void OnDisable() override { Reset(); }
    void Update() override;

private:
    void Reset();
    float _goldNotEnoughTime = 0.0F;
};

class BonusWallView : public engine::MonoBehaviour {
public:
    BonusWallView() = default;
    BonusWallView(const BonusWallView& other)
        : engine::MonoBehaviour(other),
          spWallHpBg(other.spWallHpBg),
          spWallHpBar(other.spWallHpBar),
          spWallHpShadow(other.spWallHpShadow),
          textWallHp(other.textWallHp) {}

    engine::Ref<engine::SpriteRenderer> spWallHpBg;
    engine::Ref<engine::SpriteRenderer> spWallHpBar;
    engine::Ref<engine::SpriteRenderer> spWallHpShadow;
    engine::Ref<engine::Text> textWallHp;

    void BloodChange(float value, float maxValue);
    const FloatTween& Tween() const { return _tween; }
    // The bar's and the shadow's "_Progress" now.
    float BarProgress() const;
    float ShadowProgress() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetProgress(const engine::Ref<engine::SpriteRenderer>& renderer, float value);
    float Progress(const engine::Ref<engine::SpriteRenderer>& renderer) const;

    bool _refresh = false;
    float _max = 1.0F;
    FloatTween _tween{1.0F, 1.0F, 1.0F};
};
