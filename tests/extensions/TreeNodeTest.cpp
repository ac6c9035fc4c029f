#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "extensions/TreeNode.h"

using namespace EngineExtensions;

namespace {

struct N : TreeNode<N> {
    explicit N(std::string n) : name(std::move(n)) {}
    virtual ~N() = default;  // polymorphic on purpose: downcasts stay valid under UBSan
    std::string name;
};

template <class Walk>
std::string Names(Walk walk) {
    std::string s;
    for (N* n : walk)
        s += n->name;
    return s;
}

// Checks both link directions of a parent's chain against the expected order.
void ExpectChain(N& p, const std::string& expected) {
    EXPECT_EQ(Names(p.children()), expected);
    std::string backwards;
    for (N* c = p.lastChild(); c; c = c->previousSibling())
        backwards.insert(0, c->name);
    EXPECT_EQ(backwards, expected);
    EXPECT_EQ(p.childCount(), static_cast<int>(expected.size()));
    for (N* c : p.children())
        EXPECT_EQ(c->parent(), &p);
}

}  // namespace

TEST(TreeNode, AttachAsLastAndFirstChild) {
    N p("P"), a("A"), b("B"), c("C");
    a.AsLastChild(&p);
    b.AsLastChild(&p);
    c.AsLastChild(&p);
    EXPECT_EQ(p.firstChild(), &a);
    EXPECT_EQ(p.lastChild(), &c);
    EXPECT_EQ(a.previousSibling(), nullptr);
    EXPECT_EQ(c.nextSibling(), nullptr);
    EXPECT_FALSE(p.hasOnlyOneChild());
    ExpectChain(p, "ABC");

    a.AsFirstChild(&p);  // already first: unchanged
    ExpectChain(p, "ABC");
    c.AsFirstChild(&p);
    ExpectChain(p, "CAB");
    c.AsLastChild(&p);
    ExpectChain(p, "ABC");
}

TEST(TreeNode, DetachKeepsChainClosed) {
    N p("P"), a("A"), b("B"), c("C");
    for (N* n : {&a, &b, &c})
        n->SetParent(&p);
    b.DetachParent();
    ExpectChain(p, "AC");
    EXPECT_TRUE(b.isRoot());
    EXPECT_EQ(b.nextSibling(), nullptr);
    c.DetachParent();
    EXPECT_TRUE(p.hasOnlyOneChild());
    a.DetachParent();
    EXPECT_TRUE(p.isLeaf());
    EXPECT_EQ(p.lastChild(), nullptr);
}

TEST(TreeNode, SiblingMoves) {
    N p("P"), a("A"), b("B"), c("C"), d("D");
    for (N* n : {&a, &b, &c})
        n->SetParent(&p);
    b.AsSiblingAfter(&a);  // already directly after: unchanged
    ExpectChain(p, "ABC");
    d.AsSiblingBefore(&a);
    ExpectChain(p, "DABC");
    d.AsSiblingAfter(&c);
    ExpectChain(p, "ABCD");
    a.AsSiblingBefore(&d);
    ExpectChain(p, "BCAD");
    b.AsSiblingAfter(&d);
    ExpectChain(p, "CADB");

    N root("R");
    EXPECT_THROW(a.AsSiblingBefore(nullptr), lang::ArgumentNullException);
    EXPECT_THROW(a.AsSiblingAfter(&root), lang::InvalidOperationException);
    EXPECT_THROW(a.AsFirstChild(nullptr), lang::ArgumentNullException);
    ExpectChain(p, "CADB");
}

TEST(TreeNode, ParentPropertyAndDepth) {
    N p("P"), a("A"), a1("1");
    a.SetParent(&p);
    a.SetParent(&p);
    a1.SetParent(&a);
    EXPECT_EQ(a1.depth(), 2);
    EXPECT_EQ(a1.root(), &p);
    EXPECT_TRUE(a1.IsDescendantOf(&a1));
    EXPECT_TRUE(a1.IsDescendantOf(&p));
    EXPECT_FALSE(p.IsDescendantOf(&a));
    EXPECT_THROW(a.IsDescendantOf(nullptr), lang::ArgumentNullException);
    a.SetParent(nullptr);
    EXPECT_TRUE(p.isLeaf());
    EXPECT_EQ(a1.root(), &a);
}

TEST(TreeNode, CyclesAreRefused) {
    N p("P"), a("A"), a1("1"), b("B");
    a.SetParent(&p);
    a1.SetParent(&a);
    b.SetParent(&a);
    EXPECT_THROW(p.SetParent(&a1), lang::InvalidOperationException);
    EXPECT_THROW(a.AsLastChild(&a), lang::InvalidOperationException);
    EXPECT_THROW(p.AsSiblingAfter(&a1), lang::InvalidOperationException);
    EXPECT_EQ(Names(p.descendants()), "PA1B");
}

TEST(TreeNode, Walks) {
    N n("N"), a("A"), a1("1"), b("B"), s("S"), top("T");
    n.SetParent(&top);
    s.SetParent(&top);  // a sibling of the start is never visited
    a.SetParent(&n);
    a1.SetParent(&a);
    b.SetParent(&n);
    EXPECT_EQ(Names(n.descendants()), "NA1B");
    EXPECT_EQ(Names(a1.descendants()), "1");
    EXPECT_EQ(Names(a1.ancestors()), "1ANT");
    EXPECT_EQ(Names(top.ancestors()), "T");
    EXPECT_EQ(Names(n.children()), "AB");

    auto e = n.children().GetEnumerator();
    EXPECT_EQ(e.Current(), nullptr);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), &a);
    e.Reset();
    EXPECT_EQ(e.Current(), nullptr);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), &a);
}

// Each walk, once it has run out, keeps answering false (it does not start over) until Reset.
TEST(TreeNode, SpentWalksStaySpentUntilReset) {
    N top("T"), a("A");
    a.SetParent(&top);
    auto drain = [](auto e) {
        std::string s;
        while (e.MoveNext())
            s += e.Current()->name;
        EXPECT_FALSE(e.MoveNext());
        EXPECT_EQ(e.Current(), nullptr);
        e.Reset();
        while (e.MoveNext())
            s += e.Current()->name;
        return s;
    };
    EXPECT_EQ(drain(top.descendants().GetEnumerator()), "TATA");
    EXPECT_EQ(drain(a.ancestors().GetEnumerator()), "ATAT");
    EXPECT_EQ(drain(top.children().GetEnumerator()), "AA");
    EXPECT_EQ(drain(a.children().GetEnumerator()), "");
}

TEST(TreeNode, DetachChildrenAndDestructionLeaveNoDanglingLinks) {
    N p("P"), a("A"), b("B");
    a.SetParent(&p);
    b.SetParent(&p);
    p.DetachChildren();
    EXPECT_TRUE(a.isRoot());
    EXPECT_TRUE(b.isRoot());
    EXPECT_EQ(a.nextSibling(), nullptr);
    EXPECT_TRUE(p.isLeaf());

    auto mid = std::make_unique<N>("M");
    N child("C");
    a.SetParent(&p);
    mid->SetParent(&p);
    b.SetParent(&p);
    child.SetParent(mid.get());
    mid.reset();
    ExpectChain(p, "AB");
    EXPECT_TRUE(child.isRoot());
}
