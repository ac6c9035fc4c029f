// Gift codes: shipped only as salted hashes, the trimmed input compared by hash, Once and
// DailyOnce codes redeemed once per save record (kept across a restart), unknown codes and
// rows of another take type refused without a grant.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "game/ui/UI_CdkeyPage.h"
#include "lang/Sha256.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

using Result = UI_CdkeyPage::Result;

// Redeems codes against a small table built in SetUp and judges the outcome by the result and the
// diamond balance. Each row keeps only the hash of its code, made by the same function the page
// uses, so a match depends on salt and code together. The saves are started through a helper that
// can run again, which lets a test restart and check that the used codes were really stored. The
// last test swaps in the shipped table instead.
class CdkeyTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        StartSaves();
        cfg::Json rows = cfg::Json::array();
        rows.push_back(Row("CD_Once", "salt1", "HELLO", 1, 50));
        rows.push_back(Row("CD_Daily", "salt2", "DAY", 2, 7));
        // Take type 3 is the one that redeeming refuses, although the code itself matches this
        // row.
        rows.push_back(Row("CD_Odd", "salt3", "ODD", 3, 9));
        cfg::Tables::Instance().InitTableJson("tbl_tblcdkeyconfig", rows);
    }
    // Can be called again after a restart: the old module is destroyed before its successor is
    // created, so two never exist side by side. Loading comes after the module's init and brings
    // back what was stored.
    void StartSaves() {
        if (saves) engine::Object::DestroyImmediate(saves->gameObject());
        saves = engine::GameObject::Create("Save")->AddComponent<SaveDataModule>();
        saves->InitGameModule();
        saves->LoadAllData();
    }
    static cfg::Json Row(const std::string& id, const std::string& salt, const std::string& code, int take,
                         int diamonds) {
        return cfg::Json{{"id", id},
                         {"salt", salt},
                         {"hash", UI_CdkeyPage::HashOf(salt, code)},
                         {"takeType", take},
                         {"rewards", cfg::Json::array({{{"type", 0}, {"id", 3}, {"lv", 0}, {"count", diamonds}}})}};
    }
    static int Diamonds() { return SaveDataModule::GameSave()->GetCurrency(3).count; }
    // The list of granted items is dropped, as the tests measure a grant by the balance.
    static Result Redeem(const std::string& text) {
        std::vector<ResInfo> granted;
        return UI_CdkeyPage::Redeem(text, granted);
    }

    // A member, so it exists before SetUp starts the saves and lasts until TearDown is over.
    savetest::SpyPlatform platform;
    SaveDataModule* saves = nullptr;
};

// The published digests pin the hash function itself. HashOf is then checked against it: the salt
// comes first and nothing stands between, so "s" and "X" hash as "sX". Changing that order would
// make the shipped hashes useless.
TEST_F(CdkeyTest, TheHashIsSha256OfSaltAndCode) {
    EXPECT_EQ(lang::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(lang::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks of padding (56 bytes).
    EXPECT_EQ(lang::Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(UI_CdkeyPage::HashOf("s", "X"), lang::Sha256Hex("sX"));
}

TEST_F(CdkeyTest, CodesAreRedeemedOncePerSaveRecordEvenAfterARestart) {
    const int start = Diamonds();
    EXPECT_EQ(Redeem("nope"), Result::Unknown);
    EXPECT_EQ(Redeem("hello"), Result::Unknown);  // codes are compared exactly
    EXPECT_EQ(Redeem(""), Result::Unknown);
    EXPECT_EQ(Diamonds(), start);
    EXPECT_EQ(Redeem("  HELLO \n"), Result::Granted);  // the input is trimmed
    EXPECT_EQ(Diamonds(), start + 50);
    EXPECT_EQ(Redeem("HELLO"), Result::AlreadyUsed);
    EXPECT_EQ(Redeem("DAY"), Result::Granted);
    // 50 from HELLO and 7 from DAY; the refused second HELLO added nothing.
    EXPECT_EQ(Diamonds(), start + 57);

    // The restart must be followed by a new start of the saves, so that the records below come
    // from storage and not from memory.
    Restart();
    StartSaves();
    lang::Clock::Advance(lang::TimeSpan(1, 0, 0, 0));  // a later day: nothing clears the records
    EXPECT_EQ(Redeem("HELLO"), Result::AlreadyUsed);
    EXPECT_EQ(Redeem("DAY"), Result::AlreadyUsed);
    EXPECT_EQ(Diamonds(), start + 57);
    // The record keeps the trimmed code, once, however often it was tried. The DailyOnce code is
    // not in this list.
    EXPECT_EQ(SaveDataModule::GameSave()->ByteOnceCdkeyRecord, std::vector<std::string>{"HELLO"});
}

TEST_F(CdkeyTest, ARowOfAnotherTakeTypeIsUnknownAndNamed) {
    const int start = Diamonds();
    // The capture must exist before the call, or the error naming the row would be missed.
    engine::LogCapture log;
    EXPECT_EQ(Redeem("ODD"), Result::Unknown);
    EXPECT_EQ(Diamonds(), start);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"CD_Odd\""));
}

// The shipped table holds salts and hashes only: no code of the codes' source appears in any
// shipped table, and each source code matches its shipped row.
TEST_F(CdkeyTest, TheShippedTableHoldsOnlyHashes) {
    // Replaces the three rows from SetUp, because Find at the end of this test has to search the
    // shipped ones.
    cfg::Tables::Instance().InitTableJson("tbl_tblcdkeyconfig", cfgtest::ContentRows("tbl_tblcdkeyconfig"));
    const cfg::Json source = cfg::Json::parse(
        cfgtest::ReadFile(std::string(KORVO_SOURCE_DIR) + "/tools/cdkeys/cdkeys.source.json"));
    for (const auto& row : cfgtest::ContentRows("tbl_tblcdkeyconfig")) {
        EXPECT_FALSE(row.contains("cdkey")) << row.dump();
        // A SHA-256 digest is 32 bytes, written as 64 hex digits.
        EXPECT_EQ(row["hash"].get<std::string>().size(), 64u);
        EXPECT_GE(row["salt"].get<std::string>().size(), 16u);
    }
    // Searches the raw text of each regular file under assets, not just the tables. A match
    // anywhere counts, so a very short source code could fail here by coincidence.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(KORVO_SOURCE_DIR) + "/assets")) {
        if (!entry.is_regular_file()) continue;
        const std::string text = cfgtest::ReadFile(entry.path().string());
        for (const auto& row : source)
            EXPECT_EQ(text.find(row["cdkey"].get<std::string>()), std::string::npos) << entry.path();
    }
    // Finding the row by its plain code proves that the shipped salt and hash were made from this
    // source. A code changed in the source without renewing the table fails here.
    for (const auto& row : source) {
        const auto found = UI_CdkeyPage::Find(row["cdkey"].get<std::string>());
        ASSERT_NE(found, nullptr) << row["id"];
        EXPECT_EQ(found->Id, row["id"].get<std::string>());
    }
}

}  // namespace
