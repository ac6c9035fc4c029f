#pragma once
// SoundSettings: the stored music and sound-effect switches. They are kept in
// the stored settings (one integer each, 1 on, 0 off; on when never stored),
// applied to the sound module when it is initialised, and written and saved at
// once when the player changes one. When the setting save record ("SettingData",
// fields enableMusic and enableSound) lands, it takes this over.

#include <string>

class SoundModule;

class SoundSettings {
public:
    SoundSettings() = delete;

    static inline const std::string kMusicKey = "Sound.enableMusic";
    static inline const std::string kSoundKey = "Sound.enableSound";

    static bool MusicEnabled();
    static bool SoundEnabled();
    // The stored switches onto the module: SetBGMEnable(music), EnableSound = sound.
    static void Apply(SoundModule& module);
    // Stores the switch, saves the stored settings and applies it to the live
    // sound module (when there is one).
    static void SetMusicEnabled(bool enable);
    static void SetSoundEnabled(bool enable);
};
