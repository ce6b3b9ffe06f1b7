/*
 * Lets a single slot of a std::array member act as a full row of an attribute table. The base
 * class copies, compares, resets and snapshots the slot through Get and Set, while Exchange and
 * Serialize give the handler the slot itself to read or write in place. Element builds such a row,
 * taking the array length from the member's type.
 */
#pragma once

// A row over one element of an array member: per-side values kept in one
// array, each stored under its own key.

#include <array>
#include <cstddef>
#include <utility>

#include "platform/kernel/AttributeRowKinds.h"

namespace Attr {

template <typename Owner, typename H, std::size_t N>
class ElementAttribute final : public ValueAttribute<Owner, H, ElementAttribute<Owner, H, N>>
{
    using Base = ValueAttribute<Owner, H, ElementAttribute<Owner, H, N>>;

public:
    using T = typename H::Value;
    using Array = std::array<T, N>;

    // The index must be below N, as the array access does not check it. An array of four sides
    // takes four rows, with indexes 0 to 3 and a key for each.
    ElementAttribute(Array Owner::*member, std::size_t index, const char16_t* key, H handler, T def,
                     unsigned flags)
        : Base(key, std::move(handler), std::move(def), flags, nullptr), m_member(member), m_index(index)
    {
    }

    const T& Get(const Owner& owner) const { return (owner.*m_member)[m_index]; }
    void Set(Owner& owner, T value) const { (owner.*m_member)[m_index] = std::move(value); }

    bool Exchange(PropertyExchange& ex, Owner& owner) const override
    {
        // A handler without a property form answers true, since false would refuse the whole read.
        if constexpr (Detail::Exchanges<H>)
            return this->Handler().Exchange(ex, this->Key(), (owner.*m_member)[m_index], this->Default());
        else
            return true;
    }
    void Serialize(CArchive& ar, Owner& owner) const override
    {
        // Without an archive form the row writes and reads nothing, so it takes no room in the
        // archive.
        if constexpr (Detail::Archives<H>)
            this->Handler().Serialize(ar, (owner.*m_member)[m_index]);
    }

private:
    Array Owner::*m_member;
    std::size_t m_index;
};

// Element(&Owner::m_array, index, key, handler, default, flags).
template <typename Owner, typename H, std::size_t N>
ElementAttribute<Owner, H, N> Element(std::array<typename H::Value, N> Owner::*member, std::size_t index,
                                      const char16_t* key, H handler, typename H::Value def, unsigned flags)
{
    return ElementAttribute<Owner, H, N>(member, index, key, std::move(handler), std::move(def), flags);
}

} // namespace Attr
