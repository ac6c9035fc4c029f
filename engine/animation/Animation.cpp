#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/animation/AnimatorSystem.h"

namespace engine {

void Animation::AddClip(AnimationClipData data) {
    for (auto& c : clips_) {
        if (c.name == data.name) {
            c = std::move(data);
            return;
        }
    }
    clips_.push_back(std::move(data));
}

bool Animation::Play() {
    if (clip.empty()) return clips_.empty() ? false : Play(clips_.front().name);
    return Play(clip);
}

bool Animation::Play(std::string_view name) {
    for (int32_t i = 0; i < static_cast<int32_t>(clips_.size()); ++i) {
        if (clips_[static_cast<std::size_t>(i)].name == name) {
            playing_ = i;
            time_ = 0.0f;
            return true;
        }
    }
    return false;
}

void Animation::Stop() {
    playing_ = -1;
    time_ = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && clips_[static_cast<std::size_t>(playing_)].name == name;
}

void Animation::Advance(float deltaTime) {
    if (playing_ < 0 || !std::isfinite(deltaTime) || deltaTime < 0.0f) return;
    const auto& c = clips_[static_cast<std::size_t>(playing_)];
    time_ += deltaTime;
    if (time_ < c.length) return;
    if (c.loop && c.length > 0.0f) {
        time_ = std::fmod(time_, c.length);
    } else {
        Stop();
    }
}

void Animation::OnEnable() {
    AnimatorSystem::Get().Register(this);
    if (playAutomatically) Play();
}

void Animation::OnDisable() {
    Stop();
    if (AnimatorSystem* system = AnimatorSystem::Find()) system->Unregister(this);
}

}  // namespace engine
