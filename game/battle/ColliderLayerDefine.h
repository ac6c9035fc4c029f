#pragma once
// ColliderLayerDefine: the indexes of the battle's named collision layers, read
// from the engine's layer names. The game names them at start-up
// (RegisterBattleLayers, called by the battle content), then Refresh reads them.

#include <cstdint>

class ColliderLayerDefine {
public:
    ColliderLayerDefine() = delete;

    // The names, as the project settings give them.
    static constexpr const char* kUnitMove = "UnitMove";
    static constexpr const char* kPlayerUnit = "PlayerUnit";
    static constexpr const char* kEnemyUnit = "EnemyUnit";
    static constexpr const char* kPlayerBullet = "PlayerBullet";
    static constexpr const char* kEnemyBullet = "EnemyBullet";
    static constexpr const char* kWall = "Wall";
    // Areas (auras) that report the units of both sides entering them.
    static constexpr const char* kArea = "Area";

    static int32_t UnitMove() { return Get().unitMove; }
    static int32_t PlayerUnit() { return Get().playerUnit; }
    static int32_t EnemyUnit() { return Get().enemyUnit; }
    static int32_t PlayerBullet() { return Get().playerBullet; }
    static int32_t EnemyBullet() { return Get().enemyBullet; }
    // The layer the player wall's unit takes (a named layer like the others).
    static int32_t Wall() { return Get().wall; }
    static int32_t Area() { return Get().area; }
    // The mask of the UnitMove layer.
    static int32_t UnitMoveFlag() { return Get().unitMove < 0 ? 0 : (1 << Get().unitMove); }
    // The mask of the two unit layers.
    static int32_t UnitMask();
    // Whether a layer is one of the two unit layers.
    static bool IsUnitLayer(int32_t layer) {
        return layer >= 0 && (layer == PlayerUnit() || layer == EnemyUnit());
    }

    // Names the seven battle layers on fixed indexes (10 to 16) and sets their rows
    // of the 2D collision matrix: movement colliders touch only each other, unit
    // bodies touch only the bullets of the other side and the areas. Then Refresh.
    static void RegisterBattleLayers();
    // Reads the layer indexes from the engine's names again (-1 for a missing name).
    static void Refresh();

private:
    struct Layers {
        int32_t unitMove = -1;
        int32_t playerUnit = -1;
        int32_t enemyUnit = -1;
        int32_t playerBullet = -1;
        int32_t enemyBullet = -1;
        int32_t wall = -1;
        int32_t area = -1;
    };
    static Layers& Get();
    static Layers layers_;
    static bool read_;
};
