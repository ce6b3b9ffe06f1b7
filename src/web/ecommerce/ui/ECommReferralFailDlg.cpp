/*
 * Opens a link in the user's browser and falls back to a modal dialog that shows the link for
 * copying. OpenOrShow is the way in: it builds the dialog on the stack only when the desktop
 * reports failure, and returns once the user has closed it.
 */
#include "web/ecommerce/ui/ECommReferralFailDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogButtons.h"

ECommReferralFailDlg::ECommReferralFailDlg(const CString& link, const CString& caption, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strLink(link), m_strCaption(caption)
{
    setObjectName(QStringLiteral("ECommReferralFailDlg"));
    setWindowTitle(QStringLiteral("Sign Up to E-Commerce Services"));
}

void ECommReferralFailDlg::OpenOrShow(const CString& link, const CString& caption, QWidget* parent)
{
    if (DesktopService::OpenUrl(QUrl(link.ToQString())))
        return;
    ECommReferralFailDlg dialog(link, caption, parent);
    dialog.DoModal();
}

BOOL ECommReferralFailDlg::OnInitDialog()
{
    // Replaces the general title set in the constructor with the caller's caption.
    setWindowTitle(m_strCaption.ToQString());
    auto* layout = new QVBoxLayout(this);
    auto* text =
        new QLabel(QStringLiteral("Tessary was unable to open the link in your browser. Copy and paste the "
                                  "link below into the address bar of your browser to sign up for this "
                                  "service"),
                   this);
    text->setWordWrap(true);
    layout->addWidget(text);
    m_pLink = new QLineEdit(m_strLink.ToQString(), this);
    m_pLink->setObjectName(QString::number(IDC_LINK));
    // Read-only still lets the user select and copy the text, but not alter it.
    m_pLink->setReadOnly(true);
    layout->addWidget(m_pLink);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    // There is nothing to cancel here, so the standard pair of buttons is cut down to OK.
    if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
        cancel->hide();
    layout->addWidget(buttons);
    return TRUE;
}
