#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class WordCountWizard;

// The first page of the word count: every word or one word, with or
// without regard to case, in the story shown or in every story.
class WordCountWizardType : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20746,
        IDC_ALL_WORDS = 24083,
        IDC_SPECIFIC_WORD = 26761,
        IDC_WORD = 26762,
        IDC_MATCH_CASE = 25556,
        IDC_CURRENT_STORY = 24587,
        IDC_ALL_STORIES = 24082,
    };
    static constexpr int kMaxWord = 255;

    explicit WordCountWizardType(WordCountWizard* wizard);

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

    int m_nChoice = 0;
    int m_nScope = 0;
    bool m_bMatchCase = true;
    CString m_strWord;

protected:
    BOOL OnInitDialog() override;

private:
    void Exchange(bool save);
    void Refresh();
    void Count();

    WordCountWizard* m_pWizard;
    QRadioButton* m_pAllWords = nullptr;
    QRadioButton* m_pSpecificWord = nullptr;
    QLineEdit* m_pWord = nullptr;
    QCheckBox* m_pMatchCase = nullptr;
    QRadioButton* m_pCurrentStory = nullptr;
    QRadioButton* m_pAllStories = nullptr;
};
