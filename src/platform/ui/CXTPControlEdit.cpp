/*
 * Makes the line edit for a text field on a bar and keeps a stored copy of its text. Enter, or
 * leaving the field after a change, ends in Commit, which stores the text before anyone is told.
 */
#include "platform/ui/CXTPControlEdit.h"

#include <QLineEdit>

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
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [this, edit] { Commit(*edit); });
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [this, edit] {
        if (edit->isModified())
            Commit(*edit);
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { OnTextTyped(); });
    return edit;
}

void CXTPControlEdit::Commit(QLineEdit& edit)
{
    m_strText = edit.text();
    // QLineEdit emits editingFinished after returnPressed too; clearing the flag here keeps Enter
    // from committing twice.
    edit.setModified(false);
    // The command runs only when Notify returns false.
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
    // An equal text is not set again, since setText would move the cursor to the end.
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
