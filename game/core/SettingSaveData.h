#pragma once
// SettingSaveData ("SettingData"): the player's switches and language. The settings page
// changes a switch and saves the record at once (SaveData).

#include <cstdint>
#include <tuple>

#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/ISaveData.h"

class SettingSaveData : public ISaveData {
public:
    // The system-language code that means "not chosen".
    static constexpr int32_t kUnknownLanguage = 43;
    // The stored setting the language lookup keeps the chosen language under.
    static constexpr const char* kLanguageKey = "CURRENT_LANGUAGE";

    bool enableSound = true;
    bool enableMusic = true;
    bool enableVibrate = true;
    int32_t selectedLanguage = kUnknownLanguage;

    // The language of a new record: the stored "CURRENT_LANGUAGE" when there is one, else
    // the device's; a stored value that is no language code gives the device's.
    void InitData() override;
    // A stored language that is no language code gives the device's, with a warning.
    void AfterLoadData() override;
    void BeforeSave() override {}

    // Saves the record now.
    void SaveData() const;

    static constexpr auto SaveMembers() {
        using S = SettingSaveData;
        return std::tuple{KORVO_SAVE_FIELD(S, enableSound), KORVO_SAVE_FIELD(S, enableMusic),
                          KORVO_SAVE_FIELD(S, enableVibrate), KORVO_SAVE_FIELD(S, selectedLanguage)};
    }
};
