/*
 * Follows the references between the content tables and the emitter configurations, so that a
 * broken name fails here with its place in the data. The test goes from emitter groups to their
 * configurations, bullets and child configurations, then over all the configurations, and last
 * over the effects and templates that bullet rows name. Entries that code asks for by a fixed key
 * are checked separately.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/BattleContent.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/BulletMovement.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

class BattleContent : public battletest::BattleTest {};

// Every emitter configuration an emitter-group row names exists, flies a
// movement this build knows, and so does the death volley of its bullet; every
// template and effect a bullet row names resolves.
TEST_F(BattleContent, GroupsNameKnownEmittersBulletsAndMovements) {
    auto& tables = cfg::Tables::Instance();
    // Choose turns a configuration into the movement it will fly, and Known says whether this
    // build has it. A failure here does not end the test, so one run can list several bad
    // configurations.
    auto known = [](const EmitterConfig& c, const std::string& where) {
        const E_BulletMove move = BulletMovement::Choose(c);
        EXPECT_TRUE(BulletMovement::Known(move))
            << where << ": emitter configuration \"" << c.name() << "\" flies "
            << BulletMovement::ToString(move) << ", which this build does not know";
    };
    const auto& groups = tables.TblEmitterGroup().DataList();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t i = 0; i < groups[g]->Emitters.size(); ++i) {
            const auto& entry = groups[g]->Emitters[i];
            // Both indexes count from zero: the first emitter of the third group is reported as
            // row 2, emitters[0].
            const std::string where = "table \"tblemittergroup\", row " + std::to_string(g) + " (\"" +
                                      groups[g]->Key + "\"), emitters[" + std::to_string(i) + "]";
            const EmitterConfig* config = EmitterConfig::Get(entry.EmitterId);
            // Stops the test instead of going on, because the checks below dereference both the
            // configuration and the bullet row.
            ASSERT_NE(config, nullptr) << where << ": no emitter configuration \"" << entry.EmitterId << "\"";
            ASSERT_NE(entry.Bullet_Ref(), nullptr) << where << ": no bullet row \"" << entry.Bullet << "\"";
            known(*config, where);
            // A null or an empty list both mean that the bullet has no death volley, and then no
            // child configuration is required.
            if (entry.Bullet_Ref()->DeathCreateBullet && !entry.Bullet_Ref()->DeathCreateBullet->empty()) {
                // The volley flies the child of the emitter's configuration, not something the
                // bullet row names, so the same bullet can pass in one group and fail in another.
                const EmitterConfig* child = config->Child();
                ASSERT_NE(child, nullptr)
                    << where << ": bullet \"" << entry.Bullet << "\" has a death volley, and \""
                    << config->name() << "\" names no known child configuration";
                known(*child, where + ", death volley");
            }
        }
    }
    // Also covers configurations that no group uses. An empty child name is allowed; a name that
    // is given must resolve.
    for (const auto& [name, config] : EmitterConfig::Configs()) {
        known(*config, "Config/Emitters");
        if (!config->child.empty()) {
            EXPECT_NE(config->Child(), nullptr) << name << ": child \"" << config->child << "\"";
        }
    }
    // The explosion every bullet may set off, and the wall's centre unit.
    ASSERT_NE(EmitterConfig::Get("Stay"), nullptr);
    // The loops above check what entries point to, so they would not notice if one of these fixed
    // keys went missing.
    EXPECT_NE(tables.TblBullet().GetByKey("BL_30001_AOE"), nullptr);
    const auto center = tables.TblUnit().GetByKey(BattleSys_PlayerWall::kCenterUnitKey);
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->Tag, cfg::E_TagType::Wall);
    EXPECT_NE(tables.TblVFX().GetOrDefault("WallRecover"), nullptr);

    auto effect = [&](const std::string& key, const std::string& where) {
        // An empty key means that the bullet has no such effect, which is valid.
        if (key.empty()) return;
        const auto row = tables.TblVFX().GetOrDefault(key);
        EXPECT_NE(row, nullptr) << where << ": no effect row \"" << key << "\"";
    };
    for (const auto& b : tables.TblBullet().DataList()) {
        const std::string where = "table \"tblbullet\", row \"" + b->Key + "\"";
        // A bullet may go without a template, but a path that is given must be registered.
        if (!b->ResPath.empty()) {
            EXPECT_TRUE(engine::AssetDatabase::IsRegistered(b->ResPath))
                << where << ": no template " << b->ResPath;
        }
        effect(b->HitVFX, where + ", HitVFX");
        effect(b->OpenVFX, where + ", OpenVFX");
        effect(b->DeathVFX, where + ", DeathVFX");
    }
    for (const auto* address : {&KorvoContent::kBulletNoneAddress, &KorvoContent::kBulletCircleAddress,
                                &KorvoContent::kBulletLaserAddress, &KorvoContent::kBulletRectAddress})
        EXPECT_TRUE(engine::AssetDatabase::IsRegistered(*address)) << *address;
}

}  // namespace
