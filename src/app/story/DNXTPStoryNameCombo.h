#pragma once

#include <vector>

#include "platform/ui/CXTPControlComboBox.h"

class DornelDoc;
namespace Story {
class CStory;
} // namespace Story

// The story editor's list of the document's stories on its Story bar,
// each as its number and display name ("  2-Harbour"); a new name may be
// typed for the story shown. A choice from the list notifies the target
// as a selection change, Enter on a typed name as the execution.
class DNXTPStoryNameCombo : public CXTPControlComboBox
{
public:
    static constexpr int kWidth = 175;
    static constexpr int kNameLength = 26;
    static constexpr int kNotifySelectionChanged = 1;
    static constexpr int kNotifyExecute = 100;

    explicit DNXTPStoryNameCombo(UINT id, CXTPCommandBar* parent = nullptr);

    QWidget* CreateWidget(QWidget* parent) override;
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

protected:
    void OnChosen() override;

private:
    std::vector<Story::CStory*> m_stories;
};
