/*
 * Fixes the results of two string hashes, one over UTF-8 bytes and one over UTF-16 units with a
 * signed result, so that neither can change unnoticed.
 */
#include "lang/StableHash.h"

#include <gtest/gtest.h>

namespace {

TEST(StableHashTest, Fnv1aOverUtf8Bytes) {
    // No bytes are mixed in, so the FNV offset basis remains.
    static_assert(lang::StableHash("") == 2166136261u);
    EXPECT_EQ(lang::StableHash("a"), 0xE40C292Cu);
    EXPECT_EQ(lang::StableHash("AuraConfig"), 2564741064u);
    EXPECT_EQ(lang::StableHash("中文abc😀"), 4109100626u);
}

TEST(StableHashTest, Hash31OverUtf16Units) {
    EXPECT_EQ(lang::Hash31Utf16("AuraConfig"), -1877781851);
    EXPECT_EQ(lang::Hash31Utf16("GlobalConfig"), -958250779);
    EXPECT_EQ(lang::Hash31Utf16(""), 0);
    EXPECT_EQ(lang::Hash31Utf16("a"), 97);
    EXPECT_EQ(lang::Hash31Utf16("中文abc😀"), -1208277877);  // the emoji counts as two units
}

}  // namespace
