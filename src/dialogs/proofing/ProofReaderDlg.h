/*
 * Declares the Proof Reader window as one concrete form of the shared error dialog. The base class
 * owns the walk through the stories and calls the protected overrides for the range, for which
 * kinds of error to look for, and to show a result; the public handlers carry the user's answer
 * back to it.
 */
#pragma once

#include "dialogs/proofing/ProofReaderErrorBaseDlg.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The modeless Proof Reader: steps through the grammar and style problems
// of the chosen stories (and their spelling errors when its option says
// so), showing each problem's sentence, which the user may edit.
class ProofReaderDlg : public ProofReaderErrorBaseDlg
{
    Q_OBJECT

public:
    // The constructor gives these numbers to the controls as object names; IDD goes to the base
    // class as the dialog id.
    enum : UINT
    {
        IDD = 20477,
        IDC_SENTENCE = 26216,
        IDC_MESSAGE = 26217,
        IDC_MAIN = 26212,
        IDC_CHANGE = 26210,
        IDC_IGNORE_RULE = 26213,
        IDC_CHANGE_ALL = 26211,
        IDC_SKIP_SENTENCE = 26214,
        IDC_ADD = 26209,
        IDC_OPTIONS = 26215,
        IDC_CLOSE = 26208,
        IDC_ALTERNATIVES_LABEL = 24085,
        IDC_ALTERNATIVES = 26207,
    };
    // The string ShowError puts on the Ignore Rule button.
    static constexpr UINT kStrIgnoreAll = 4706;

    ProofReaderDlg(std::unique_ptr<StoryNavigator> navigator, DialogContainer* container, QWidget* parent = nullptr);

    // The widgets returned here belong to the dialog as Qt children; callers must not delete them.
    QPlainTextEdit* GetSentenceBox() const { return m_pSentence; }
    QPlainTextEdit* GetMessageBox() const { return m_pMessage; }
    QPushButton* GetMainButton() const { return m_pMain; }
    QPushButton* GetChangeButton() const { return m_pChange; }
    QPushButton* GetIgnoreRuleButton() const { return m_pIgnoreRule; }
    QPushButton* GetChangeAllButton() const { return m_pChangeAll; }
    QPushButton* GetSkipSentenceButton() const { return m_pSkipSentence; }
    QPushButton* GetAddButton() const { return m_pAdd; }
    QListWidget* GetAlternativeList() const { return m_pAlternatives; }

    // Whether the sentence box differs from the sentence shown.
    bool IsSentenceEdited() const;
    void OnChange();
    void OnChangeAll();
    void OnIgnoreRule();
    void OnOptions();
    void EnableRangeRadios();

protected:
    BOOL OnInitDialog() override;
    int GetCheckRange() const override { return m_nCheckRange; }
    void StoreCheckRange(int range) override { m_nCheckRange = range; }
    bool IsSpellingEnabled() const override;
    // Grammar is searched in each paragraph; only spelling depends on an option.
    bool IsGrammarEnabled() const override { return true; }
    void ShowError() override;
    void UpdateButtons() override;
    void OnActivatedIdle() override;
    // Virtual, so a derived class can replace the window while OnOptions keeps its handling of the
    // activation.
    virtual void RunOptionsDialog();

private:
    // Holds until OnInitDialog reads the reader's options.
    int m_nCheckRange = AllStories;
    // The sentence as last shown, the reference for IsSentenceEdited; empty when no error is
    // shown.
    CString m_sentence;
    // These pointers have no initial value and are set in the constructor, before the signals that
    // use them are connected.
    QPlainTextEdit* m_pSentence;
    QPlainTextEdit* m_pMessage;
    QPushButton* m_pMain;
    QPushButton* m_pChange;
    QPushButton* m_pIgnoreRule;
    QPushButton* m_pChangeAll;
    QPushButton* m_pSkipSentence;
    QPushButton* m_pAdd;
    QPushButton* m_pOptions;
    QPushButton* m_pClose;
    QListWidget* m_pAlternatives;
};
