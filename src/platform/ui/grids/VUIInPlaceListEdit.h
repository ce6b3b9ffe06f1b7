#pragma once

#include <QLineEdit>

#include <functional>

#include "platform/mfc/CString.h"

// A one-line edit laid over a list cell while its value is typed. Return or
// losing the focus to another control ends the edit with the text, Escape
// ends it with none; either way the edit reports once and then deletes
// itself. The window going to the back, or the edit's own context menu,
// does not end it: the focus comes back to it.
class VUIInPlaceListEdit : public QLineEdit
{
    Q_OBJECT

public:
    // What the owner hears at the end: the row, the column and the text
    // (null when the edit was cancelled).
    using EndHandler = std::function<void(int row, int column, const CString* text)>;

    VUIInPlaceListEdit(int row, int column, const CString& initial);

    // Shows the edit over the rectangle of the parent and gives it the focus.
    void Create(const QRect& rect, QWidget* parent, EndHandler onEnd);

    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }
    // Ends the edit as Return would (commit) or Escape (cancel).
    void EndEdit(bool commit);

    // Whether a focus change takes the focus away for good: not when the
    // window is deactivated or a popup opens, since both hand it back.
    static bool LeavesForGood(const QFocusEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_nRow;
    int m_nColumn;
    bool m_bEnded = false;
    EndHandler m_OnEnd;
};
