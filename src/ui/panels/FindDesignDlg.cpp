/*
 * Builds a dialog around one edit field and moves its text to and from m_strText: into the field
 * when the dialog is initialised, back out on OK. Text typed is therefore not seen by GetText
 * until OK, and any other way out leaves the earlier text in place.
 */
#include "ui/panels/FindDesignDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/VUIHintCtrl.h"

FindDesignDlg::FindDesignDlg(QWidget* parent) : VCResourceDialog(IDD, parent), m_pEdit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("FindDesignDlg"));
    setWindowTitle(tr("Find Design"));
    auto* label = new QLabel(tr("&Enter the text to find:"), this);
    label->setBuddy(m_pEdit);
    m_pEdit->setObjectName(QString::number(IDC_TEXT));
    auto* hint = new VUIHintCtrl(this);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->SetHintText(tr("Hint\nTo start a new search enter the search text and click Find Next."));
    QPushButton* find = nullptr;
    // The helper hands one button back through find; the other is looked up by its object name,
    // the decimal IDCANCEL, hence the null test.
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this, &find);
    find->setText(tr("&Find Next"));
    if (auto* close = buttons->findChild<QPushButton*>(QString::number(IDCANCEL)))
        close->setText(tr("&Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_pEdit);
    layout->addWidget(hint);
    layout->addWidget(buttons);
}

FindDesignDlg::~FindDesignDlg() = default;

BOOL FindDesignDlg::OnInitDialog()
{
    m_pEdit->setText(m_strText.ToQString());
    return TRUE;
}

void FindDesignDlg::OnOK()
{
    m_strText = CString(m_pEdit->text());
    VCResourceDialog::OnOK();
}
