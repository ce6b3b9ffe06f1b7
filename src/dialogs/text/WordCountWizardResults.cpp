/*
 * Shows the totals held by the wizard and does no counting itself. The labels are built once in
 * OnInitDialog, and OnSetActive copies the current numbers into them, so the labels must exist
 * before the page is activated.
 */
#include "dialogs/text/WordCountWizardResults.h"

#include <QGridLayout>
#include <QLabel>

#include "dialogs/text/WordCountWizard.h"
#include "platform/ui/CPropertySheet.h"

WordCountWizardResults::WordCountWizardResults(WordCountWizard* wizard) : CPropertyPage(IDD), m_pWizard(wizard)
{
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

BOOL WordCountWizardResults::OnInitDialog()
{
    auto* layout = new QGridLayout(this);
    // An id of 0 marks a caption that nothing looks up, and it stays without an object name.
    auto label = [this](const char* text, UINT id) {
        auto* made = new QLabel(QString::fromLatin1(text), this);
        if (id)
            made->setObjectName(QString::number(id));
        return made;
    };
    auto value = [this](UINT id) {
        auto* made = new QLabel(this);
        made->setObjectName(QString::number(id));
        return made;
    };
    m_pWordsLabel = label("Words:", IDC_WORDS_LABEL);
    m_pSpecifiedLabel = label("Specified Words:", IDC_SPECIFIED_LABEL);
    m_pWords = value(IDC_WORDS);
    m_pCharacters = value(IDC_CHARACTERS);
    m_pWithoutSpaces = value(IDC_WITHOUT_SPACES);
    m_pParagraphs = value(IDC_PARAGRAPHS);
    // The two word labels share their place.
    layout->addWidget(m_pWordsLabel, 0, 0);
    // Both labels sit in row 0, column 0. OnSetActive shows exactly one of them, otherwise their
    // texts would overlap.
    layout->addWidget(m_pSpecifiedLabel, 0, 0);
    layout->addWidget(m_pWords, 0, 1);
    layout->addWidget(label("Characters (with spaces):", 0), 1, 0);
    layout->addWidget(m_pCharacters, 1, 1);
    layout->addWidget(label("Characters (without spaces):", 0), 2, 0);
    layout->addWidget(m_pWithoutSpaces, 2, 1);
    layout->addWidget(label("Paragraphs:", 0), 3, 0);
    layout->addWidget(m_pParagraphs, 3, 1);
    // The empty row 4 takes the spare height and keeps the counts together at the top.
    layout->setRowStretch(4, 1);
    return TRUE;
}

// Reads the wizard afresh on each activation, since the user can go Back, change the choice and
// count again.
BOOL WordCountWizardResults::OnSetActive()
{
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    m_pWords->setText(QString::number(m_pWizard->m_nWords));
    m_pCharacters->setText(QString::number(m_pWizard->m_nCharacters));
    m_pWithoutSpaces->setText(QString::number(m_pWizard->m_nCharactersWithoutSpaces));
    m_pParagraphs->setText(QString::number(m_pWizard->m_nParagraphs));
    m_pSpecifiedLabel->setVisible(m_pWizard->m_bSpecificWord);
    m_pWordsLabel->setVisible(!m_pWizard->m_bSpecificWord);
    return CPropertyPage::OnSetActive();
}
