#pragma once

#include <QLineEdit>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class VUISpotlightListener;

// A search box: a line edit with a cue text while empty, telling its
// listener after every change of its text.
class VUISpotlightBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit VUISpotlightBox(QWidget* parent = nullptr);

    // Places the box in the parent with the control id as its object name.
    bool Create(DWORD style, const QRect& rect, QWidget* parent, UINT id);
    UINT GetDlgCtrlID() const { return m_nID; }
    void SetListener(VUISpotlightListener* listener) { m_pListener = listener; }
    VUISpotlightListener* GetListener() const { return m_pListener; }
    void SetCueBanner(const CString& text) { setPlaceholderText(text.ToQString()); }
    CString GetText() const { return CString(text()); }
    // Replaces the text and puts the caret at its end; the listener is told.
    void SetText(const CString& text);

signals:
    // The user asked for the box's context menu, at a point of the box.
    void ContextMenuRequested(const QPoint& point);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    UINT m_nID = 0;
    VUISpotlightListener* m_pListener = nullptr;
};
