/*
 * Looks texts up in the language table and abbreviates numbers from two parallel lists of
 * thresholds and suffixes. A constructor points at either the table row's lists or the static
 * defaults, and GetFormatNum reads whichever was chosen. The table-backed systems differ only in
 * row name and text column.
 */
#include "framework/runtime/language/LanguageSystem.h"

#include <cmath>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "lang/Format.h"

namespace {

const std::vector<int32_t>& DefaultNumbers() {
    // Static because a system keeps only a pointer to the list, which must outlive it.
    static const std::vector<int32_t> numbers{1, 1000, 1000000, 1000000000};
    return numbers;
}

const std::vector<std::string>& DefaultTexts() {
    static const std::vector<std::string> texts{"", "K", "M", "B"};
    return texts;
}

// At most seven significant digits, no trailing zeros ("12.3", "1", "999").
std::string GeneralText(float v) {
    return lang::FormatNumber(v, "G7");
}

}  // namespace

LanguageSystem::LanguageSystem() : numbers_(&DefaultNumbers()), texts_(&DefaultTexts()) {}

LanguageSystem::LanguageSystem(const std::string& row)
    : dictionary_(&cfg::Tables::Instance().TblLanguage().DataMap()),
      row_(cfg::Tables::Instance().TblLangNum().GetOrDefault(row)) {
    // GetFormatNum indexes both lists with one position, so a row with 4 thresholds and 3 suffixes
    // is refused.
    if (row_ && row_->NumList.size() == row_->TextList.size()) {
        numbers_ = &row_->NumList;
        texts_ = &row_->TextList;
        return;
    }
    engine::Debug::LogError(
        row_ ? "Number format row \"" + row + "\" of tbllangnum has " + std::to_string(row_->NumList.size()) +
                   " thresholds and " + std::to_string(row_->TextList.size()) +
                   " suffixes; the default format is used."
             : "tbllangnum has no row \"" + row + "\"; the default number format is used.");
    numbers_ = &DefaultNumbers();
    texts_ = &DefaultTexts();
}

const cfg::LanguageConfig* LanguageSystem::Find(const std::string& key) const {
    if (dictionary_ == nullptr) return nullptr;
    std::shared_ptr<const cfg::LanguageConfig> record;
    return dictionary_->TryGetValue(key, record) ? record.get() : nullptr;
}

std::string LanguageSystem::GetFormatNum(float num) const {
    const auto& thresholds = *numbers_;
    // Runs from the last entry down, so the thresholds must ascend for the largest one reached to
    // be found first.
    for (size_t i = thresholds.size(); i-- > 0;) {
        const auto t = static_cast<float>(thresholds[i]);
        if (std::fabs(num) >= t) {
            // Cut, not rounded: 999999 gives 999.999 * 10, floored to 9999, hence "999.9K" and not
            // "1000K".
            const float v = std::floor(num / t * 10.0f) / 10.0f;
            return GeneralText(v) + (*texts_)[i];
        }
    }
    // Reached for magnitudes below the first threshold: with the defaults 0.5 gives "0" and -0.5
    // gives "-1".
    return GeneralText(std::floor(num));
}

std::string TableLanguageSystem::GetText(const std::string& key) const {
    const cfg::LanguageConfig* record = Find(key);
    return record != nullptr ? record->*column_ : key;
}

LanguageSystemZHCN::LanguageSystemZHCN() : TableLanguageSystem("ZH_CN", &cfg::LanguageConfig::ZHCN) {}
LanguageSystemZHHK::LanguageSystemZHHK() : TableLanguageSystem("ZH_HK", &cfg::LanguageConfig::ZHHK) {}
LanguageSystemEN::LanguageSystemEN() : TableLanguageSystem("EN", &cfg::LanguageConfig::EN) {}
