/*
 * Runs the in-place editor of a page hint: the constructor places it, OnCreate loads the text, and
 * typing sends the whole text back through OnChar. The hint may be null; the editor then starts
 * empty and passes nothing on.
 */
#include "model/ui/CPageHintEditWindow.h"

#include <algorithm>
#include <cstdlib>

#include <QFont>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>

namespace {

// Font heights are given at 750 units a pixel.
constexpr int kUnitsPerPixel = 750;
// The delete character some keyboards send with the Delete key: the key
// removes text but types nothing.
constexpr char16_t kDeleteCharacter = 0x7F;

QFont HintFont()
{
    const LOGFONT font = CPageHint::CreateHintFont(2);
    QFont result(font.lfFaceName.ToQString());
    // The sign of the height is dropped and the size kept at 1 or more, as Qt needs: -9000 gives
    // 12 pixels, while 300 would give 0 and is raised to 1.
    result.setPixelSize(std::max(1, static_cast<int>(std::abs(font.lfHeight) / kUnitsPerPixel)));
    result.setWeight(QFont::Weight(font.lfWeight));
    return result;
}

} // namespace

CPageHintEditWindow::CPageHintEditWindow(CPageHint* hint, const CRect& rect, QWidget* parent)
    : QPlainTextEdit(parent), m_pHint(hint)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    OnCreate();
    show();
    // Under the view's other children, without taking the activation.
    lower();
}

CPageHintEditWindow::~CPageHintEditWindow() = default;

void CPageHintEditWindow::OnCreate()
{
    setPlainText(m_pHint ? m_pHint->GetContents().ToQString() : QString());
    setFont(HintFont());
    setFocus(Qt::OtherFocusReason);
    QTextCursor caret = textCursor();
    // Setting the text leaves the caret at the start, so it is moved after that.
    caret.movePosition(QTextCursor::End);
    setTextCursor(caret);
    ensureCursorVisible();
}

void CPageHintEditWindow::OnChar()
{
    if (m_pHint)
        m_pHint->TakeTypedText(GetWindowText());
}

CString CPageHintEditWindow::GetWindowText() const
{
    return CString(toPlainText());
}

void CPageHintEditWindow::MoveWindow(const CRect& rect)
{
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    viewport()->update();
}

void CPageHintEditWindow::Invalidate()
{
    viewport()->update();
}

void CPageHintEditWindow::keyPressEvent(QKeyEvent* event)
{
    // The base class edits first; OnChar reads the text back and must find the new character in
    // it.
    QPlainTextEdit::keyPressEvent(event);
    const QString typed = event->text();
    // Arrow keys carry no text and send nothing; Backspace carries a control character and does.
    if (!typed.isEmpty() && typed != QString(QChar(kDeleteCharacter)))
        OnChar();
}

void CPageHintEditWindow::inputMethodEvent(QInputMethodEvent* event)
{
    QPlainTextEdit::inputMethodEvent(event);
    // Text still being composed is not handed over, only what the input method commits.
    if (!event->commitString().isEmpty())
        OnChar();
}
