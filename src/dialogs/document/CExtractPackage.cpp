/*
 * Asks a yes-or-no question and ends with IDYES or IDNO. The button box's signals lead to OnOK and
 * OnCancel, which are overridden to give those answers, while Help runs beside them without ending
 * the dialog.
 */
#include "dialogs/document/CExtractPackage.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"

CExtractPackage::CExtractPackage(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("Opening Package"));
    auto* layout = new QVBoxLayout(this);
    auto* first = new QLabel(QStringLiteral("This document is a package and includes resources and/or fonts that were "
                                            "linked to the original document on the originating computer."),
                             this);
    first->setWordWrap(true);
    layout->addWidget(first);
    layout->addWidget(new QLabel(QStringLiteral("Would you like to extract the included resources/fonts?"), this));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* yes = buttons->addButton(QStringLiteral("Yes"), QDialogButtonBox::AcceptRole);
    // The buttons are named by IDOK and IDCANCEL although the dialog's results are IDYES and IDNO;
    // callers must compare with the latter.
    yes->setObjectName(QString::number(IDOK));
    yes->setDefault(true);
    QPushButton* no = buttons->addButton(QStringLiteral("No"), QDialogButtonBox::RejectRole);
    no->setObjectName(QString::number(IDCANCEL));
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QString::number(IDC_HELP));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    // A button with the help role sends neither accepted nor rejected, so its click is connected
    // directly.
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    layout->addWidget(buttons);
}

// Ends the dialog itself instead of calling the base class, so that the result is IDYES.
void CExtractPackage::OnOK()
{
    EndDialog(IDYES);
}

void CExtractPackage::OnCancel()
{
    EndDialog(IDNO);
}

// Does nothing when there is no application object.
void CExtractPackage::OnHelp()
{
    // The help topic; the dialog stays open.
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(kHelpTopic, 1);
}
