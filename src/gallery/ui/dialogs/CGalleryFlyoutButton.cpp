/*
 * Holds the strip's data for the flyout and the index chosen, and announces each choice.
 */
#include "gallery/ui/dialogs/CGalleryFlyoutButton.h"

CGalleryFlyoutButton::CGalleryFlyoutButton(QWidget* parent) : QPushButton(parent)
{
}

void CGalleryFlyoutButton::Setup(const QStringList& names, UINT stripId, int cellSize, int count,
                                 const QString& message)
{
    m_names = names;
    m_nStripId = stripId;
    m_nCellSize = cellSize;
    m_nCount = count;
    m_strMessage = message;
}

void CGalleryFlyoutButton::SetCurrent(int index)
{
    // An index with no name leaves the old text but is still stored and announced.
    m_nCurrent = index;
    if (index >= 0 && index < m_names.size())
        setText(m_names[index]);
    emit CurrentChanged(m_strMessage, index);
}
