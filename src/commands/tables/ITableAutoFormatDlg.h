#pragma once

class DornelDoc;
namespace Table {
class TableFormat;
}

// The auto-format chooser ("TableAutoFormatRequest").
class ITableAutoFormatDlg
{
public:
    virtual ~ITableAutoFormatDlg() = default;

    // The list shows the family's formats with current chosen (the family's
    // default when null); true for OK.
    virtual bool Run(DornelDoc* document, bool calendar, const Table::TableFormat* current) = 0;
    // From the document's list; null when none was chosen.
    virtual const Table::TableFormat* GetFormat() const = 0;
    // All formatting, unless local formatting is to be kept.
    virtual bool IsApplyAll() const = 0;
};
