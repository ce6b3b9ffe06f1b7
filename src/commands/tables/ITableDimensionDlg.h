#pragma once

class DornelDoc;

// The column width / row height dialog ("TableDimensionRequest").
class ITableDimensionDlg
{
public:
    virtual ~ITableDimensionDlg() = default;

    // The length starts as given (-1: mixed, shown empty); true for OK with
    // a length.
    virtual bool Run(DornelDoc* document, bool columns, int length) = 0;
    virtual int GetLength() const = 0;
};
