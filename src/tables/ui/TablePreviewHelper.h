#pragma once

#include <memory>

class DornelDoc;
class TableObject;
class TablePreviewWnd;
class QWidget;
namespace Table {
class TableFormat;
}

// The sample table the format dialogs show a format on: a 5 by 5 table of
// figures, kept while the same kind of sample is shown again.
class TablePreviewHelper
{
public:
    explicit TablePreviewHelper(DornelDoc* document);
    virtual ~TablePreviewHelper();
    TablePreviewHelper(const TablePreviewHelper&) = delete;
    TablePreviewHelper& operator=(const TablePreviewHelper&) = delete;

    // Puts the preview window into the dialog's control.
    void AttachPreview(QWidget* control);
    TablePreviewWnd* GetPreviewWnd() const { return m_pWindow; }
    TableObject* GetPreviewObject() const { return m_pObject; }

    // Kind 0 a table; 1 to 3 the calendar kinds (shown as a table until
    // calendars have their own object). The same kind again only takes
    // the new format.
    void ShowFormat(int kind, const Table::TableFormat* format);
    // The object takes its table's size and is drawn again.
    void FitPreview();

    static constexpr int kSampleSize = 5;

private:
    void DeleteObject();

    DornelDoc* m_pDocument;
    TablePreviewWnd* m_pWindow;
    TableObject* m_pObject = nullptr;
    int m_nKind = 0;
};
