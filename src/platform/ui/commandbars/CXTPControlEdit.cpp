/*
 * Runs the line edit of a bar control and turns what the user does in it into notifications to the
 * bar's target. The text lives in m_strText until CreateWidget makes the field; after that the
 * readers ask the field first, and m_strText follows each set, replacement and commit. Enter and
 * leaving the field both end in Commit. The field can outlive the control, so the destructor cuts
 * the callbacks that hold it.
 */
#include "platform/ui/commandbars/CXTPControlEdit.h"

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

namespace {

// Tells the control when its field gains or loses the focus.
class FocusWatcher : public QObject
{
public:
    FocusWatcher(QObject* parent, std::function<void(bool)> changed) : QObject(parent), m_changed(std::move(changed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A field being destroyed is no longer a line edit; its control may
        // be gone already.
        if (!qobject_cast<QLineEdit*>(watched))
            return false;
        if (event->type() == QEvent::FocusIn)
            m_changed(true);
        else if (event->type() == QEvent::FocusOut)
            m_changed(false);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool)> m_changed;
};

} // namespace

QWidget* CXTPControlEdit::CreateWidget(QWidget* parent)
{
    if (GetWidget())
        return GetWidget();
    auto* edit = new QLineEdit(m_strText, parent);
    edit->setObjectName(QStringLiteral("edit-%1").arg(GetID()));
    if (GetRect().Width() > 0)
        edit->setFixedWidth(GetRect().Width());
    SetWidget(edit);
    SetUpEdit(*edit);
    // Enter commits always; leaving the field only when something was typed
    // since the last commit, so passing through it changes nothing.
    m_focusChanged = QObject::connect(qApp, &QApplication::focusChanged, edit, [this, edit](QWidget* before, QWidget* now) {
        // A null before means the focus came from no widget of this program; the one remembered
        // earlier then stays.
        if (now == edit && before && before != edit)
            m_pFocusBefore = before;
    });
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [this, edit] {
        // Read before the commit: its target may rebuild the bar, and this control with it.
        const QPointer<QWidget> before = m_pFocusBefore;
        const QPointer<QLineEdit> field = edit;
        Commit(*edit);
        // The focus goes back only if the field survived the commit and still has it, so a target
        // that moved the focus itself is not overruled.
        if (before && field && field->hasFocus() && before->isVisible() && before->isEnabled())
            before->setFocus(Qt::OtherFocusReason);
    });
    // On Enter Qt emits returnPressed before editingFinished; Commit has cleared the modified flag
    // by then, so one Enter commits once.
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [this, edit] {
        if (edit->isModified())
            Commit(*edit);
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { OnTextTyped(); });
    if (m_bNotifiesFocus)
        WatchFocus(*edit);
    return edit;
}

CXTPControlEdit::~CXTPControlEdit()
{
    delete m_pFocusWatcher.data();
    // This connection's sender is the application, so disconnecting the field's own signals does
    // not cover it.
    QObject::disconnect(m_focusChanged);
    // The field's signals reach this control no more.
    if (QLineEdit* edit = GetEdit())
        QObject::disconnect(edit, nullptr, edit, nullptr);
}

void CXTPControlEdit::WatchFocus(QLineEdit& edit)
{
    m_pFocusWatcher = new FocusWatcher(&edit, [this](bool in) { Notify(in ? kNotifyFocusIn : kNotifyFocusOut); });
    edit.installEventFilter(m_pFocusWatcher);
}

bool CXTPControlEdit::HasFocus() const
{
    const QLineEdit* edit = GetEdit();
    return edit && edit->hasFocus();
}

void CXTPControlEdit::SetFocus()
{
    if (QLineEdit* edit = GetEdit())
        edit->setFocus(Qt::OtherFocusReason);
}

void CXTPControlEdit::GetSel(int& start, int& end) const
{
    const QLineEdit* edit = GetEdit();
    if (!edit) {
        // The caret counts as standing at the end, where ReplaceSel appends when there is no
        // field.
        start = end = int(m_strText.size());
        return;
    }
    if (edit->hasSelectedText()) {
        start = edit->selectionStart();
        end = edit->selectionEnd();
    } else {
        start = end = edit->cursorPosition();
    }
}

void CXTPControlEdit::SetSel(int start, int end)
{
    QLineEdit* edit = GetEdit();
    if (!edit)
        return;
    const int length = int(edit->text().size());
    // Both ends are brought into the text: with "12.5" shown, 1 and 99 become 1 and 4, and three
    // characters are selected from index 1.
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    if (start == end)
        edit->setCursorPosition(start);
    else
        edit->setSelection(start, end - start);
}

bool CXTPControlEdit::IsModified() const
{
    const QLineEdit* edit = GetEdit();
    return edit && edit->isModified();
}

void CXTPControlEdit::ReplaceSel(const QString& text)
{
    QLineEdit* edit = GetEdit();
    if (!edit) {
        m_strText += text;
        return;
    }
    edit->insert(text);
    // Marked as modified so that leaving the field commits the replaced text.
    edit->setModified(true);
    m_strText = edit->text();
}

void CXTPControlEdit::Commit(QLineEdit& edit)
{
    // Text and flag are settled before the target hears, so it reads the committed text, and a
    // loss of focus it causes does not commit again.
    m_strText = edit.text();
    edit.setModified(false);
    if (!Notify(kNotifyCommitted))
        Execute();
}

QString CXTPControlEdit::GetEditText() const
{
    if (const QLineEdit* edit = GetEdit())
        return edit->text();
    return m_strText;
}

void CXTPControlEdit::SetEditText(const QString& text)
{
    m_strText = text;
    // Setting an equal text again would move the caret and drop the undo history, so it is
    // skipped.
    if (QLineEdit* edit = GetEdit(); edit && edit->text() != text)
        edit->setText(text);
}

QLineEdit* CXTPControlEdit::GetEdit() const
{
    return qobject_cast<QLineEdit*>(GetWidget());
}

void CXTPControlEdit::SetUpEdit(QLineEdit&)
{
}
