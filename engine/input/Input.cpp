#include "engine/input/Input.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct InputState {
    bool multiTouch = true;
    std::vector<int32_t> delivered;  // touches down whose events are delivered
};

InputState& State() {
    static InputState state;
    return state;
}

}  // namespace

bool Input::multiTouchEnabled() {
    return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool value) {
    State().multiTouch = value;
}

bool Input::BeginTouch(int32_t pointerId) {
    auto& state = State();
    if (IsDelivered(pointerId)) return true;
    if (!state.multiTouch && !state.delivered.empty()) return false;
    state.delivered.push_back(pointerId);
    return true;
}

bool Input::IsDelivered(int32_t pointerId) {
    const auto& delivered = State().delivered;
    return std::find(delivered.begin(), delivered.end(), pointerId) != delivered.end();
}

bool Input::EndTouch(int32_t pointerId) {
    auto& delivered = State().delivered;
    const auto found = std::find(delivered.begin(), delivered.end(), pointerId);
    if (found == delivered.end()) return false;
    delivered.erase(found);
    return true;
}

void Input::ResetForTests() {
    State() = InputState{};
}

}  // namespace engine
