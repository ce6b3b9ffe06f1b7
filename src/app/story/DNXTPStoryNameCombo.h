#pragma once

#include <vector>

#include "app/story/DNXTPStoryBarCombo.h"

class DornelDoc;
namespace Story {
class CStory;
} // namespace Story

// The story editor's list of the document's stories on its Story bar,
// each as its number and display name ("  2-Harbour"); a new name may be
// typed for the story shown.
class DNXTPStoryNameCombo : public DNXTPStoryBarCombo
{
public:
    static constexpr int kWidth = 175;
    static constexpr int kNameLength = 26;

    explicit DNXTPStoryNameCombo(UINT id, CXTPCommandBar* parent = nullptr);

    // The document's stories, each its final owning story once.
    void Fill(DornelDoc* document);
    // Selects the story's item; false when it is not listed.
    bool SelectStory(const Story::CStory* story);
    Story::CStory* GetSelectedStory() const;
    // The typed text without the list's number prefix.
    QString GetEnteredName() const;
    bool IsEditing() const { return HasFocus(); }
    // "%*d-%s" with width 3; "Untitled" for an empty name.
    static QString ItemText(int number, const QString& name);

private:
    std::vector<Story::CStory*> m_stories;
};
