#pragma once

#include "platform/ui/story/CEditCtrl.h"
#include "text/ui/TextoraCtrlHelper.h"

class StoryViewExpander;

// The story editor's main text: the document's story in a layout of its
// own, filtered through the editor's display options, each edit a step on
// the document's own undo history.
class TextoraEditCtrl : public VuiStory::CEditCtrl, public TextoraCtrlHelper
{
public:
    static constexpr int kControlId = 10;

    TextoraEditCtrl(ITextoraCtrlOwner& owner, QWidget* parent = nullptr);
    ~TextoraEditCtrl() override;

    void Init() override;
    void SetZoom(double percent) override;
    void OnTextAreaChanged() override;
    void Render(QImage& target, const CRect& clip) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    // Through a transaction on the document: the page layouts follow and
    // the step is the document's.
    bool ApplyCmd(const Kernel::CPtr<VCCmd>& command) override;

    StoryViewExpander* GetExpander() const;

protected:
    Kernel::CPtr<Story::CLayout> NewLayout() override;
    Kernel::CPtr<Story::CColumn> NewColumn() override;
};
