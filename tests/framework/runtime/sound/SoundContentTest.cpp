// Every sound a table row names, and the sounds the framework plays by name,
// resolve to a clip of the asset catalogue.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/gen/Tables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AudioClip.h"
#include "framework/runtime/SoundModule.h"
#include "game/ui/UI_RevivePage.h"
#include "tests/config/TableTestUtil.h"
#include "tests/support/EngineTest.h"

namespace {

class SoundContentTest : public EngineTest {
protected:
    void TearDown() override {
        // The tables are one shared instance, so the content set loaded last would otherwise stay
        // in place for later tests.
        cfg::Tables::Instance().Reset();
        EngineTest::TearDown();
    }
};

TEST_F(SoundContentTest, EveryNamedSoundIsAClip) {
    // Pairs of the place that names a sound and its address. The place is part of the entry, so an
    // address used by two rows is kept twice and a bad one is reported for both.
    std::set<std::pair<std::string, std::string>> named{{"framework", SoundModule::kMainMenuBGM},
                                                        {"framework", "SFX_Btn"},
                                                        {"revive page", UI_RevivePage::kDefeatSound},
                                                        {"revive page", UI_RevivePage::kReviveSound}};
    for (const char* group : {"01", "02", "03"}) {
        auto& t = cfg::Tables::Instance();
        // Drops the previous group's rows before the next group is loaded into the same instance.
        t.Reset();
        t.InitTables(cfgtest::ContentSet(group));
        const auto& bullets = t.TblBullet().DataList();
        for (std::size_t i = 0; i < bullets.size(); ++i) {
            // Rows are counted from 0 in list order, so the first bullet of the first group reads:
            // set 01, table "tblbullet", row 0.
            const std::string at =
                std::string("set ") + group + ", table \"tblbullet\", row " + std::to_string(i);
            named.emplace(at + ", field \"FireSound\"", bullets[i]->FireSound);
            named.emplace(at + ", field \"HitSound\"", bullets[i]->HitSound);
        }
        const auto& effects = t.TblVFX().DataList();
        for (std::size_t i = 0; i < effects.size(); ++i)
            named.emplace(std::string("set ") + group + ", table \"tblvfx\", row " + std::to_string(i) +
                              ", field \"sound\"",
                          effects[i]->Sound);
    }
    for (const auto& [where, address] : named) {
        if (address.empty()) continue;  // plays nothing
        // A throwing load is turned into a failure for that one entry, so the loop goes on and a
        // single run lists the other bad addresses too.
        try {
            EXPECT_NE(engine::AssetDatabase::LoadAssetImmediate<engine::AudioClip>(address), nullptr);
        } catch (const std::exception& e) {
            ADD_FAILURE() << where << ": sound \"" << address << "\" is no clip: " << e.what();
        }
    }
}

}  // namespace
