/*
 * Joins the platform's edit control to the shared helper for the story editor's main text. Most
 * overrides only choose between the two bases: zoom and text area changes reach both the control
 * and the owner, while typing, drawing and commands go to the helper. The class itself supplies
 * the layout, the columns and the field expander.
 */
#include "text/ui/TextoraEditCtrl.h"

#include "model/text/BaseLayout.h"
#include "model/text/TextStoryFactory.h"
#include "platform/common/VCCmd.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/selection/CSelection.h"
#include "text/ui/ITextoraCtrlOwner.h"
#include "text/ui/StoryViewCfgOptions.h"
#include "text/ui/StoryViewExpander.h"

TextoraEditCtrl::TextoraEditCtrl(ITextoraCtrlOwner& owner, QWidget* parent)
    : CEditCtrl(parent), TextoraCtrlHelper(*this, owner)
{
    setObjectName(QStringLiteral("TextoraEditCtrl"));
    SetFieldExpander(Kernel::CPtr<Story::CFieldExpander>(new StoryViewExpander));
}

TextoraEditCtrl::~TextoraEditCtrl()
{
    // The story is let go while this object is still whole; in the base destructor virtual calls
    // would no longer reach the overrides here.
    SetStory(nullptr);
}

StoryViewExpander* TextoraEditCtrl::GetExpander() const
{
    // Null when the expander in place is of another class.
    return dynamic_cast<StoryViewExpander*>(GetFieldExpander());
}

void TextoraEditCtrl::Init()
{
    TextoraCtrlHelper::Init();
    // The deltas follow the options as they are when the view opens.
    SetFieldExpander(Kernel::CPtr<Story::CFieldExpander>(new StoryViewExpander));
}

Kernel::CPtr<Story::CLayout> TextoraEditCtrl::NewLayout()
{
    // Real fonts and fields; the layout stays out of the root's list, so
    // nothing that walks the page's layouts (export, checks) meets it.
    return Kernel::CPtr<Story::CLayout>(new BaseLayout);
}

Kernel::CPtr<Story::CColumn> TextoraEditCtrl::NewColumn()
{
    return GetTextStoryFactory()->NewColumn();
}

void TextoraEditCtrl::SetZoom(double percent)
{
    SyncZoom(percent);
    // The zoom is read back from the options, not taken from the argument, so the control shows
    // the value that was accepted.
    CEditCtrl::SetZoom(GetStoryViewOptions().GetZoom());
}

void TextoraEditCtrl::OnTextAreaChanged()
{
    CEditCtrl::OnTextAreaChanged();
    GetOwner().OnControlTextAreaChanged(this);
}

void TextoraEditCtrl::Render(QImage& target, const CRect& clip)
{
    TextoraCtrlHelper::Render(target, clip, false);
}

void TextoraEditCtrl::OnChar(UINT character, UINT repeat, UINT flags)
{
    TextoraCtrlHelper::OnChar(character, repeat, flags);
}

bool TextoraEditCtrl::ApplyCmd(const Kernel::CPtr<VCCmd>& command)
{
    return ApplyOnDocument(command);
}
