/*
 * Asks for one of two frame sizes with a pair of radio buttons and turns the answer into a control
 * id. OnInitDialog sets the buttons from m_nChoice, and OnOK reads them back before it works out
 * the result. AskFrameSize runs the dialog modally and passes that result on, with 0 for no
 * answer.
 */
#include "commands/ui/AutoFlowFrameSizeDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

AutoFlowFrameSizeDlg::AutoFlowFrameSizeDlg(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(this);
    explanation->setObjectName(QString::number(IDC_EXPLANATION));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    // The order matters: the position in this array is the value of m_nChoice.
    const UINT texts[2] = {IDC_SAME_SIZE, IDC_PAGE_SIZE};
    for (int choice = 0; choice < 2; ++choice) {
        m_pChoices[choice] = new QRadioButton(DialogText(texts[choice]), this);
        m_pChoices[choice]->setObjectName(QString::number(texts[choice]));
        layout->addWidget(m_pChoices[choice]);
    }
    layout->addWidget(MakeOkCancelButtons(*this));
}

void AutoFlowFrameSizeDlg::DoDataExchange(bool save)
{
    // In the other direction a choice that is not 1 checks the first button, so a stray value
    // cannot index past the array.
    if (save)
        m_nChoice = m_pChoices[1]->isChecked() ? 1 : 0;
    else
        m_pChoices[m_nChoice == 1 ? 1 : 0]->setChecked(true);
}

BOOL AutoFlowFrameSizeDlg::OnInitDialog()
{
    // The explanation names the product: its placeholders are filled now.
    if (auto* explanation = findChild<QLabel*>(QString::number(IDC_EXPLANATION)))
        explanation->setText(DialogText(IDC_EXPLANATION));
    DoDataExchange(false);
    return TRUE;
}

void AutoFlowFrameSizeDlg::OnOK()
{
    DoDataExchange(true);
    // The two ids are consecutive: choice 1 gives 24120 + 1 = 24121, which is IDC_PAGE_SIZE.
    m_nResult = IDC_SAME_SIZE + m_nChoice;
    VCResourceDialog::OnOK();
}

void AutoFlowFrameSizeDlg::OnCancel()
{
    m_nResult = 0;
    VCResourceDialog::OnCancel();
}

int AutoFlowFrameSizePrompt::AskFrameSize()
{
    AutoFlowFrameSizeDlg dialog;
    return dialog.DoModal() == IDOK ? dialog.GetResult() : 0;
}
