#pragma once
// GMToolLiveGame: the debug tool's view of the live game (GMToolGame) served by the game's
// own systems: the battle systems of the running mode (units, the player wall, effects,
// the main camera's ground), the current gear main loop and the bonus game's run data and
// map. Each operation answers false while what it acts on is not there. The debug tool
// installs it when it starts and nothing else is installed.

#if KORVO_DEBUG_TOOLS

#include "game/core/GMToolGame.h"

class GMToolLiveGame final : public GMToolGame {
public:
    std::optional<engine::Vector3> GroundPosition(const engine::Vector2& screenPoint) override;
    bool SpawnUnit(const std::string& unitKey, int32_t player, const engine::Vector3& position) override;
    bool RemoveAllActors(int32_t player) override;
    bool DamagePlayerWall(int32_t damage) override;
    bool SpawnEffect(const std::string& id, const engine::Vector3& position, float scale, float seconds) override;
    bool SpawnEffectOnFirstUnit(const std::string& id, int32_t player, const std::string& bindPath, float scale,
                                float seconds) override;

    bool Win() override;
    bool GameOver() override;
    bool Revive() override;

    bool AddBonusGoldWithAnimation(int32_t gold) override;
    bool AddBonusGold(int32_t gold) override;
    bool RaiseBonusExp(int32_t exp) override;
    bool AddBonusExp(int32_t exp) override;
    bool AddBonusBallCount(int32_t count) override;
    bool AddChooseProperty(ChooseProperty property, float value) override;
    bool PlaceBonusBoard(const std::string& shopKey, const engine::Vector3& position) override;
};

#endif  // KORVO_DEBUG_TOOLS
