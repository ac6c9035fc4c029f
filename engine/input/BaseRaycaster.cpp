#include "engine/input/BaseRaycaster.h"

#include <algorithm>

namespace engine {

namespace {
// Raycasters leave the list in OnDisable, which runs before any destruction,
// so the raw pointers never outlive their components.
std::vector<BaseRaycaster*>& Raycasters() {
    static std::vector<BaseRaycaster*> list;
    return list;
}
}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::GetRaycasters() {
    return Raycasters();
}

void BaseRaycaster::OnEnable() {
    auto& list = Raycasters();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::OnDisable() {
    auto& list = Raycasters();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
