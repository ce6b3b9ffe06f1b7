#pragma once

class DornelDoc;
namespace Table {
class TableFormat;
}

// The create-table dialog ("CreateTableRequest"): rows, columns and a table
// format for the table the table tool makes.
class ICreateTableDlg
{
public:
    virtual ~ICreateTableDlg() = default;

    virtual void SetDocument(DornelDoc* document, bool html) = 0;
    virtual void SetRows(int rows) = 0;
    virtual void SetColumns(int columns) = 0;
    // True for OK.
    virtual bool Run() = 0;
    virtual int GetRows() const = 0;
    virtual int GetColumns() const = 0;
    // The chosen format, kept by the dialog (or the document); may be null.
    virtual const Table::TableFormat* GetFormat() const = 0;
};
