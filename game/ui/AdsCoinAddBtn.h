#pragma once
// AdsCoinAddBtn: the gear shop's advert gold button. Each watched advert grants battle gold
// (BaseCoin + StepCoin × the number of grants so far) to the gameplay page, flown in from the
// button (OnAddCoin); the label shows the next grant, and after ClickCount grants the button
// hides. The counts come from the global table (AdsAddCount, AdsAddCoinBase, AdsAddCoinStep).
//
// Main thread only.

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class AdsCoinAddBtn : public engine::MonoBehaviour {
public:
    static inline const std::string kAdEvent = "coin_get";

    AdsCoinAddBtn() = default;
    AdsCoinAddBtn(const AdsCoinAddBtn& other)
        : engine::MonoBehaviour(other), btnAddCoins(other.btnAddCoins), coinCountText(other.coinCountText) {}

    engine::Ref<engine::Button> btnAddCoins;
    engine::Ref<engine::Text> coinCountText;

    int32_t ClickCount() const { return _clickCount; }
    int32_t BaseCoin() const { return _baseCoin; }
    int32_t StepCoin() const { return _stepCoin; }
    int32_t CurrentClickCount() const { return currentClickCount; }
    // The grant of the next watched advert.
    int32_t NextGrant() const { return _baseCoin + _stepCoin * currentClickCount; }

    void Start() override;
    void OnDestroy() override;
    void OnClick();

private:
    void OnAdClosed(bool watched);

    int32_t _clickCount = 0;
    int32_t _baseCoin = 0;
    int32_t _stepCoin = 0;
    int32_t currentClickCount = 0;
    bool _bound = false;
};
