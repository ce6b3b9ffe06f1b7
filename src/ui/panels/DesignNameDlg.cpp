/*
 * Builds a small dialog in code and moves a name and a check box state between its members and its
 * controls. OnInitDialog copies the members into the controls, so SetPrompt has to be called
 * before the dialog runs. Only OnOK copies them back, so after a cancel GetName and GetPrompt
 * still return what was put in.
 */
#include "ui/panels/DesignNameDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/VUIHintCtrl.h"

DesignNameDlg::DesignNameDlg(const CString& name, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strName(name), m_pEdit(new QLineEdit(this)),
      m_pPrompt(new QCheckBox(tr("&Always prompt for design name"), this))
{
    setObjectName(QStringLiteral("DesignNameDlg"));
    setWindowTitle(tr("Rename Design"));
    auto* label = new QLabel(tr("&Design name:"), this);
    label->setBuddy(m_pEdit);
    m_pEdit->setObjectName(QString::number(IDC_NAME));
    m_pPrompt->setObjectName(QString::number(IDC_PROMPT));
    auto* hint = new VUIHintCtrl(this);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->SetHintText(tr("Hint\nIf you want to change the name of a design later, use the drop menu on the design's "
                         "thumbnail in the gallery."));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_pEdit);
    layout->addWidget(m_pPrompt);
    layout->addWidget(hint);
    layout->addWidget(MakeOkCancelButtons(*this));
}

DesignNameDlg::~DesignNameDlg() = default;

BOOL DesignNameDlg::OnInitDialog()
{
    m_pEdit->setText(m_strName.ToQString());
    // Any non-zero prompt ticks the box, but OnOK writes back 1 or 0, so a 5 returns as 1.
    m_pPrompt->setChecked(m_nPrompt != 0);
    return TRUE;
}

void DesignNameDlg::OnOK()
{
    m_strName = CString(m_pEdit->text());
    m_nPrompt = m_pPrompt->isChecked() ? 1 : 0;
    VCResourceDialog::OnOK();
}
