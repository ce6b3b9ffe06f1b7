/*
 * Builds a Yes/No question around a name and carries the state of a tick box in and out. The
 * constructor creates the controls with the question still a format string; OnInitDialog fills in
 * the name and sets the box, and OnOK reads the box back. A caller's SetConfirm therefore has to
 * come before initialisation, and answering No leaves the stored value as it was.
 */
#include "ui/panels/ConfirmDeleteDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/VUIHintCtrl.h"

namespace {
const char* const kQuestion = "Are you sure you want to delete \"%s\"?";
} // namespace

ConfirmDeleteDlg::ConfirmDeleteDlg(const CString& name, QWidget* parent)
    : ConfirmDeleteDlg(IDD, tr("Confirm Delete"), tr("Always confirm on delete"), QString(), name, parent)
{
}

ConfirmDeleteDlg::ConfirmDeleteDlg(UINT templateId, const QString& caption, const QString& always,
                                   const QString& hint, const CString& name, QWidget* parent)
    : VCResourceDialog(templateId, parent), m_strName(name),
      m_pQuestion(new QLabel(QString::fromLatin1(kQuestion), this)),
      m_pAlways(new QCheckBox(always, this))
{
    setObjectName(QStringLiteral("ConfirmDeleteDlg"));
    setWindowTitle(caption);
    m_pQuestion->setObjectName(QString::number(IDC_QUESTION));
    m_pQuestion->setWordWrap(true);
    // A label without a buddy takes no access key: "&" and "<" show as
    // they are.
    m_pQuestion->setTextFormat(Qt::PlainText);
    m_pAlways->setObjectName(QString::number(IDC_ALWAYS));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pQuestion);
    layout->addWidget(m_pAlways);
    if (!hint.isEmpty()) {
        auto* hintCtrl = new VUIHintCtrl(this);
        hintCtrl->setObjectName(QString::number(IDC_HINT));
        hintCtrl->SetHintText(hint);
        layout->addWidget(hintCtrl);
    }
    // The OK and Cancel pair is relabelled, so Yes runs OnOK; No is found by its object name, the
    // number of IDCANCEL.
    QPushButton* yes = nullptr;
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this, &yes);
    yes->setText(tr("&Yes"));
    if (auto* no = buttons->findChild<QPushButton*>(QString::number(IDCANCEL)))
        no->setText(tr("&No"));
    layout->addWidget(buttons);
}

ConfirmDeleteDlg::~ConfirmDeleteDlg() = default;

BOOL ConfirmDeleteDlg::OnInitDialog()
{
    // The template's text is the question's format.
    CString question;
    // For the name Body the label reads: Are you sure you want to delete "Body"? The label's text
    // is used up as the format, so this may run only once: a second pass would take a percent sign
    // in the name for a placeholder.
    question.Format(CString(m_pQuestion->text()), m_strName);
    m_pQuestion->setText(question.ToQString());
    m_pAlways->setChecked(m_nConfirm != 0);
    return TRUE;
}

void ConfirmDeleteDlg::OnOK()
{
    m_nConfirm = m_pAlways->isChecked() ? 1 : 0;
    VCResourceDialog::OnOK();
}
