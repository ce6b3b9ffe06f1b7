#pragma once

#include "platform/ui/story/CNoteCtrl.h"
#include "text/ui/TextoraCtrlHelper.h"

// The story editor's footnotes or endnotes of the story shown: each note
// in a column of its own, with the same selection, undo history, zoom and
// AutoCorrect as the main text.
class TextoraNoteCtrl : public VuiStory::CNoteCtrl, public TextoraCtrlHelper
{
public:
    // Child ids of the footnote and endnote controls.
    static constexpr int kFootnoteControlId = 12;
    static constexpr int kEndnoteControlId = 13;

    TextoraNoteCtrl(int noteType, ITextoraCtrlOwner& owner, QWidget* parent = nullptr);
    ~TextoraNoteCtrl() override;

    void SetZoom(double percent) override;
    void OnTextAreaChanged() override;
    void Render(QImage& target, const CRect& clip) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    bool ApplyCmd(const Kernel::CPtr<VCCmd>& command) override;

protected:
    Kernel::CPtr<Story::CLayout> NewLayout() override;
    Kernel::CPtr<Story::CColumn> NewColumn() override;
};
