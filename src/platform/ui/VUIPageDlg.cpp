/*
 * Makes a dialog that can also live as a child widget inside another one. The constructor takes
 * the title and description from the template's caption; Create then reparents and hides the page
 * and runs its setup. Create also sets the flag by which OK, Cancel and key presses either act as
 * in a normal dialog or are left to the owner.
 */
#include "platform/ui/VUIPageDlg.h"

#include <QKeyEvent>

#include "platform/common/ResourceStrings.h"

VUIPageDlg::VUIPageDlg(UINT templateId, QWidget* parent) : VCResourceDialog(templateId, parent), m_nID(templateId)
{
    setObjectName(QString::number(templateId));
    SplitCaption(LoadResString(templateId).ToQString(), m_strTitle, m_strDescription);
}

void VUIPageDlg::SplitCaption(const QString& caption, CString& title, CString& description)
{
    const qsizetype lineBreak = caption.indexOf(u'\n');
    // "Fonts\nPick one" gives the title "Fonts" and the description "Pick one"; the break itself
    // goes to neither.
    title = CString(lineBreak < 0 ? caption : caption.left(lineBreak));
    description = CString(lineBreak < 0 ? caption : caption.mid(lineBreak + 1));
}

VUIPageDlg::~VUIPageDlg() = default;

BOOL VUIPageDlg::Create(QWidget* parent)
{
    // A child widget, not a window of its own: the flags go with the parent.
    setParent(parent, Qt::Widget);
    // With a null parent the page counts as standalone, and OK and Cancel go to the base class.
    m_bEmbedded = parent != nullptr;
    hide();
    return InitDialog();
}

void VUIPageDlg::OnOK()
{
    if (!m_bEmbedded)
        VCResourceDialog::OnOK();
}

void VUIPageDlg::OnCancel()
{
    if (!m_bEmbedded)
        VCResourceDialog::OnCancel();
}

void VUIPageDlg::keyPressEvent(QKeyEvent* event)
{
    if (!m_bEmbedded)
    {
        VCResourceDialog::keyPressEvent(event);
        return;
    }
    switch (event->key())
    {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Left to the owning dialog, whose Cancel or default button answers.
        event->ignore();
        return;
    default:
        VCResourceDialog::keyPressEvent(event);
    }
}
