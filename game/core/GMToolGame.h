#pragma once
// GMToolGame: what the debug tool (GMTool) asks of the live game beyond the game core: the
// battle (units, actors, the player wall, effects, the ground under the pointer), the main
// gear loop and the bonus game. GMToolLiveGame serves it from the game's own systems and the
// tool installs it when it wakes with nothing installed (tests install stand-ins with Set).
// Each operation answers false when it was not served (no battle runs, the system is not
// there), and the tool logs that the command had nothing to act on.
//
// This interface and its slot are part of every build; only the tool itself is left out of
// builds without debug tools.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class GMToolGame {
public:
    // The bonus game's choose properties the tool raises.
    enum class ChooseProperty : int32_t { BaseEvade, BaseRecover };

    virtual ~GMToolGame() = default;

    // ---- battle ----
    // The battle ground point under a screen point (the battle camera); none outside a battle.
    virtual std::optional<engine::Vector3> GroundPosition(const engine::Vector2& screenPoint) {
        (void)screenPoint;
        return std::nullopt;
    }
    // Spawns the unit of table key `unitKey` for player 1 or 2 at `position` (the battle unit
    // system), its object named after the key.
    virtual bool SpawnUnit(const std::string& unitKey, int32_t player, const engine::Vector3& position) {
        (void)unitKey, (void)player, (void)position;
        return false;
    }
    // Removes every actor of player 1 or 2 (the battle actor utilities).
    virtual bool RemoveAllActors(int32_t player) {
        (void)player;
        return false;
    }
    // The player wall takes `damage`.
    virtual bool DamagePlayerWall(int32_t damage) {
        (void)damage;
        return false;
    }
    // Spawns the effect `id` at `position` (scale, recycled after `seconds`).
    virtual bool SpawnEffect(const std::string& id, const engine::Vector3& position, float scale,
                             float seconds) {
        (void)id, (void)position, (void)scale, (void)seconds;
        return false;
    }
    // Spawns the effect `id` bound to the first unit of `player` at the binding path `bindPath`.
    virtual bool SpawnEffectOnFirstUnit(const std::string& id, int32_t player, const std::string& bindPath,
                                        float scale, float seconds) {
        (void)id, (void)player, (void)bindPath, (void)scale, (void)seconds;
        return false;
    }

    // ---- the main gear loop ----
    virtual bool Win() { return false; }
    virtual bool GameOver() { return false; }
    virtual bool Revive() { return false; }

    // ---- the bonus game ----
    // Gold with its fly-in animation; gold alone.
    virtual bool AddBonusGoldWithAnimation(int32_t gold) {
        (void)gold;
        return false;
    }
    virtual bool AddBonusGold(int32_t gold) {
        (void)gold;
        return false;
    }
    // The experience value raised directly; experience granted through its level rules.
    virtual bool RaiseBonusExp(int32_t exp) {
        (void)exp;
        return false;
    }
    virtual bool AddBonusExp(int32_t exp) {
        (void)exp;
        return false;
    }
    virtual bool AddBonusBallCount(int32_t count) {
        (void)count;
        return false;
    }
    virtual bool AddChooseProperty(ChooseProperty property, float value) {
        (void)property, (void)value;
        return false;
    }
    // Places the board of the bonus-board shop row `shopKey` on the bonus map at `position`.
    virtual bool PlaceBonusBoard(const std::string& shopKey, const engine::Vector3& position) {
        (void)shopKey, (void)position;
        return false;
    }

    // The installed implementation, or null.
    static GMToolGame* Current() { return Slot().get(); }
    static void Set(std::shared_ptr<GMToolGame> game) { Slot() = std::move(game); }

private:
    static std::shared_ptr<GMToolGame>& Slot() {
        static std::shared_ptr<GMToolGame> game;
        return game;
    }
};
