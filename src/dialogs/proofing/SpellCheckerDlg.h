/*
 * Declares a spelling-only dialog on top of the shared error dialog. The base class asks its
 * questions through the protected overrides, such as which range to check and which message ends
 * the run, and has the result drawn through ShowError and UpdateButtons. The public handlers are
 * what the buttons call.
 */
#pragma once

#include "dialogs/proofing/ProofReaderErrorBaseDlg.h"

class PREditHint;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The modeless Spell Checker: steps through the misspelt words of the
// selected story, the current page or the whole site, offering the
// engine's suggestions.
class SpellCheckerDlg : public ProofReaderErrorBaseDlg
{
    Q_OBJECT

public:
    // The control ids also serve as object names in decimal text, so the message line is found as
    // "26217".
    enum : UINT
    {
        IDD = 20480,
        IDC_MESSAGE = 26217,
        IDC_WORD = 27609,
        IDC_MAIN = 26778,
        IDC_CHANGE = 26775,
        IDC_CHANGE_TO = 24365,
        IDC_IGNORE_ALL = 26779,
        IDC_CHANGE_ALL = 26776,
        IDC_SUGGESTIONS_LABEL = 26974,
        IDC_SUGGESTIONS = 26207,
        IDC_ADD = 26774,
        IDC_OPTIONS = 26780,
        IDC_CLOSE = 26777,
    };
    // String resource ids. The completion text is handed to the base class by id, while this
    // dialog loads the other two itself.
    static constexpr UINT kStrSpellCheckComplete = 5504;
    static constexpr UINT kStrClickStart = 5510;
    static constexpr UINT kStrNoAlternatives = 4776;

    SpellCheckerDlg(std::unique_ptr<StoryNavigator> navigator, DialogContainer* container, QWidget* parent = nullptr);

    QLabel* GetMessageLine() const { return m_pMessage; }
    PREditHint* GetWordBox() const { return m_pWord; }
    QPushButton* GetMainButton() const { return m_pMain; }
    QPushButton* GetChangeButton() const { return m_pChange; }
    QLineEdit* GetChangeToBox() const { return m_pChangeTo; }
    QPushButton* GetIgnoreAllButton() const { return m_pIgnoreAll; }
    QPushButton* GetChangeAllButton() const { return m_pChangeAll; }
    QListWidget* GetSuggestionList() const { return m_pSuggestions; }
    QPushButton* GetAddButton() const { return m_pAdd; }
    QPushButton* GetOptionsButton() const { return m_pOptions; }
    QPushButton* GetCloseButton() const { return m_pClose; }

    // This and the next two do nothing unless the check is Running, so they can be called in any
    // state.
    void OnChange();
    void OnIgnoreAll();
    void OnChangeAll();
    void OnOptions();
    // The range radios offered, and the range itself made one they allow.
    void EnableRangeRadios();

protected:
    BOOL OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The base class reads and stores the range through this pair, so m_nCheckRange is the one
    // place it is kept here.
    int GetCheckRange() const override { return m_nCheckRange; }
    void StoreCheckRange(int range) override { m_nCheckRange = range; }
    bool IsSpellingEnabled() const override { return true; }
    bool IsGrammarEnabled() const override { return false; }
    UINT GetCompletionMessageId() const override { return kStrSpellCheckComplete; }
    void ShowError() override;
    void UpdateButtons() override;
    void OnActivatedIdle() override;
    // The options dialog, modal.
    virtual void RunOptionsDialog();

private:
    // Holds until OnInitDialog takes the range from the checker's options, if there are any.
    int m_nCheckRange = AllStories;
    // The control pointers have no initial value; the constructor must set each one before a
    // handler or getter uses it.
    QLabel* m_pMessage;
    PREditHint* m_pWord;
    QPushButton* m_pMain;
    QPushButton* m_pChange;
    QLineEdit* m_pChangeTo;
    QPushButton* m_pIgnoreAll;
    QPushButton* m_pChangeAll;
    QListWidget* m_pSuggestions;
    QPushButton* m_pAdd;
    QPushButton* m_pOptions;
    QPushButton* m_pClose;
};
