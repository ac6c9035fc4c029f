// The names the host's renaming gives: Java string hashes, MD5, bijective base-26 names,
// reserved words, the class-name suffix and the method name table.
//
// The goldens below were computed independently of this code by this Python 3 script:
//
//   import hashlib
//   def java_hash(s):
//       h = 0
//       b = s.encode('utf-16-le')
//       for i in range(0, len(b), 2):
//           h = (h * 31 + (b[i] | b[i + 1] << 8)) & 0xFFFFFFFF
//       return h - (1 << 32) if h >= (1 << 31) else h
//   RES = set("boolean byte char double false float int long new short true void instanceof "
//             "break case catch continue default do else for if return switch try while finally "
//             "throw this super abstract final native private protected public static "
//             "synchronized transient volatile class extends implements interface package "
//             "import throws true false null".split())
//   def ntn(n):
//       r = chr(97 + n) if n < 26 else ntn(n // 26 - 1) + ntn(n % 26)
//       return 'a' + r if r in RES else r
//   def md5(s): return hashlib.md5(s.encode('utf-8')).hexdigest()
//   def level(seed, keys, lv):
//       out = []
//       for k in keys:
//           d = md5(seed + k)
//           t = max(lv, int(d[:6], 16) % 10)
//           out.append(ntn(int(d[-t:], 16)))
//       return level(seed, keys, lv + 1) if len(set(out)) != len(out) else out
//   def suffix(seed):   # |hash| read as unsigned 32-bit, so -2^31 gives 2^31
//       L = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
//       a = abs(java_hash(seed)) & 0xFFFFFFFF
//       s = ""
//       for _ in range(a % 6 + 2):
//           s += L[a % 52]
//           a = abs(java_hash(seed + s)) & 0xFFFFFFFF
//       return s
#include "channel/bridge/HostNameTable.h"

#include <gtest/gtest.h>

#include "channel/bridge/BridgeDefaults.h"
#include "channel/bridge/HostBridge.h"
#include "lang/Exceptions.h"

namespace {

class HostNameTableTest : public ::testing::Test {
protected:
    void SetUp() override { HostNameTable::ResetInstanceForTests(); }
    void TearDown() override { HostNameTable::ResetInstanceForTests(); }
    static std::vector<std::string> Keys() {
        return {BridgeDefaults::hostMethodKeys.begin(), BridgeDefaults::hostMethodKeys.end()};
    }
};

TEST_F(HostNameTableTest, JavaHashWrapsOverUtf16Units) {
    struct Case {
        const char* text;
        int32_t hash;
    };
    const Case cases[] = {
        {"", 0},
        {"a", 97},
        {"hello", 99162322},
        {"com.korvo.game", -1808369338},
        {"中文😀", 622957533},  // the emoji counts as its two surrogate units
        {"the quick brown fox jumps over the lazy dog", -2082818701},
        {"polygenelubricants", INT32_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HostBridge::JavaHash(c.text), c.hash) << c.text;
}

TEST_F(HostNameTableTest, Md5HexOfTheUtf8Bytes) {
    EXPECT_EQ(HostNameTable::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HostNameTable::Md5Hex("com.korvo.gameinit"), "d85b979281d7de8ca3d389a921f31c9a");
    EXPECT_EQ(HostNameTable::Md5Hex("中文"), "a7bac2239fcdcb3a067903d8077c4a07");
}

TEST_F(HostNameTableTest, NumberToNameIsBijectiveBase26WithReservedWordsPrefixed) {
    struct Case {
        uint64_t n;
        const char* name;
    };
    const Case cases[] = {{0, "a"},     {25, "z"},  {26, "aa"},     {701, "zz"},    {702, "aaa"},
                          {118, "ado"}, {92, "co"}, {18277, "zzz"}, {18278, "aaaa"}};
    for (const Case& c : cases)
        EXPECT_EQ(HostNameTable::NumberToName(c.n), c.name) << c.n;
    EXPECT_TRUE(HostNameTable::IsReservedWord("true"));
    EXPECT_FALSE(HostNameTable::IsReservedWord("ado"));
}

TEST_F(HostNameTableTest, ClassSuffixFromTheSeed) {
    const std::string cls = "com.x.pkg.Bridge";
    EXPECT_EQ(HostBridge::DerivedClassName(cls, ""), "com.x.pkg.aT");  // hash 0: two letters
    EXPECT_EQ(HostBridge::DerivedClassName(cls, "com.korvo.game"), "com.x.pkg.wRPflR");
    EXPECT_EQ(HostBridge::DerivedClassName(cls, "com.example.app"), "com.x.pkg.uDXRdr");
    EXPECT_EQ(HostBridge::DerivedClassName(cls, "polygenelubricants"), "com.x.pkg.yhrf");  // |INT_MIN|
    // Deriving again keeps the package and gives the same name.
    EXPECT_EQ(HostBridge::DerivedClassName("com.x.pkg.wRPflR", "com.korvo.game"), "com.x.pkg.wRPflR");
}

TEST_F(HostNameTableTest, DerivedMethodNamesForTwoSeeds) {
    // For com.korvo.game level 1 gives two equal names, so every name comes from level 2.
    const std::vector<std::string> korvo = {"rkwdbo", "dtc",  "aa", "gixrvnto", "ea",    "by",   "llxomm",
                                            "afrlme", "qbhv", "gx", "bt",       "bzd",   "bsrg", "uzg",
                                            "gq",     "e",    "gk", "atzl",     "asokg", "gr",   "gyqct"};
    EXPECT_EQ(HostNameTable::DeriveNames("com.korvo.game", Keys()), korvo);
    const std::vector<std::string> example = {"k",   "cbxk",  "dicqkmhv", "avs", "c",      "tljf",    "rpg",
                                              "bym", "j",     "vkqd",     "d",   "ff",     "kvelorj", "p",
                                              "czc", "qktdj", "evszunm",  "i",   "gtnpov", "baz",     "cg"};
    EXPECT_EQ(HostNameTable::DeriveNames("com.example.app", Keys()), example);
}

TEST_F(HostNameTableTest, BuildInstallsTheTableAndLookupFallsBackToThePlainName) {
    HostNameTable& table = HostNameTable::Instance();
    table.Build("");
    EXPECT_EQ(table.table().Count(), 0);
    EXPECT_EQ(table.Lookup("showVideoAd"), "showVideoAd");

    table.Build("com.korvo.game");
    EXPECT_EQ(table.table().Count(), 21);
    EXPECT_EQ(table.Lookup("allOneMethod"), "rkwdbo");
    EXPECT_EQ(table.Lookup("showSplashAd"), "gyqct");
    EXPECT_EQ(table.Lookup("isNetworkAvailable"), "isNetworkAvailable");  // not a method key
}

TEST_F(HostNameTableTest, AKeyListedTwiceIsAnErrorThatKeepsTheEarlierTable) {
    HostNameTable& table = HostNameTable::Instance();
    table.Build("com.korvo.game");
    std::vector<std::string> keys = Keys();
    keys.push_back("init");
    table.SetKeys(keys);
    try {
        table.Build("com.example.app");
        FAIL() << "a duplicate key was accepted";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "proguard-rules error...");
    }
    EXPECT_EQ(table.Lookup("init"), "dtc");
    EXPECT_EQ(table.table().Count(), 21);
}

}  // namespace
