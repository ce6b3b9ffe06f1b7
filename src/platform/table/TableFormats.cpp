/*
 * Keeps an ordered list of auto-formats, each owned by the list, and loads and stores it as
 * children of a property node. Identity goes by GUID: Save and SetProperties both end in Replace,
 * which overwrites the format with the same GUID or appends. Names matter only to Add and Find.
 */
#include "platform/table/TableFormats.h"

#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"

namespace Table {

const TableFormat* TableFormats::GetAt(int index) const
{
    // Lookups pass their -1 for "not found" straight in here, so it has to come back as null.
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_formats[size_t(index)].get();
}

CString TableFormats::GetName(int index) const
{
    const TableFormat* format = GetAt(index);
    return format ? format->GetName() : CString();
}

int TableFormats::Find(const CString& name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_formats[size_t(i)]->GetName().CompareNoCase(name) == 0)
            return i;
    return -1;
}

bool TableFormats::Add(const CString& name)
{
    // Only this way in checks names. Formats that arrive through Replace may share one, and Find
    // then gives the first.
    if (name.IsEmpty() || Find(name) >= 0)
        return false;
    m_formats.push_back(std::make_unique<TableFormat>(name));
    return true;
}

void TableFormats::LoadFrom(const TableFormats& defaults)
{
    // Clearing the list would destroy the source before it could be cloned.
    if (&defaults == this)
        return;
    m_formats.clear();
    for (const auto& format : defaults.m_formats)
        m_formats.emplace_back(format->Clone());
}

int TableFormats::IndexOfGuid(const CString& guid) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_formats[size_t(i)]->MatchesGuid(guid))
            return i;
    return -1;
}

const TableFormat* TableFormats::GetByGuid(const CString& guid) const
{
    return GetAt(IndexOfGuid(guid));
}

const TableFormat* TableFormats::GetDefaultFormat(bool calendar) const
{
    // List order decides: the first format of the wanted kind is the default, and null means there
    // is none.
    for (const auto& format : m_formats)
        if (format->IsCalendarFormat() == calendar)
            return format.get();
    return nullptr;
}

void TableFormats::Save(const TableFormat& format)
{
    Replace(std::unique_ptr<TableFormat>(format.Clone()));
}

void TableFormats::Replace(std::unique_ptr<TableFormat> format)
{
    if (!format)
        return;
    // A known GUID keeps its position in the list, but the old object is destroyed, so pointers
    // obtained earlier from GetAt or GetByGuid become invalid.
    const int at = IndexOfGuid(format->GetGuid());
    if (at >= 0)
        m_formats[size_t(at)] = std::move(format);
    else
        m_formats.push_back(std::move(format));
}

bool TableFormats::Delete(const CString& guid)
{
    const int at = IndexOfGuid(guid);
    if (at < 0 || m_formats[size_t(at)]->IsProtected())
        return false;
    m_formats.erase(m_formats.begin() + at);
    return true;
}

TableFormats& TableFormats::GetDefaults()
{
    static TableFormats defaults;
    return defaults;
}

bool TableFormats::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    for (const auto& format : m_formats) {
        PropertyExchange child = ex.Child(node->AddChild(CString(u"TableFormat")));
        if (!format->ExchangeProperties(child))
            return false;
    }
    return true;
}

bool TableFormats::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    QVector<IClassProperty*> children;
    node->GetChildren(CString(u"TableFormat"), children);
    if (children.size() > kMaxStoredFormats)
        return false;
    // Formats gather here first, so a false return leaves the list as it was.
    std::vector<std::unique_ptr<TableFormat>> read;
    read.reserve(size_t(children.size()));
    for (IClassProperty* child : children) {
        auto format = std::make_unique<TableFormat>(CString());
        PropertyExchange childEx = ex.Child(child);
        if (!format->ExchangeProperties(childEx))
            return false;
        // Without this check, a second format with the same GUID would silently replace the first
        // in the merge below.
        for (const auto& earlier : read)
            if (earlier->MatchesGuid(format->GetGuid()))
                return false;
        read.push_back(std::move(format));
    }
    // This merges rather than replaces the list: with A and B held and a new B and C read, the
    // result is A, the new B, C.
    for (auto& format : read)
        Replace(std::move(format));
    return true;
}

} // namespace Table
