#include "platform/table/TableFormats.h"

namespace Table {

CString TableFormats::GetName(int index) const
{
    if (index < 0 || index >= GetCount())
        return CString();
    return m_names[static_cast<size_t>(index)];
}

int TableFormats::Find(const CString& name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_names[static_cast<size_t>(i)].CompareNoCase(name) == 0)
            return i;
    return -1;
}

bool TableFormats::Add(const CString& name)
{
    if (name.IsEmpty() || Find(name) >= 0)
        return false;
    m_names.push_back(name);
    return true;
}

TableFormats& TableFormats::GetDefaults()
{
    static TableFormats defaults;
    return defaults;
}

} // namespace Table
