#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class Thesaurus;

// Looks a word up in the thesaurus of the text's language and offers its
// meanings and their synonyms; "Replace" ends with the chosen synonym as
// the replacement.
class ThesaurusDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20519,
        IDC_MEANINGS = 25438,
        IDC_SYNONYMS = 25440,
        IDC_LOOKED_UP = 24873,
        IDC_REPLACE_WITH = 24815,
        IDC_LOOK_UP = 24262,
        IDC_REPLACE = 26327,
    };

    // The word is the first run of letters and digits of the selected text.
    ThesaurusDlg(const CString& selectedText, const Thesaurus* thesaurus, QWidget* parent = nullptr);

    const CString& GetReplacement() const { return m_strReplacement; }
    int GetWordOffset() const { return m_nWordOffset; }
    int GetWordLength() const { return m_nWordLength; }
    bool IsWordPresent() const { return m_bWordPresent; }

    QListWidget* GetMeanings() const { return m_pMeanings; }
    QListWidget* GetSynonyms() const { return m_pSynonyms; }
    QLineEdit* GetLookedUp() const { return m_pLookedUp; }
    QLineEdit* GetReplaceWith() const { return m_pReplaceWith; }
    QPushButton* GetReplaceButton() const { return m_pReplace; }

    void OnLookUp();
    void OnMeaningChanged();
    void OnSynonymChanged();

protected:
    BOOL OnInitDialog() override;

private:
    const Thesaurus* m_pThesaurus;
    CString m_strWord;
    CString m_strReplacement;
    int m_nWordOffset = 0;
    int m_nWordLength = 0;
    bool m_bWordPresent = false;
    // Set while the lists are refilled, so their change signals wait.
    bool m_bFilling = false;
    QListWidget* m_pMeanings;
    QListWidget* m_pSynonyms;
    QLineEdit* m_pLookedUp;
    QLineEdit* m_pReplaceWith;
    QPushButton* m_pLookUp;
    QPushButton* m_pReplace;
};
