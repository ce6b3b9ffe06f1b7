#pragma once

#include <QStringView>

#include "platform/kernel/CVariant.h"

// What the writer and the readers of the property-tree XML form share: the
// names of the value types and the code units the form escapes.
namespace VCPropertyXmlForm {

struct TypeName
{
    CVariant::Type type;
    const char* name;
};

inline constexpr TypeName kTypeNames[] = {
    {CVariant::Type::Empty, "empty"},   {CVariant::Type::Bool, "bool"},     {CVariant::Type::Byte, "byte"},
    {CVariant::Type::Int, "int"},       {CVariant::Type::Long, "long"},     {CVariant::Type::ULong, "ulong"},
    {CVariant::Type::Double, "double"}, {CVariant::Type::String, "string"}, {CVariant::Type::Rect, "rect"},
    {CVariant::Type::Size, "size"},     {CVariant::Type::Point, "point"},   {CVariant::Type::Scale, "scale"},
    {CVariant::Type::Matrix, "matrix"},
};

inline const char* NameOfType(CVariant::Type type)
{
    for (const TypeName& row : kTypeNames)
        if (row.type == type)
            return row.name;
    return "";
}

inline bool TypeOfName(QStringView name, CVariant::Type& type)
{
    for (const TypeName& row : kTypeNames)
        if (name == QLatin1StringView(row.name)) {
            type = row.type;
            return true;
        }
    return false;
}

inline bool MustEscape(char16_t unit)
{
    if (unit < 0x20)
        return unit != u'\t' && unit != u'\n';
    // A zero-width no-break space reads as a byte-order mark and is lost.
    return unit == 0xFFFE || unit == 0xFFFF || unit == 0xFEFF;
}

} // namespace VCPropertyXmlForm
