#pragma once
// The hole-digging game's small scene components:
//   HoleHpGrid  one life cell of the mode's page: Fill shows its icon, Empty hides it;
//   HoleDigBtn  a press-animated button (UITweenButton on its object or below) that saves
//               the game record and changes the world's game mode to HoleDigging;
//   HoleWall    a marker without behaviour.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class HoleHpGrid : public engine::MonoBehaviour {
public:
    HoleHpGrid() = default;
    HoleHpGrid(const HoleHpGrid& other) : engine::MonoBehaviour(other), back(other.back), icon(other.icon) {}

    engine::Ref<engine::Image> back;
    engine::Ref<engine::Image> icon;

    void Fill();
    void Empty();
};

class HoleDigBtn : public engine::MonoBehaviour {
public:
    HoleDigBtn() = default;
    HoleDigBtn(const HoleDigBtn& other) : engine::MonoBehaviour(other) {}

    static void StartDigGame();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool bound_ = false;
};

class HoleWall : public engine::MonoBehaviour {
public:
    HoleWall() = default;
    HoleWall(const HoleWall& other) : engine::MonoBehaviour(other) {}
};
