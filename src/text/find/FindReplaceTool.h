#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CString.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/glyphs/CGlyphString.h"
#include "platform/story/text/CAnchorPos.h"
#include "text/find/FindRange.h"
#include "text/find/FindRegExp.h"
#include "text/find/FindReplaceDialogState.h"

class CmdTransaction;
class DornelDoc;
class FindReplaceListener;
class FindReplaceView;
class StoryFinder;
class StoryNavigator;
class VCRegistry;
namespace Story {
class CSelection;
} // namespace Story

// A place in a story that follows edits, and may stand past the story's
// last glyph (where a match of the final paragraph mark ends).
class FindSearchPoint
{
public:
    void Set(Story::CStory* story, int offset);
    void Clear();
    bool HasPosition() const { return m_anchor.HasPosition(); }
    Story::CStory* GetStory() const { return m_anchor.GetStory(); }
    int GetOffset() const;

private:
    Story::CAnchorPos m_anchor;
    bool m_bPastEnd = false;
};

// The engine behind Find and Replace: a search run over the stories of the
// document a view shows, from the caret round every story and back, with
// Replace, Replace All and Select All as undoable steps, and the dialog's
// settings kept between runs. One lives for the whole program.
class FindReplaceTool : public CCmdTarget
{
    DECLARE_DYNAMIC(FindReplaceTool)
public:
    enum Scope : int
    {
        CurrentStory = 0,
        AllStories = 1,
        CurrentSelection = 2
    };
    enum SpecialFlag : int
    {
        HyperlinkOnly = 1,
        MissingFontsOnly = 2
    };
    static constexpr int kHistorySize = 20;

    FindReplaceTool();
    ~FindReplaceTool() override;
    FindReplaceTool(const FindReplaceTool&) = delete;
    FindReplaceTool& operator=(const FindReplaceTool&) = delete;

    // The program's engine; null before start-up made one.
    static FindReplaceTool* Get();
    static void Set(FindReplaceTool* tool);

    void AttachListener(FindReplaceListener* listener);
    void DetachListener(FindReplaceListener* listener);
    FindReplaceListener* GetListener() const { return m_pListener; }

    // Forgets the run; with a document, only when the run was in it.
    void ResetSearch(DornelDoc* document);
    // The view goes: a run in it ends.
    void ForgetView(FindReplaceView* view);

    // The "Misc" section of the application's registry.
    void LoadSettings(VCRegistry& registry);
    void SaveSettings(VCRegistry& registry) const;
    // The history lists as stored; reading bytes that are not such a list
    // gives an empty list.
    static QByteArray WriteHistory(const std::vector<CString>& history);
    static std::vector<CString> ReadHistory(const QByteArray& bytes);

    // What is searched for.
    bool SetFindText(const CString& text, bool regularExpression);
    bool SetReplaceText(const CString& text, const Story::CGlyphAttsDelta* glyphFormat,
                        const Story::CParaAttsDelta* paraFormat);
    void SetFindFormat(const Story::CGlyphAttsDelta* glyphFormat, const Story::CParaAttsDelta* paraFormat,
                       int specialFlags);
    bool ParseSearchText(const CString& text, Story::CGlyphString& glyphs, bool insertCodes);
    void SetMatchCase(bool matchCase) { m_bMatchCase = matchCase; }
    void SetWholeWord(bool wholeWord) { m_bWholeWord = wholeWord; }
    void SetScope(int scope) { m_nScope = scope; }
    int GetScope() const { return m_nScope; }
    bool IsBackward() const { return m_bBackward; }

    // The search of one range.
    bool SearchRange(int scope, bool backward, const FindRange& range, FindRange& match);
    bool MatchesFormat(Story::CStory& story, int offset) const;

    // The run.
    bool BeginSearch();
    bool NextMatch(FindRange& match);
    bool FindNext(bool restart, bool& found);
    bool FindFromDialog(bool restart, bool backward);
    bool SetDirection(bool backward);
    bool MatchIsSelected(FindRange& match);
    bool Replace(bool restart);
    void ReplaceAll();
    int SelectAll(bool select);
    bool IsRunActive() const { return m_bRunActive; }
    // F3 and Shift+F3.
    void OnFindAgain(UINT id);

    std::vector<CString>& GetFindHistory() { return m_findHistory; }
    std::vector<CString>& GetReplaceHistory() { return m_replaceHistory; }
    FindReplaceDialogState& GetDialogState() { return m_state; }

private:
    FindReplaceView* GetCurrentView() const;
    Story::CSelection* GetTextSelection() const;
    bool FindGlyphs(const FindRange& range, bool backward, int limitScope, FindRange& match);
    bool FindPattern(const FindRange& range, bool backward, int limitScope, FindRange& match);
    bool FindFormatRun(const FindRange& range, bool backward, FindRange& match);
    int LimitFor(Story::CStory& story, int start, int scope, const FindRange& range, bool pattern) const;
    bool RestrictToUnsearched(FindRange& range) const;
    bool SearchStoryRange(FindRange range, bool clip, FindRange& match, bool& last);
    void ApplyReplacement(CmdTransaction& transaction, Story::CSelection& selection);
    void SelectMatch(StoryNavigator& navigator, const FindRange& match, bool backward);
    void ShowMessage(UINT stringId, const CString& text);
    void KeepDialogClear(StoryNavigator& navigator, const FindRange& match);

    FindReplaceView* m_pView = nullptr;
    std::unique_ptr<StoryFinder> m_pStoryFinder;
    FindReplaceListener* m_pListener = nullptr;
    bool m_bRunActive = false;
    bool m_bFoundInRun = false;
    bool m_bFirstSearch = true;
    bool m_bReplaceAllMode = false;
    bool m_bBackward = false;
    int m_nScope = CurrentStory;
    FindSearchPoint m_runStart;
    FindSearchPoint m_searchAnchor;
    FindSearchPoint m_selectionEnd;
    FindSearchPoint m_caretAnchor;
    std::vector<CString> m_findHistory;
    std::vector<CString> m_replaceHistory;
    FindReplaceDialogState m_state;

    // What is searched for.
    Story::CGlyphString m_findGlyphs;
    FindRegExp m_pattern;
    Story::CGlyphString m_replaceGlyphs;
    Kernel::CPtr<Story::CGlyphAttsDelta> m_pFindGlyphFormat;
    Kernel::CPtr<Story::CParaAttsDelta> m_pFindParaFormat;
    Kernel::CPtr<Story::CGlyphAttsDelta> m_pReplaceGlyphFormat;
    Kernel::CPtr<Story::CParaAttsDelta> m_pReplaceParaFormat;
    int m_nSpecialFlags = 0;
    bool m_bMatchCase = false;
    bool m_bWholeWord = false;
    bool m_bRegularExpression = false;
    bool m_bFormatOnly = false;
    bool m_bKeepText = false;
};
