/*
 * Builds a warning with a Yes/No answer and one check box, worded for one master page or for
 * several. OnOK copies the box into a member before the dialog closes, and the caller reads it
 * from there.
 */
#include "dialogs/WebMasterDeleteDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

WebMasterDeleteDlg::WebMasterDeleteDlg(int several, const CString& name, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pAnchors(new QCheckBox(this))
{
    setWindowTitle(several ? QStringLiteral("Deleting Master Pages") : QStringLiteral("Deleting %1").arg(name.ToQString()));
    m_pAnchors->setText(
        several ? QStringLiteral("Remove any hyperlinks to anchors on these master pages (hyperlinks point to pages "
                                 "used by these master pages)")
                : QStringLiteral("Remove any hyperlinks to anchors on this master page (hyperlinks point to pages used "
                                 "by this master page)"));
    m_pAnchors->setObjectName(QString::number(IDC_REMOVE_ANCHOR_LINKS));
    // Ticked at the start, in line with the member's initial true.
    m_pAnchors->setChecked(true);
    auto* icon = new QLabel(this);
    icon->setObjectName(QString::number(IDC_ICON));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(new QLabel(QStringLiteral("Are you sure you want to delete this master page?"), this), 1);
    layout->addLayout(top);
    layout->addWidget(m_pAnchors);
    layout->addWidget(MakeYesNoButtons(*this));
}

// This is where the member takes over the check box. A dialog closed another way leaves it at true
// whatever the box shows, so the caller must test the dialog's result before using
// GetRemoveAnchorLinks.
void WebMasterDeleteDlg::OnOK()
{
    m_bRemoveAnchorLinks = m_pAnchors->isChecked();
    EndDialog(IDOK);
}
