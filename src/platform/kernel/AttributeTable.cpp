/*
 * Keeps one process-wide list of table pointers, without duplicates and in registration order,
 * which Find searches linearly.
 */
#include "platform/kernel/AttributeTable.h"

#include <algorithm>

namespace {

std::vector<const AttributeTableBase*>& Tables()
{
    // Built on first use, so tables constructed during static initialization of other source files
    // can already register.
    static std::vector<const AttributeTableBase*> tables;
    return tables;
}

} // namespace

void AttributeTableBase::Register(const AttributeTableBase* table)
{
    auto& tables = Tables();
    if (std::find(tables.begin(), tables.end(), table) == tables.end())
        tables.push_back(table);
}

const std::vector<const AttributeTableBase*>& AttributeTableBase::All()
{
    return Tables();
}

const AttributeTableBase* AttributeTableBase::Find(const CRuntimeClass* cls)
{
    // Matches the exact class; base classes are not tried.
    for (const AttributeTableBase* table : Tables())
        if (table->GetClass() == cls)
            return table;
    return nullptr;
}
