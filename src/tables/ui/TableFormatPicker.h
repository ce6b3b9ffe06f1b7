#pragma once

#include <memory>

class DornelDoc;
class QBoxLayout;
class QLabel;
class QListWidget;
class QWidget;
class TablePreviewHelper;
namespace Table {
class TableFormat;
}

// The format list of the table format dialogs: one family's formats of the
// document, the chosen one's description, and the sample showing it.
class TableFormatPicker
{
public:
    enum : unsigned
    {
        IDC_FORMAT_LIST = 26141,
        IDC_FORMAT_LABEL = 26142,
        IDC_DESCRIPTION = 24637,
        IDC_PREVIEW = 26170,
    };

    // Adds the label, list, description and sample to the dialog's layout.
    TableFormatPicker(DornelDoc* document, bool calendar, QWidget& dialog, QBoxLayout& layout);
    ~TableFormatPicker();

    // Lists the family with the entry of the format's GUID chosen (the
    // family's default when null); the chosen entry, null when none is.
    const Table::TableFormat* Fill(const Table::TableFormat* current);
    // The list's chosen entry, shown described and on the sample.
    const Table::TableFormat* OnSelect();
    const Table::TableFormat* GetFormat() const { return m_pFormat; }
    // The Table Formats dialog on the chosen format; after OK the list is
    // filled again with the dialog's result chosen. The chosen entry.
    const Table::TableFormat* EditFormats(QWidget* parent);

    QListWidget* GetList() const { return m_pList; }
    TablePreviewHelper* GetPreview() const { return m_pPreview.get(); }

private:
    DornelDoc* m_pDocument;
    bool m_bCalendar;
    QListWidget* m_pList;
    QLabel* m_pDescription;
    std::unique_ptr<TablePreviewHelper> m_pPreview;
    const Table::TableFormat* m_pFormat = nullptr;
};
