/*
 * Explains the two kinds of fix and reports the user's choice through the dialog result; it
 * applies no fix itself. The constructor builds the texts and buttons, and OnInitDialog enables
 * the secondary one to suit the flag the caller passed.
 */
#include "web/sitecheck/ui/WebSiteErrorMultiFixDlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/mfc/DialogResults.h"

WebSiteErrorMultiFixDlg::WebSiteErrorMultiFixDlg(bool secondaryOffered, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_bSecondary(secondaryOffered)
{
    setWindowTitle(QStringLiteral("Apply Multiple Fix"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("Click on Primary Fix to apply the main fix to all selected problems. "
                                           "Secondary Fix applies the alternative fix."),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* note = new QLabel(
        QStringLiteral("Please note that certain problems do not have an automatic fix and so will require a manual fix."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    m_pPrimary = new QPushButton(QStringLiteral("Primary Fix"), this);
    // Each button is named after the same number its click ends the dialog with, so one id serves
    // both GetButton and the result.
    m_pPrimary->setObjectName(QString::number(IDC_PRIMARY_FIX));
    m_pSecondaryButton = new QPushButton(QStringLiteral("Secondary Fix"), this);
    m_pSecondaryButton->setObjectName(QString::number(IDC_SECONDARY_FIX));
    m_pCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_pCancel->setObjectName(QString::number(IDCANCEL));
    buttons->addStretch(1);
    buttons->addWidget(m_pPrimary);
    buttons->addWidget(m_pSecondaryButton);
    buttons->addWidget(m_pCancel);
    layout->addLayout(buttons);
    connect(m_pPrimary, &QPushButton::clicked, this, [this] { EndDialog(IDC_PRIMARY_FIX); });
    connect(m_pSecondaryButton, &QPushButton::clicked, this, [this] { EndDialog(IDC_SECONDARY_FIX); });
    // Cancel goes through the base dialog's OnCancel instead of ending the dialog here, so it
    // shares that path.
    connect(m_pCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

BOOL WebSiteErrorMultiFixDlg::OnInitDialog()
{
    VCResourceDialog::OnInitDialog();
    setWindowIcon(QApplication::windowIcon());
    // Without a secondary fix the button stays visible but greyed, and the primary one is left
    // enabled in either case.
    m_pSecondaryButton->setEnabled(m_bSecondary);
    return TRUE;
}

// Returns null for an id other than IDC_PRIMARY_FIX, IDC_SECONDARY_FIX and IDCANCEL.
QPushButton* WebSiteErrorMultiFixDlg::GetButton(UINT id) const
{
    return findChild<QPushButton*>(QString::number(id));
}
