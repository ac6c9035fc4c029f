#pragma once
// Helpers of the configuration table tests: a fixture that starts and ends every
// test with an empty table set, the shipped content files, and error matching.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/Json.h"
#include "config/RandomPool.h"
#include "config/TableLoadException.h"
#include "config/TypeId.h"
#include "config/gen/Tables.h"
#include "library/RandomSource.h"
#include "tests/support/SourceDir.h"

namespace cfgtest {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string AssetPath(const std::string& address) {
    return std::string(KORVO_SOURCE_DIR) + "/assets/" + address + ".json";
}

// The (name, text) pairs of a table set as the loading sequence builds them: the data asset
// "Config/Tables/<group>" lists text assets by address; each is named by its last path segment.
inline std::vector<std::pair<std::string, std::string>> ContentSet(const std::string& group) {
    const cfg::Json listing = cfg::Json::parse(ReadFile(AssetPath("Config/Tables/" + group)));
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& address : listing) {
        const std::string text = address.get<std::string>();
        pairs.emplace_back(text.substr(text.rfind('/') + 1), ReadFile(AssetPath(text)));
    }
    return pairs;
}

// The rows of one shipped table, for tests that change a copy.
inline cfg::Json ContentRows(const std::string& table) {
    return cfg::Json::parse(ReadFile(AssetPath("Config/Tables/01/" + table)));
}

// One shipped row by its key, so that tests do not depend on the order of the rows.
inline cfg::Json ContentRow(const std::string& table, const std::string& key) {
    for (const auto& row : ContentRows(table))
        if (row.value("key", std::string()) == key) return row;
    throw std::runtime_error("no row \"" + key + "\" in " + table);
}

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        cfg::Tables::Instance().Reset();
        Korvo::detail::RandomSource::Seed(0x1234567u);
    }
    void TearDown() override {
        cfg::Tables::Instance().Reset();
        Korvo::detail::RandomSource::Seed(0x1234567u);
    }
    static cfg::Tables& T() { return cfg::Tables::Instance(); }
    static void Load(const std::string& name, const cfg::Json& rows) { T().InitTableJson(name, rows); }
};

// Runs f and returns the TableLoadException it raised (a test failure when it raised none).
inline std::optional<cfg::TableLoadException> LoadError(const std::function<void()>& f) {
    try {
        f();
    } catch (const cfg::TableLoadException& e) {
        return e;
    }
    ADD_FAILURE() << "no TableLoadException";
    return std::nullopt;
}

}  // namespace cfgtest
