/*
 * Caches the indexes of the battle's collision layers and sets which layers collide. The getters
 * go through Get, which looks the names up on first use and then serves the cached copy, so a
 * later renaming shows only after another Refresh. RegisterBattleLayers names the layers,
 * refreshes the cache and fills the collision rows, in that order.
 */
#include "game/battle/ColliderLayerDefine.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace {
constexpr int32_t kFirstBattleLayer = 10;
}

ColliderLayerDefine::Layers ColliderLayerDefine::layers_{};
bool ColliderLayerDefine::read_ = false;

ColliderLayerDefine::Layers& ColliderLayerDefine::Get() {
    if (!read_) Refresh();
    return layers_;
}

int32_t ColliderLayerDefine::UnitMask() {
    int32_t mask = 0;
    // A missing layer is -1, and shifting by a negative count is undefined, so it is left out.
    // With layers 11 and 12 the mask is 2048 + 4096 = 6144.
    if (PlayerUnit() >= 0) mask |= 1 << PlayerUnit();
    if (EnemyUnit() >= 0) mask |= 1 << EnemyUnit();
    return mask;
}

void ColliderLayerDefine::Refresh() {
    layers_.unitMove = engine::LayerMask::NameToLayer(kUnitMove);
    layers_.playerUnit = engine::LayerMask::NameToLayer(kPlayerUnit);
    layers_.enemyUnit = engine::LayerMask::NameToLayer(kEnemyUnit);
    layers_.playerBullet = engine::LayerMask::NameToLayer(kPlayerBullet);
    layers_.enemyBullet = engine::LayerMask::NameToLayer(kEnemyBullet);
    layers_.wall = engine::LayerMask::NameToLayer(kWall);
    layers_.area = engine::LayerMask::NameToLayer(kArea);
    read_ = true;
}

void ColliderLayerDefine::RegisterBattleLayers() {
    const char* names[] = {kUnitMove, kPlayerUnit, kEnemyUnit, kPlayerBullet, kEnemyBullet, kWall, kArea};
    for (int32_t i = 0; i < 7; ++i)
        engine::LayerMask::SetLayerName(kFirstBattleLayer + i, names[i]);
    // The bits below are built from layers_, so the new names must be read back first.
    Refresh();
    auto bit = [](int32_t layer) { return 1 << layer; };
    const Layers& l = layers_;
    engine::Physics2D::SetLayerCollisionMask(l.unitMove, bit(l.unitMove));
    engine::Physics2D::SetLayerCollisionMask(l.playerUnit, bit(l.enemyBullet));
    engine::Physics2D::SetLayerCollisionMask(l.wall, bit(l.enemyBullet));
    engine::Physics2D::SetLayerCollisionMask(l.enemyUnit, bit(l.playerBullet));
    engine::Physics2D::SetLayerCollisionMask(l.playerBullet, bit(l.enemyUnit));
    engine::Physics2D::SetLayerCollisionMask(l.enemyBullet, bit(l.playerUnit) | bit(l.wall));
    // Last: the rows above clear the areas' bits (the matrix is symmetric).
    engine::Physics2D::SetLayerCollisionMask(l.area, bit(l.playerUnit) | bit(l.enemyUnit));
}
