/*
 * Checks MD5 digests of strings, byte vectors and files against known values, and checks that a
 * path which is not a regular file throws instead of giving a digest.
 */
#include "engine/platform/Md5.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/platform/FileSystem.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using engine::Md5;

TEST(Md5, KnownDigestsOfBytesAndFiles) {
    EXPECT_EQ(Md5::Of(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::Of("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5::Of("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // The explicit length 2 keeps the leading NUL in the string; without it the literal would end
    // there and hash as empty.
    EXPECT_EQ(Md5::Of(std::string("\0\xff", 2)), Md5::Of(std::vector<uint8_t>{0x00, 0xFF}));

    platformtest::ScratchDir dir;
    // Larger than one read block, so the file is hashed in pieces.
    std::string big(200000, '\0');
    // The pattern repeats every 251 bytes, so pieces hashed twice, dropped or swapped would change
    // the digest.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 31 % 251);
    engine::FileSystem::WriteAllText(dir / "big.bin", big);
    EXPECT_EQ(Md5::OfFile(dir / "big.bin"), Md5::Of(big));
    engine::FileSystem::WriteAllText(dir / "empty", "");
    EXPECT_EQ(Md5::OfFile(dir / "empty"), "d41d8cd98f00b204e9800998ecf8427e");

    EXPECT_THROW(Md5::OfFile(dir / "missing"), engine::IOException);
    EXPECT_THROW(Md5::OfFile(dir.path()), engine::IOException);
}

TEST(Md5, OnlyRegularFilesAreHashed) {
    // A pipe without a writer would block a plain read for good.
    platformtest::ScratchDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_THROW(Md5::OfFile(dir / "pipe"), engine::IOException);
    // Reading this device gives end of file at once, so a plain read would yield the empty digest.
    EXPECT_THROW(Md5::OfFile("/dev/null"), engine::IOException);
}
