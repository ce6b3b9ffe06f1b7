/*
 * Shows search hits from a model made with the view and turns a click on a hit into a jump in the
 * gallery list. Adding, clearing and counting go straight to the model; a click reads the hit's
 * position and looks for the image that has it.
 */
#include "gallery/ui/dialogs/CGalleryFindListCtrl.h"

#include "gallery/objects/CGalleryImage.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"
#include "gallery/ui/dialogs/GalleryFindResultsModel.h"

CGalleryFindListCtrl::CGalleryFindListCtrl(CGalleryListCtrl* list, QWidget* parent)
    : QTreeView(parent), m_pList(list), m_pModel(new GalleryFindResultsModel(this))
{
    setObjectName(QStringLiteral("25431"));
    setModel(m_pModel);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& index) { OnResultClicked(index.row()); });
}

void CGalleryFindListCtrl::AddResult(int position, const QString& caption)
{
    m_pModel->Append({position, caption});
}

void CGalleryFindListCtrl::AddResults(std::vector<std::pair<int, QString>> results)
{
    m_pModel->Append(std::move(results));
}

void CGalleryFindListCtrl::RemoveResults()
{
    m_pModel->RemoveAll();
}

int CGalleryFindListCtrl::topLevelItemCount() const
{
    return m_pModel->Count();
}

int CGalleryFindListCtrl::GetResultPosition(int index) const
{
    return m_pModel->GetPosition(index);
}

// Works from the hit's number in this list, not from the gallery's row, and does nothing when no
// row's image has the position.
void CGalleryFindListCtrl::OnResultClicked(int index)
{
    const int position = GetResultPosition(index);
    // Positions count from 1, so a lower one stands for no image.
    if (!m_pList || position < 1)
        return;
    // The list may be sorted by any column: the row is the image's.
    for (int row = 0; row < m_pList->GetImageRowCount(); ++row)
        if (CGalleryImage* image = m_pList->GetRowImage(row); image && image->GetPosition() == position) {
            m_pList->ScrollToRow(row, CGalleryListCtrl::ColCaption, true);
            return;
        }
}
