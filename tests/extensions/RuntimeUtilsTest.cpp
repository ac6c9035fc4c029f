#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "extensions/CollectionUtils.h"
#include "extensions/DefaultInstance.h"
#include "extensions/ReflectionUtils.h"
#include "extensions/RuntimeUtils.h"

using namespace EngineExtensions;

namespace {

struct IDamageable {
    virtual ~IDamageable() = default;
};

class A {
public:
    virtual ~A() = default;
    int a = 1;
    static void Register() {
        TypeRegistry::Register<A>("Test.A", "Tests")
            .Field("_secret", &A::_secret, MemberAccess::NonPublic)
            .Field("a", &A::a);
    }

private:
    int _secret = 7;
};

class B : public A {
public:
    std::string b = "b";
    int Twice(int x) const { return 2 * x + bonus; }
    int bonus = 0;
    static int counter;
    static void Register() {
        TypeRegistry::Register<B>("Test.B", "Tests")
            .Base<A>()
            .Field("b", &B::b)
            .Field("bonus", &B::bonus, MemberAccess::NonPublic)
            .Property(
                "Bonus", [](const B& s) { return s.bonus; }, [](B& s, int v) { s.bonus = v; })
            .Method("Twice", &B::Twice)
            .StaticField("counter", &B::counter);
    }
};
int B::counter = 0;

class C : public B, public IDamageable {
public:
    float c = 0.5f;
    static void Register() {
        TypeRegistry::Register<C>("Test.C", "Tests").Base<B>().Implements<IDamageable>().Field("c", &C::c);
    }
};

class D : public A {};

class RuntimeTypes : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Clear();
        TypeRegistry::Register<IDamageable>("Test.IDamageable", "Tests").Interface();
        A::Register();
        B::Register();
        C::Register();
        TypeRegistry::Register<D>("Test.D", "Tests").Base<A>();
        TypeRegistry::Register<std::string>("System.String", "Core");
    }
    void TearDown() override { TypeRegistry::Clear(); }
};

struct First {};
struct Second {};

}  // namespace

TEST(RuntimeUtils, TypeIdsFollowFirstUse) {
    const int first = RuntimeUtils::TypeID<First>();
    EXPECT_EQ(RuntimeUtils::TypeID<Second>(), first + 1);
    EXPECT_EQ(RuntimeUtils::TypeID<First>(), first);
    EXPECT_TRUE((RuntimeUtils::AreSame<First, const First>()));
    EXPECT_FALSE((RuntimeUtils::AreSame<First, Second>()));
}

TEST(RuntimeUtils, Casts) {
    C c;
    A* asA = &c;
    D d;
    A* other = &d;
    EXPECT_EQ((RuntimeUtils::Cast<A*, B*>(asA)), &c);
    EXPECT_EQ((RuntimeUtils::Cast<A*, B*>(nullptr)), nullptr);
    EXPECT_THROW((RuntimeUtils::Cast<A*, B*>(other)), lang::InvalidCastException);
    EXPECT_EQ((RuntimeUtils::Cast<int, int>(5)), 5);
    EXPECT_THROW((RuntimeUtils::Cast<int, long>(5)), lang::InvalidCastException);
    auto shared = std::make_shared<C>();
    std::shared_ptr<A> sharedA = shared;
    EXPECT_EQ((RuntimeUtils::CastClass<std::shared_ptr<A>, std::shared_ptr<C>>(sharedA)), shared);
    int five = 5;
    EXPECT_EQ((RuntimeUtils::CastStruct<int*, int>(&five)), 5);
    try {
        RuntimeUtils::CastStruct<int*, int>(nullptr);
        FAIL();
    } catch (const lang::InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "");
    }
    int x = 1, y = 2;
    RuntimeUtils::Swap(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(&DefaultInstance<std::string>::value(), &DefaultInstance<std::string>::value());
}

TEST_F(RuntimeTypes, Relations) {
    const Type* a = TypeRegistry::Get<A>();
    const Type* b = TypeRegistry::Get<B>();
    const Type* c = TypeRegistry::Get<C>();
    const Type* d = TypeRegistry::Get<D>();
    const Type* i = TypeRegistry::Get<IDamageable>();
    EXPECT_EQ(RuntimeUtils::GetSameBaseType(c, d), a);
    EXPECT_EQ(RuntimeUtils::GetSameBaseType(b, c), b);
    EXPECT_EQ(RuntimeUtils::GetSameBaseType(c, b), b);
    EXPECT_EQ(RuntimeUtils::GetSameBaseType(c, i), nullptr);
    EXPECT_TRUE(i->IsAssignableFrom(c));
    EXPECT_FALSE(i->IsAssignableFrom(b));
    EXPECT_TRUE(RuntimeUtils::IsAnyAssignableFrom({d, b}, c));
    EXPECT_FALSE(RuntimeUtils::IsAnyAssignableFrom({d, i}, b));

    const Type* def = TypeRegistry::RegisterGenericDefinition("Test.Holder`1", "Tests");
    struct HolderOfInt {};
    const Type* constructed =
        TypeRegistry::Register<HolderOfInt>("Test.Holder`1[Int32]", "Tests").GenericDefinition(def).type();
    EXPECT_EQ(RuntimeUtils::GetGenericTypeDefinitionSafely(constructed), def);
    EXPECT_EQ(RuntimeUtils::GetGenericTypeDefinitionSafely(a), nullptr);

    EXPECT_EQ(ReflectionUtils::GetOtherTypeInSameAssembly(a, "Test.D"), d);
    EXPECT_EQ(ReflectionUtils::GetOtherTypeInSameAssembly(a, "System.String"), nullptr);
    EXPECT_EQ(ReflectionUtils::GetTypesSafely("Core").size(), 1u);

    C cObj;
    D dObj;
    std::vector<A*> list{nullptr, &dObj, &cObj};
    EXPECT_EQ(CollectionUtils::Find(list, i), &cObj);
    EXPECT_EQ(CollectionUtils::Find(list, a), &dObj);
}

TEST_F(RuntimeTypes, MemberSearches) {
    const Type* b = TypeRegistry::Get<B>();
    const Type* c = TypeRegistry::Get<C>();
    EXPECT_NE(ReflectionUtils::GetNonPublicInstanceField(c, "_secret"), nullptr);  // private in a base
    EXPECT_EQ(ReflectionUtils::GetPublicInstanceField(c, "_secret"), nullptr);
    EXPECT_NE(ReflectionUtils::GetPublicInstanceField(c, "a"), nullptr);
    EXPECT_EQ(ReflectionUtils::GetInstanceField(c, "bonus")->declaringType, b);
    EXPECT_EQ(ReflectionUtils::GetInstanceField(c, "Bonus"), nullptr);  // case-sensitive, and a property
    EXPECT_NE(ReflectionUtils::GetPublicStaticField(c, "counter"), nullptr);
    EXPECT_EQ(ReflectionUtils::GetInstanceField(c, "counter"), nullptr);
    EXPECT_NE(ReflectionUtils::GetInstanceMethod(c, "Twice"), nullptr);
    EXPECT_EQ(ReflectionUtils::GetInstanceMethod(c, "NotRegistered"), nullptr);
}

TEST_F(RuntimeTypes, ValuesOnTheRunTimeType) {
    C obj;
    A* asA = &obj;  // found through the most-derived registration, pointer adjusted
    EXPECT_EQ(std::any_cast<int>(ReflectionUtils::GetFieldValue(asA, "_secret")), 7);
    ReflectionUtils::SetFieldValue(asA, "c", std::any(2.5f));
    EXPECT_EQ(obj.c, 2.5f);
    ReflectionUtils::SetPropertyValue(asA, "Bonus", std::any(3));
    EXPECT_EQ(std::any_cast<int>(ReflectionUtils::InvokeMethod(asA, "Twice", {std::any(4)})), 11);
    EXPECT_THROW(ReflectionUtils::SetFieldValue(asA, "c", std::any(1)), lang::ArgumentException);
    EXPECT_THROW(ReflectionUtils::InvokeMethod(asA, "Twice", {}), lang::ArgumentException);
    EXPECT_THROW(ReflectionUtils::GetFieldValue(asA, "missing"), lang::NullReferenceException);
    EXPECT_THROW(ReflectionUtils::GetFieldValue(static_cast<A*>(nullptr), "a"), lang::NullReferenceException);

    ReflectionUtils::SetFieldValue(TypeRegistry::Get<B>(), "counter", std::any(9));
    EXPECT_EQ(B::counter, 9);
    EXPECT_EQ(std::any_cast<int>(ReflectionUtils::GetFieldValue(TypeRegistry::Get<C>(), "counter")), 9);
    EXPECT_THROW(ReflectionUtils::GetFieldValue(TypeRegistry::Get<B>(), "b"), lang::NullReferenceException);
}

TEST_F(RuntimeTypes, InstanceFieldsOfAChain) {
    auto names = [](const Type* t, const Type* stop) {
        std::string s;
        for (const FieldInfo& f : ReflectionUtils::GetInstanceFields(t, stop))
            s += f.name + " ";
        return s;
    };
    EXPECT_EQ(names(TypeRegistry::Get<C>(), TypeRegistry::Get<A>()), "b bonus c ");
    EXPECT_EQ(names(TypeRegistry::Get<C>(), nullptr), "_secret a b bonus c ");
    auto seq = ReflectionUtils::GetInstanceFields(TypeRegistry::Get<B>());
    EXPECT_EQ(std::distance(seq.begin(), seq.end()), 4);
    EXPECT_EQ(std::distance(seq.begin(), seq.end()), 4);  // every enumeration starts afresh
    StackPool<const Type*>::global().Clear();
    {
        auto e = seq.GetEnumerator();
        ASSERT_TRUE(e.MoveNext());
        EXPECT_THROW(e.Reset(), lang::NotSupportedException);
    }  // disposed early: the stack went back
    EXPECT_EQ(StackPool<const Type*>::global().count(), 1);
}
