/*
 * Keeps the pairs in a vector that is searched from the front, and moves them to and from an
 * archive or a property tree. Lookup by key goes through FindEntry, while the index methods follow
 * the vector's order. Archive loading replaces the contents, whereas SetProperties adds to them.
 */
#include "document/AutoCorrectTable.h"

#include <algorithm>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(AutoCorrectTable, VCObject, 0)

AutoCorrectTable::~AutoCorrectTable()
{
    RemoveAll();
}

// Linear search in which the first match wins. The entries are held by pointer, so the result
// stays valid when the vector grows, but not after its entry is removed.
const AutoCorrectTable::Entry* AutoCorrectTable::FindEntry(const CString& key) const
{
    for (const std::unique_ptr<Entry>& entry : m_entries)
        if (entry->key == key)
            return entry.get();
    return nullptr;
}

// Leaves the text untouched when the key is not found.
bool AutoCorrectTable::Find(const CString& key, CString& text) const
{
    const Entry* entry = FindEntry(key);
    if (!entry)
        return false;
    text = entry->text;
    return true;
}

bool AutoCorrectTable::Set(const CString& key, const CString& text)
{
    // Changing the text in place keeps the entry's index: setting "a" to "x" and then to "y"
    // leaves one entry, "a" with "y".
    if (auto* entry = const_cast<Entry*>(FindEntry(key))) {
        entry->text = text;
        return true;
    }
    m_entries.push_back(std::make_unique<Entry>(Entry{key, text}));
    return true;
}

bool AutoCorrectTable::Remove(const CString& key)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&key](const std::unique_ptr<Entry>& entry) { return entry->key == key; });
    if (found == m_entries.end())
        return false;
    // Later entries move down by one, so a caller that removes while walking by index must look at
    // the same index again.
    m_entries.erase(found);
    return true;
}

bool AutoCorrectTable::GetKeyAt(int index, CString& key) const
{
    if (index < 0 || index >= GetCount())
        return false;
    key = m_entries[size_t(index)]->key;
    return true;
}

bool AutoCorrectTable::GetEntryAt(int index, CString& key, CString& text) const
{
    if (index < 0 || index >= GetCount())
        return false;
    key = m_entries[size_t(index)]->key;
    text = m_entries[size_t(index)]->text;
    return true;
}

void AutoCorrectTable::RemoveAll()
{
    m_entries.clear();
}

void AutoCorrectTable::Serialize(CArchive& ar)
{
    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << DWORD(m_entries.size());
        for (const std::unique_ptr<Entry>& entry : m_entries)
            ar << entry->key << entry->text;
        return;
    }
    // Clearing comes before the first read, so the old entries are gone even if reading the count
    // throws.
    RemoveAll();
    DWORD count = 0;
    ar >> count;
    try {
        for (DWORD i = 0; i < count; ++i) {
            auto entry = std::make_unique<Entry>();
            ar >> entry->key >> entry->text;
            m_entries.push_back(std::move(entry));
        }
    } catch (...) {
        // Drops the entries read before the failure, then passes the exception on so that the
        // caller still learns of it.
        RemoveAll();
        throw;
    }
}

bool AutoCorrectTable::GetProperties(IClassProperty* node)
{
    if (!node || m_entries.empty())
        return true;
    IClassProperty* map = node->AddChild(u"map");
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        IClassProperty* item = map->AddChild(u"_item");
        Kernel::Props::WriteString(item, u"Key", entry->key);
        Kernel::Props::WriteString(item, u"Text", entry->text);
    }
    return true;
}

// A missing node or map counts as success and changes nothing. Keys are not compared with those
// already held, so a repeated key gives a second entry, and FindEntry goes on returning the
// earlier one.
bool AutoCorrectTable::SetProperties(IClassProperty* node)
{
    IClassProperty* map = node ? node->FindChild(u"map") : nullptr;
    if (!map)
        return true;
    QVector<IClassProperty*> items;
    map->GetChildren(u"_item", items);
    for (IClassProperty* item : items) {
        auto entry = std::make_unique<Entry>();
        Kernel::Props::ReadString(item, u"Key", entry->key);
        Kernel::Props::ReadString(item, u"Text", entry->text);
        m_entries.push_back(std::move(entry));
    }
    return true;
}
