#pragma once

#include <functional>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/story/layout/CFrame.h"
#include "platform/ui/story/CBaseCtrl.h"

namespace Story {
class CRoot;
}

namespace VuiStory {

// The notes of one type (0 footnotes, 1 endnotes) of the story an owning
// layout shows, each note's story in a column of its own, stacked in text
// order down the control. The caret is in one of them: the current story.
class CNoteCtrl : public CBaseCtrl, public Story::CFrame
{
public:
    // Pixels between two notes.
    static constexpr int kNoteGap = 8;

    explicit CNoteCtrl(int noteType, QWidget* parent = nullptr);
    ~CNoteCtrl() override;

    int GetNoteType() const { return m_nNoteType; }
    // The layout whose story's notes are shown; none shows none.
    void SetOwningLayout(Story::CLayout* layout);
    Story::CLayout* GetOwningLayout() const { return m_pOwningLayout.get(); }
    // Takes the notes of the owning story again, keeping the layouts of
    // those still there.
    void RefreshNotes();

    int GetNoteCount() const { return int(m_notes.size()); }
    Story::CStory* GetNoteStory(int index) const;
    // The control's layout of a note's story; none when not shown here.
    Story::CLayout* GetLayout(const Story::CStory* story) const;
    // A note shown here becomes the one edited (none for none).
    void SetCurrentStory(Story::CStory* story);

    Story::CStory* GetCurrentStory() const override;
    Story::CLayout* GetCurrentLayout() const override;
    Story::CColumn* GetColumn() const override;

    void VisitColumns(const std::function<void(Story::CColumn&)>& visit) const override;
    bool DoesOwnColumn(const Story::CColumn* column) const;
    // The note column level with a client point's height; none past the
    // last note.
    Story::CColumn* GetColumnFromPoint(const CPoint& client) const;

    int GetContentHeight() const override;
    void UpdateColumnWidth() override;
    void Compose() override;
    bool IsIgnoreColumnBreakRequests() const override { return true; }

protected:
    virtual Kernel::CPtr<Story::CLayout> NewLayout();
    virtual Kernel::CPtr<Story::CColumn> NewColumn();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Note
    {
        Kernel::CPtr<Story::CStory> story;
        Kernel::CPtr<Story::CLayout> layout;
        Kernel::CPtr<Story::CColumn> column;
    };
    // The notes' stories of the type, in text order.
    std::vector<Story::CStory*> FindNotes() const;
    void Release(Note& note);
    // Each column under the one before, at the control's width.
    void Restack(bool force);
    void Listen(bool on);
    void TakeColumnAt(const QPoint& client);

    int m_nNoteType;
    // Held: the main text may let go of its layout before the notes do.
    Kernel::CPtr<Story::CLayout> m_pOwningLayout;
    std::vector<Note> m_notes;
    int m_nCurrent = -1;
    int m_nWidth = -1;
    std::vector<int> m_heights;
    Story::CRoot* m_pListenedRoot = nullptr;
};

} // namespace VuiStory
