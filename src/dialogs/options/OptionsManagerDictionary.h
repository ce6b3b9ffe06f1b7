#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// Proofreading: the site's language, spelling as you type, and the words of
// the user's dictionary. Everything applies on OK.
class OptionsManagerDictionary : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20306,
        IDC_LANGUAGE = 25924,
        IDC_AUTO_SPELL = 24124,
        IDC_WORD = 24641,
        IDC_WORDS = 24642,
        IDC_ADD = 24040,
        IDC_DELETE = 24634,
        IDS_MULTIPLE_WORDS = 2006,
    };

    OptionsManagerDictionary(DornelDoc* document, OptionsManager* dialog);

    void OnOK() override;

    // Whether OK re-checked the site's spelling.
    bool GetRechecked() const { return m_bRechecked; }

protected:
    BOOL OnInitDialog() override;

private:
    void ApplyWordRules();
    void OnAdd();
    void OnDelete();
    int CurrentLanguage() const;

    bool m_bWordsChanged = false;
    bool m_bRechecked = false;
    QComboBox* m_pLanguage;
    QCheckBox* m_pAutoSpell;
    QLineEdit* m_pWord;
    QListWidget* m_pWords;
    QPushButton* m_pAdd;
    QPushButton* m_pDelete;
};
