#pragma once

#include <functional>
#include <map>
#include <memory>

#include "dialogs/BaseDialog.h"
#include "document/text/StoryNavigator.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/text/CAnchorPos.h"

class DornelDoc;
class QGroupBox;
class QPushButton;
class QRadioButton;
class ProofReader;
class ProofReaderError;
class SpellChecker;
class StoryFinder;
namespace Story {
class CLogRange;
class CParagraph;
class CStory;
} // namespace Story

// What the Spell Checker and Proof Reader dialogs share: the stories to
// check and the walk through them paragraph by paragraph, the error shown,
// and what the user's decision does to it. Modeless: while the dialog is
// inactive the check pauses and the user may edit; it resumes at the start
// of the paragraph it was in.
class ProofReaderErrorBaseDlg : public BaseDialog
{
    Q_OBJECT

public:
    enum State
    {
        NotStarted = 0,
        Paused = 1,
        Running = 2
    };
    enum CheckRange
    {
        SelectedStory = 0,
        CurrentPage = 1,
        AllStories = 2
    };
    static constexpr UINT kStrProofReadComplete = 4777;
    static constexpr UINT kStrCannotAddWord = 4775;
    static constexpr UINT kStrStart = 4774;
    static constexpr UINT kStrResume = 4708;
    static constexpr UINT kStrIgnore = 4705;

    ProofReaderErrorBaseDlg(std::unique_ptr<StoryNavigator> navigator, DialogContainer* container, UINT dialogId,
                            QWidget* parent = nullptr);
    ~ProofReaderErrorBaseDlg() override;

    int GetState() const { return m_nState; }
    // The story editor's command says so before the dialog is hosted.
    void SetInStoryEditor(bool on) { m_bInStoryEditor = on; }
    const ProofReaderError* GetCurrentError() const { return m_pError.get(); }
    StoryNavigator* GetNavigator() const { return m_pNavigator.get(); }
    ProofReader* GetProofReader() const { return m_pProofReader.get(); }
    SpellChecker* GetSpellChecker() const { return m_pChecker.get(); }
    DornelDoc* GetDocument() const;
    // The stories of the check, in order.
    const StoryFinder* GetStories() const { return m_pStories.get(); }
    Story::CStory* GetCurrentStory() const;
    QRadioButton* GetRangeRadio(int range) const { return m_rangeRadios[range]; }

    // The decisions (the buttons of both dialogs).
    bool BuildStoryList();
    bool FindNext();
    // Start, Resume or Ignore, by state.
    void OnMainButton();
    void Resume();
    void Pause();
    void IgnoreOnce();
    void IgnoreAllOrRule();
    void ReplaceError(const CString& text);
    void ReplaceSentence(const CString& text);
    void SkipSentence();
    void ChangeAll(const CString& replacement);
    void AddToDictionary();
    void SetCheckRange(int range);
    void CloseDialog();

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnDestroy() override;
    bool event(QEvent* event) override;

    virtual int GetCheckRange() const = 0;
    virtual void StoreCheckRange(int range) = 0;
    virtual bool IsSpellingEnabled() const = 0;
    virtual bool IsGrammarEnabled() const = 0;
    virtual void ShowError() = 0;
    virtual UINT GetCompletionMessageId() const { return kStrProofReadComplete; }
    // Statuses changed while checking are drawn again; the engines go.
    virtual void OnDestroyDialog();
    virtual void UpdateButtons() = 0;
    // The dialog was activated while not running.
    virtual void OnActivatedIdle() {}

    // The caption: the title and the error's language.
    void ShowCaption();
    void SetState(int state) { m_nState = state; }
    // Runs a modal window of the dialog's own without pausing the check.
    int RunModal(const std::function<int()>& run);
    const CString& GetTitle() const { return m_title; }

    // A button of the dialog's, named by its control id; only the main
    // button is the default.
    QPushButton* MakeButton(UINT id, const char16_t* text);
    // "&Start", "&Resume" or "&Ignore" by state.
    void ShowMainButtonText(QPushButton& button) const;
    // Runs the options dialog modally and shows this dialog again.
    void RunOptions(const std::function<void()>& run);

    // The range radios, shared by both dialogs: made once, each click a
    // SetCheckRange.
    QGroupBox* MakeRangeRadios(const char16_t* selectedStoryText);
    void ShowRangeInRadios(int range);
    // What the range radios may offer: the story editor checks only its
    // story, and ranges need a current text object or page.
    bool IsInStoryEditor() const { return m_bInStoryEditor; }
    bool HasCurrentLayout() const;
    bool HasCurrentPage() const;

private:
    bool NextParagraph();
    Story::CParagraph* GetCurrentParagraph() const;
    // One search for the next error; true when one was found.
    bool SearchError();
    void ShowMessageAndClose();
    void SelectInView(const Story::CLogRange& range);
    void ReplaceRange(const Story::CLogRange& range, const CString& text);

    std::unique_ptr<StoryNavigator> m_pNavigator;
    std::unique_ptr<ProofReader> m_pProofReader;
    Kernel::CPtr<SpellChecker> m_pChecker;
    std::unique_ptr<StoryFinder> m_pStories;
    // The index of the current story in the list (its size past the end).
    size_t m_nStory = 0;
    // The current paragraph's index in the current story, -1 for none
    // yet. An index, since the paragraphs themselves may be replaced.
    int m_nParagraph = -1;
    std::unique_ptr<ProofReaderError> m_pError;
    Story::CAnchorPos m_resumePosition;
    std::map<QString, CString> m_changeAll;
    CString m_title;
    int m_nState = NotStarted;
    int m_nModal = 0;
    bool m_bDestroyed = false;
    bool m_bInStoryEditor = false;
    QRadioButton* m_rangeRadios[3] = {};
};
