/*
 * Keeps the two sound switches as integers in the stored settings and passes them to the sound
 * module. The setters store and save before they look for the module, so a choice is kept even
 * when none exists.
 */
#include "framework/runtime/sound/SoundSettings.h"

#include "engine/platform/StoredSettings.h"
#include "framework/runtime/SoundModule.h"

using engine::StoredSettings;

bool SoundSettings::MusicEnabled() {
    // A missing entry reads as 1, and any other nonzero value counts as on too.
    return StoredSettings::GetInt(kMusicKey, 1) != 0;
}

bool SoundSettings::SoundEnabled() {
    return StoredSettings::GetInt(kSoundKey, 1) != 0;
}

void SoundSettings::Apply(SoundModule& module) {
    module.SetBGMEnable(MusicEnabled());
    module.EnableSound = SoundEnabled();
}

void SoundSettings::SetMusicEnabled(bool enable) {
    StoredSettings::SetInt(kMusicKey, enable ? 1 : 0);
    StoredSettings::Save();
    if (SoundModule* module = SoundModule::Instance()) module->SetBGMEnable(enable);
}

void SoundSettings::SetSoundEnabled(bool enable) {
    StoredSettings::SetInt(kSoundKey, enable ? 1 : 0);
    StoredSettings::Save();
    if (SoundModule* module = SoundModule::Instance()) module->EnableSound = enable;
}
