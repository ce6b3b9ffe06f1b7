#pragma once

#include "platform/story/layout/CFrame.h"
#include "platform/ui/story/CBaseCtrl.h"

namespace Story {
class CFieldExpander;
class CRoot;
}

namespace VuiStory {

// The edit control of one story: its own layout of the story in one
// column, recomposed as the story changes through any of its showings. It
// is the column's frame: the story flows on through column, frame and page
// breaks, which the editor shows as marks.
class CEditCtrl : public CBaseCtrl, public Story::CFrame
{
public:
    explicit CEditCtrl(QWidget* parent = nullptr);
    ~CEditCtrl() override;

    // Shows the story (none for none) in a new layout of the control.
    virtual void SetStory(Story::CStory* story);
    Story::CStory* GetStory() const { return m_story.get(); }
    Story::CLayout* GetLayout() const { return m_layout.get(); }

    Story::CStory* GetCurrentStory() const override { return m_story.get(); }
    Story::CLayout* GetCurrentLayout() const override { return m_layout.get(); }
    Story::CColumn* GetColumn() const override { return m_column.get(); }

    // Filters what the layout composes; kept for later stories too.
    void SetFieldExpander(const Kernel::CPtr<Story::CFieldExpander>& expander);
    Story::CFieldExpander* GetFieldExpander() const { return m_expander.get(); }

    bool IsIgnoreColumnBreakRequests() const override { return true; }

    // The two client points of the caret line at the position; false when
    // it is not in this control's column.
    bool GetPosition(const Story::CLayPos& position, CPoint& top, CPoint& bottom) const;

protected:
    // The layout and column a story is shown in.
    virtual Kernel::CPtr<Story::CLayout> NewLayout();
    virtual Kernel::CPtr<Story::CColumn> NewColumn();

private:
    void Listen(bool on);

    Kernel::CPtr<Story::CStory> m_story;
    Kernel::CPtr<Story::CLayout> m_layout;
    Kernel::CPtr<Story::CColumn> m_column;
    Kernel::CPtr<Story::CFieldExpander> m_expander;
    Story::CRoot* m_pListenedRoot = nullptr;
};

} // namespace VuiStory
