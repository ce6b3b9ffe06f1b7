#pragma once

#include <QListWidget>

// A drop-down list opened under a list cell. Picking an entry (a click,
// Return) calls ProcessSelect and closes the box; Escape or losing the
// focus to another control closes it without a pick (the window going to
// the back does not). The box deletes itself when closed.
class VUIInPlaceEditListBox : public QListWidget
{
    Q_OBJECT

public:
    VUIInPlaceEditListBox(int row, int column);

    // Places the box over the rectangle of the parent.
    void Create(const QRect& rect, QWidget* parent);

    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }
    // The list the box was opened for.
    QWidget* GetRealParent() const { return m_pRealParent; }

    // The entry's item data (stored under Qt::UserRole).
    static qintptr GetEntryData(const QListWidgetItem* entry);

    // Picks the current entry, as a click would, then closes.
    void PickCurrent();
    void Close();

protected:
    // What the owner does with the pick; the base does nothing.
    virtual void ProcessSelect() {}

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_nRow;
    int m_nColumn;
    bool m_bClosed = false;
    QWidget* m_pRealParent = nullptr;
};
