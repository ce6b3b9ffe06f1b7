#pragma once

#include <QPlainTextEdit>

#include "model/CPageHint.h"
#include "platform/mfc/CRect.h"

class QInputMethodEvent;
class QKeyEvent;
class QWidget;

// The multi-line edit that lies over the body of an active page hint, so the
// note is typed in place. The hint holds it by a counted reference; the last
// release deletes the window. Every typed character is handed to the hint at
// once.
class CPageHintEditWindow : public QPlainTextEdit, public CPageHintEditControl
{
public:
    // Made over the rectangle (device pixels of the parent), with the hint's
    // text, at the bottom of its siblings, with the focus.
    CPageHintEditWindow(CPageHint* hint, const CRect& rect, QWidget* parent);
    CPageHintEditWindow(const CPageHintEditWindow&) = delete;
    CPageHintEditWindow& operator=(const CPageHintEditWindow&) = delete;
    ~CPageHintEditWindow() override;

    // CPageHintEditControl
    CString GetWindowText() const override;
    void MoveWindow(const CRect& rect) override;
    void Invalidate() override;
    void SetHint(CPageHint* hint) override { m_pHint = hint; }
    CPageHint* GetHint() const { return m_pHint; }

    // The text, the hint's own font, the focus and the caret at the end.
    void OnCreate();
    // After the control has taken a character: the hint takes the text.
    void OnChar();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    CPageHint* m_pHint;
};
