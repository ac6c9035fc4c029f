/*
 * Models playback as plain state: the playing and paused flags, a time and a list of one-shots,
 * which Advance moves on when AudioSystem calls it at the end of a frame. OnEnable registers the
 * source and OnDisable stops and unregisters it, so the system's raw pointers cover enabled
 * sources. Starting anything passes through CanPlay first.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/LogConsole.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"

namespace engine {

// Playback fields are left to their defaults; a new setting must be added to this list or copies
// lose it.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_) {}

void AudioSource::SetClip(AudioClip* value) {
    // Assigning the same clip again must not interrupt it.
    if (value == clip_.Get()) return;
    playing_ = false;
    paused_ = false;
    time_ = 0.F;
    clip_ = Ref<AudioClip>(value);
}

void AudioSource::SetVolume(float value) {
    volume_ = Mathf::Clamp01(value);
}

void AudioSource::SetPitch(float value) {
    // std::clamp would let NaN through, and Advance would then spread it into time_.
    if (std::isnan(value)) return;
    pitch_ = std::clamp(value, -3.F, 3.F);
}

void AudioSource::SetTime(float value) {
    const AudioClip* c = clip_.Get();
    if (c == nullptr || std::isnan(value)) {
        time_ = 0.F;
        return;
    }
    time_ = std::clamp(value, 0.F, c->length());
}

float AudioSource::effectiveVolume() const {
    return mute ? 0.F : volume_ * AudioListener::volume();
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning("Can not play a disabled audio source (" + name() + ")");
    return false;
}

void AudioSource::Play() {
    const AudioClip* c = clip_.Get();
    if (c == nullptr || !CanPlay()) return;
    playing_ = true;
    // Clearing the shared flag also lets held one-shots go on.
    paused_ = false;
    time_ = pitch_ < 0.F ? c->length() : 0.F;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.F;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
    if (oneShotClip == nullptr || !CanPlay()) return;
    oneShots_.push_back(OneShot{Ref<AudioClip>(oneShotClip), volumeScale, 0.F});
}

void AudioSource::Advance(float deltaTime) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative times.
    if (paused_ || !(deltaTime > 0.F)) return;
    if (playing_) {
        const AudioClip* c = clip_.Get();
        if (c == nullptr) {
            Stop();
            return;
        }
        const float length = c->length();
        time_ += deltaTime * pitch_;
        const bool pastEnd = pitch_ > 0.F ? time_ >= length : pitch_ < 0.F && time_ <= 0.F;
        if (pastEnd) {
            if (loop && length > 0.F) {
                // With a length of 2, a time of 2.5 wraps to 0.5; backwards, -0.5 stays -0.5 after
                // fmod and becomes 1.5 below.
                time_ = std::fmod(time_, length);
                if (time_ < 0.F) time_ += length;
            } else {
                playing_ = false;
                time_ = 0.F;
            }
        }
    }
    // One-shots start at 0 and run forward even with a negative pitch, hence the absolute value.
    const float step = deltaTime * std::fabs(pitch_);
    std::erase_if(oneShots_, [step](OneShot& shot) {
        const AudioClip* c = shot.clip.Get();
        if (c == nullptr) return true;
        shot.time += step;
        return shot.time >= c->length();
    });
}

void AudioSource::OnEnable() {
    AudioSystem::Get().Register(this);
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* system = AudioSystem::Find()) system->Unregister(this);
}

}  // namespace engine
