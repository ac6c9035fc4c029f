/*
 * Keeps the shared list of enabled raycasters in step with their enable and disable callbacks, for
 * EventSystem::RaycastAll to read.
 */
#include "engine/input/BaseRaycaster.h"

#include "engine/input/EnabledList.h"

namespace engine {

const std::vector<BaseRaycaster*>& BaseRaycaster::GetRaycasters() {
    return EnabledList<BaseRaycaster>::Items();
}

void BaseRaycaster::OnEnable() {
    EnabledList<BaseRaycaster>::Add(this);
}

void BaseRaycaster::OnDisable() {
    EnabledList<BaseRaycaster>::Remove(this);
}

}  // namespace engine
