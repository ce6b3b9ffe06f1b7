#pragma once

// The stored forms every rule kind shares: its own schema, the base part
// and its table's rows; the property form is the table's rows.

#include "model/AttributeRows.h"
#include "platform/common/files/VCFF.h"

namespace ThemeGraphicRuleForms {

template <typename Rule> void Serialize(CArchive& ar, Rule& rule)
{
    const int schema = VCFF::SerializeSchema(ar, 0, Rule::kSchema);
    VCFF::SerializeSchema(ar, 0, 0); // the base part
    Attributes::Serialize(Rule::GetAttributeTable(), ar, rule, schema);
}

// A kind whose keys all take their defaults when missing starts from them.
template <typename Rule> bool Exchange(PropertyExchange& ex, Rule& rule, bool missingIsDefault)
{
    if (ex.IsLoading() && missingIsDefault)
        Attributes::Reset(Rule::GetAttributeTable(), rule);
    return Attributes::Exchange(Rule::GetAttributeTable(), ex, rule);
}

} // namespace ThemeGraphicRuleForms
