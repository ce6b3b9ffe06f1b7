#pragma once

#include <QPushButton>
#include <QStringList>

#include "platform/mfc/Types.h"

// A settings button that shows the name of the picture chosen among the
// pictures of one strip and opens the picture flyout.
class CGalleryFlyoutButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CGalleryFlyoutButton(QWidget* parent = nullptr);

    // The pictures' names, the strip's picture resource, the edge of one
    // picture, how many there are, and the name of the change notice the
    // settings page listens for.
    void Setup(const QStringList& names, UINT stripId, int cellSize, int count, const QString& message);
    // The button shows the picture's name and the change is announced.
    void SetCurrent(int index);
    int GetCurrent() const { return m_nCurrent; }
    UINT GetStripId() const { return m_nStripId; }
    int GetCellSize() const { return m_nCellSize; }
    int GetCount() const { return m_nCount; }
    const QString& GetMessage() const { return m_strMessage; }

signals:
    // The notice "message" with the choice made.
    void CurrentChanged(const QString& message, int index);

private:
    QStringList m_names;
    UINT m_nStripId = 0;
    int m_nCellSize = 0;
    int m_nCount = 0;
    int m_nCurrent = 0;
    QString m_strMessage;
};
