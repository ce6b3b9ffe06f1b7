/*
 * Builds a small table filled with text and shows formats on it in a preview window. ShowFormat
 * either puts the new format on the existing object or, for another kind, builds a new object and
 * ends in FitPreview. The window draws an object that this class owns, so it is given null before
 * that object is deleted.
 */
#include "tables/ui/TablePreviewHelper.h"

#include <QStringList>

#include "document/DornelDoc.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/table/CCell.h"
#include "ui/TablePreviewWnd.h"

namespace {

constexpr unsigned kSampleText = 5635;
constexpr int kColumnStep = 80000;
constexpr int kRowStep = 25000;

} // namespace

TablePreviewHelper::TablePreviewHelper(DornelDoc* document)
    : m_pDocument(document), m_pWindow(new TablePreviewWnd)
{
}

TablePreviewHelper::~TablePreviewHelper()
{
    // The window goes with the dialog it was put into; it must not draw
    // the object once that is gone.
    if (m_pWindow)
        m_pWindow->SetPreviewObject(nullptr);
    DeleteObject();
    // A window that has a Qt parent is deleted by that parent; deleting it here is only for one
    // without.
    if (m_pWindow && !m_pWindow->parent())
        delete m_pWindow;
}

void TablePreviewHelper::AttachPreview(QWidget* control)
{
    m_pWindow->AttachToControl(control);
}

void TablePreviewHelper::DeleteObject()
{
    if (!m_pObject)
        return;
    delete m_pObject;
    m_pObject = nullptr;
}

void TablePreviewHelper::ShowFormat(int kind, const Table::TableFormat* format)
{
    // m_nKind starts at 0, so the kind alone would match on a first call for a table, before there
    // is an object.
    if (kind == m_nKind && m_pObject) {
        m_pObject->SetTableFormat(format, true);
        m_pObject->Recompose();
        m_pWindow->UpdatePreview();
        return;
    }
    m_nKind = kind;
    m_pWindow->SetPreviewObject(nullptr);
    DeleteObject();
    m_pObject = new TableObject;
    m_pObject->SetSize(CSize(kSampleSize * kColumnStep, kSampleSize * kRowStep));
    m_pObject->InitTable(m_pDocument, kSampleSize, kSampleSize, false);
    m_pObject->SetTableFormat(format, true);
    CTableProxy* table = m_pObject->GetTable();
    for (int line = 1; line <= kSampleSize; ++line) {
        table->SetPosX(line, line * kColumnStep);
        table->SetPosY(line, line * kRowStep);
    }
    // " |North|South|East|Total\nJan|1.25|...": one piece a cell, by rows.
    const QStringList rows = LoadResString(kSampleText).ToQString().split(u'\n');
    // Both loops stop at the shorter of text and table, so missing pieces leave their cells
    // without text.
    for (int y = 0; y < kSampleSize && y < rows.size(); ++y) {
        const QStringList cells = rows[y].split(u'|');
        for (int x = 0; x < kSampleSize && x < cells.size(); ++x)
            if (Table::CCell* cell = table->GetCell(x, y))
                cell->SetText(CString(cells[x]));
    }
    m_pObject->SetTempStories(true);
    m_pWindow->SetPreviewObject(m_pObject);
    FitPreview();
}

void TablePreviewHelper::FitPreview()
{
    if (!m_pObject)
        return;
    if (CTableProxy* table = m_pObject->GetTable()) {
        const CRect box = table->GetBBox();
        // An empty table leaves the object at the size it already has.
        if (!table->IsEmpty())
            m_pObject->SetSize(CSize(box.Width(), box.Height()));
    }
    m_pObject->Recompose();
    m_pWindow->UpdatePreview();
}
