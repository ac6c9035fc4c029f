/*
 * Renders what the engine's sources play into mono samples, one frame per Mix call. Mix pairs each
 * playing clip and one-shot with its voice from the previous frame (Match) and hands the stretch
 * between the two times to Play, which resamples it and adds it to the output. The voices built
 * this frame then replace the old ones, so each call builds on the one before. Find decodes a
 * sound on first use and keeps it as long as the mixer, which lets voices hold plain pointers to
 * it.
 */
#include "present/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/LogConsole.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

namespace present {

namespace {

// A WAV file as mono float samples at `rate`; empty when it cannot be read.
std::vector<float> Decode(const std::filesystem::path& file, int32_t rate, std::string& fault) {
    SDL_AudioSpec wavFormat{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.string().c_str(), &wavFormat, &data, &length) == nullptr) {
        fault = SDL_GetError();
        return {};
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, 1, rate) < 0) {
        fault = SDL_GetError();
        SDL_FreeWAV(data);
        return {};
    }
    // SDL converts in place, so the buffer needs room for the largest stage of the conversion:
    // 16-bit samples turned into floats take twice the file's bytes.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::copy(data, data + length, buffer.begin());
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        fault = SDL_GetError();
        return {};
    }
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace

AudioMixer::AudioMixer(std::filesystem::path audioFolder, int32_t rate)
    : folder_(std::move(audioFolder)), rate_(std::max(1, rate)) {
    voices_.reserve(64);
    next_.reserve(64);
    const std::filesystem::path manifest = folder_ / "clips.json";
    std::error_code ec;
    if (!std::filesystem::exists(manifest, ec)) {
        engine::Debug::LogWarning("present: no clip manifest " + manifest.string() +
                                  "; every clip is silent");
        return;
    }
    try {
        std::ifstream in(manifest);
        const nlohmann::json root = nlohmann::json::parse(in);
        for (const auto& [address, entry] : root.at("clips").items()) {
            files_[address] = entry.at("file").get<std::string>();
            if (entry.value("loop", false)) loops_.insert(address);
        }
    } catch (const std::exception& e) {
        // A fault halfway through the manifest would leave some clips known and others not;
        // clearing both makes it all or nothing.
        files_.clear();
        loops_.clear();
        engine::Debug::LogError("present: the clip manifest " + manifest.string() + " cannot be read (" +
                                e.what() + "); every clip is silent");
    }
}

AudioMixer::~AudioMixer() = default;

const AudioMixer::Sound* AudioMixer::Find(const std::string& address) {
    if (auto it = sounds_.find(address); it != sounds_.end()) return it->second.get();
    std::unique_ptr<Sound> sound;
    if (auto f = files_.find(address); f == files_.end()) {
        engine::Debug::LogWarning("present: clip '" + address + "' has no sound; it plays silent");
    } else {
        std::string fault;
        const std::filesystem::path file = folder_ / f->second;
        std::vector<float> samples = Decode(file, rate_, fault);
        if (samples.empty())
            engine::Debug::LogWarning("present: the sound " + file.string() + " of clip '" + address +
                                      "' cannot be read (" + (fault.empty() ? "no samples" : fault) +
                                      "); it plays silent");
        else
            sound = std::make_unique<Sound>(Sound{std::move(samples), loops_.count(address) > 0});
    }
    // A null is stored too, so a silent clip is looked up and logged once. Each Sound sits behind
    // its own pointer and keeps its address when the map grows, which the voices rely on.
    return sounds_.emplace(address, std::move(sound)).first->second.get();
}

const std::vector<float>* AudioMixer::Samples(const std::string& address) {
    const Sound* sound = Find(address);
    return sound ? &sound->samples : nullptr;
}

void AudioMixer::Mix(std::vector<float>& out) {
    Mix(out, engine::Time::unscaledDeltaTime());
}

AudioMixer::Voice* AudioMixer::Match(const engine::AudioSource* source, const engine::AudioClip* clip,
                                     bool main, float time, float pitch) {
    for (Voice& v : voices_) {
        if (v.seen || v.source != source || v.clip != clip || v.main != main) continue;
        // One-shots of one clip on one source: the one whose playback this time continues.
        if (!main && (pitch >= 0.F ? v.time > time + 1e-4F : v.time < time - 1e-4F)) continue;
        v.seen = true;
        return &v;
    }
    return nullptr;
}

void AudioMixer::Mix(std::vector<float>& out, float seconds) {
    // Whole samples, rounded, the remainder carried on: a frame of 0.02 s at 44,100 Hz is
    // 882 samples, not 881 and a fraction.
    const double exact = std::max(0.0, static_cast<double>(seconds) * rate_ + carry_);
    const size_t count = static_cast<size_t>(std::llround(exact));
    // Rounding up makes the carry negative: at 22,050 Hz a frame of 1/60 s is about 367.5 samples,
    // so 368 are written, about -0.5 is carried, and the next such frame gets 367.
    carry_ = exact - static_cast<double>(count);
    const size_t at = out.size();
    // The new stretch starts as silence because Play adds to it; samples already in `out` are left
    // alone.
    out.resize(at + count, 0.F);

    next_.clear();
    for (Voice& v : voices_)
        v.seen = false;
    const engine::AudioSystem* system = engine::AudioSystem::Find();
    if (system != nullptr) {
        const bool held = system->listenerPause;
        auto sound = [&](const engine::AudioSource* source, const engine::AudioClip* clip, bool main,
                         float time, float volume) {
            const float pitch = source->pitch();
            Voice* before = Match(source, clip, main, time, pitch);
            Voice v;
            v.source = source;
            v.clip = clip;
            v.main = main;
            v.sound = before ? before->sound : Find(clip->name());
            v.length = clip->length();
            v.time = time;
            v.volume = volume;
            v.seen = true;
            const float from = before ? before->time : (pitch >= 0.F ? 0.F : v.length);
            // Nothing sounds while paused, at pitch 0 or when the time did not move, yet the voice
            // is still kept below, so playback resumes from where it stood.
            if (!held && !source->isPaused() && pitch != 0.F && count > 0 && seconds > 0.F && time != from) {
                const bool forward = pitch > 0.F;
                if (forward ? time < from : time > from) {
                    // Ran into its end this frame: wrapped round (a loop) or started again.
                    const float edge = forward ? v.length : 0.F;
                    const float start = forward ? 0.F : v.length;
                    if (main && source->loop) {
                        // The frame's samples are split in proportion to the clip time on each
                        // side of the edge. A 2 s clip going from 1.75 to 0.25 in 0.5 s has 0.25 s
                        // on both sides, so of 22,050 samples at 44,100 Hz the first 11,025 run to
                        // the end and the others start over.
                        const float rest = std::abs(edge - from);
                        const float total = rest + std::abs(time - start);
                        const size_t first = total > 0.F ? static_cast<size_t>(count * (rest / total)) : 0;
                        Play(out, at, first, v, from, edge, volume);
                        Play(out, at + first, count - first, v, start, time, volume);
                        v.step = (forward ? total : -total) / seconds;
                    } else {
                        Play(out, at, count, v, start, time, volume);
                        v.step = (time - start) / seconds;
                    }
                } else {
                    Play(out, at, count, v, from, time, volume);
                    v.step = (time - from) / seconds;
                }
            } else {
                v.step = before ? before->step : 0.F;
            }
            // Collected apart from voices_, so `before` stays valid and later matches see only
            // last frame's voices.
            next_.push_back(v);
        };
        for (const engine::AudioSource* source : system->sources()) {
            const float volume = source->effectiveVolume();
            if (source->isClipPlaying() && source->clip() != nullptr)
                sound(source, source->clip(), true, source->time(), volume);
            for (const engine::AudioSource::OneShot& shot : source->oneShots())
                if (const engine::AudioClip* clip = shot.clip.Get())
                    sound(source, clip, false, shot.time, volume * shot.volumeScale);
        }
    }
    // A clip that reached its end within the frame plays out its rest; one stopped midway
    // (or whose source went away) falls silent.
    for (const Voice& v : voices_) {
        if (v.seen || v.sound == nullptr || v.step == 0.F || count == 0) continue;
        const float rest = v.step > 0.F ? v.length - v.time : v.time;
        const float frame = std::abs(v.step) * seconds;
        // The distance left tells an ended clip from a stopped one. With 0.02 s frames at step 1
        // the limit is about 0.03 s: a clip left 0.01 s before its end plays those 441 samples at
        // 44,100 Hz, one with 0.5 s to go is cut.
        if (rest <= 0.F || rest > frame * 1.5F + 1e-4F) continue;
        const size_t length =
            std::min(count, static_cast<size_t>(std::lround(rest / std::abs(v.step) * rate_)));
        // The volume is last frame's, since the source may be gone and is not read here.
        Play(out, at, length, v, v.time, v.step > 0.F ? v.length : 0.F, v.volume);
    }
    voices_.swap(next_);
    // Overlapping sounds add up, so the sum is limited once all voices are in, and only over this
    // call's samples.
    for (size_t i = at; i < out.size(); ++i)
        out[i] = std::clamp(out[i], -1.F, 1.F);
}

void AudioMixer::Play(std::vector<float>& out, size_t at, size_t count, const Voice& voice, float from,
                      float to, float volume) const {
    // At volume 0 nothing is written, but Mix still tracks the voice, so a clip unmuted later is
    // heard from its current place.
    if (voice.sound == nullptr || volume <= 0.F || count == 0) return;
    const std::vector<float>& samples = voice.sound->samples;
    const double size = static_cast<double>(samples.size());
    const double start = static_cast<double>(from) * rate_;
    // Clip samples to move per output sample, negative when playing backwards: 0.04 s of clip over
    // 882 samples at 44,100 Hz is 1764 / 882 = 2. The position `to` itself is left for the next
    // frame to begin with.
    const double step = (static_cast<double>(to) - from) * rate_ / static_cast<double>(count);
    for (size_t i = 0; i < count; ++i) {
        double pos = start + step * static_cast<double>(i);
        // A loop sound repeats over the engine clip's length; any other ends with its samples.
        if (voice.sound->loop) pos = std::fmod(pos, size);
        if (pos < 0.0 || pos >= size) continue;
        const size_t k = static_cast<size_t>(pos);
        const float frac = static_cast<float>(pos - static_cast<double>(k));
        const float a = samples[k];
        // The last sample blends towards the first in a loop and towards silence otherwise.
        const float b = k + 1 < samples.size() ? samples[k + 1] : (voice.sound->loop ? samples[0] : 0.F);
        out[at + i] += (a + (b - a) * frac) * volume;
    }
}

}  // namespace present
