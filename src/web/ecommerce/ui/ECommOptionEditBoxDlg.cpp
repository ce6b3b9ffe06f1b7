/*
 * Edits an option's prompt in a combo box that also offers earlier prompts. The option is held by
 * reference and written only in OnOK, once the text has been accepted, so a cancel leaves it as it
 * was.
 */
#include "web/ecommerce/ui/ECommOptionEditBoxDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "model/links/ECommOptionInfo.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/services/DialogButtons.h"
#include "web/ecommerce/ui/ECommOptionText.h"

ECommOptionEditBoxDlg::ECommOptionEditBoxDlg(ECommOptionInfo& option, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_Option(option)
{
    setObjectName(QStringLiteral("ECommOptionEditBoxDlg"));
    setWindowTitle(QStringLiteral("Edit Box Option"));
}

BOOL ECommOptionEditBoxDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pPrompt = new QComboBox(this);
    m_pPrompt->setEditable(true);
    m_pPrompt->setObjectName(QString::number(IDC_PROMPT));
    VUIDlgUtils::FillHistory(m_pPrompt, ECommOptionText::kSection, ECommOptionText::kPromptHistory);
    // Set after the history is filled, so that the box opens with the option's own prompt and not
    // with an earlier entry.
    m_pPrompt->setCurrentText(m_Option.m_strPrompt.ToQString());
    auto* label = new QLabel(QStringLiteral("Prompt:"), this);
    label->setObjectName(QString::number(IDC_PROMPT_LABEL));
    fields->addRow(label, m_pPrompt);
    layout->addLayout(fields);
    layout->addWidget(MakeOkCancelButtons(*this));
    return TRUE;
}

void ECommOptionEditBoxDlg::OnOK()
{
    CString prompt;
    // A rejected text returns without calling the base class, which keeps the dialog open with the
    // option and the history untouched.
    if (!ECommOptionText::ReadLimited(m_pPrompt, prompt))
        return;
    m_Option.m_strPrompt = prompt;
    VUIDlgUtils::SaveHistory(prompt, ECommOptionText::kSection, ECommOptionText::kPromptHistory);
    VCResourceDialog::OnOK();
}
