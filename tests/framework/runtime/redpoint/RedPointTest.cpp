/*
 * Tests a tree of on/off flags under dotted keys, where a lit child lights its ancestors and
 * changes of state are announced by a RefreshRed event. The fixture listens to that event and
 * collects the keys, so a test changes a flag and then compares the drained list with the stored
 * state. The flag system and the event hub are global, so both are reset before and after each
 * test. The last tests cover components: a dot object switched by the announcements, and an object
 * that hides itself when a rule refuses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/redpoint/Cmpt_Show.h"
#include "framework/runtime/redpoint/RedPointSystem.h"
#include "framework/runtime/redpoint/UIRedPoint.h"
#include "lang/Exceptions.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {

class RedPointTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before the subscription below, which it would otherwise remove.
        KorvoEventSystem::Clear();
        Korvo::SimpleInstanceClass<RedPointSystem>::ResetInstance();
        KorvoEventSystem::On(FrameEvent::RefreshRed, lang::Action<std::string>::Lambda(
                                                         [this](std::string key) { heard.push_back(key); }));
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it has to be gone before the fixture
        // is.
        KorvoEventSystem::Clear();
        Korvo::SimpleInstanceClass<RedPointSystem>::ResetInstance();
        EngineTest::TearDown();
    }
    // The announcements since the last call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    static RedPointSystem& Red() { return RedPointSystem::Instance(); }

    // Filled in order of arrival, so comparing it also checks that a child is announced before its
    // parent.
    std::vector<std::string> heard;
};

using Keys = std::vector<std::string>;

TEST_F(RedPointTest, AnnouncementsAndCountsUpTheTree) {
    Red().SetRed("a.b.c", true);
    EXPECT_EQ(Heard(), (Keys{"a.b.c", "a.b", "a"}));
    for (const char* key : {"a", "a.b", "a.b.c"})
        EXPECT_TRUE(Red().GetRed(key)) << key;
    EXPECT_EQ(Red().GetNode("a.b")->parent, Red().GetNode("a"));

    Red().SetRed("a.b.d", true);
    // "a.b" was already lit, so the walk ends there and only the new leaf is announced. Counts
    // cover direct children only: "a.b" has 2 lit, "a" still has 1.
    EXPECT_EQ(Heard(), Keys{"a.b.d"});
    EXPECT_EQ(Red().GetNode("a.b")->ChildrenActiveCount(), 2);
    EXPECT_EQ(Red().GetNode("a")->ChildrenActiveCount(), 1);

    Red().SetRed("a.b.c", false);
    EXPECT_EQ(Heard(), Keys{"a.b.c"});
    EXPECT_TRUE(Red()["a.b"]);

    Red().SetRed("a.b.d", false);
    // The last lit child takes the count of "a.b" from 1 to 0; it goes dark and reports to "a",
    // which goes dark in turn.
    EXPECT_EQ(Heard(), (Keys{"a.b.d", "a.b", "a"}));
    for (const char* key : {"a", "a.b", "a.b.c", "a.b.d"})
        EXPECT_FALSE(Red().GetRed(key)) << key;

    // Set while a child keeps it lit: nothing is announced; clearing the child
    // later announces the child only.
    Red().SetRed("a.b.c", true);
    Heard();
    Red().SetRed("a", true);
    EXPECT_TRUE(Heard().empty());
    Red().SetRed("a.b.c", false);
    EXPECT_EQ(Heard(), (Keys{"a.b.c", "a.b"}));
    // Its last lit child is gone, but the flag set on "a" itself keeps it lit, so "a" is absent
    // from the list above.
    EXPECT_TRUE(Red().GetRed("a"));

    // A report that would take a count below 0 is dropped and stops the walk.
    RedPointNode::Report(Red().GetNode("a.b"), false);
    EXPECT_EQ(Red().GetNode("a.b")->ChildrenActiveCount(), 0);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(RedPointTest, MissingKeysPathsAndText) {
    Red().SetRed("x", false);
    // Clearing an unknown key makes no node, whereas setting one to true creates it and its
    // ancestors.
    EXPECT_EQ(Red().GetNode("x"), nullptr);
    EXPECT_FALSE(Red().GetRed("x"));
    Red().SetRed("   ", true);
    Red().AddRed("");
    EXPECT_EQ(Red().GetNode(""), nullptr);

    Red().AddRed(".a.b");  // a leading "." does not split
    // The split comes at the second dot, giving the parent ".a"; the leading dot stays part of the
    // key, so no node with an empty key appears.
    EXPECT_NE(Red().GetNode(".a"), nullptr);
    EXPECT_EQ(Red().GetNode(""), nullptr);
    EXPECT_TRUE(Heard().empty());  // made unset

    Red().AddRed("a.b");
    EXPECT_EQ(Red().GetNode("a.b")->ToString(), "a.b:a");
    EXPECT_EQ(Red().GetNode("a")->ToString(), "a:");
}

TEST_F(RedPointTest, AKeyWithSpacesIsFoundByEveryEntryPoint) {
    Red().AddRed("  shop.daily ");
    EXPECT_NE(Red().GetNode("shop.daily"), nullptr);
    Red().SetRed(" shop.daily\t", true);
    EXPECT_EQ(Heard(), (Keys{"shop.daily", "shop"}));
    EXPECT_TRUE(Red().GetRed("shop.daily  "));
    EXPECT_TRUE(Red()[" shop"]);
    Red().AddRed(" shop.weekly ", " shop ", true);
    EXPECT_EQ(Red().GetNode("shop.weekly")->parent, Red().GetNode("shop"));
    // Both "shop.daily" and "shop.weekly" count, which shows that the padded parent key found the
    // existing node and did not make a second one.
    EXPECT_EQ(Red().GetNode("shop")->ChildrenActiveCount(), 2);
}

TEST_F(RedPointTest, AddOneNodeUnderAParent) {
    Red().AddRed("task");
    Red().AddRed("task.day1", "task", true);
    EXPECT_EQ(Heard(), (Keys{"task.day1", "task"}));
    Red().AddRed("lonely", "missing", true);  // no parent node: nothing
    EXPECT_EQ(Red().GetNode("lonely"), nullptr);
    Red().AddRed("top", "", false);
    EXPECT_EQ(Red().GetNode("top")->parent, nullptr);

    // A second node of a key is refused before it is built: the parent's count
    // and the announcements stay as they were.
    EXPECT_THROW(Red().AddRed("task.day1", "task", true), lang::ArgumentException);
    // One clear is enough to darken "task". Had the refused add raised the count to 2, the parent
    // would stay lit here.
    Red().SetRed("task.day1", false);
    EXPECT_EQ(Heard(), (Keys{"task.day1", "task"}));
    EXPECT_FALSE(Red().GetRed("task"));
}

TEST_F(RedPointTest, UIRedPointShowsItsOwnKey) {
    auto* button = GameObject::Create("button");
    auto* dotObject = GameObject::Create("dot");
    dotObject->transform()->SetParent(button->transform(), false);
    auto* point = button->AddComponent<UIRedPoint>();
    point->red = dotObject;
    point->SetKey("mail");
    Step();  // starts: refreshes, listens
    EXPECT_FALSE(dotObject->activeSelf());

    Red().SetRed("mail.new", true);  // the child lights "mail", which is announced
    EXPECT_TRUE(dotObject->activeSelf());
    Red().SetRed("other", true);
    // The dot is on because of "mail", and "b" has no node yet, so changing the key has to turn it
    // off without waiting for an announcement.
    point->SetKey("b");  // shows "b" at once
    EXPECT_FALSE(dotObject->activeSelf());
    Red().AddRed("b", "", true);  // announced after it is registered, so the dot sees it lit
    EXPECT_TRUE(dotObject->activeSelf());

    // Without a dot set, the point's own object is the dot.
    auto* self = GameObject::Create("self")->AddComponent<UIRedPoint>();
    self->SetKey("none");
    Step();
    // The point has switched off the very object it sits on, yet it must go on listening while
    // inactive, or the next SetRed could not bring it back.
    EXPECT_FALSE(self->gameObject()->activeSelf());
    Red().SetRed("none", true);
    EXPECT_TRUE(self->gameObject()->activeSelf());
    engine::Object::DestroyImmediate(self->gameObject());
    Red().SetRed("none", false);  // no longer listening: nothing to reach
}

class CountingRule : public IShowRule {
public:
    // The counter belongs to the test and must outlive the rule. Writing through the pointer also
    // lets the const Show count its calls.
    CountingRule(bool show_, int* asked_) : show(show_), asked(asked_) {}
    bool Show() const override {
        ++*asked;
        return show;
    }
    bool show;
    int* asked;
};

TEST_F(RedPointTest, CmptShowStopsAtTheFirstRuleThatSaysNo) {
    int asked[3] = {0, 0, 0};
    auto* go = GameObject::Create("banner");
    // Kept inactive until the rules are in place, because activation is what makes the component
    // ask them.
    go->SetActive(false);
    auto* show = go->AddComponent<Cmpt_Show>();
    show->rules = {std::make_shared<CountingRule>(true, &asked[0]),
                   std::make_shared<CountingRule>(false, &asked[1]),
                   std::make_shared<CountingRule>(true, &asked[2])};
    go->SetActive(true);
    // The second rule refused, so the component turned its object off again during activation, and
    // the third rule was not asked.
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(asked[0], 1);
    EXPECT_EQ(asked[1], 1);
    EXPECT_EQ(asked[2], 0);

    // A null entry is skipped and does not count as a refusal.
    show->rules = {nullptr, std::make_shared<CountingRule>(true, &asked[2])};
    go->SetActive(true);
    EXPECT_TRUE(go->activeSelf());
}

}  // namespace
