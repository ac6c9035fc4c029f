#pragma once
// SignInSaveData ("SignInSaveData"): the sign-in track: steps claimed and the login day of
// the last claim. The sign-in page owns its rules (game/ui/UI_SignInPage.cpp).

#include <cstdint>
#include <tuple>

#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/ISaveData.h"

class SignInSaveData : public ISaveData {
public:
    static constexpr int32_t MAX_SIGNIN_DAYS = 5;

    int32_t signInDays = 0;
    int32_t lastSgnInDay = 0;

    // No claim is possible now: five steps claimed, or one claimed on this login day already.
    static bool CheckCompleteSignIn();
    // One more step claimed on this login day (not stored: SaveData).
    static void SignIn();
    // Stores the record.
    static void SaveData();

    void InitData() override;
    void AfterLoadData() override;
    void BeforeSave() override;

    static constexpr auto SaveMembers() {
        return std::tuple{KORVO_SAVE_FIELD(SignInSaveData, signInDays),
                          KORVO_SAVE_FIELD(SignInSaveData, lastSgnInDay)};
    }
};
