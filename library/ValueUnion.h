#pragma once
// Values holding one of a boolean, a 32-bit integer, a 32-bit float or a text.
//
// BaseValueUnion is an untagged eight-byte slot read and written as b, i, f or ul:
// writing one view changes what the others read (the boolean view is the lowest
// byte, the integer and float views the low four bytes). BaseValueUnionT and
// OffestUnion add a tag saying which kind was written last; the typed unions
// (Union<T> and its four kinds, UnionAttribute.h) are objects behind IUnion.
//
// The shared slot is kept as plain bits and every view converts explicitly, so
// reading a view other than the one written is well defined.

#include <bit>
#include <cstdint>
#include <string>
#include <utility>

#include "library/TypeCode.h"

namespace Korvo {

namespace detail {

// The eight-byte slot shared by the views.
class UnionSlot {
public:
    bool GetBool() const { return (bits_ & 0xFFu) != 0; }
    void SetBool(bool v) { bits_ = (bits_ & ~uint64_t{0xFF}) | (v ? 1u : 0u); }
    int32_t GetInt() const { return static_cast<int32_t>(static_cast<uint32_t>(bits_)); }
    void SetInt(int32_t v) { bits_ = (bits_ & ~uint64_t{0xFFFFFFFF}) | static_cast<uint32_t>(v); }
    float GetFloat() const { return std::bit_cast<float>(static_cast<uint32_t>(bits_)); }
    void SetFloat(float v) { bits_ = (bits_ & ~uint64_t{0xFFFFFFFF}) | std::bit_cast<uint32_t>(v); }
    uint64_t GetULong() const { return bits_; }
    void SetULong(uint64_t v) { bits_ = v; }

private:
    uint64_t bits_ = 0;
};

}  // namespace detail

// ---- Interfaces of the tagged unions ------------------------------------------

class IUnionBase {
public:
    virtual ~IUnionBase() = default;
    virtual TypeCode ValueType() const = 0;
};

class IUnionBool : public virtual IUnionBase {
public:
    virtual bool IsBool() const { return ValueType() == TypeCode::Boolean; }
    virtual bool BoolValue() const { return false; }
    virtual void SetBoolValue(bool) {}
};

class IUnionInt : public virtual IUnionBase {
public:
    virtual bool IsInt() const { return ValueType() == TypeCode::Int32; }
    virtual int32_t IntValue() const { return 0; }
    virtual void SetIntValue(int32_t) {}
};

class IUnionFloat : public virtual IUnionBase {
public:
    virtual bool IsFloat() const { return ValueType() == TypeCode::Single; }
    virtual float FloatValue() const { return 0.0f; }
    virtual void SetFloatValue(float) {}
};

class IUnionString : public virtual IUnionBase {
public:
    virtual bool IsString() const { return ValueType() == TypeCode::String; }
    virtual std::string StringValue() const { return std::string(); }
    virtual void SetStringValue(std::string) {}
};

// A union of the four kinds, read through typed views.
class IUnion : public IUnionBool, public IUnionInt, public IUnionFloat, public IUnionString {};

// ---- Untagged slot ------------------------------------------------------------

class BaseValueUnion {
public:
    static BaseValueUnion FromFloat(float value) {
        BaseValueUnion u;
        u.SetF(value);
        return u;
    }

    bool b() const { return slot_.GetBool(); }
    void SetB(bool v) { slot_.SetBool(v); }
    int32_t i() const { return slot_.GetInt(); }
    void SetI(int32_t v) { slot_.SetInt(v); }
    float f() const { return slot_.GetFloat(); }
    void SetF(float v) { slot_.SetFloat(v); }
    uint64_t ul() const { return slot_.GetULong(); }
    void SetUl(uint64_t v) { slot_.SetULong(v); }

private:
    detail::UnionSlot slot_;
};

// ---- Tagged value records -----------------------------------------------------

// Setting a view stores the value and tags the kind; the text view reads the text
// only while the tag says text; the other views read the shared slot whatever the
// tag (a float's bit pattern through the integer view, and so on).
class BaseValueUnionT {
public:
    bool IsBool() const { return valueType == TypeCode::Boolean; }
    bool IsInt() const { return valueType == TypeCode::Int32; }
    bool IsFloat() const { return valueType == TypeCode::Single; }
    bool IsString() const { return valueType == TypeCode::String; }

    bool BoolValue() const { return slot_.GetBool(); }
    void SetBoolValue(bool v) {
        Store([&] { slot_.SetBool(v); }, TypeCode::Boolean);
    }
    int32_t IntValue() const { return slot_.GetInt(); }
    void SetIntValue(int32_t v) {
        Store([&] { slot_.SetInt(v); }, TypeCode::Int32);
    }
    float FloatValue() const { return slot_.GetFloat(); }
    void SetFloatValue(float v) {
        Store([&] { slot_.SetFloat(v); }, TypeCode::Single);
    }
    std::string StringValue() const { return valueType == TypeCode::String ? s_ : std::string(); }
    void SetStringValue(std::string v) {
        s_ = std::move(v);
        valueType = TypeCode::String;
    }

    // Which kind was written last; Empty in a fresh value.
    TypeCode valueType = TypeCode::Empty;

protected:
    template <class F>
    void Store(F&& write, TypeCode code) {
        write();
        s_.clear();  // the slot no longer holds the text
        valueType = code;
    }

    detail::UnionSlot slot_;
    std::string s_;
};

// The tagged record behind IUnion, with a settable tag.
class OffestUnion final : public IUnion {
public:
    TypeCode ValueType() const override { return value_.valueType; }
    // A new code re-tags the value; changing to String makes the text empty, other
    // changes leave the slot as it is. The current code changes nothing.
    void SetValueType(TypeCode code) {
        if (code == value_.valueType) return;
        if (code == TypeCode::String)
            value_.SetStringValue(std::string());
        else
            value_.valueType = code;
    }

    bool IsBool() const override { return value_.IsBool(); }
    bool BoolValue() const override { return value_.BoolValue(); }
    void SetBoolValue(bool v) override { value_.SetBoolValue(v); }
    bool IsInt() const override { return value_.IsInt(); }
    int32_t IntValue() const override { return value_.IntValue(); }
    void SetIntValue(int32_t v) override { value_.SetIntValue(v); }
    bool IsFloat() const override { return value_.IsFloat(); }
    float FloatValue() const override { return value_.FloatValue(); }
    void SetFloatValue(float v) override { value_.SetFloatValue(v); }
    bool IsString() const override { return value_.IsString(); }
    std::string StringValue() const override { return value_.StringValue(); }
    void SetStringValue(std::string v) override { value_.SetStringValue(std::move(v)); }

private:
    BaseValueUnionT value_;
};

}  // namespace Korvo
