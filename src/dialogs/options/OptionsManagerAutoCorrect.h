#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class AtListBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StoryPreviewChar;

// The corrections made while typing and the table of replacements. Entries
// added or deleted change the live table at once; the six switches are set,
// and the table saved, on OK.
class OptionsManagerAutoCorrect : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20303,
        IDC_TWO_CAPS = 27135,
        IDC_SENTENCES = 24310,
        IDC_DAY_NAMES = 24309,
        IDC_CAPS_LOCK = 24312,
        IDC_SMART_QUOTES = 26715,
        IDC_REPLACE_TEXT = 26335,
        IDC_KEY = 26337,
        IDC_WITH = 27604,
        IDC_PREVIEW = 25031,
        IDC_PLAIN = 26107,
        IDC_FORMATTED = 25032,
        IDC_LIST = 25444,
        IDC_ADD = 24114,
        IDC_DELETE = 24115,
        IDS_ADD = 1297,
        IDS_REPLACE = 1298,
    };

    OptionsManagerAutoCorrect(DornelDoc* document, OptionsManager* dialog);

    BOOL OnSetActive() override;
    void OnOK() override;

private:
    void ApplyButtonRules();
    void ShowPlainOrFormatted();
    void UpdateAddCaption();
    void OnKeyChanged();
    void OnListSelection();
    void OnAdd();
    void OnDelete();
    void FillList();

    bool m_bPlain = true;
    bool m_bActivated = false;
    QCheckBox* m_pTwoCaps;
    QCheckBox* m_pSentences;
    QCheckBox* m_pDayNames;
    QCheckBox* m_pCapsLock;
    QCheckBox* m_pSmartQuotes;
    QCheckBox* m_pReplaceText;
    QLineEdit* m_pKey;
    QLineEdit* m_pWith;
    StoryPreviewChar* m_pPreview;
    QRadioButton* m_pPlainRadio;
    QRadioButton* m_pFormattedRadio;
    AtListBox* m_pList;
    QPushButton* m_pAdd;
    QPushButton* m_pDelete;
};
