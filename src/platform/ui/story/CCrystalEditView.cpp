/*
 * Holds back any change by key, input method or paste that falls outside the buffer's editable
 * ranges. Each such event is first turned into a range of text positions, and CanEdit puts that
 * range to the buffer before the base class or a cursor changes the document. Undo, Redo and keys
 * that change nothing go through unchecked. In the context menu Cut repeats the check itself,
 * while Paste relies on the insertion hook.
 */
#include "platform/ui/story/CCrystalEditView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/story/CCrystalTextBuffer.h"

namespace {
constexpr UINT IDS_COPY = 34576;
constexpr UINT IDS_CUT = 34577;
constexpr UINT IDS_PASTE = 34580;
} // namespace

CCrystalEditView::CCrystalEditView(QWidget* parent) : CCrystalTextView(parent)
{
    setReadOnly(false);
    setUndoRedoEnabled(true);
    // Dropped text could land anywhere; typing and pasting are checked.
    setAcceptDrops(false);
    setTabChangesFocus(false);
}

CCrystalEditView::~CCrystalEditView() = default;

// Without a buffer nothing may change. The bounds are put in order here, so IsEditable gets a
// start no greater than the end.
bool CCrystalEditView::CanEdit(int start, int end) const
{
    return GetTextBuffer() && GetTextBuffer()->IsEditable(std::min(start, end), std::max(start, end));
}

bool CCrystalEditView::IsSelection() const
{
    return textCursor().hasSelection();
}

bool CCrystalEditView::CanPaste() const
{
    int start = 0, end = 0;
    GetSelection(start, end);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return !isReadOnly() && data && data->hasText() && CanEdit(start, end);
}

bool CCrystalEditView::ReplaceSelection(const QString& text)
{
    int start = 0, end = 0;
    GetSelection(start, end);
    if (!CanEdit(start, end))
        return false;
    QString plain = text;
    // CR LF goes first, or its CR and its LF would each become a line break. Empty text deletes
    // the selection.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    textCursor().insertText(plain);
    return true;
}

// Starts from the selection, or from the caret as an empty range, and widens it by what the key
// would remove. After true the caller must put the range to CanEdit; false lets the key through
// without a check.
bool CCrystalEditView::RangeOfEditKey(QKeyEvent* event, int& start, int& end) const
{
    QTextCursor cursor = textCursor();
    start = cursor.selectionStart();
    end = cursor.selectionEnd();
    const bool selection = cursor.hasSelection();
    // Widens the range by a move from the caret: with the caret at 10 in a word that starts at 6,
    // PreviousWord gives 6 to 10.
    auto moved = [&](QTextCursor::MoveOperation move) {
        QTextCursor probe = cursor;
        probe.clearSelection();
        probe.movePosition(move, QTextCursor::KeepAnchor);
        start = std::min(start, probe.selectionStart());
        end = std::max(end, probe.selectionEnd());
    };
    if (event == QKeySequence::Undo || event == QKeySequence::Redo)
        return false;
    if (event == QKeySequence::Cut || event == QKeySequence::Paste)
        return true;
    if (event == QKeySequence::DeleteStartOfWord) {
        if (!selection)
            moved(QTextCursor::PreviousWord);
        return true;
    }
    if (event == QKeySequence::DeleteEndOfWord) {
        if (!selection)
            moved(QTextCursor::NextWord);
        return true;
    }
    if (event == QKeySequence::DeleteEndOfLine) {
        if (!selection)
            moved(QTextCursor::EndOfBlock);
        return true;
    }
    if (event == QKeySequence::DeleteCompleteLine) {
        QTextCursor probe = cursor;
        probe.movePosition(QTextCursor::StartOfBlock);
        start = std::min(start, probe.position());
        probe.movePosition(QTextCursor::EndOfBlock);
        // One more takes in the line break: a line from 20 to 25 gives 20 to 26.
        end = std::max(end, probe.position() + 1);
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (!selection)
            start = std::max(0, start - 1);
        return true;
    case Qt::Key_Delete:
        // With the caret at 5 the range is 5 to 6. At the end of the text it reaches one past
        // GetLength(), which an IsEditable override has to expect.
        if (!selection)
            end = end + 1;
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return true;
    default:
        break;
    }
    // Arrow keys and the like carry no text and so count as no change.
    const QString text = event->text();
    return !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\t')) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

void CCrystalEditView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Find) {
        OnEditFind();
        return;
    }
    if (event == QKeySequence::Replace || (event->key() == Qt::Key_H && event->modifiers() == Qt::ControlModifier)) {
        OnEditReplace();
        return;
    }
    int start = 0, end = 0;
    if (RangeOfEditKey(event, start, end) && !CanEdit(start, end)) {
        // Accepting a refused key keeps it from travelling on to a parent widget.
        event->accept();
        return;
    }
    CCrystalTextView::keyPressEvent(event);
}

void CCrystalEditView::inputMethodEvent(QInputMethodEvent* event)
{
    int start = 0, end = 0;
    GetSelection(start, end);
    // Composing text alone is not yet in the document and needs no check. A replacement counts
    // from the caret: at 10, with start -3 and length 3, the range is 7 to 10.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        const int from = std::min(start, GetCursorPos() + event->replacementStart());
        const int to = std::max(end, GetCursorPos() + event->replacementStart() + event->replacementLength());
        if (!CanEdit(from, to)) {
            event->accept();
            return;
        }
    }
    CCrystalTextView::inputMethodEvent(event);
}

void CCrystalEditView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
    CCrystalTextView::mousePressEvent(event);
}

bool CCrystalEditView::canInsertFromMimeData(const QMimeData* source) const
{
    int start = 0, end = 0;
    GetSelection(start, end);
    return source && source->hasText() && CanEdit(start, end);
}

// Pasted text arrives here, and ReplaceSelection checks the range at the moment of insertion.
void CCrystalEditView::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText())
        ReplaceSelection(source->text());
}

QMimeData* CCrystalEditView::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    int start = 0, end = 0;
    GetSelection(start, end);
    // Text from the buffer gives the clipboard CR LF line ends.
    data->setText(GetTextBuffer() ? GetTextBuffer()->GetText(start, end).ToQString() : QString());
    return data;
}

void CCrystalEditView::FillContextMenu(QMenu& menu, const QPoint&)
{
    int start = 0, end = 0;
    GetSelection(start, end);
    QAction* cutAction = menu.addAction(LoadResString(IDS_CUT).ToQString(), this, [this] {
        int s = 0, e = 0;
        GetSelection(s, e);
        // The selection is read again because it may have moved since the menu was filled, and
        // cut() asks nothing of the buffer.
        if (CanEdit(s, e))
            cut();
    });
    cutAction->setEnabled(IsSelection() && !isReadOnly() && CanEdit(start, end));
    QAction* copyAction = menu.addAction(LoadResString(IDS_COPY).ToQString(), this, [this] { copy(); });
    copyAction->setEnabled(IsSelection());
    QAction* pasteAction = menu.addAction(LoadResString(IDS_PASTE).ToQString(), this, [this] { paste(); });
    pasteAction->setEnabled(CanPaste());
}

void CCrystalEditView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    FillContextMenu(menu, event->pos());
    menu.exec(event->globalPos());
}
