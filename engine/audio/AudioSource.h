#pragma once
// AudioSource: a component that plays audio clips. The headless engine hears
// nothing: a source keeps what it plays (its clip and playback time, paused or
// not, and the one-shots still sounding) so that tests and a later front end
// can read it. Playback advances at the end of each frame by the frame's
// unscaled time times the pitch (AudioSystem), so the engine's time scale does
// not touch it; AudioListener::pause holds every source.
//
// Only a source that is active and enabled plays: Play and PlayOneShot on any
// other are ignored with a warning, and disabling a source stops it. A copy
// made by Instantiate copies the settings and the clip, not the playback.

#include <cstdint>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    // A clip started with PlayOneShot that is still sounding.
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1.F;
        // Seconds played so far.
        float time = 0.F;
    };

    AudioSource() = default;
    AudioSource(const AudioSource& other);

    // The clip Play starts. Setting another clip stops the current playback.
    AudioClip* clip() const { return clip_.Get(); }
    void SetClip(AudioClip* value);
    // 0 to 1 (kept within), 1 by default.
    float volume() const { return volume_; }
    void SetVolume(float value);
    // Playback speed, -3 to 3 (kept within), 1 by default; negative plays backwards
    // from the end, 0 holds the playback.
    float pitch() const { return pitch_; }
    void SetPitch(float value);
    bool loop = false;
    bool mute = false;
    // Play the clip when the source becomes active and enabled (true by default).
    bool playOnAwake = true;

    // Starts the clip from its beginning (from its end with a negative pitch),
    // restarting it when it plays already; nothing without a clip.
    void Play();
    // Ends the clip and every one-shot; the time goes back to 0.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause goes on.
    void Pause();
    void UnPause();
    // Plays `oneShotClip` once on top of whatever plays, at `volumeScale` times
    // the source's volume. Several one-shots may sound at once; Stop ends them.
    // A null clip is ignored.
    void PlayOneShot(AudioClip* oneShotClip, float volumeScale = 1.F);

    // The clip or a one-shot sounds (not while paused).
    bool isPlaying() const { return (playing_ || !oneShots_.empty()) && !paused_; }
    // The clip is started (paused or not).
    bool isClipPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // Seconds into the clip. Setting keeps the value within the clip's length.
    float time() const { return time_; }
    void SetTime(float value);
    // What a listener would hear: 0 when muted, else volume times the listener's volume.
    float effectiveVolume() const;

    // Moves the playback on by `deltaTime` seconds (times the pitch), as a frame
    // does: a clip that reaches its end stops or, with `loop`, starts over; a
    // one-shot ends with its clip. Nothing happens while paused. A clip that
    // was unloaded meanwhile stops.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay() const;

    Ref<AudioClip> clip_;
    float volume_ = 1.F;
    float pitch_ = 1.F;
    float time_ = 0.F;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
