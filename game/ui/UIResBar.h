#pragma once
// UIResBar: the counter of one currency (the player's amount, level 0, in the language's
// number format). It follows every ItemUpdate of that currency, whatever the update's amount,
// and reads the amount again each time it is enabled. The power counter also shows the power
// maximum of the global table ("12/30").

#include <cstdint>

#include "config/gen/Tables.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/GameSaveData.h"

class UIResBar : public engine::MonoBehaviour {
public:
    UIResBar() = default;
    UIResBar(const UIResBar& other)
        : engine::MonoBehaviour(other), coinTxt(other.coinTxt), CurrencyType(other.CurrencyType) {}

    engine::Ref<engine::Text> coinTxt;
    cfg::E_Currency CurrencyType = cfg::E_Currency::Coin;

    void OnItemUpdate(ResSave res);
    int32_t CurrencyId() const { return m_CurrencyId; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int32_t m_CurrencyId = -1;
    bool _listening = false;
};
