/*
 * Plays short effects on pooled emitters and background music on one fixed source. Clips are
 * requested by address; an entry in m_audioClipDic exists from the request on and stays without a
 * clip until OnClipArrived fills it and picks the source that plays it. Playing emitters are
 * listed in _usedAudios until Update has counted down their clip length, then return to
 * PrefabPoolModule by instance id. Awake supplies the sources and the emitter template that the
 * rest relies on.
 */
#include "framework/runtime/SoundModule.h"

#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AssetModule.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/sound/SoundSettings.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

namespace {

// A source on a new child of `parent`.
AudioSource* MakeChildSource(engine::Transform* parent, const char* name, bool loop) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    return source;
}

}  // namespace

// Takes over the settings and source references, but not the clip entries, the emitters in use or
// the music name. ownTemplate_ is left out too, so a copy using the same template does not destroy
// it.
SoundModule::SoundModule(const SoundModule& other)
    : BaseGameModule<SoundModule>(other),
      m_fxSource(other.m_fxSource),
      m_bgmSource(other.m_bgmSource),
      audioSourcePrefab(other.audioSourcePrefab),
      bgmVolume(other.bgmVolume),
      maxAudioNum(other.maxAudioNum),
      EnableSound(other.EnableSound) {}

// Fills only what is unset, so sources or a template assigned beforehand are kept. ownTemplate_ is
// set only for a template made here, which is how OnDestroy knows that it may destroy it.
void SoundModule::Awake() {
    BaseGameModule<SoundModule>::Awake();
    if (!m_bgmSource) m_bgmSource = MakeChildSource(transform(), "BGM", true);
    if (!m_fxSource) m_fxSource = MakeChildSource(transform(), "FX", false);
    if (!audioSourcePrefab) {
        GameObject* emitter = GameObject::CreateTemplate("AudioEmitter");
        auto* source = emitter->AddComponent<AudioSource>();
        source->playOnAwake = false;
        audioSourcePrefab = source;
        ownTemplate_ = emitter;
    }
}

void SoundModule::OnDestroy() {
    if (GameObject* own = ownTemplate_.Get()) Destroy(own);
    BaseGameModule<SoundModule>::OnDestroy();
}

void SoundModule::InitGameModule() {
    SoundSettings::Apply(*this);
    KorvoEventSystem::On(FrameEvent::ChangeGameMode,
                         lang::Action<EGameModeType, EGameModeType>(this, &SoundModule::OnChangeGameMode));
}

void SoundModule::ReleaseGameModule() {
    // Names the same object and method as the delegate given to On in InitGameModule; the two must
    // be changed together.
    KorvoEventSystem::Off(FrameEvent::ChangeGameMode,
                          lang::Action<EGameModeType, EGameModeType>(this, &SoundModule::OnChangeGameMode));
}

void SoundModule::OnChangeGameMode(EGameModeType, EGameModeType current) {
    if (current == EGameModeType::MainMenu) ChangeBGM(kMainMenuBGM, 0.7F);
}

// Null means either that the address was never requested or that its clip has not arrived yet.
AudioClip* SoundModule::GetClip(const std::string& resPath) const {
    auto it = m_audioClipDic.find(resPath);
    return it == m_audioClipDic.end() ? nullptr : it->second.clip.Get();
}

// ---- effects ----

void SoundModule::PlayOneShot(const std::string& resPath, float volumeScale) {
    if (!EnableSound || resPath.empty()) return;
    // An entry without a clip is still loading, and further requests for it are dropped. Two calls
    // at volumes 0.5 and 0.8 before the arrival give one sound, at 0.5.
    auto it = m_audioClipDic.find(resPath);
    if (it == m_audioClipDic.end()) {
        LoadShotClip(resPath, 0.7F);
        if (auto added = m_audioClipDic.find(resPath); added != m_audioClipDic.end())
            added->second.shotVolume = volumeScale;
        return;
    }
    if (AudioClip* clip = it->second.clip.Get()) PlayClip(resPath, clip, volumeScale);
}

void SoundModule::LoadShotClip(const std::string& resPath, float volume) {
    LoadClip(resPath, volume, LoadKind::Shot);
}

void SoundModule::LoadAudioClip(const std::string& resPath, float volume) {
    LoadClip(resPath, volume, LoadKind::Music);
}

void SoundModule::LoadClip(const std::string& resPath, float volume, LoadKind kind) {
    if (m_audioClipDic.count(resPath) > 0) return;
    // Tells apart two requests for one address. If request 5 is released and the address asked for
    // again as request 6, the entry holds 6, and the arrival of 5 does not match it.
    const uint64_t ticket = ++lastTicket_;
    // Added before the load starts, because OnClipArrived treats an address without an entry as
    // released.
    m_audioClipDic.emplace(resPath, ClipEntry{{}, ticket});
    AssetModule::LoadAsset<AudioClip>(
        resPath, lang::Action<const std::string&, AudioClip*>(
                     this, [this, ticket, kind, volume](const std::string& address, AudioClip* clip) {
                         OnClipArrived(address, clip, ticket, kind, volume);
                     }));
}

void SoundModule::OnClipArrived(const std::string& resPath, AudioClip* clip, uint64_t ticket, LoadKind kind,
                                float volume) {
    if (clip == nullptr) return;
    auto it = m_audioClipDic.find(resPath);
    if (it == m_audioClipDic.end()) {
        // Released while it loaded (the music changed): back to the loader, unheard.
        engine::AssetDatabase::Unload(resPath);
        return;
    }
    // The address was released and asked for again while this request loaded:
    // the newer request delivers it; this late one plays nothing.
    if (it->second.ticket != ticket) return;
    it->second.clip = clip;
    // The current music name is compared first, and the load kind matters only when it matches.
    // Any other address is an effect, played at the volume kept in its entry, not at the one
    // passed to the load.
    if (resPath != m_bgmName) {
        PlayClip(resPath, clip, it->second.shotVolume);
    } else if (kind == LoadKind::Music) {
        StartMusic(clip);
    } else if (AudioSource* fx = m_fxSource.Get()) {
        fx->SetClip(clip);
        fx->SetVolume(volume);
        fx->Play();
    }
}

void SoundModule::PlayClip(const std::string& resPath, AudioClip* clip, float volumeScale) {
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    AudioSource* prefab = audioSourcePrefab.Get();
    if (pools == nullptr || prefab == nullptr) {
        engine::Debug::LogWarning("SoundModule: no " +
                                  std::string(pools ? "emitter template" : "prefab pool module") + ", \"" +
                                  resPath + "\" not played");
        return;
    }
    // Makes room by cutting off one emitter. With a maximum of 0 the empty test lets the first
    // sound play, and each later one replaces it.
    if (!_usedAudios.empty() && static_cast<int64_t>(_usedAudios.size()) >= maxAudioNum) RecycleAt(0, true);

    // This call also registers the emitter by instance id; without that, RecycleAt would have it
    // destroyed instead of pooled.
    AudioSource* emitter = pools->GetByPrefabOld(prefab);
    if (emitter == nullptr) return;
    engine::Transform* t = emitter->transform();
    t->SetParent(nullptr, true);
    emitter->gameObject()->SetActive(true);
    t->SetPosition(transform()->position());
    emitter->PlayOneShot(clip, volumeScale);
    _usedAudios.push_back(AudioDelayRecycleData{resPath, engine::Ref<AudioSource>(emitter), clip->length()});
}

// The index must be valid. The last entry fills the gap, so removal is cheap but order is lost:
// recycling index 1 of A, B, C, D leaves A, D, C. The emitter is read first because its entry is
// overwritten.
void SoundModule::RecycleAt(std::size_t index, bool stop) {
    AudioSource* emitter = _usedAudios[index].AudioSource.Get();
    _usedAudios[index] = std::move(_usedAudios.back());
    _usedAudios.pop_back();
    if (emitter == nullptr) return;  // gone with its scene
    if (stop) emitter->Stop();
    if (PrefabPoolModule* pools = PrefabPoolModule::Instance())
        pools->ReleaseByInstanceID(emitter);
    else
        Destroy(emitter->gameObject());
}

void SoundModule::Update() {
    // Unscaled time keeps the countdown independent of the game's time scale. A clip of 0.05 s at
    // 0.02 s a frame leaves 0.03, then 0.01, and is recycled in the third frame.
    const float dt = engine::Time::unscaledDeltaTime();
    // Runs backwards because RecycleAt moves the last entry into the gap: that entry was already
    // handled in this pass, so none is skipped or counted down twice.
    for (std::size_t i = _usedAudios.size(); i-- > 0;) {
        const float rest = _usedAudios[i].RestTime - dt;
        if (rest <= 0.F)
            RecycleAt(i, false);
        else
            _usedAudios[i].RestTime = rest;
    }
}

void SoundModule::StopSound(const std::string& resPath) {
    for (std::size_t i = 0; i < _usedAudios.size(); ++i) {
        if (_usedAudios[i].ResPath == resPath) {
            // Stops one emitter only; others playing the same clip go on.
            RecycleAt(i, true);
            return;
        }
    }
}

void SoundModule::ReleaseAudioClip(const std::string& resPath) {
    auto it = m_audioClipDic.find(resPath);
    if (it == m_audioClipDic.end()) return;
    // Read before the erase invalidates the iterator. A clip still loading is not unloaded here:
    // OnClipArrived does so when it finds no entry.
    const bool loaded = static_cast<bool>(it->second.clip);
    m_audioClipDic.erase(it);
    if (loaded) engine::AssetDatabase::Unload(resPath);
}

// ---- music ----

void SoundModule::ChangeBGM(const std::string& resPath, float) {
    // Asking for the current music again does not restart it.
    if (resPath.empty() || resPath == m_bgmName) return;
    if (!m_bgmName.empty()) ReleaseAudioClip(m_bgmName);
    // Set before the load, since OnClipArrived compares against this name and would otherwise play
    // the track as an effect.
    m_bgmName = resPath;
    auto it = m_audioClipDic.find(resPath);
    if (it != m_audioClipDic.end())
        StartMusic(it->second.clip.Get());
    else
        LoadAudioClip(resPath, 0.7F);
}

// Leaves the volume alone, so a track started while music is disabled stays silent.
void SoundModule::StartMusic(AudioClip* clip) {
    AudioSource* bgm = m_bgmSource.Get();
    if (bgm == nullptr) return;
    bgm->SetClip(clip);
    bgm->Play();
}

// Mutes through the volume only: the track keeps running and is heard again from wherever it has
// got to.
void SoundModule::SetBGMEnable(bool enable) {
    if (AudioSource* bgm = m_bgmSource.Get()) bgm->SetVolume(enable ? bgmVolume : 0.F);
}
