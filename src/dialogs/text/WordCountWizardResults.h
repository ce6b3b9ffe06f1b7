/*
 * Declares the wizard page that displays finished totals. It keeps no numbers of its own, only the
 * labels and a pointer to the wizard that holds the values.
 */
#pragma once

#include "platform/ui/CPropertyPage.h"

class QLabel;
class WordCountWizard;

// The second page of the word count: the four counts.
class WordCountWizardResults : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20747,
        IDC_WORDS_LABEL = 27614,
        IDC_SPECIFIED_LABEL = 26763,
        IDC_WORDS = 27610,
        IDC_CHARACTERS = 24369,
        IDC_WITHOUT_SPACES = 24368,
        IDC_PARAGRAPHS = 25999,
    };

    explicit WordCountWizardResults(WordCountWizard* wizard);

    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    // Not owned, and used without a null check, so the page needs a live wizard throughout.
    WordCountWizard* m_pWizard;
    QLabel* m_pWordsLabel = nullptr;
    QLabel* m_pSpecifiedLabel = nullptr;
    QLabel* m_pWords = nullptr;
    QLabel* m_pCharacters = nullptr;
    QLabel* m_pWithoutSpaces = nullptr;
    QLabel* m_pParagraphs = nullptr;
};
