/*
 * Builds a one-column grid of the strip's pictures each time the flyout opens and hands the pick
 * back to the button. The strip, cell size and count are read once, in the constructor, so the
 * button must be set up before the flyout is made.
 */
#include "gallery/ui/dialogs/CGalleryFlyout.h"

#include <QScrollBar>

#include "gallery/ui/dialogs/CGalleryFlyoutButton.h"
#include "gallery/ui/dialogs/CGalleryFlyoutGridCell.h"
#include "platform/ui/grids/CGridCtrl.h"

CGalleryFlyout::CGalleryFlyout(CGalleryFlyoutButton* button, QWidget* parent)
    : VUIFlyout(parent), m_pButton(button),
      m_strip(QStringLiteral(":/pictures/%1.png").arg(button ? button->GetStripId() : 0)),
      m_nCellSize(button ? button->GetCellSize() : 0), m_nCount(button ? button->GetCount() : 0)
{
    setObjectName(QStringLiteral("CGalleryFlyout"));
    // Three rows of m_nCellSize + 8 and two 5-pixel margins: for 32 that is 3 * 40 + 10 = 130, the
    // same as 3 * 32 + 34.
    resize(m_nCellSize + 40, 3 * m_nCellSize + 34);
}

CGalleryFlyout::~CGalleryFlyout() = default;

bool CGalleryFlyout::OnInitFlyout()
{
    delete m_pGrid;
    m_pGrid = new VorelUiGdi::CGridCtrl(this);
    m_pGrid->setObjectName(QString::number(IDC_GRID));
    m_pGrid->SetCellWidth(m_nCellSize + 8, false);
    m_pGrid->SetCellHeight(m_nCellSize + 8, false);
    for (int index = 0; index < m_nCount; ++index)
        m_pGrid->AddItem(new CGalleryFlyoutGridCell(m_strip, index, m_nCellSize, m_pGrid));
    m_pGrid->SetRowsCols(m_nCount, 1);
    const int current = m_pButton ? m_pButton->GetCurrent() : 0;
    m_pGrid->SelectItem(current);
    m_pGrid->setGeometry(rect().adjusted(5, 5, -5, -5));
    m_pGrid->show();
    if (m_nCount > 0) {
        QScrollBar* bar = m_pGrid->verticalScrollBar();
        const int range = bar->maximum() - bar->minimum();
        // With 10 pictures, current 4 and a range of 300 this gives 6 * 300 / 10 = 180; the scroll
        // bar itself caps values past its end.
        bar->setValue(bar->minimum() + (current + 2) * range / m_nCount);
    }
    // Set after SelectItem, so preselecting the current picture can't count as a pick.
    m_pGrid->SetNotifyHandler([this](VorelUiGdi::CGridCtrl& grid,
                                     const VorelUiGdi::CGridCtrl::Notify& notify) {
        if (notify.code == VorelUiGdi::CGridCtrl::GN_SELCHANGE && m_pButton && grid.GetCurrentItem() >= 0) {
            m_pButton->SetCurrent(grid.GetCurrentItem());
            EndFlyout(true);
        }
        return 0L;
    });
    return true;
}

void CGalleryFlyout::OnEndFlyout(bool)
{
    // The grid lives only while the flyout is open.
    if (m_pGrid) {
        // A pick ends the flyout from inside the grid's own handler, so the grid must outlive that
        // call.
        m_pGrid->deleteLater();
        m_pGrid = nullptr;
    }
}
