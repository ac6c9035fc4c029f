#include "library/TypeUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Korvo::TypeInfo;
using Korvo::TypeRegistry;
using Korvo::TypeUtil;

namespace {

// A small handler family as the script engine declares one.
struct IHandler {
    virtual ~IHandler() = default;
    virtual std::string Kind() const = 0;
};
template <class TData>
struct IDataHandler : IHandler {};
struct DataA {};
struct DataB {};

struct AbstractHandler : IHandler {};
struct PlainHandler : IHandler {
    std::string Kind() const override { return "plain"; }
};
struct DerivedHandler : PlainHandler {
    std::string Kind() const override { return "derived"; }
};
template <class TData>
struct WaitTime : IDataHandler<TData> {
    std::string Kind() const override { return "wait"; }
};
template <class TData>
struct Unrelated {};
struct TwoForms : IDataHandler<DataA>, IDataHandler<DataB> {
    std::string Kind() const override { return "two"; }
};
struct NoDefault : IHandler {
    explicit NoDefault(int) {}
    std::string Kind() const override { return "none"; }
};

// The registration function a test fixture calls, in a fixed order.
struct Registered {
    const TypeInfo* handler;
    const TypeInfo* dataHandler;
    const TypeInfo* waitTime;
    const TypeInfo* unrelated;
};

Registered RegisterHandlers() {
    auto& registry = TypeRegistry::Instance();
    registry.Reset();
    auto& module = registry.Module("Script");
    Registered r{};
    r.handler = module.Add<IHandler>("Korvo.Script", "IHandler").Interface();
    r.dataHandler =
        module.AddGenericDefinition("Korvo.Script", "IDataHandler`1").Interface().Implements(r.handler);
    registry.AddClosed<IDataHandler<DataA>, DataA>(r.dataHandler).Implements<IHandler>();
    registry.AddClosed<IDataHandler<DataB>, DataB>(r.dataHandler).Implements<IHandler>();
    module.Add<AbstractHandler>("Korvo.Script", "AbstractHandler").Implements<IHandler>().Abstract();
    module.Add<PlainHandler>("Korvo.Script", "PlainHandler").Implements<IHandler>();
    module.Add<DerivedHandler>("Korvo.Script", "DerivedHandler").Base<PlainHandler>();
    r.waitTime = module.AddGenericDefinition("Korvo.Script", "WaitTime`1").Implements(r.dataHandler);
    registry.AddClosed<WaitTime<DataA>, DataA>(r.waitTime).Implements<IDataHandler<DataA>>();
    r.unrelated = module.AddGenericDefinition("Korvo.Script", "Unrelated`1");
    module.Add<TwoForms>("Korvo.Script", "TwoForms").Implements<IDataHandler<DataA>, IDataHandler<DataB>>();
    module.Add<NoDefault>("Korvo.Script", "NoDefault").Implements<IHandler>();
    return r;
}

std::vector<std::string> Names(const TypeUtil::TypeList& types) {
    std::vector<std::string> out;
    for (const auto* t : types)
        out.push_back(t->Name());
    return out;
}

class TypeUtilTest : public ::testing::Test {
protected:
    void SetUp() override { r = RegisterHandlers(); }
    void TearDown() override { TypeRegistry::Instance().Reset(); }
    Registered r;
};

}  // namespace

TEST_F(TypeUtilTest, NamesDropTheGenericArity) {
    EXPECT_EQ(TypeUtil::GetName(r.waitTime), "WaitTime");
    EXPECT_EQ(TypeUtil::GetName<PlainHandler>(), "PlainHandler");
    EXPECT_EQ(TypeUtil::GetName<WaitTime<DataA>>(), "WaitTime");
    EXPECT_EQ(r.waitTime->FullName(), "Korvo.Script.WaitTime`1");
    auto& module = TypeRegistry::Instance().Module("Script");
    const TypeInfo* pair = module.AddGenericDefinition("", "Pair`2");
    EXPECT_EQ(TypeUtil::GetName(pair), "Pair");

    DerivedHandler derived;
    const PlainHandler* asBase = &derived;
    EXPECT_EQ(TypeUtil::GetName(asBase), "DerivedHandler");  // the run-time type
    EXPECT_THROW(TypeUtil::GetName(static_cast<const PlainHandler*>(nullptr)), lang::NullReferenceException);
    EXPECT_THROW(TypeUtil::GetName(static_cast<const TypeInfo*>(nullptr)), lang::ArgumentNullException);
    EXPECT_THROW(TypeUtil::GetName<DataA>(), lang::KeyNotFoundException);  // not registered: not seen
}

TEST_F(TypeUtilTest, SearchAllDeriveInRegistrationOrder) {
    EXPECT_EQ(Names(TypeUtil::SearchAllDerive(r.handler)),
              (std::vector<std::string>{"PlainHandler", "DerivedHandler", "TwoForms", "NoDefault"}));
    const TypeInfo* plain = TypeRegistry::Instance().Get<PlainHandler>();
    EXPECT_EQ(Names(TypeUtil::SearchAllDerive(plain)),
              (std::vector<std::string>{"PlainHandler", "DerivedHandler"}));

    TypeUtil::TypeList out{r.handler};
    TypeUtil::SearchAllDerive(plain, {&TypeRegistry::Instance().Module("Script")}, out);
    EXPECT_EQ(out.size(), 3u);  // appended, not cleared

    EXPECT_EQ(Names(TypeUtil::SearchAllDeriveByInterface(r.handler)),
              (std::vector<std::string>{"IDataHandler`1", "AbstractHandler", "PlainHandler", "DerivedHandler",
                                        "WaitTime`1", "TwoForms", "NoDefault"}));
}

TEST_F(TypeUtilTest, AddTypeNameListAddsEachImplementerOnce) {
    const auto modules = TypeRegistry::Instance().Modules();
    auto names = TypeUtil::AddTypeNameList(modules, r.dataHandler);
    EXPECT_EQ(names.ToArray(), (std::vector<std::string>{"WaitTime", "TwoForms"}));

    Korvo::MapListSet<std::string> kept;
    kept.Add("x");
    TypeUtil::AddTypeNameList(modules, TypeRegistry::Instance().Get<PlainHandler>(), kept);  // not generic
    EXPECT_EQ(kept.ToArray(), (std::vector<std::string>{"x"}));
}

TEST_F(TypeUtilTest, CreateInstancesOfEveryConcreteHandler) {
    auto& module = TypeRegistry::Instance().Module("Script");
    // NoDefault has no no-argument constructor: the registry's failure comes through.
    EXPECT_THROW((TypeUtil::CreateInstances<IHandler, DataA>(module, r.dataHandler)),
                 lang::InvalidOperationException);

    TypeRegistry::Instance().Reset();
    auto& clean = TypeRegistry::Instance().Module("Script");
    const TypeInfo* handler = clean.Add<IHandler>("Korvo.Script", "IHandler").Interface();
    const TypeInfo* dataHandler =
        clean.AddGenericDefinition("Korvo.Script", "IDataHandler`1").Interface().Implements(handler);
    TypeRegistry::Instance().AddClosed<IDataHandler<DataA>, DataA>(dataHandler).Implements<IHandler>();
    clean.Add<AbstractHandler>("Korvo.Script", "AbstractHandler").Implements<IHandler>().Abstract();
    clean.Add<PlainHandler>("Korvo.Script", "PlainHandler").Implements<IHandler>();
    clean.Add<DerivedHandler>("Korvo.Script", "DerivedHandler").Base<PlainHandler>();
    const TypeInfo* wait = clean.AddGenericDefinition("Korvo.Script", "WaitTime`1").Implements(dataHandler);
    TypeRegistry::Instance().AddClosed<WaitTime<DataA>, DataA>(wait).Implements<IDataHandler<DataA>>();
    clean.AddGenericDefinition("Korvo.Script", "Unrelated`1");

    auto made = TypeUtil::CreateInstances<IHandler, DataA>(clean, dataHandler);
    std::vector<std::string> kinds;
    for (const auto& h : made)
        kinds.push_back(h->Kind());
    // Derived implements IHandler only through its base, so "exactly IHandler" holds
    // for it as well; abstract and unrelated generic types are skipped.
    EXPECT_EQ(kinds, (std::vector<std::string>{"plain", "derived", "wait"}));

    // A generic handler without a form for the data type is the registry's failure.
    EXPECT_THROW((TypeUtil::CreateInstances<IHandler, DataB>(clean, dataHandler)),
                 lang::InvalidOperationException);
}

TEST_F(TypeUtilTest, RegistrationMistakesAreRefused) {
    auto& module = TypeRegistry::Instance().Module("Script");
    EXPECT_THROW(module.Add<PlainHandler>("Korvo.Script", "Again"), lang::InvalidOperationException);
    EXPECT_THROW(module.Add<DataA>("Korvo.Script", ""), lang::ArgumentException);
    EXPECT_THROW(module.Add<DataB>("Korvo.Script", "PlainHandler"), lang::InvalidOperationException);
    struct Unknown {};
    struct Child : Unknown {};
    EXPECT_THROW(module.Add<Child>("Korvo.Script", "Child").Base<Unknown>(), lang::KeyNotFoundException);
    EXPECT_THROW(r.handler->CreateInstance(), lang::InvalidOperationException);
    auto plain = TypeRegistry::Instance().Get<PlainHandler>()->CreateInstanceAs<IHandler>();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Kind(), "plain");
}
