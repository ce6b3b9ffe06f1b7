#pragma once

// The insert dialog of table rows or columns ("TableInsertRequest"): how
// many, and before or after the selected cells.
class ITableInsertDlg
{
public:
    virtual ~ITableInsertDlg() = default;

    virtual void SetColumns(bool columns) = 0;
    // True for OK.
    virtual bool Run() = 0;
    // 1 to 255.
    virtual int GetCount() const = 0;
    virtual bool IsBefore() const = 0;
};
