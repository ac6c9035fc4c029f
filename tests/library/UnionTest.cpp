#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <string>

#include "library/Union.h"
#include "library/UnionAttributeManager.h"
#include "library/ValueUnion.h"

using Korvo::TypeCode;

TEST(ValueUnion, UntaggedSlotSharesItsBytes) {
    auto u = Korvo::BaseValueUnion::FromFloat(1.5f);
    EXPECT_EQ(u.f(), 1.5f);
    EXPECT_EQ(u.i(), std::bit_cast<int32_t>(1.5f));
    u.SetUl(0x1'0000'0001ull);
    EXPECT_TRUE(u.b());
    EXPECT_EQ(u.i(), 1);
    u.SetB(false);
    EXPECT_EQ(u.ul(), 0x1'0000'0000ull);
}

TEST(ValueUnion, TaggedRecords) {
    Korvo::BaseValueUnionT fresh;
    EXPECT_FALSE(fresh.IsBool() || fresh.IsInt() || fresh.IsFloat() || fresh.IsString());
    EXPECT_EQ(fresh.StringValue(), "");

    Korvo::OffestUnion u;
    u.SetFloatValue(1.5f);
    EXPECT_TRUE(u.IsFloat());
    EXPECT_FALSE(u.IsInt());
    EXPECT_EQ(u.IntValue(), std::bit_cast<int32_t>(1.5f));
    u.SetStringValue("text");
    EXPECT_TRUE(u.IsString());
    EXPECT_EQ(u.StringValue(), "text");
    u.SetValueType(TypeCode::String);  // the code it already has: nothing changes
    EXPECT_EQ(u.StringValue(), "text");
    u.SetIntValue(4);
    EXPECT_EQ(u.StringValue(), "");
    u.SetValueType(TypeCode::String);
    EXPECT_TRUE(u.IsString());
    EXPECT_EQ(u.StringValue(), "");
    u.SetIntValue(7);
    u.SetValueType(TypeCode::Single);  // re-tagging leaves the slot
    EXPECT_EQ(u.IntValue(), 7);
}

TEST(Union, EachKindAnswersOnlyItsOwnView) {
    Korvo::FloatUnion f(2.5f);
    EXPECT_EQ(f.FloatValue(), 2.5f);
    EXPECT_EQ(f.IntValue(), 0);
    EXPECT_EQ(f.StringValue(), "");
    EXPECT_FALSE(f.BoolValue());
    EXPECT_TRUE(f.IsFloat());
    EXPECT_FALSE(f.IsInt());
    EXPECT_EQ(f.ToString(), "2.5");
    f.SetIntValue(3);  // the default setter of another kind does nothing
    EXPECT_EQ(f.FloatValue(), 2.5f);

    Korvo::BoolUnion b(true);
    EXPECT_EQ(b.ToString(), "True");
    Korvo::IntUnion i(42);
    EXPECT_EQ(i.ToString(), "42");
    i.OnRelease();
    EXPECT_EQ(i.IntValue(), 0);
    EXPECT_EQ(i.ValueType(), TypeCode::Int32);
    Korvo::StringUnion s("abc");
    s.OnRelease();
    EXPECT_EQ(s.StringValue(), "");
    EXPECT_EQ(s.ValueType(), TypeCode::String);
}

TEST(UnionAttributeManager, StoresReadsAndNeverOverwritesByValue) {
    Korvo::UnionAttributeManager<std::string> attrs;
    EXPECT_EQ(attrs.GetInt("missing"), 0);
    EXPECT_EQ(attrs.GetFloat("missing"), 0.0f);
    EXPECT_EQ(attrs.GetString("missing"), "");
    EXPECT_EQ(attrs.GetAttribute("missing"), nullptr);

    attrs.AddAttribute("hp", 5);
    attrs.AddAttribute("hp", 7);
    EXPECT_EQ(attrs.GetInt("hp"), 5);
    attrs.GetOrCreateInt("hp").SetIntValue(7);
    EXPECT_EQ(attrs.GetInt("hp"), 7);

    attrs.GetOrCreateString("name");
    EXPECT_EQ(attrs.GetString("name"), "");
    {
        Korvo::IUnion& entry = attrs.GetOrCreateInt("name");  // keeps the text union
        EXPECT_TRUE(entry.IsString());
        EXPECT_EQ(entry.IntValue(), 0);
    }
    attrs.AddAttribute("speed", 1.5f);
    EXPECT_EQ(attrs.GetFloat("speed"), 1.5f);
    EXPECT_EQ(attrs.GetInt("speed"), 0);
    attrs.AddAttribute("title", "boss");
    EXPECT_EQ(attrs.GetString("title"), "boss");

    EXPECT_THROW(attrs.AddAttribute("hp", std::make_unique<Korvo::IntUnion>(1)), lang::ArgumentException);
    attrs.AddAttribute("own", std::make_unique<Korvo::BoolUnion>(true));
    EXPECT_TRUE(attrs.GetAttribute("own")->BoolValue());
    attrs.RemoveAttribute("own");
    attrs.RemoveAttribute("own");
    EXPECT_EQ(attrs.GetAttribute("own"), nullptr);
    attrs.Clear();
    EXPECT_EQ(attrs.Count(), 0);
}
