#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "extensions/BitUtils.h"
#include "extensions/RandomUtils.h"

using namespace EngineExtensions;

namespace {
struct W : IWeighted {
    explicit W(int w) : w_(w) {}
    int32_t weight() const override { return w_; }
    int w_;
};
}  // namespace

TEST(RandomUtils, GoldenSequenceForASeed) {
    RandomState zero = RandomUtils::Create(0);
    EXPECT_EQ(zero.state, 0x7FFFFFFFu);
    const uint32_t expected[] = {0x7fffffffu, 0x800ba01fu, 0x750f797bu, 0xde2ad90bu, 0x24748a4eu};
    for (uint32_t e : expected)
        EXPECT_EQ(zero.NextUInt(), e);

    RandomState r = RandomUtils::Create(12345);
    EXPECT_FLOAT_EQ(r.NextFloat(), 2.86102294921875e-06f);
    r = RandomUtils::Create(12345);
    EXPECT_DOUBLE_EQ(r.NextDouble(), 3.5966143330234956e-06);
    EXPECT_EQ(r.state, 1697253807u);  // two steps
    r = RandomUtils::Create(12345);
    std::vector<uint32_t> below;
    for (int i = 0; i < 6; ++i)
        below.push_back(r.NextUInt(10));
    EXPECT_EQ(below, (std::vector<uint32_t>{0, 7, 3, 6, 4, 1}));

    // Create() swaps the nibbles of the shared state's word and steps once.
    RandomUtils::SeedShared(0x12345678);
    EXPECT_EQ(RandomUtils::Create().state, 0xf387ccbeu);
    EXPECT_EQ(RandomUtils::Create().state, 0xc87aaa2bu);
}

TEST(RandomUtils, DrawsStayInTheirRanges) {
    RandomState r = RandomUtils::Create(99);
    for (int i = 0; i < 2000; ++i) {
        const float f = r.NextFloat();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const float x = RandomUtils::InsideRange(r, Range(-2.f, 3.f));
        ASSERT_GE(x, -2.f);
        ASSERT_LE(x, 3.f);
        const float g = RandomUtils::Gaussian(r, 10.f, 1.f, 9.f, 11.f);
        ASSERT_GE(g, 9.f);
        ASSERT_LE(g, 11.f);
    }
    EXPECT_FALSE(RandomUtils::Test(r, 0.0));
    EXPECT_TRUE(RandomUtils::Test(r, 1.0));
    // A range the draws cannot reach ends with a clamped value instead of hanging.
    EXPECT_EQ(RandomUtils::Gaussian(r, 0.f, 1.f, 100.f, 101.f), 100.f);
    EXPECT_THROW(RandomUtils::Gaussian(r, 0.f, 1.f, 1.f, 0.f), lang::ArgumentException);
}

TEST(RandomUtils, PickByWeight) {
    RandomState r = RandomUtils::Create(7);
    std::vector<std::shared_ptr<W>> list{std::make_shared<W>(0), std::make_shared<W>(0),
                                         std::make_shared<W>(5)};
    std::shared_ptr<W> picked;
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(RandomUtils::PickByWeight(r, list, picked), 2);
        ASSERT_EQ(picked, list[2]);
    }
    std::vector<std::shared_ptr<W>> none;
    EXPECT_EQ(RandomUtils::PickByWeight(r, none, picked), -1);
    EXPECT_EQ(picked, nullptr);
    std::vector<std::shared_ptr<W>> zeros{std::make_shared<W>(0)};
    EXPECT_EQ(RandomUtils::PickByWeight(r, zeros, picked), -1);

    // The walk starts at startIndex and follows the draw: weights 1 and 3 split the
    // draws about one to three.
    std::vector<std::shared_ptr<W>> split{std::make_shared<W>(100), std::make_shared<W>(1),
                                          std::make_shared<W>(3)};
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 4000; ++i)
        ++counts[RandomUtils::PickByWeight(r, split, picked, 1)];
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[2] / static_cast<double>(counts[1]), 3.0, 0.5);

    SystemRandom sys(5);
    EXPECT_EQ(RandomUtils::PickByWeight(sys, std::vector<int32_t>{0, 0, 5}), 2);
    EXPECT_EQ(RandomUtils::PickByWeight(sys, std::vector<int32_t>{}), -1);
    EXPECT_EQ(RandomUtils::PickByWeight(sys, list, picked), 2);
}

TEST(RandomUtils, SortShufflesOnlyItsRange) {
    RandomState r = RandomUtils::Create(3);
    std::vector<int> v(10);
    std::iota(v.begin(), v.end(), 0);
    RandomUtils::Sort(r, v, 2, 5);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 1);
    for (int i = 7; i < 10; ++i)
        EXPECT_EQ(v[i], i);
    std::vector<int> mid(v.begin() + 2, v.begin() + 7);
    std::sort(mid.begin(), mid.end());
    EXPECT_EQ(mid, (std::vector<int>{2, 3, 4, 5, 6}));

    // Count 0 (and an overlong range) shuffle from startIndex to the end.
    std::vector<int> w(50);
    std::iota(w.begin(), w.end(), 0);
    RandomUtils::Sort(r, w, 45, 0);
    EXPECT_TRUE(std::equal(w.begin(), w.begin() + 45, std::vector<int>(w.begin(), w.begin() + 45).begin()));
    std::vector<int> tail(w.begin() + 45, w.end());
    EXPECT_NE(tail, (std::vector<int>{45, 46, 47, 48, 49}));  // this seed moves them
    std::sort(tail.begin(), tail.end());
    EXPECT_EQ(tail, (std::vector<int>{45, 46, 47, 48, 49}));
    RandomUtils::Sort(r, w, 48, 100);
    EXPECT_EQ(w.size(), 50u);
}

TEST(BitUtils, WidthsAndIndexes) {
    uint8_t b = 0;
    BitUtils::SetBit1(b, 9);  // beyond 8 bits: unchanged
    EXPECT_EQ(b, 0);
    BitUtils::SetBit1(b, 33);  // modulo 32: bit 1
    EXPECT_EQ(b, 2);
    int64_t l = 0;
    BitUtils::SetBit1(l, 40);
    EXPECT_EQ(l, int64_t{1} << 40);
    BitUtils::SetBit1(l, 63);
    EXPECT_LT(l, 0);
    BitUtils::SetBit0(l, 127);  // modulo 64
    EXPECT_EQ(l, int64_t{1} << 40);
    int32_t i = 0;
    BitUtils::SetBit1(i, 31);
    EXPECT_EQ(i, INT32_MIN);
    BitUtils::ReverseBit(i, -1);  // -1 is bit 31
    EXPECT_EQ(i, 0);
    int8_t s = -1;
    EXPECT_TRUE(BitUtils::GetBit(s, 12));  // sign bit read beyond the width
    uint8_t u = 0xFF;
    EXPECT_FALSE(BitUtils::GetBit(u, 12));
    EXPECT_TRUE(BitUtils::GetBit(u, 7));
    uint16_t m = 0b1011;
    EXPECT_TRUE(BitUtils::ContainsBits<uint16_t>(m, 0b0011));
    EXPECT_FALSE(BitUtils::ContainsBits<uint16_t>(m, 0b0111));
    EXPECT_TRUE(BitUtils::OverlapBits<uint16_t>(m, 0b0110));
    BitUtils::RemoveBits<uint16_t>(m, 0b0011);
    EXPECT_EQ(m, 0b1000);
    BitUtils::SetBit(m, 0, true);
    BitUtils::SetBit(m, 3, false);
    EXPECT_EQ(m, 1);
}
