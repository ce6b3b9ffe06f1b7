#pragma once

#include <span>
#include <type_traits>

#include "platform/mfc/CString.h"

namespace Kernel {

// One row of an enumeration name table: enumerations stored as named
// properties are written by these names.
struct EnumName
{
    int value;
    const char16_t* name;
};

// A table is a constant array of rows, for example
//   constexpr Kernel::EnumName kAlignNames[] = {{0, u"Left"}, {1, u"Right"}};
// A library binds a table to its enumeration type by specialising
// EnumTraits with a member `static constexpr EnumName c_names[]`.
template <typename E> struct EnumTraits;

// The name of the value; empty when the table does not hold it.
CString GetEnumName(std::span<const EnumName> table, int value);
// The value of the name (compared exactly); the default when the table does
// not hold it.
int GetEnumFromName(std::span<const EnumName> table, const CString& name, int defaultValue);

template <typename E>
concept Enumeration = std::is_enum_v<E>;

template <Enumeration E> CString GetEnumName(std::span<const EnumName> table, E value)
{
    return GetEnumName(table, static_cast<int>(value));
}

template <Enumeration E>
E GetEnumFromName(std::span<const EnumName> table, const CString& name, E defaultValue)
{
    return static_cast<E>(GetEnumFromName(table, name, static_cast<int>(defaultValue)));
}

} // namespace Kernel
