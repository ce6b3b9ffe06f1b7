#pragma once

#include <vector>

#include "platform/mfc/CString.h"

namespace Table {

// The table auto-formats a document offers, by name, in the order they are
// listed. A document starts from the application's default formats.
class TableFormats
{
public:
    TableFormats() = default;

    int GetCount() const { return static_cast<int>(m_names.size()); }
    // Empty outside the list.
    CString GetName(int index) const;
    // The index of the first format of that name (case ignored), or -1.
    int Find(const CString& name) const;
    // A name already listed is not added again; false then.
    bool Add(const CString& name);
    void Clear() { m_names.clear(); }
    // Replaces the list with the formats of the other.
    void LoadFrom(const TableFormats& defaults) { m_names = defaults.m_names; }

    // The application's default formats, shared by every new document.
    static TableFormats& GetDefaults();

private:
    std::vector<CString> m_names;
};

} // namespace Table
