#include "present/audio/AudioOutput.h"

#include "engine/LogConsole.h"
#include "engine/platform/Application.h"
#include "present/KeepLoaded.h"

namespace present {

namespace {

constexpr int32_t kRate = 44100;
// At most this much sound waits in the device's queue: a run faster than real time (a
// headless count of frames) drops frames rather than falling ever further behind.
constexpr uint32_t kMostQueuedBytes = kRate / 4 * sizeof(float);

std::filesystem::path FolderOr(std::filesystem::path folder) {
    return folder.empty() ? engine::Application::dataPath() / "Audio" : folder;
}

}  // namespace

AudioOutput::AudioOutput(std::filesystem::path audioFolder)
    : mixer_(FolderOr(std::move(audioFolder)), kRate) {
    frame_.reserve(kRate / 10);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        fault_ = std::string("SDL audio cannot start: ") + SDL_GetError();
    } else {
        initialised_ = true;
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 1024;
        SDL_AudioSpec have{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        KeepLoadedLibraries();  // the audio back-end's libraries, as the window's
        if (device_ == 0)
            fault_ = std::string("no audio device: ") + SDL_GetError();
        else
            SDL_PauseAudioDevice(device_, 0);
    }
    if (!fault_.empty()) engine::Debug::LogWarning("present: " + fault_ + "; the game plays silent");
}

AudioOutput::~AudioOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Update() {
    frame_.clear();
    mixer_.Mix(frame_);
    if (device_ == 0 || frame_.empty()) return;
    if (SDL_GetQueuedAudioSize(device_) > kMostQueuedBytes) return;
    SDL_QueueAudio(device_, frame_.data(), static_cast<Uint32>(frame_.size() * sizeof(float)));
}

void AudioOutput::Drain(uint32_t timeoutMs) {
    if (device_ == 0) return;
    const Uint64 end = SDL_GetTicks64() + timeoutMs;
    while (SDL_GetQueuedAudioSize(device_) > 0 && SDL_GetTicks64() < end)
        SDL_Delay(5);
}

}  // namespace present
