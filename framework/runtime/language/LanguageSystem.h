#pragma once
// Language systems: the text of a key in one language, and abbreviated
// numbers ("12.3K"). LanguageUtil keeps one active system and replaces it on
// every language switch.
//   DefaultLanguageSystem   every key as itself; thresholds 1, 1000, 1e6, 1e9
//                           with the suffixes "", "K", "M", "B";
//   LanguageSystemZHCN      the ZHCN column of the language table; the "ZH_CN"
//                           row of the number-format table;
//   LanguageSystemZHHK      ZHHK and "ZH_HK";
//   LanguageSystemEN        EN and "EN".
// The table-backed systems read the tables' own maps and lists (nothing is
// copied); a key without a record reads as itself. A number-format row that is
// missing is logged, and the system abbreviates with the default thresholds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/OrderedMap.h"

namespace cfg {
class LanguageConfig;
class LangNumConfig;
}  // namespace cfg

class LanguageSystem {
public:
    using Dictionary = cfg::OrderedMap<std::string, std::shared_ptr<const cfg::LanguageConfig>>;

    virtual ~LanguageSystem() = default;
    LanguageSystem(const LanguageSystem&) = delete;
    LanguageSystem& operator=(const LanguageSystem&) = delete;

    // The text of `key` in this system's language.
    virtual std::string GetText(const std::string& key) const = 0;
    // The number abbreviated by the largest threshold it reaches: floor(num / t
    // * 10) / 10 in general form plus that threshold's suffix ("12.3K", "1K",
    // "-12.4K"); below every threshold the floor of the number ("999", "0").
    std::string GetFormatNum(float num) const;
    // Called when the system stops being the active one.
    virtual void OnRelease() = 0;

    // The language table's key map (null for the default system).
    const Dictionary* dictionary() const { return dictionary_; }
    const std::vector<int32_t>& numbers() const { return *numbers_; }
    const std::vector<std::string>& texts() const { return *texts_; }

protected:
    // The default's thresholds and suffixes.
    LanguageSystem();
    // The tables' key map and the number-format row named `row` (the default's
    // lists, logged, when the table has no such row).
    explicit LanguageSystem(const std::string& row);

    // The record of `key`, or null.
    const cfg::LanguageConfig* Find(const std::string& key) const;

private:
    const Dictionary* dictionary_ = nullptr;
    std::shared_ptr<const cfg::LangNumConfig> row_;
    const std::vector<int32_t>* numbers_ = nullptr;
    const std::vector<std::string>* texts_ = nullptr;
};

class DefaultLanguageSystem final : public LanguageSystem {
public:
    DefaultLanguageSystem() = default;
    std::string GetText(const std::string& key) const override { return key; }
    void OnRelease() override {}
};

// The systems backed by the tables: one text column and one number-format row each.
class TableLanguageSystem : public LanguageSystem {
public:
    using Column = std::string cfg::LanguageConfig::*;
    // The record's text in this system's column (an empty cell gives an empty
    // text); the key itself when there is no record.
    std::string GetText(const std::string& key) const override;
    void OnRelease() override {}

protected:
    TableLanguageSystem(const std::string& row, Column column) : LanguageSystem(row), column_(column) {}

private:
    Column column_;
};

class LanguageSystemZHCN final : public TableLanguageSystem {
public:
    LanguageSystemZHCN();
};

class LanguageSystemZHHK final : public TableLanguageSystem {
public:
    LanguageSystemZHHK();
};

class LanguageSystemEN final : public TableLanguageSystem {
public:
    LanguageSystemEN();
};
