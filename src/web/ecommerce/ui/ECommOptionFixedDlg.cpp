/*
 * Edits the prompt, value and visibility of a fixed option. OnInitDialog builds the controls from
 * the option, UpdatePrompt follows the check box while the dialog is open, and OnOK copies all
 * three settings back together. Prompts and values have separate histories.
 */
#include "web/ecommerce/ui/ECommOptionFixedDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "model/links/ECommOptionInfo.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/services/DialogButtons.h"
#include "web/ecommerce/ui/ECommOptionText.h"

ECommOptionFixedDlg::ECommOptionFixedDlg(ECommOptionInfo& option, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_Option(option)
{
    setObjectName(QStringLiteral("ECommOptionFixedDlg"));
    setWindowTitle(QStringLiteral("Fixed Option"));
}

BOOL ECommOptionFixedDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    // Builds an editable box with its history. The option's text goes in after the history so that
    // it is the one shown.
    const auto box = [this](UINT id, const char16_t* history, const CString& text) {
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        combo->setObjectName(QString::number(id));
        VUIDlgUtils::FillHistory(combo, ECommOptionText::kSection, history);
        combo->setCurrentText(text.ToQString());
        return combo;
    };
    m_pPrompt = box(IDC_PROMPT, ECommOptionText::kPromptHistory, m_Option.m_strPrompt);
    m_pPromptLabel = new QLabel(QStringLiteral("Prompt:"), this);
    m_pPromptLabel->setObjectName(QString::number(IDC_PROMPT_LABEL));
    fields->addRow(m_pPromptLabel, m_pPrompt);
    m_pValue = box(IDC_VALUE, ECommOptionText::kValueHistory, m_Option.m_strFixedValue);
    auto* valueLabel = new QLabel(QStringLiteral("Value:"), this);
    valueLabel->setObjectName(QString::number(IDC_VALUE_LABEL));
    fields->addRow(valueLabel, m_pValue);
    layout->addLayout(fields);
    m_pShow = new QCheckBox(QStringLiteral("Show on form"), this);
    m_pShow->setObjectName(QString::number(IDC_SHOW));
    m_pShow->setChecked(m_Option.m_bShowFixedValue);
    // Connected after the initial setChecked, which therefore doesn't reach UpdatePrompt; the call
    // at the end of this method sets the first state.
    connect(m_pShow, &QCheckBox::toggled, this, [this] { UpdatePrompt(); });
    layout->addWidget(m_pShow);
    layout->addWidget(MakeOkCancelButtons(*this));
    UpdatePrompt();
    return TRUE;
}

// A hidden value needs no prompt, so the prompt and its label are greyed out. The text is kept,
// and OnOK still reads and stores it.
void ECommOptionFixedDlg::UpdatePrompt()
{
    const bool shown = m_pShow->isChecked();
    m_pPrompt->setEnabled(shown);
    m_pPromptLabel->setEnabled(shown);
}

void ECommOptionFixedDlg::OnOK()
{
    CString prompt, value;
    // Both texts are read before anything is written. If the prompt passes and the value is
    // rejected, the option keeps its old prompt too, and the dialog stays open.
    if (!ECommOptionText::ReadLimited(m_pPrompt, prompt) || !ECommOptionText::ReadLimited(m_pValue, value))
        return;
    m_Option.m_strPrompt = prompt;
    m_Option.m_strFixedValue = value;
    m_Option.m_bShowFixedValue = m_pShow->isChecked();
    VUIDlgUtils::SaveHistory(prompt, ECommOptionText::kSection, ECommOptionText::kPromptHistory);
    VUIDlgUtils::SaveHistory(value, ECommOptionText::kSection, ECommOptionText::kValueHistory);
    VCResourceDialog::OnOK();
}
