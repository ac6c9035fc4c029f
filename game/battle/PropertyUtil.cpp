/*
 * Turns the property table into lookup data shared by the property components: row limits, one
 * calculator per type and default entries. Each piece is built on first request and kept in one
 * static state until ResetForTests drops it. The builders validate the rows first, because they
 * use a row's id and its position as the same index.
 */
#include "game/battle/PropertyUtil.h"

#include <limits>

#include "config/gen/Tables.h"
#include "lang/Exceptions.h"

namespace {

const std::vector<std::shared_ptr<const cfg::PropertyConfig>>& Rows() {
    return cfg::Tables::Instance().TblProperty().DataList();
}

}  // namespace

PropertyUtil::Shared& PropertyUtil::State() {
    static Shared state;
    return state;
}

// Every launched bullet holds a snapshot until it ends, and launches and ends come
// in volleys: the pool keeps enough arrays (about 28 KB at most) that a steady
// fight neither frees nor makes any.
Korvo::SimpleObjPool<std::vector<float>>& PropertyUtil::SnapshotPool() {
    // Never deleted, so the pool still exists for snapshot holders destroyed while the program
    // exits. 256 arrays of 27 four-byte floats take 27,648 bytes.
    static auto* pool = new Korvo::SimpleObjPool<std::vector<float>>(
        [] {
            return std::make_unique<std::vector<float>>(static_cast<std::size_t>(kPropertyTypeCount), 0.0F);
        },
        256);
    return *pool;
}

// A null row fails like a wrong id and is reported as "none", so after this returns callers may
// dereference each row and index by its id.
void PropertyUtil::ValidateRows(const std::vector<std::shared_ptr<const cfg::PropertyConfig>>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (row && row->Id == static_cast<int32_t>(i)) continue;
        const std::string id = row ? std::to_string(row->Id) : std::string("none");
        const std::string key = row ? row->Key : std::string();
        throw lang::InvalidOperationException(
            "tblproperty row " + std::to_string(i) + " (key \"" + key + "\") has id " + id +
            "; property ids run from 0 without gaps, so it must be " + std::to_string(i));
    }
}

int32_t PropertyUtil::ArrayLength() {
    Shared& s = State();
    // -1 means not computed yet, since 0 is the proper length of an empty table.
    if (s.arrayLength < 0) {
        int32_t largest = -1;
        for (const auto& row : Rows())
            if (row && row->Id > largest) largest = row->Id;
        s.arrayLength = largest + 1;
    }
    return s.arrayLength;
}

const std::vector<PropertyUtil::FixConfig>& PropertyUtil::FixConfigArray() {
    Shared& s = State();
    if (!s.fixBuilt) {
        ValidateRows(Rows());
        s.fixConfigs.assign(static_cast<std::size_t>(ArrayLength()), FixConfig{});
        // A negative Max stands for no upper limit.
        for (const auto& row : Rows())
            s.fixConfigs[static_cast<std::size_t>(row->Id)] = FixConfig{
                row->Type, row->Min, row->Max >= 0.0F ? row->Max : std::numeric_limits<float>::max()};
        // Set last: a throw from ValidateRows leaves the flag false, and the next call checks
        // again.
        s.fixBuilt = true;
    }
    return s.fixConfigs;
}

const std::vector<const PropertyCalcFunc*>& PropertyUtil::Calculators() {
    Shared& s = State();
    if (s.calcBuilt) return s.calculators;
    const auto& rows = Rows();
    ValidateRows(rows);
    // Types without a usable row share this one, so no slot is null. Being static, it also
    // outlives a reset.
    static const NonePropertyCalc none;
    s.calculators.assign(static_cast<std::size_t>(kPropertyTypeCount), &none);
    for (int32_t t = 0; t < kPropertyTypeCount; ++t) {
        const auto type = static_cast<cfg::E_PropertyType>(t);
        int32_t value = -1, rate = -1, numer = -1, denom = -1;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const cfg::PropertyConfig& r = *rows[i];
            if (r.Type != type) continue;
            const auto position = static_cast<int32_t>(i);
            // The first matching row wins in each role; later rows of the same type and role are
            // ignored.
            if (value < 0 && !r.Percent) value = position;
            if (rate < 0 && r.Percent) rate = position;
            if (numer < 0 && r.Numerator) numer = position;
            if (denom < 0 && r.Denominator) denom = position;
        }
        std::unique_ptr<PropertyCalcFunc> calc;
        // The richest combination is chosen first. A type with plain row 4 and percent row 5 gets
        // PropertyValueRateCalc(4, 5); with row 4 alone it gets PropertyValueCalc(4).
        if (numer >= 0 && denom >= 0)
            calc = std::make_unique<PropertyValueFractionCalc>(numer, denom);
        else if (value >= 0 && rate >= 0)
            calc = std::make_unique<PropertyValueRateCalc>(value, rate);
        else if (value >= 0)
            calc = std::make_unique<PropertyValueCalc>(value);
        else if (rate >= 0)
            calc = std::make_unique<PropertyRateCalc>(rate);
        if (!calc) continue;
        // The raw pointer stays valid when the owner moves into calcStore, since the calculator
        // itself does not move.
        s.calculators[static_cast<std::size_t>(t)] = calc.get();
        s.calcStore.push_back(std::move(calc));
    }
    s.calcBuilt = true;
    return s.calculators;
}

void PropertyUtil::RefreshDefaultEntries() {
    Shared& s = State();
    if (!s.defaultUnitEntries.empty()) return;
    ValidateRows(Rows());
    s.defaultUnitEntries.assign(static_cast<std::size_t>(ArrayLength()), PropertyEntry{});
    for (const auto& row : Rows()) {
        PropertyEntry& e = s.defaultUnitEntries[static_cast<std::size_t>(row->Id)];
        e.baseValue = row->BaseValue;
        e.finalValue = row->BaseValue;
    }
}

// Needs RefreshDefaultEntries to have run; with empty unit defaults there is nothing to copy.
void PropertyUtil::RefreshPlayerDefaultEntries() {
    Shared& s = State();
    if (s.defaultPlayerEntries.empty())
        s.defaultPlayerEntries.assign(s.defaultUnitEntries.size(), PropertyEntry{});
    const std::size_t n = std::min(s.defaultPlayerEntries.size(), s.defaultUnitEntries.size());
    for (std::size_t i = 0; i < n; ++i)
        s.defaultPlayerEntries[i] = s.defaultUnitEntries[i];
}

// Final values filled earlier still point at the calculators destroyed here, so components need
// _Init again before their next read.
void PropertyUtil::ResetForTests() {
    Shared& s = State();
    s.arrayLength = -1;
    s.fixBuilt = false;
    s.fixConfigs.clear();
    s.calcBuilt = false;
    s.calculators.clear();
    s.calcStore.clear();
    s.defaultUnitEntries.clear();
    s.defaultPlayerEntries.clear();
    SnapshotPool().ClearQueued();
}
