/*
 * Makes an editable combo box treat each "<|key|>" as a unit. The event filter on the line edit
 * sends key presses to HandleKey, which does the caret moves and deletions itself and leaves other
 * keys to Qt. After a mouse release SnapSelection widens the selection to whole placeholders. Two
 * positions are kept along the way: m_nInsertAt, where the dialog inserts a tag, and m_nAnchor,
 * the fixed end of a selection made with Shift.
 */
#include "gallery/ui/dialogs/CTagFormatCombo.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

// Both marks are two characters long, and the offsets of 2 throughout the code rely on it.
const QString kOpen = QStringLiteral("<|");
const QString kClose = QStringLiteral("|>");

// The placeholder strictly round the position: [start, end) with start <
// position < end; false when there is none.
bool PlaceholderAround(const QString& text, int position, int& start, int& end)
{
    // In "ab<|k|>cd" the placeholder is [2, 7): position 4 finds it, while 2 and 7 are its edges
    // and find nothing.
    for (qsizetype open = text.indexOf(kOpen); open >= 0; open = text.indexOf(kOpen, open + 2)) {
        const qsizetype close = text.indexOf(kClose, open + 2);
        if (close < 0)
            return false;
        if (open < position && position < close + 2) {
            start = int(open);
            end = int(close + 2);
            return true;
        }
        // Later placeholders begin even further on, so none can surround the position.
        if (open >= position)
            return false;
    }
    return false;
}

} // namespace

CTagFormatCombo::CTagFormatCombo(QWidget* parent) : QComboBox(parent)
{
    // Must come first: there is no line edit to filter or connect before the box is editable.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->installEventFilter(this);
    // Where the caret ends up, by typing or by the mouse, is where a tag goes.
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, [this](int, int now) { m_nInsertAt = now; });
}

void CTagFormatCombo::SnapSelection()
{
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    int from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    int to = edit->hasSelectedText() ? edit->selectionEnd() : from;
    int start = 0;
    int end = 0;
    // Both ends are tested separately. In "ab<|k|>cd" the selection 4 to 8 becomes 2 to 8, and a
    // bare caret at 4 becomes the selection 2 to 7, so Backspace or Delete there removes the whole
    // placeholder.
    if (PlaceholderAround(text, from, start, end))
        from = start;
    if (PlaceholderAround(text, to, start, end))
        to = end;
    if (from == to)
        edit->setCursorPosition(from);
    else
        edit->setSelection(from, to - from);
}

void CTagFormatCombo::DeleteRange(int from, int to)
{
    QLineEdit* edit = lineEdit();
    QString text = edit->text();
    text.remove(from, to - from);
    edit->setText(text);
    // setText leaves the caret at the end of the text, so it is put back where the removed range
    // began.
    edit->setCursorPosition(from);
    m_nAnchor = from;
}

void CTagFormatCombo::MoveCaret(int to, bool extend)
{
    QLineEdit* edit = lineEdit();
    // Lets the callers ask for one step too far: Left at 0 and Right at the end stay put.
    to = std::clamp(to, 0, int(edit->text().size()));
    if (extend) {
        // The length may be negative: with anchor 5 and target 3 the selection runs backwards and
        // the caret stands at 3.
        edit->setSelection(m_nAnchor, to - m_nAnchor);
        if (to == m_nAnchor)
            edit->setCursorPosition(to);
    } else {
        edit->setCursorPosition(to);
        m_nAnchor = to;
    }
}

// True makes eventFilter consume the key, even if nothing changed; false leaves it to the line
// edit. Ctrl matters for the arrows alone, so Ctrl+Backspace acts like Backspace.
bool CTagFormatCombo::HandleKey(int key, Qt::KeyboardModifiers modifiers, const QString& typed)
{
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    if (typed == QStringLiteral("|"))
        return true;
    // Swallowed without effect, so Return does not get through to the dialog from here.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backslash)
        return true;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    // The caret end of the selection: the one that is not the anchor.
    const int caret = edit->cursorPosition();
    switch (key) {
    case Qt::Key_Backspace: {
        // Snapping moves the selection but not the text, so the copy taken above stays valid.
        SnapSelection();
        if (edit->hasSelectedText()) {
            DeleteRange(edit->selectionStart(), edit->selectionEnd());
            return true;
        }
        const int at = edit->cursorPosition();
        if (at <= 0)
            return true;
        // Behind "ab<|k|>", at 7, the close mark leads back to the opening at 2, and 2 to 7 goes
        // at once. A close mark without an opening loses just its last character.
        if (at >= 2 && text.mid(at - 2, 2) == kClose) {
            const qsizetype open = text.lastIndexOf(kOpen, at - 2);
            DeleteRange(open >= 0 ? int(open) : at - 1, at);
        } else
            DeleteRange(at - 1, at);
        return true;
    }
    case Qt::Key_Delete: {
        SnapSelection();
        if (edit->hasSelectedText()) {
            DeleteRange(edit->selectionStart(), edit->selectionEnd());
            return true;
        }
        const int at = edit->cursorPosition();
        if (at >= int(text.size()))
            return true;
        // The mirror of Backspace: a placeholder that begins at the caret goes whole, and an
        // opening without a close mark loses one character.
        const qsizetype close = text.mid(at, 2) == kOpen ? text.indexOf(kClose, at + 2) : -1;
        DeleteRange(at, close >= 0 ? int(close + 2) : at + 1);
        return true;
    }
    case Qt::Key_Left:
        if (ctrl)
            return false;
        // Steps over a whole placeholder, as Backspace deletes one, so the arrows do not stop
        // inside it.
        if (caret >= 2 && text.mid(caret - 2, 2) == kClose) {
            const qsizetype open = text.lastIndexOf(kOpen, caret - 2);
            MoveCaret(open >= 0 ? int(open) : caret - 1, shift);
        } else
            MoveCaret(caret - 1, shift);
        return true;
    case Qt::Key_Right:
        if (ctrl)
            return false;
        if (text.mid(caret, 2) == kOpen) {
            const qsizetype close = text.indexOf(kClose, caret + 2);
            MoveCaret(close >= 0 ? int(close + 2) : caret + 1, shift);
        } else
            MoveCaret(caret + 1, shift);
        return true;
    default:
        return false;
    }
}

bool CTagFormatCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit()) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // The caret before the key takes effect. For an unhandled key without Shift it becomes
            // the anchor; after a handled key the position is read anew.
            m_nInsertAt = lineEdit()->cursorPosition();
            const bool handled = HandleKey(key->key(), key->modifiers(), key->text());
            if (!handled && !(key->modifiers() & Qt::ShiftModifier))
                m_nAnchor = m_nInsertAt;
            if (handled) {
                m_nInsertAt = lineEdit()->cursorPosition();
                emit FormatKeyHandled();
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const bool result = QComboBox::eventFilter(watched, event);
            SnapSelection();
            // Must follow SnapSelection, whose selection leaves the caret at its end. Taking the
            // start makes a tag added after a click inside a placeholder go in front of it.
            m_nInsertAt = m_nAnchor =
                lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
            return result;
        }
    }
    return QComboBox::eventFilter(watched, event);
}
