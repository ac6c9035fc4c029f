/*
 * Exercises loading by address from the sources the asset database knows: files in a scratch
 * folder, catalogue entries and builders registered in code. An asynchronous request returns a
 * handle at once and is answered by a later frame, so the tests arrange a source, make the
 * request, call Step and only then look at the result. The database is static state shared by all
 * requests, and assets already loaded keep answering their address until an unload or reset. The
 * last test loads the same lists with and without reading ahead and expects equal results.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetList.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Material.h"
#include "tests/engine/assets/AssetTestSupport.h"

using engine::AssetDatabase;
using engine::AsyncOperationStatus;

namespace {

// Lets the template test ask for a component by its type, and shows through its value that a
// rebuilt template went through the builder again.
class Marker : public engine::MonoBehaviour {
public:
    int value = 0;
};

}  // namespace

TEST_F(AssetTest, TextAssetCompletesAtTheNextFrameNamedAfterItsAddress) {
    Write("Config/Tables/01/tblglobal.json", "[1, 2]");
    // The address carries no extension, and the asset is named after its last part only.
    auto handle = AssetDatabase::LoadAssetAsync<engine::TextAsset>("Config/Tables/01/tblglobal");
    EXPECT_FALSE(handle.IsDone());
    Step();
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(handle.Result()->name(), "tblglobal");
    EXPECT_EQ(handle.Result()->text(), "[1, 2]");
}

TEST_F(AssetTest, AssetListLoadsItsEntriesInOrder) {
    Write("Lists/a.json", "A");
    Write("Lists/b.txt", "B");
    // b is listed before a, so the checks can tell the order of the list from the order of the
    // names. The two files also differ in extension, which the entries leave out.
    Write("Lists/set.json", R"(["Lists/b", "Lists/a"])");
    auto handle = AssetDatabase::LoadAssetAsync<engine::AssetList>("Lists/set");
    Step();
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    const auto texts = handle.Result()->EntriesOf<engine::TextAsset>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->name(), "b");
    EXPECT_EQ(texts[1]->text(), "A");
}

TEST_F(AssetTest, AFileKindTakesTheFirstOfItsExtensionsThatIsAFile) {
    std::filesystem::create_directories(dir_ / "Data/x.json");  // a directory is not a file
    Write("Data/x.txt", "from the text file");
    // A text of this length shows that the whole file is read and not just a first block.
    Write("Data/big.bytes", std::string(100000, 'b'));
    std::filesystem::create_directories(dir_ / "Lists/folder.json");
    engine::LogCapture log;
    auto x = AssetDatabase::LoadAssetAsync<engine::TextAsset>("Data/x");
    auto big = AssetDatabase::LoadAssetAsync<engine::TextAsset>("Data/big");
    // Only a directory has a fitting name here, so no candidate is left and the load fails instead
    // of trying to read it.
    auto folder = AssetDatabase::LoadAssetAsync<engine::AssetList>("Lists/folder");
    Step();
    ASSERT_EQ(x.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(x.Result()->text(), "from the text file");
    ASSERT_EQ(big.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(big.Result()->text(), std::string(100000, 'b'));
    EXPECT_EQ(folder.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no file of kind"));
}

TEST_F(AssetTest, AssetListWithAMissingEntryFailsNamingIt) {
    Write("Lists/set.json", R"(["Lists/none"])");
    engine::LogCapture log;
    // A list loads as a whole or not at all: one entry that can't be found fails it, and the log
    // has to name that entry so the cause can be traced.
    auto handle = AssetDatabase::LoadAssetAsync<engine::AssetList>("Lists/set");
    Step();
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Lists/none"));
}

TEST_F(AssetTest, CatalogueGivesPlaceholderSpritesClipsAndMaterialsWithLabels) {
    // These assets are built from their entries alone; no image or sound file is written to the
    // folder.
    Write("Catalog/test.json", R"({
        "Icons/coin": {"type": "Sprite", "width": 64, "height": 32, "pivot": [0, 1], "labels": ["icons"]},
        "Icons/gem": {"type": "Sprite", "labels": ["icons"]},
        "SFX_Btn": {"type": "AudioClip", "length": 0.25, "labels": ["icons"]},
        "Materials/Grey": {"type": "Material", "shader": "UI/Grey", "color": [0.5, 0.5, 0.5, 1]}
    })");
    auto material = AssetDatabase::LoadAssetAsync<engine::Material>("Materials/Grey");
    auto sprite = AssetDatabase::LoadAssetAsync<engine::Sprite>("Icons/coin");
    auto clip = AssetDatabase::LoadAssetAsync<engine::AudioClip>("SFX_Btn");
    // This asks by label and not by address, and the requested type filters what the label finds.
    auto icons = AssetDatabase::LoadAssetsAsync<engine::Sprite>("icons");
    Step();
    ASSERT_EQ(sprite.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(sprite.Result()->rect().width(), 64.0F);
    EXPECT_EQ(sprite.Result()->normalizedPivot(), engine::Vector2(0.0F, 1.0F));
    EXPECT_FLOAT_EQ(clip.Result()->length(), 0.25F);
    EXPECT_EQ(material.Result()->shaderName(), "UI/Grey");
    EXPECT_FLOAT_EQ(material.Result()->GetColor("_Color").r, 0.5F);
    // The clip carries the label too, but is not a sprite.
    const auto list = icons.Result();
    ASSERT_EQ(list.size(), 2u);
    // The coin was asked for by address and by label, yet it is one object: both handles give the
    // same pointer.
    EXPECT_EQ(list[0], sprite.Result());
    EXPECT_EQ(list[1]->name(), "gem");
}

TEST_F(AssetTest, FailuresCallBackAsFailedAndAreLogged) {
    Write("Catalog/test.json", R"({"SFX_Btn": {"type": "AudioClip"}})");
    struct Case {
        const char* address;
        const char* logged;
    };
    // One address is unknown and one holds an asset of another type. The caller sees the same
    // outcome for both, a failed handle with a null result, and only the log tells them apart.
    const Case cases[] = {
        {"Nowhere/none", "no asset is registered under that address"},
        {"SFX_Btn", "is a engine::AudioClip, not a engine::Sprite"},
    };
    for (const auto& c : cases) {
        // Each case has its own capture, so a message logged for one can't satisfy the check of
        // the other.
        engine::LogCapture log;
        int calls = 0;
        auto handle = AssetDatabase::LoadAssetAsync<engine::Sprite>(c.address);
        handle.Completed(lang::Action<engine::AssetHandle<engine::Sprite>>::Lambda(
            [&calls](const engine::AssetHandle<engine::Sprite>& h) {
                ++calls;
                EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed);
            }));
        Step();
        EXPECT_EQ(calls, 1) << c.address;
        EXPECT_EQ(handle.Result(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.logged)) << c.address;
    }
}

TEST_F(AssetTest, TemplateBuiltOnceSharedByRequestsAndRebuiltAfterUnload) {
    int builds = 0;
    AssetDatabase::RegisterTemplate("Unit", [&builds] {
        ++builds;
        auto* go = engine::GameObject::CreateTemplate("Unit");
        go->AddComponent<Marker>()->value = 7;
        return go;
    });
    auto first = AssetDatabase::LoadAssetAsync<engine::GameObject>("Unit");
    // The same address is asked for once as the object and once as a component on it. Both
    // requests are answered from a single build, and each is counted.
    auto second = AssetDatabase::LoadAssetAsync<Marker>("Unit");
    Step();
    EXPECT_EQ(builds, 1);
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_TRUE(first.Result()->isTemplate());
    EXPECT_EQ(second.Result(), first.Result()->GetComponent<Marker>());
    EXPECT_EQ(AssetDatabase::RequestCount("Unit"), 2);

    EXPECT_TRUE(AssetDatabase::Unload("Unit"));
    Step();
    // The old handle gives null from here on and not a pointer to the destroyed template, so a
    // result should be fetched from the handle again after an unload.
    EXPECT_EQ(first.Result(), nullptr);  // the template went with the unload
    // The registration survives the unload, so this request runs the builder a second time and
    // finds the value 7 again.
    auto third = AssetDatabase::LoadAssetAsync<Marker>("Unit");
    Step();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(third.Result()->value, 7);
}

TEST_F(AssetTest, SteeringDelaysHoldsAndFails) {
    AssetDatabase::RegisterAsset<engine::TextAsset>(
        "Text", [] { return std::make_shared<engine::TextAsset>("Text", "hello"); });

    // With a latency of 3 the request is still open after two frames and is answered in the third.
    AssetDatabase::SetLatencyFrames("Text", 3);
    auto late = AssetDatabase::LoadAssetAsync<engine::TextAsset>("Text");
    Step(2);
    EXPECT_FALSE(late.IsDone());
    Step();
    EXPECT_EQ(late.Status(), AsyncOperationStatus::Succeeded);

    // Back to one frame, so that only the hold can keep the next request waiting.
    AssetDatabase::SetLatencyFrames("Text", 1);
    AssetDatabase::Hold("Text");
    auto held = AssetDatabase::LoadAssetAsync<engine::TextAsset>("Text");
    // Five frames are far more than the latency of 1, which shows that a hold has no time limit;
    // the request still counts as pending.
    Step(5);
    EXPECT_FALSE(held.IsDone());
    EXPECT_EQ(AssetDatabase::PendingCount(), 1);
    AssetDatabase::ReleaseHold("Text");
    Step();
    EXPECT_EQ(held.Result()->text(), "hello");

    // The forced failure applies even though Text has loaded successfully twice by now, so an
    // asset that is already loaded does not hide it.
    AssetDatabase::SetFailure("Text", "disk on fire");
    engine::LogCapture log;
    auto failed = AssetDatabase::LoadAssetAsync<engine::TextAsset>("Text");
    Step();
    EXPECT_EQ(failed.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(failed.OperationException(), "disk on fire");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Asset 'Text' couldn't be loaded: disk on fire"));
}

TEST_F(AssetTest, CallbacksRunInOrderOnceAThrowingOneIsLoggedAndLateOnesRunAtOnce) {
    AssetDatabase::RegisterAsset<engine::TextAsset>("Text",
                                                    [] { return std::make_shared<engine::TextAsset>(); });
    std::vector<std::string> calls;
    auto handle = AssetDatabase::LoadAssetAsync<engine::TextAsset>("Text");
    using Handle = engine::AssetHandle<engine::TextAsset>;
    handle.Completed(lang::Action<Handle>::Lambda([&calls](const Handle&) { calls.push_back("a"); }));
    // An exception from one handler must not keep the later ones from running: it ends up in the
    // log, and c is still called.
    handle.Completed(lang::Action<Handle>::Lambda([](const Handle&) { throw std::runtime_error("boom"); }));
    handle.Completed(lang::Action<Handle>::Lambda([&calls](const Handle&) { calls.push_back("c"); }));
    engine::LogCapture log;
    Step();
    // The second frame would add to the calls if handlers were kept after they had run once.
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "boom"));
    // The handle is already done, so the handler runs inside this call. Code registering one must
    // be ready for that and can't count on a frame passing first.
    handle.Completed(lang::Action<Handle>::Lambda([&calls](const Handle&) { calls.push_back("late"); }));
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(AssetTest, RequestsMadeByACompletionWaitForALaterFrame) {
    AssetDatabase::RegisterAsset<engine::TextAsset>("Text",
                                                    [] { return std::make_shared<engine::TextAsset>(); });
    using Handle = engine::AssetHandle<engine::TextAsset>;
    Handle inner;
    auto outer = AssetDatabase::LoadAssetAsync<engine::TextAsset>("Text");
    // The new request is made while the frame is handing out completions. It is not answered in
    // the same frame, although Text has just been loaded, so a handler that keeps asking again
    // can't hold a frame up for ever.
    outer.Completed(lang::Action<Handle>::Lambda(
        [&inner](const Handle&) { inner = AssetDatabase::LoadAssetAsync<engine::TextAsset>("Text"); }));
    Step();
    // Validity shows that the outer handler ran and stored a real request; without that, the check
    // that it is not done would prove little.
    ASSERT_TRUE(inner.IsValid());
    EXPECT_FALSE(inner.IsDone());
    Step();
    EXPECT_TRUE(inner.IsDone());
}

TEST_F(AssetTest, AssetReferenceLoadsOnceAndRefusesASecondStart) {
    AssetDatabase::RegisterAsset<engine::TextAsset>("Text",
                                                    [] { return std::make_shared<engine::TextAsset>(); });
    engine::AssetReference reference("Text");
    // Having an address is not enough: a reference is valid only once a load has been started
    // through it.
    EXPECT_FALSE(reference.IsValid());
    auto handle = reference.LoadAssetAsync<engine::TextAsset>();
    EXPECT_TRUE(reference.IsValid());
    EXPECT_FALSE(reference.IsDone());
    // Starting again is refused even while the first load is still pending. The running load is
    // reached through OperationHandle, as below.
    EXPECT_THROW(reference.LoadAssetAsync<engine::TextAsset>(), lang::InvalidOperationException);
    Step();
    EXPECT_EQ(reference.OperationHandle<engine::TextAsset>().Result(), handle.Result());
    EXPECT_EQ(reference.Asset(), handle.Result());
}

TEST_F(AssetTest, ResetForgetsRegistrationsAndPendingRequests) {
    AssetDatabase::RegisterAsset<engine::TextAsset>("Text",
                                                    [] { return std::make_shared<engine::TextAsset>(); });
    auto pending = AssetDatabase::LoadAssetAsync<engine::TextAsset>("Text");
    engine::Engine::Reset();
    EXPECT_FALSE(AssetDatabase::IsRegistered("Text"));
    EXPECT_EQ(AssetDatabase::PendingCount(), 0);
    Step();
    // A request dropped by a reset neither succeeds nor fails: its handle stays open, so code
    // waiting on it gets no answer.
    EXPECT_FALSE(pending.IsDone());
}

// A list read ahead loads as it does without: the same entries and texts, a builder, a
// catalogue entry or an earlier load still answers its address, a missing entry fails with the same message; what was read ahead is
// taken once, and what no load took is dropped when reading ahead ends.
TEST_F(AssetTest, AListReadAheadLoadsAsItDoesWithout) {
    struct Case {
        const char* name;
        // Run three times per case, each time after a reset: for the plain load and for the two
        // loads with reading ahead. It must therefore produce the same sources however often it is
        // called.
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"files",
         [&] {
             Write("Lists/a.json", "A");
             Write("Lists/b.txt", "B");
             // Lists/a stands here twice, once as a plain string and once as an object with an
             // address. Its text is read ahead once and can be taken once, yet it has to do for
             // both entries.
             Write("Lists/set.json", R"(["Lists/b", "Lists/a", {"address": "Lists/a"}])");
         }},
        {"a builder before the file",
         [&] {
             Write("Lists/a.json", "from the file");
             Write("Lists/set.json", R"(["Lists/a"])");
             // The texts of file and builder differ, so the result tells which one answered. The
             // builder has to win even when the file has already been read ahead.
             AssetDatabase::RegisterAsset<engine::TextAsset>(
                 "Lists/a", [] { return std::make_shared<engine::TextAsset>("a", "from the builder"); });
         }},
        {"a catalogue entry before the file",
         [&] {
             Write("Lists/a.json", "from the file");
             Write("Lists/set.json", R"(["Lists/a"])");
             // As with the builder: the catalogue comes before the file, whether or not the file's
             // text is waiting.
             AssetDatabase::AddCatalogEntry("Lists/a", "TextAsset", nlohmann::ordered_json{{"text", "from the catalogue"}});
         }},
        {"an entry loaded before the list",
         [&] {
             Write("Lists/a.json", "loaded");
             Write("Lists/set.json", R"(["Lists/a"])");
             // This load fixes the text as "loaded" before the file is changed. Reading ahead may
             // then meet "changed since", but the list must still give the asset that is already
             // there.
             AssetDatabase::LoadAssetImmediate<engine::TextAsset>("Lists/a");
             Write("Lists/a.json", "changed since");
         }},
        {"a missing entry",
         [&] {
             Write("Lists/a.json", "A");
             // The first entry can be loaded and the second can't, so the failure comes when part
             // of the list is already in hand.
             Write("Lists/set.json", R"(["Lists/a", "Lists/none"])");
         }},
        {"a list that is not JSON", [&] { Write("Lists/set.json", "[\"Lists/a\""); }},
        {"a list that is not an array", [&] { Write("Lists/set.json", R"({"Lists/a": 1})"); }},
        {"an entry neither an address nor an object with one",
         [&] {
             Write("Lists/a.json", "A");
             Write("Lists/set.json", R"(["Lists/a", 7])");
         }},
    };
    // Turns a load into one string, so that successes and failures are compared by the same check:
    // "name=text;" for each entry in order, or "failed: " and the message. The first case gives
    // "b=B;a=A;a=A;". The frame is stepped in here, so callers need no Step of their own.
    auto load = [](const char* address = "Lists/set") {
        auto handle = AssetDatabase::LoadAssetAsync<engine::AssetList>(address);
        Step();
        if (handle.Status() != AsyncOperationStatus::Succeeded) return "failed: " + handle.OperationException();
        std::string seen;
        for (const auto& entry : handle.Result()->entries()) {
            const auto* text = dynamic_cast<const engine::TextAsset*>(entry.get());
            seen += entry->name() + "=" + (text ? text->text() : "?") + ";";
        }
        return seen;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir_ / "Lists");
        AssetDatabase::Reset();
        c.arrange();
        // The plain load is the yardstick: no expected text is written out per case, so a failing
        // case also has to fail with exactly the same message.
        const std::string without = load();
        // Loaded while the worker may still be reading, and once it has read every file (each
        // entry then taken as read ahead, at whichever of its extensions it was read).
        for (const bool settled : {false, true}) {
            SCOPED_TRACE(settled ? "after the worker" : "beside the worker");
            AssetDatabase::Reset();
            c.arrange();
            // Reading ahead starts only after arrange, when the files, builders and entries of the
            // case are in place.
            AssetDatabase::ReadAhead("Lists/set");
            // Polls about once a millisecond until the count has stayed the same for 20 polls
            // running, and gives up after 2000. last starts at -1, which matches no count, so the
            // first poll is never taken as still. When settled is false the condition fails at
            // once, and the load below starts while the worker may still be reading.
            for (int i = 0, last = -1, still = 0; settled && i < 2000 && still < 20; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const int now = AssetDatabase::ReadAheadCount();
                still = now == last ? still + 1 : 0;
                last = now;
            }
            EXPECT_EQ(load(), without);
            // This covers the failing cases too: a list that stops at a bad entry may leave none
            // of its texts behind.
            EXPECT_EQ(AssetDatabase::ReadAheadCount(), 0) << "every text read ahead is taken";
        }
    }

    // Read ahead but not loaded before reading ahead ends: the load reads the file as it is then.
    AssetDatabase::Reset();
    Write("Lists/a.json", "old");
    Write("Lists/set.json", R"(["Lists/a"])");
    AssetDatabase::ReadAhead("Lists/set");
    // This drops the text "old" before any load took it. If it were still used, the load below
    // would give "a=old;".
    AssetDatabase::EndReadAhead();
    EXPECT_EQ(AssetDatabase::ReadAheadCount(), 0);
    Write("Lists/a.json", "new");
    EXPECT_EQ(load(), "a=new;");
    // A reset ends it too.
    AssetDatabase::Reset();
    // set.json is still in the folder from the step above, so there is something to read when the
    // reset comes.
    AssetDatabase::ReadAhead("Lists/set");
    AssetDatabase::Reset();
    EXPECT_EQ(AssetDatabase::ReadAheadCount(), 0);

    // Two lists of the same text (read ahead once for both) each load whole, and a list of
    // another text read ahead after them still has its files read.
    AssetDatabase::Reset();
    std::filesystem::remove_all(dir_ / "Lists");
    Write("Lists/a.json", "A");
    Write("Lists/b.json", "B");
    Write("Lists/set.json", R"(["Lists/a", "Lists/b"])");
    Write("Lists/same.json", R"(["Lists/a", "Lists/b"])");
    // Its text differs from that of the first two, so it must not be passed over as a repeat of
    // them.
    Write("Lists/other.json", R"(["Lists/b"])");
    AssetDatabase::ReadAhead("Lists/set");
    AssetDatabase::ReadAhead("Lists/same");
    AssetDatabase::ReadAhead("Lists/other");
    // The lists are loaded in another order than they were read ahead. This load may take the
    // texts both lists share, and Lists/set must still come out whole afterwards.
    EXPECT_EQ(load("Lists/same"), "a=A;b=B;");
    EXPECT_EQ(load("Lists/set"), "a=A;b=B;");
    EXPECT_EQ(load("Lists/other"), "b=B;");
    // Checked before EndReadAhead, so the 0 means that the loads took everything and not that the
    // rest was dropped.
    EXPECT_EQ(AssetDatabase::ReadAheadCount(), 0);
    AssetDatabase::EndReadAhead();
}
