/*
 * Holds the inputs and results of one create-table dialog. The caller sets the document and the
 * starting counts, calls Run, and reads the getters once it returns true. GetFormat can still be
 * null then.
 */
#pragma once

#include "commands/tables/ICreateTableDlg.h"
#include "platform/mfc/CObject.h"

// The create-table dialog as the table tool asks for it by name.
class CreateTableRequest : public CObject, public ICreateTableDlg
{
    DECLARE_DYNCREATE(CreateTableRequest)

public:
    void SetDocument(DornelDoc* document, bool html) override;
    void SetRows(int rows) override { m_nRows = rows; }
    void SetColumns(int columns) override { m_nColumns = columns; }
    bool Run() override;
    int GetRows() const override { return m_nRows; }
    int GetColumns() const override { return m_nColumns; }
    const Table::TableFormat* GetFormat() const override { return m_pFormat; }

private:
    DornelDoc* m_pDocument = nullptr;
    int m_nRows = 1;
    int m_nColumns = 1;
    const Table::TableFormat* m_pFormat = nullptr;
};
