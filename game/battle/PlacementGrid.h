#pragma once
// The placement grid and drag area of the battle scene: Grid (one cell that can
// hold a unit or an obstacle), GridGroup (its cells, filled from its children row
// by row, the first child row being the top row) and DragArea (a box that can be
// highlighted and clamps points into itself).

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/actor/ActorGuid.h"

class UnitActor;

enum class E_GridMode : int32_t { None = 0, Build = 1, BuildObstacle = 2 };

class Grid : public engine::MonoBehaviour {
public:
    Grid() = default;
    Grid(const Grid& other)
        : engine::MonoBehaviour(other),
          mode(other.mode),
          canUseColor(other.canUseColor),
          canNotUseColor(other.canNotUseColor) {}

    E_GridMode mode = E_GridMode::None;
    engine::Color canUseColor{0.0F, 1.0F, 0.0F, 1.0F};
    engine::Color canNotUseColor{1.0F, 0.0F, 0.0F, 1.0F};
    engine::Vector2Int index;
    engine::Vector2Int coordinate;
    int32_t BattleID = 0;
    int32_t ObstacleID = 0;

    engine::Vector3 TowerSuggestPosition() const {
        return transform()->position() + engine::Vector3(0.0F, 0.0F, -1.0F);
    }
    bool IsObstacle() const { return mode == E_GridMode::BuildObstacle; }
    E_GridMode Mode() const { return mode; }
    void SetMode(E_GridMode value) {
        mode = value;
        OnGridTypeChangedValue(value);
    }
    UnitActor* Battle() const { return battle.Actor(); }
    // Stores the unit: none clears both ids and builds; an obstacle sets its id
    // and BuildObstacle; another unit sets its id and Build.
    void ForceSetBattle(UnitActor* unit);
    // The "Body" child shows for every mode but None.
    void OnGridTypeChangedValue(E_GridMode value);
    void CanUse() { Tint(canUseColor); }
    void CanNotUse() { Tint(canNotUseColor); }
    void Revert() { Tint(engine::Color::white); }
    engine::BoxCollider2D* Box() const { return box.Get(); }

    // Takes the box collider (enabled) and the "Body" child with its sprite.
    void Setup();

protected:
    void Awake() override { Setup(); }

private:
    void Tint(const engine::Color& color) {
        if (auto* s = spriteRenderer.Get()) s->SetColor(color);
    }

    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::BoxCollider2D> box;
    ActorGuid<UnitActor> battle;
};

class GridGroup : public engine::MonoBehaviour {
public:
    GridGroup() = default;
    GridGroup(const GridGroup& other)
        : engine::MonoBehaviour(other), sizeX(other.sizeX), sizeY(other.sizeY) {}

    int32_t sizeX = 3;
    int32_t sizeY = 3;

    // The cell at [x, y] (index space: y counts from the bottom), or null.
    Grid* At(int32_t x, int32_t y) const;
    engine::Vector2Int IndexToCoordinate(int32_t x, int32_t y) const {
        return engine::Vector2Int(x, sizeY - 1 - y);
    }
    engine::Vector2Int CoordinateToIndex(const engine::Vector2Int& c) const {
        return engine::Vector2Int(c.x, sizeY - 1 - c.y);
    }
    // Fills the cells from the children (see the top of this file).
    void Init();

protected:
    void Awake() override { Init(); }

private:
    std::vector<engine::Ref<Grid>> grids_;  // [x + y * sizeX]
};

class DragArea : public engine::MonoBehaviour {
public:
    DragArea() = default;
    DragArea(const DragArea& other)
        : engine::MonoBehaviour(other),
          collider(other.collider),
          highlightState(other.highlightState),
          normalState(other.normalState) {}

    engine::Ref<engine::BoxCollider2D> collider;
    engine::Ref<engine::GameObject> highlightState;
    engine::Ref<engine::GameObject> normalState;

    void SetState(bool highlight);
    // `p` clamped on each axis to the collider's bounds.
    engine::Vector3 ClampPos(const engine::Vector3& p) const;

protected:
    void Start() override { SetState(false); }
};
