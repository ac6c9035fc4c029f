#pragma once
// SoundModule: the game module that plays sound: one-shot effect clips on
// short-lived emitters taken from the prefab pool, and one background music
// clip on its music source. Clips load by address through the asset module on
// first use and are kept by address; music clips are handed back to the asset
// loader when the music changes. The game instance adds it second, after the
// game system module; most code plays effects through AudioUtil::PlayOneShot.
//
// Its scene object carries the music source, an extra effect source and the
// emitter template; a module made on a bare object makes the missing ones in
// Awake (children "BGM" and "FX", and a template "AudioEmitter"). Effects are
// off (EnableSound false) until the stored switches are applied at
// initialisation; the music source keeps its own volume until then.
//
// At most maxAudioNum emitters play at once: one more evicts the emitter at
// the front of the playing list. An emitter goes back to the pool when its
// clip's length has passed (counted in unscaled time, the clock audio plays
// on), when evicted, or when stopped. A clip that fails to load stays silent
// for the rest of the run.
//
// Main thread only; clips arrive through the asset module's callbacks.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/runtime/BaseGameModule.h"
#include "framework/runtime/EGameModeType.h"

class SoundModule : public BaseGameModule<SoundModule> {
public:
    // One emitter now playing.
    struct AudioDelayRecycleData {
        std::string ResPath;
        engine::Ref<engine::AudioSource> AudioSource;
        // Seconds until the emitter goes back to the pool.
        float RestTime = 0.F;
    };

    static inline const std::string kMainMenuBGM = "BGM_MainMenu";

    SoundModule() = default;
    // A copy has the same settings and sources (pointed at the copied ones) and
    // nothing loaded or playing.
    SoundModule(const SoundModule& other);

    // ---- settings (set on the scene object) ----

    engine::Ref<engine::AudioSource> m_fxSource;
    engine::Ref<engine::AudioSource> m_bgmSource;
    // The template of one-shot emitters.
    engine::Ref<engine::AudioSource> audioSourcePrefab;
    // Music volume while music is on.
    float bgmVolume = 0.7F;
    // Most emitters playing at once.
    int32_t maxAudioNum = 15;
    // Whether one-shot effects play.
    bool EnableSound = false;

    // Applies the stored music and sound switches (SoundSettings) and starts
    // listening for game-mode changes (the main menu switches to its music).
    void InitGameModule() override;
    // Stops listening.
    void ReleaseGameModule() override;

    // ---- effects ----

    // Plays the clip once on an emitter when effects are on: at once when it is
    // loaded, when it arrives the first time it is asked for (LoadShotClip with
    // 0.7), not at all while an earlier request is still loading it. An empty
    // address does nothing. `volumeScale` scales the emitter's volume for this play (also
    // for the play on arrival).
    void PlayOneShot(const std::string& resPath, float volumeScale = 1.F);
    // Starts loading a clip that has no entry yet, to be played once when it
    // arrives (or, when it is the current music by then, on the effect source
    // at `volume`).
    void LoadShotClip(const std::string& resPath, float volume);
    // Starts loading a clip that has no entry yet; when it is the current music
    // by the time it arrives, the music starts with it, otherwise it plays once.
    // `volume` is not used.
    void LoadAudioClip(const std::string& resPath, float volume);
    // Forgets the clip and hands it back to the asset loader; a clip still
    // loading is handed back as soon as it arrives.
    void ReleaseAudioClip(const std::string& resPath);
    // Ends the first playing emitter of the clip and gives it back to the pool.
    void StopSound(const std::string& resPath);

    // ---- music ----

    // Switches the music: hands the previous music clip back, and starts the new
    // one now when it is loaded, else when it arrives. Nothing for an empty
    // address or the current music. `volume` is not used (see SetBGMEnable).
    void ChangeBGM(const std::string& resPath, float volume);
    // Music at bgmVolume when on, at 0 when off (it goes on playing silently).
    void SetBGMEnable(bool enable);

    // ---- state ----

    const std::string& bgmName() const { return m_bgmName; }
    const std::vector<AudioDelayRecycleData>& usedAudios() const { return _usedAudios; }
    // Whether the address has an entry (loading or loaded), and its clip (null while loading).
    bool HasClipEntry(const std::string& resPath) const { return m_audioClipDic.count(resPath) > 0; }
    engine::AudioClip* GetClip(const std::string& resPath) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct ClipEntry {
        engine::Ref<engine::AudioClip> clip;
        // The request the entry waits for; an arrival of another is late.
        uint64_t ticket = 0;
        // The volume scale of the play asked for while the clip loads.
        float shotVolume = 1.F;
    };
    enum class LoadKind { Shot, Music };

    void LoadClip(const std::string& resPath, float volume, LoadKind kind);
    void OnClipArrived(const std::string& resPath, engine::AudioClip* clip, uint64_t ticket, LoadKind kind,
                       float volume);
    // The emitter step: plays the clip once on a pooled emitter.
    void PlayClip(const std::string& resPath, engine::AudioClip* clip, float volumeScale = 1.F);
    // Removes entry `index` (the last entry takes its place) and gives its emitter back.
    void RecycleAt(std::size_t index, bool stop);
    void OnChangeGameMode(EGameModeType previous, EGameModeType current);
    void StartMusic(engine::AudioClip* clip);

    std::unordered_map<std::string, ClipEntry> m_audioClipDic;
    std::string m_bgmName;
    std::vector<AudioDelayRecycleData> _usedAudios;
    uint64_t lastTicket_ = 0;
    // The emitter template this module made itself (destroyed with it).
    engine::Ref<engine::GameObject> ownTemplate_;
};
