#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CStringArray.h"
#include "tools/PlacementTool.h"

class CmdTransaction;
class CVDB_MM_Provider;
class Spread;

// Turns a data source into tables: the user drags out the table's width,
// picks a data source and its fields, and the tool fills one table per
// page, each with a header row of field names and a row per record,
// inserting pages after the page as the records need. All of it is one
// undo step.
class DatabaseTableObjectCreateTool : public PlacementTool
{
    DECLARE_DYNCREATE(DatabaseTableObjectCreateTool)

public:
    DatabaseTableObjectCreateTool();
    ~DatabaseTableObjectCreateTool() override;

    // The whole operation for a rectangle on the spread; a click takes the
    // page area's width.
    void CreateTablesInRect(Spread* spread, const CRect& rect, bool click);

    // Opens the source the data source dialog chose; false leaves no
    // provider.
    bool OpenProvider(const CString& connection, const CString& path, const CString& tableHint);
    // Reads the names and rows, leaving out fields that are empty in every
    // record; false (after telling the user) for no fields or no records.
    bool ReadData();
    // Keeps the fields the flags keep, in order.
    void KeepFields(const std::vector<bool>& keep);
    // One table on the spread from the record on, with its header row;
    // true with the first record not shown when records remain.
    bool FillTable(CmdTransaction& transaction, Spread* spread, const CRect& rect, int first, bool header,
                   int& next);

    const CStringArray& GetFieldNames() const { return m_FieldNames; }
    const std::vector<std::vector<CString>>& GetRecords() const { return m_Records; }
    CVDB_MM_Provider* GetProvider() const { return m_pProvider.get(); }

    bool KeepsTemporaryOverride() override { return true; }
    void OnDragEnd(UINT flags) override;
    bool GetCursor(QCursor& cursor) override;

private:
    std::unique_ptr<CVDB_MM_Provider> m_pProvider;
    CStringArray m_FieldNames;
    std::vector<std::vector<CString>> m_Records;
    int m_nRecordCount = 0;
    int m_nFieldCount = 0;
};
