#pragma once
// How the final value of a property type is computed from the entries of a
// property table. Calculators hold only entry indexes and are shared by every
// property component; PropertyFinalValue caches one result behind a dirty flag.

#include <cstdint>
#include <vector>

#include "game/battle/PropertyTypes.h"

class PropertyCalcFunc {
public:
    virtual ~PropertyCalcFunc() = default;
    virtual float Calc(const std::vector<PropertyEntry>& entries) const = 0;
};

// No row for the type: 0.
class NonePropertyCalc final : public PropertyCalcFunc {
public:
    float Calc(const std::vector<PropertyEntry>&) const override { return 0.0F; }
};

// A value row alone.
class PropertyValueCalc final : public PropertyCalcFunc {
public:
    explicit PropertyValueCalc(int32_t id) : _id(id) {}
    float Calc(const std::vector<PropertyEntry>& entries) const override {
        return entries[static_cast<std::size_t>(_id)].finalValue;
    }

private:
    int32_t _id;
};

// A rate row alone, in percent.
class PropertyRateCalc final : public PropertyCalcFunc {
public:
    explicit PropertyRateCalc(int32_t id) : _id(id) {}
    float Calc(const std::vector<PropertyEntry>& entries) const override {
        return entries[static_cast<std::size_t>(_id)].finalValue * 0.01F;
    }

private:
    int32_t _id;
};

// A value row times a rate row in percent.
class PropertyValueRateCalc final : public PropertyCalcFunc {
public:
    PropertyValueRateCalc(int32_t valueId, int32_t rateId) : _valueId(valueId), _rateId(rateId) {}
    float Calc(const std::vector<PropertyEntry>& entries) const override {
        return entries[static_cast<std::size_t>(_valueId)].finalValue *
               (entries[static_cast<std::size_t>(_rateId)].finalValue * 0.01F);
    }

private:
    int32_t _valueId;
    int32_t _rateId;
};

// A numerator row divided by a denominator row (float division: 0 gives inf or NaN).
class PropertyValueFractionCalc final : public PropertyCalcFunc {
public:
    PropertyValueFractionCalc(int32_t numerId, int32_t denominId)
        : _numerId(numerId), _denominId(denominId) {}
    float Calc(const std::vector<PropertyEntry>& entries) const override {
        return entries[static_cast<std::size_t>(_numerId)].finalValue /
               entries[static_cast<std::size_t>(_denominId)].finalValue;
    }

private:
    int32_t _numerId;
    int32_t _denominId;
};

// The cached final value of one property type.
struct PropertyFinalValue {
    const PropertyCalcFunc* _calcFunc = nullptr;  // owned by PropertyUtil
    float _value = 0.0F;
    bool _dirty = true;

    float Get(const std::vector<PropertyEntry>& entries) {
        if (_dirty) {
            _dirty = false;
            _value = _calcFunc ? _calcFunc->Calc(entries) : 0.0F;
        }
        return _value;
    }
};
