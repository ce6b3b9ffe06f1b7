#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CString.h"
#include "platform/table/TableFormat.h"

namespace Table {

// The table auto-formats a document offers, in the order they are listed.
// Formats are found by GUID; names are only shown. A document starts from
// the application's default formats.
class TableFormats : public IPropHandler
{
public:
    TableFormats() = default;
    TableFormats(const TableFormats&) = delete;
    TableFormats& operator=(const TableFormats&) = delete;
    ~TableFormats() override = default;

    int GetCount() const { return static_cast<int>(m_formats.size()); }
    // Null (or empty) outside the list.
    const TableFormat* GetAt(int index) const;
    CString GetName(int index) const;
    // The index of the first format of that name (case ignored), or -1.
    int Find(const CString& name) const;
    // A new format of that name; a name already listed is not added again
    // (false then).
    bool Add(const CString& name);
    void Clear() { m_formats.clear(); }
    // Empties the list, handing its formats over in order.
    std::vector<std::unique_ptr<TableFormat>> TakeAll() { return std::exchange(m_formats, {}); }
    // Replaces the list with copies of the other's formats.
    void LoadFrom(const TableFormats& defaults);

    // Null when no format has the GUID.
    const TableFormat* GetByGuid(const CString& guid) const;
    // The first format of the family, or null.
    const TableFormat* GetDefaultFormat(bool calendar) const;
    // Keeps a copy, in the place of the format of the same GUID or last.
    void Save(const TableFormat& format);
    // Takes the format over the same way.
    void Replace(std::unique_ptr<TableFormat> format);
    // Protected formats stay; false then, or when the GUID is not listed.
    bool Delete(const CString& guid);

    // The whole list as one child "TableFormat" per format, in order.
    bool GetProperties(IClassProperty* node) override;
    // Reads the stored formats into the list: each takes the place of the
    // format of its GUID or is added. A refused tree (a bad format, a GUID
    // twice, more than kMaxStoredFormats) leaves the list unchanged.
    bool SetProperties(IClassProperty* node) override;
    static constexpr int kMaxStoredFormats = 10000;
    const char* GetRuntimeClassName() const override { return "TableFormats"; }

    // The application's default formats, shared by every new document.
    static TableFormats& GetDefaults();

private:
    int IndexOfGuid(const CString& guid) const;

    std::vector<std::unique_ptr<TableFormat>> m_formats;
};

} // namespace Table
