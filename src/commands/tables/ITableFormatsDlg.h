#pragma once

class DornelDoc;
class TableObject;

// The Table Formats dialog ("TableFormatsRequest").
class ITableFormatsDlg
{
public:
    virtual ~ITableFormatsDlg() = default;

    // Table or calendar formats, bound to the table (may be null), which
    // takes the chosen format on OK; true for OK.
    virtual bool Run(DornelDoc* document, bool calendar, TableObject* table) = 0;
};
