#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/story/cmds/CCmdWithSelection.h"

namespace Story {
class CChangeSession;
class CStory;
}

// Sorts the selected paragraphs ("Sort"): numbers by value, words of the
// chosen list (days, months) by their place in it and before other text,
// the rest in the user's locale order. Each run of consecutive selected
// paragraphs is sorted on its own; Undo puts every paragraph back.
class WordlistSortCmd : public Story::CCmdWithSelection
{
public:
    enum Flag : int
    {
        Ascending = 0x1,
        IgnoreCase = 0x2,
        NumbersAsNumbers = 0x4
    };

    // The list as the sort dialog's box gives it: words separated by commas,
    // each taken only when a comma follows it.
    WordlistSortCmd(int flags, const CString& wordList);
    WordlistSortCmd(const WordlistSortCmd& other);
    ~WordlistSortCmd() override;

    // The flags from the dialog's choices.
    static int MakeFlags(bool ascending, bool caseSensitive, bool numbersAsText);
    static std::vector<CString> ParseWordList(const CString& text);

    CString GetDescription(int maxLength) const override;
    bool CanRepeat(CObject* target) const override;
    bool CanMerge(const VCCmd* other) const override;
    bool CanClone() const override { return true; }
    Story::CCmd* BaseClone() const override;
    void Apply(Story::CSelection* selection) override;
    void Unapply() override;
    void Reapply() override;

    // Below zero when a goes before b in ascending order.
    int Compare(const CString& a, const CString& b) const;

    int GetFlags() const { return m_nFlags; }
    const std::vector<CString>& GetWords() const { return m_words; }

private:
    struct Run
    {
        int first;
        int count;
    };
    // The runs of selected paragraphs; an empty selection stands for the
    // whole story.
    static std::vector<Run> SelectedRuns(const Story::CSelection& selection);
    // Puts the paragraphs at the given indices, in that order, at the run's
    // places.
    static void PlaceParagraphs(Story::CStory& story, const Run& run, const std::vector<int>& sources,
                                Story::CChangeSession& session);
    int FindWord(const CString& text) const;

    int m_nFlags;
    std::vector<CString> m_words;
    std::vector<int> m_oldPositions;
};
