/*
 * Turns a game mode into its enumerator's name through a switch; a value that matches no case
 * falls out of it and returns as decimal text, so 42 gives "42".
 */
#include "framework/runtime/EGameModeType.h"

std::string ToString(EGameModeType type) {
    switch (type) {
        case EGameModeType::None:
            return "None";
        case EGameModeType::Loading:
            return "Loading";
        case EGameModeType::MainMenu:
            return "MainMenu";
        case EGameModeType::GamePlay:
            return "GamePlay";
        case EGameModeType::BonusGame:
            return "BonusGame";
        case EGameModeType::FightDragon:
            return "FightDragon";
        case EGameModeType::HoleDigging:
            return "HoleDigging";
    }
    return std::to_string(static_cast<int32_t>(type));
}
