// The generated art set and sound clips: every sprite and clip address the content
// describes has an entry in its manifest (assets/Art/sprites.json, assets/Audio/clips.json)
// whose file is there and readable, and the pictures cover the sprites' own sizes; every
// button of every page shows a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "content/GameCoreContent.h"
#include "content/UIContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/runtime/buttons/KorvoButton.h"
#include "framework/runtime/buttons/TweenButtonBase.h"
#include "framework/runtime/ui/UIConfig.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"
#include "tests/support/SourceDir.h"

namespace {

namespace fs = std::filesystem;

fs::path Assets() {
    return fs::path(KORVO_SOURCE_DIR) / "assets";
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The entries of a manifest {"format": 1, "<key>": {address: entry}}.
nlohmann::json Entries(const fs::path& manifest, const char* key) {
    const nlohmann::json root = nlohmann::json::parse(ReadBytes(manifest));
    EXPECT_EQ(root.value("format", 0), 1) << manifest;
    return root.at(key);
}

uint32_t BigEndian(const std::string& bytes, size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

struct Picture {
    uint32_t width = 0;
    uint32_t height = 0;
};

// The size of a PNG file; an empty picture when the file is no PNG.
Picture ReadPng(const fs::path& file) {
    const std::string bytes = ReadBytes(file);
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return {};
    return {BigEndian(bytes, 16), BigEndian(bytes, 20)};
}

// The table columns that name sprites.
const char* const kSpriteColumns[] = {"icon",     "shopIcon", "shopBg",     "boxIcon",        "BoxIconOpen",
                                      "gateIcon", "image",    "goodsImg",   "gear",           "qualityPath",
                                      "map",      "mapImage", "LevelImage", "LevelGateImage", "PNG",
                                      "BodySkin", "Coin",     "TailSkin"};

void CollectSprites(const nlohmann::json& value, std::set<std::string>& into) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            const bool named = std::find(std::begin(kSpriteColumns), std::end(kSpriteColumns), it.key()) !=
                               std::end(kSpriteColumns);
            if (named && it->is_string() && !it->get<std::string>().empty())
                into.insert(it->get<std::string>());
            else
                CollectSprites(*it, into);
        }
    } else if (value.is_array()) {
        for (const auto& item : value)
            CollectSprites(item, into);
    }
}

class ArtContentTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        KorvoContent::RegisterGameCoreContent();
    }
};

TEST_F(ArtContentTest, EverySpriteTheContentDescribesHasAPictureOfItsSize) {
    const nlohmann::json sprites = Entries(Assets() / "Art" / "sprites.json", "sprites");
    // Every entry names a PNG that is there, with a border inside the picture.
    for (auto it = sprites.begin(); it != sprites.end(); ++it) {
        const fs::path file = Assets() / "Art" / it->at("file").get<std::string>();
        const Picture picture = ReadPng(file);
        EXPECT_GT(picture.width, 0U) << it.key() << ": " << file << " is missing or no PNG";
        if (auto border = it->find("border"); border != it->end()) {
            const auto b = border->get<std::vector<float>>();
            ASSERT_EQ(b.size(), 4U) << it.key();
            EXPECT_LT(b[0] + b[2], float(picture.width)) << it.key() << ": the border leaves no middle";
            EXPECT_LT(b[1] + b[3], float(picture.height)) << it.key() << ": the border leaves no middle";
        }
    }
    const std::vector<std::string> addresses = engine::AssetDatabase::CatalogAddresses("Sprite");
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        auto entry = sprites.find(address);
        if (entry == sprites.end()) {
            ADD_FAILURE() << "sprite '" << address << "' has no picture in assets/Art/sprites.json";
            continue;
        }
        std::shared_ptr<engine::Sprite> sprite;
        try {
            sprite = std::dynamic_pointer_cast<engine::Sprite>(
                engine::AssetDatabase::LoadOwnedImmediate(address, typeid(engine::Sprite)));
        } catch (const std::exception&) {
            // A template registered under the same address shadows the catalogue's sprite
            // (the map pictures): the picture is kept for the entry, with no size to match.
            continue;
        }
        ASSERT_NE(sprite, nullptr) << address;
        // Drawn at its pixels per unit, the picture covers the sprite's world size, on its pivot.
        const Picture picture = ReadPng(Assets() / "Art" / entry->at("file").get<std::string>());
        const float ppu = entry->at("pixelsPerUnit").get<float>();
        const engine::Vector2 world = sprite->boundsSize();
        EXPECT_NEAR(float(picture.width) / ppu, world.x, world.x * 0.02F) << address;
        EXPECT_NEAR(float(picture.height) / ppu, world.y, world.y * 0.02F) << address;
        const auto pivot = entry->at("pivot").get<std::vector<float>>();
        ASSERT_EQ(pivot.size(), 2U) << address;
        EXPECT_FLOAT_EQ(pivot[0], sprite->normalizedPivot().x) << address;
        EXPECT_FLOAT_EQ(pivot[1], sprite->normalizedPivot().y) << address;
    }
}

TEST_F(ArtContentTest, EverySpriteATableRowNamesHasAPicture) {
    const nlohmann::json sprites = Entries(Assets() / "Art" / "sprites.json", "sprites");
    std::set<std::string> named;
    for (const auto& file : fs::recursive_directory_iterator(Assets() / "Config" / "Tables"))
        if (file.path().extension() == ".json")
            CollectSprites(nlohmann::json::parse(ReadBytes(file.path())), named);
    ASSERT_FALSE(named.empty());
    for (const std::string& address : named) {
        EXPECT_TRUE(sprites.contains(address))
            << "sprite '" << address << "' that a table row names has no picture in assets/Art/sprites.json";
        // The engine loads it by the address the row gives (a catalogue entry, or a template of
        // the same address for the map pictures).
        EXPECT_TRUE(engine::AssetDatabase::IsRegistered(address))
            << "sprite '" << address << "' that a table row names has no entry in the asset catalogue";
    }
}

// The path of `go` below its template's root.
std::string PathOf(engine::GameObject* go) {
    std::string path = go->name();
    for (engine::Transform* t = go->transform()->parent(); t != nullptr && t->parent() != nullptr;
         t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

TEST_F(ArtContentTest, EveryButtonOfEveryPageShowsASlicedPictureNotABlankPanel) {
    auto config = std::dynamic_pointer_cast<UIConfig>(
        engine::AssetDatabase::LoadOwnedImmediate(KorvoContent::kUIConfigAddress, typeid(UIConfig)));
    ASSERT_NE(config, nullptr);
    config->Init();
    int32_t buttons = 0;
    for (const auto& info : config->Configs()) {
        const std::string& address = info->m_pageReference.address();
        auto* page = engine::AssetDatabase::LoadAssetImmediate<UIPageBase<>>(address);
        ASSERT_NE(page, nullptr) << address;
        std::vector<engine::GameObject*> found;
        for (auto* b : page->gameObject()->GetComponentsInChildren<engine::Button>(true))
            found.push_back(b->gameObject());
        for (auto* b : page->gameObject()->GetComponentsInChildren<TweenButtonBase>(true))
            found.push_back(b->gameObject());
        for (auto* b : page->gameObject()->GetComponentsInChildren<KorvoButton>(true))
            found.push_back(b->gameObject());
        for (engine::GameObject* go : found) {
            auto* image = go->GetComponent<engine::Image>();
            // A touch area drawn as nothing or as a see-through layer (a dimmed backdrop, a
            // cover) needs no picture.
            if (image == nullptr || image->color().a < 0.99F) continue;
            ++buttons;
            const engine::Sprite* sprite = image->sprite();
            EXPECT_NE(sprite, nullptr) << address << ": button '" << PathOf(go) << "' has no picture";
            if (sprite == nullptr || !sprite->name().starts_with("UI/Button/")) continue;
            EXPECT_EQ(image->type(), engine::Image::Type::Sliced) << address << ": " << PathOf(go);
        }
    }
    EXPECT_GT(buttons, 0);  // the pages were searched
}

TEST_F(ArtContentTest, EveryClipTheContentDescribesHasASound) {
    const nlohmann::json clips = Entries(Assets() / "Audio" / "clips.json", "clips");
    for (auto it = clips.begin(); it != clips.end(); ++it) {
        const fs::path file = Assets() / "Audio" / it->at("file").get<std::string>();
        const std::string bytes = ReadBytes(file);
        EXPECT_TRUE(bytes.size() > 44 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0)
            << it.key() << ": " << file << " is missing or no WAV";
        EXPECT_TRUE(it->at("loop").is_boolean()) << it.key();
    }
    const std::vector<std::string> addresses = engine::AssetDatabase::CatalogAddresses("AudioClip");
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses)
        EXPECT_TRUE(clips.contains(address))
            << "clip '" << address << "' has no sound in assets/Audio/clips.json";
}

// The clips the game plays by name: the clip manifest's sounds (which hold every catalogue
// clip) and every clip name the game's code spells out. Each loads as an engine clip, else it
// stays silent.
TEST_F(ArtContentTest, EveryClipTheGamePlaysByNameHasACatalogueEntry) {
    const nlohmann::json clips = Entries(Assets() / "Audio" / "clips.json", "clips");
    std::set<std::string> named;
    for (auto it = clips.begin(); it != clips.end(); ++it)
        named.insert(it.key());
    // "SFX_..." and "BGM_..." literals in the game's code; a prefix joined to a number at run
    // time ("SFX_Board0" + index) is no name of its own.
    const std::regex literal(R"re("((?:SFX|BGM)_[A-Za-z0-9_.]+)"(\s*\+)?)re");
    for (const char* folder : {"game", "content"}) {
        for (const auto& file : fs::recursive_directory_iterator(fs::path(KORVO_SOURCE_DIR) / folder)) {
            if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
            const std::string text = ReadBytes(file.path());
            for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
                if ((*m)[2].matched) continue;
                EXPECT_TRUE(clips.contains((*m)[1].str()))
                    << file.path() << " plays clip '" << (*m)[1] << "' that has no sound in assets/Audio/clips.json";
                named.insert((*m)[1].str());
            }
        }
    }
    for (const std::string& address : named) {
        std::shared_ptr<engine::Object> clip;
        try {
            clip = engine::AssetDatabase::LoadOwnedImmediate(address, typeid(engine::AudioClip));
        } catch (const std::exception& e) {
            ADD_FAILURE() << "clip '" << address << "' does not load: " << e.what();
            continue;
        }
        EXPECT_NE(std::dynamic_pointer_cast<engine::AudioClip>(clip), nullptr) << address;
    }
}

}  // namespace
