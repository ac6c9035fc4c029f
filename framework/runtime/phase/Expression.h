#pragma once
// Expressions: values that are a constant or computed by an expression
// object, with or without an input. `Expression<>` is the base of every
// expression, `Expression<OutT>` computes a value, `Expression<OutT, InT>` a
// value from an input. A container holds the authored constant and, maybe, an
// expression that replaces it; an expression of another kind than the
// container reads is a type failure (lang::InvalidCastException) when read.

#include <memory>

#include "lang/Exceptions.h"

namespace Korvo::Game {

template <class... Ts>
class Expression;

template <>
class Expression<> {
public:
    virtual ~Expression() = default;
};

template <class OutT>
class Expression<OutT> : public Expression<> {
public:
    virtual OutT GetValue() = 0;
    OutT Value() { return GetValue(); }
};

template <class OutT, class InT>
class Expression<OutT, InT> : public Expression<> {
public:
    virtual OutT GetValue(const InT& in) = 0;
};

template <class... Ts>
class ExpressionContainer;

template <>
class ExpressionContainer<> {
public:
    virtual ~ExpressionContainer() = default;
    // The expression that replaces the constant; may be missing.
    std::shared_ptr<::Korvo::Game::Expression<>> expression;
};

namespace detail {
template <class E>
E* ExpressionAs(const std::shared_ptr<::Korvo::Game::Expression<>>& expression) {
    if (!expression) return nullptr;
    auto* typed = dynamic_cast<E*>(expression.get());
    if (typed == nullptr)
        throw lang::InvalidCastException("The container's expression is not of the kind it reads.");
    return typed;
}
}  // namespace detail

template <class OutT>
class ExpressionContainer<OutT> : public ExpressionContainer<> {
public:
    // The constant.
    OutT value{};

    // The expression as one of OutT, or null when none is set.
    ::Korvo::Game::Expression<OutT>* Expression() const {
        return detail::ExpressionAs<::Korvo::Game::Expression<OutT>>(expression);
    }
    // The expression's value when one is set, else the constant.
    OutT GetValue() const {
        auto* e = Expression();
        return e != nullptr ? e->GetValue() : value;
    }
    OutT Value() const { return GetValue(); }
};

template <class OutT, class InT>
class ExpressionContainer<OutT, InT> : public ExpressionContainer<> {
public:
    OutT value{};

    ::Korvo::Game::Expression<OutT, InT>* Expression() const {
        return detail::ExpressionAs<::Korvo::Game::Expression<OutT, InT>>(expression);
    }
    // The expression's value for `in` when one is set, else the constant (the input is then ignored).
    OutT GetValue(const InT& in) const {
        auto* e = Expression();
        return e != nullptr ? e->GetValue(in) : value;
    }
};

}  // namespace Korvo::Game
