/*
 * Holds compile-time tuning numbers and asset names, plus two values that stay writable at run
 * time: a hit offset vector and the review-mode switch. Both classes have deleted constructors, so
 * they serve purely as named scopes.
 */
#pragma once
// GameConstants: the game-wide numbers and names of the battle.

#include "engine/math/Vector3.h"

class GameConstants {
public:
    GameConstants() = delete;

    static constexpr int k_DefaultCharacterFace = 1;
    static constexpr float k_UnitPathFindingInterval = 0.2F;
    static constexpr int k_MatchBaseScore = 1200;
    static constexpr int k_MatchRandomRange = 50;
    static constexpr int k_TutorialSortingOrder = 11;
    // Not constexpr: this is one writable object shared by every file that includes the header, so
    // a change shows everywhere at once.
    static inline engine::Vector3 k_UnitBeHitPosOffset{0.0F, 0.0F, 0.0F};
    static constexpr float RIGHT_ANGLE = 90.0F;
    static constexpr float ROUND_ANGLE = 360.0F;
    static constexpr float LERP_ROTATION_MULTIPLIER = 10.0F;
    static constexpr float k_PlayerLockZTileRotSpeed = 60.0F;
    static constexpr float k_PlayerPosPredictFactor = 0.95F;
    static constexpr const char* RerollItemId = "ItemReroll";
    static constexpr const char* DeleteItemId = "ItemRemove";
    static constexpr float k_BulletScaleCorrectFactor = 0.6F;
    static constexpr float k_BattleTipsSpeedThreshold = 8.0F;
    static constexpr float k_BuffTipsSpeedThreshold = 5.0F;
    static constexpr float k_SelectUnitRadius = 0.8F;
    static constexpr float k_TutorialMinStayTime = 0.3F;
    static constexpr float k_TipsSummonDelay = 3.5F;
    // GameUtils::GetUnitUIPrefab still rewrites the suffix after choosing this path, so callers
    // receive "Units/Unit_00039_ForUI.prefab".
    static constexpr const char* k_ReviewModeUnitPlaceHolder = "Units/Unit_00039.prefab";
};

// RemoteConfig: switches a remote configuration would set; the review mode is on from start.
class RemoteConfig {
public:
    RemoteConfig() = delete;
    static inline bool ReviewMode = true;
};
