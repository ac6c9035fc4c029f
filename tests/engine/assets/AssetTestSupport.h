#pragma once
// Fixture of the asset-loading tests: a freshly reset engine whose asset folder
// is a scratch directory the test fills with files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "tests/support/EngineTest.h"

class AssetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "korvo-assets-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        engine::Application::SetDataPath(dir_);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetDataPath({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Writes a file of the asset folder (directories made as needed).
    void Write(const std::string& relative, const std::string& text) {
        const auto path = dir_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path dir_;
};
