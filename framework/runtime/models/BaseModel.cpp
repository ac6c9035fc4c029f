/*
 * The address and gray setters act only on a change, while PlayAnimation applies its parameter
 * every time. All store the value first, then call the hook a kind overrides.
 */
#include "framework/runtime/models/BaseModel.h"

void BaseModel::SetResPath(const std::string& value) {
    if (value == _resPath) return;
    _resPath = value;
    LoadRes(_resPath);
}

void BaseModel::SetGray(bool value) {
    if (value == _gray) return;
    _gray = value;
    RefreshGrey();
}

void BaseModel::Init() {
    if (!_resPath.empty()) LoadRes(_resPath);
}

void BaseModel::OnRelease() {
    // Kinds drop their target only after this, since restoring the material needs it. The address
    // is cleared directly, so no load starts.
    SetGray(false);
    _resPath.clear();
}

engine::Vector3 BaseModel::SetFace(const engine::Vector3& direction) {
    return direction.x >= 0.F ? engine::Vector3(1.F, 1.F, 1.F) : engine::Vector3(-1.F, 1.F, 1.F);
}

void BaseAnimModel::PlayAnimation(const AnimationParam& param) {
    _animParam = param;
    InternalSetAnimation();
}

void BaseAnimModel::PlayAnimation(const std::string& animationName, bool loop) {
    PlayAnimation(AnimationParam{animationName, loop, 0});
}

void BaseAnimModel::OnRelease() {
    BaseModel::OnRelease();
    _animParam = AnimationParam{};
}

NoneAnimModel& NoneAnimModel::Shared() {
    static NoneAnimModel shared;
    return shared;
}
