#pragma once
// UI_LvImageWeight: the level card of the level choice: the level's three reward boxes and
// its map picture (the level table's MapImage, level 1's for a level without a row), made
// under the card once its template has loaded; the previous level's picture is destroyed.

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/RewardBox.h"

class UI_LvImageWeight : public engine::MonoBehaviour {
public:
    UI_LvImageWeight() = default;
    UI_LvImageWeight(const UI_LvImageWeight& other) : engine::MonoBehaviour(other), RewardBoxes(other.RewardBoxes) {}

    std::vector<engine::Ref<RewardBox>> RewardBoxes;

    void ShowLevelInfo(int32_t curLevel);
    void LoadRes(const std::string& resPath);
    const std::string& RequestedPath() const { return _requested; }

private:
    void OnLoaded(const std::string& path, engine::GameObject* asset);

    std::string _requested;
};
