/*
 * Tests singly linked nodes, the chains kept in a map by key, and a list that stores spare nodes
 * for reuse. Adding under a key takes a node from the spare list if one is given and has any, and
 * otherwise allocates. Chains can be cleared and handed back, so nodes circulate between map and
 * spare list.
 */
#include "library/ListNode.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Node = ListNode<std::string>;
using Strings = std::vector<std::string>;

Strings Values(const ListNodeEnumerator<std::string>& walk) {
    Strings out;
    for (const auto& v : walk)
        out.push_back(v);
    return out;
}

// Builds from the last value to the first, because each new node takes the current head as its
// next. The values then read in the given order, and an empty list gives null.
std::shared_ptr<Node> Chain(const Strings& values) {
    std::shared_ptr<Node> head;
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        head = std::make_shared<Node>(*it, head);
    return head;
}

}  // namespace

TEST(ListNode, AddNodeKeepsTheFirstValueAtTheHead) {
    std::unordered_map<std::string, std::shared_ptr<Node>> map;
    ListNodeExtensions::AddNode(map, "k", "a", nullptr);
    ListNodeExtensions::AddNode(map, "k", "b", nullptr);
    ListNodeExtensions::AddNode(map, "k", "c", nullptr);
    ListNodeExtensions::AddNode(map, "j", "x", nullptr);
    // Later values go in right behind the head: a, then a b, then a c b. The map entry keeps
    // pointing to the same node.
    EXPECT_EQ(Values(map["k"]->GetEnumerator()), (Strings{"a", "c", "b"}));
    EXPECT_EQ(Values(map["j"]->GetEnumerator()), (Strings{"x"}));
}

TEST(ListNode, SpareNodesAreTakenHeadFirst) {
    SimpleList<std::string> spare;
    auto first = std::make_shared<Node>();
    auto second = std::make_shared<Node>();
    spare.AddNode(first);
    spare.AddNode(second);
    std::map<int, std::shared_ptr<Node>> map;
    ListNodeExtensions::AddNode(map, 1, "a", &spare);
    ListNodeExtensions::AddNode(map, 1, "b", &spare);
    EXPECT_EQ(spare.Count(), 0);
    EXPECT_EQ(spare.Last(), nullptr);
    // The identity checks prove reuse: the very nodes put into the spare list now form the chain.
    EXPECT_EQ(map[1], first);
    EXPECT_EQ(map[1]->next, second);
    ListNodeExtensions::AddNode(map, 1, "c", &spare);  // a new node
    EXPECT_EQ(Values(map[1]->GetEnumerator()), (Strings{"a", "c", "b"}));
    EXPECT_EQ(spare.RemoveFirst(), nullptr);  // empty: none
    EXPECT_EQ(spare.Count(), 0);
}

TEST(ListNode, ChainsGoBackToTheSpareListCleared) {
    SimpleList<std::string> spare;
    auto chain = Chain({"a", "b", "c"});
    // The tail is held before the chain is handed over, to check that Last ends up at the end of
    // the chain and not at its first node.
    auto third = chain->next->next;
    spare.AddNodeWithClear(chain);
    EXPECT_EQ(spare.Count(), 3);
    EXPECT_EQ(spare.Last(), third);
    EXPECT_EQ(Values(spare.GetEnumerator()), (Strings{"", "", ""}));
}

TEST(ListNode, AddListJoinsInConstantTime) {
    SimpleList<std::string> one, two;
    one.AddNode(Chain({"a"}));
    two.AddNode(Chain({"b", "c"}));
    auto tail = two.Last();
    SimpleList<std::string>::AddList(one, two);
    EXPECT_EQ(one.Count(), 3);
    EXPECT_EQ(one.Last(), tail);
    EXPECT_EQ(two.Count(), 0);
    // The source gives up its nodes. If it kept them, both lists would change the same links while
    // holding separate counts.
    EXPECT_EQ(two.First(), nullptr);
    // Appending after the join shows that Last moved to the joined tail; with the old one, "d"
    // would cut off "b" and "c".
    one.AddNode(Chain({"d"}));
    EXPECT_EQ(Values(one.GetEnumerator()), (Strings{"a", "b", "c", "d"}));

    SimpleList<std::string>::AddList(one, one);  // joining a list to itself does nothing
    EXPECT_EQ(one.Count(), 4);
    SimpleList<std::string> empty;
    // An empty target has no tail to link from, so it must take over both ends of the other list.
    SimpleList<std::string>::AddList(empty, one);
    EXPECT_EQ(empty.Count(), 4);
    EXPECT_EQ(empty.Last()->value, "d");
}

TEST(ListNode, EnumeratorRestartsAfterItsEnd) {
    auto single = std::make_shared<Node>("v", nullptr);
    auto walk = single->GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), "v");
    // Callers must stop at the first false, since the next call starts the chain again.
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_TRUE(walk.MoveNext());  // an empty current node also means "not started"
    walk.Reset();
    EXPECT_TRUE(walk.MoveNext());

    single->next = std::make_shared<Node>("w", nullptr);
    single->OnRelease();
    EXPECT_EQ(single->next, nullptr);
    EXPECT_EQ(single->value, "");
}

TEST(ListNode, LongChainsAreFreedWithoutDeepRecursion) {
    std::shared_ptr<ListNode<int>> head;
    for (int i = 0; i < 200000; ++i)
        head = std::make_shared<ListNode<int>>(i, head);
    // This drops the only outside owner. Left to plain shared_ptr destructors, each node would
    // free the next from within its own destructor, 200000 calls deep, which can exhaust the
    // stack.
    head.reset();
    SUCCEED();
}
