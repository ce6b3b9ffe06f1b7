/*
 * Joins the platform's note control to the shared helper, for footnotes or endnotes according to
 * the type given. Typing, commands and drawing go to the helper, and zoom and text area changes
 * also reach the owner.
 */
#include "text/ui/TextoraNoteCtrl.h"

#include "model/text/BaseLayout.h"
#include "model/text/TextStoryFactory.h"
#include "platform/common/VCCmd.h"
#include "platform/story/layout/CColumn.h"
#include "text/ui/ITextoraCtrlOwner.h"
#include "text/ui/StoryViewCfgOptions.h"

// Type 0 gives the object name "12"; any other type gives "13".
TextoraNoteCtrl::TextoraNoteCtrl(int noteType, ITextoraCtrlOwner& owner, QWidget* parent)
    : CNoteCtrl(noteType, parent), TextoraCtrlHelper(*this, owner)
{
    // Named by its child id, as the main window's controls are.
    setObjectName(QString::number(noteType == 0 ? kFootnoteControlId : kEndnoteControlId));
}

TextoraNoteCtrl::~TextoraNoteCtrl()
{
    // Detached here, while virtual calls still reach this class's overrides.
    SetOwningLayout(nullptr);
}

Kernel::CPtr<Story::CLayout> TextoraNoteCtrl::NewLayout()
{
    // Real fonts; out of the root's list, as the main text's layout.
    return Kernel::CPtr<Story::CLayout>(new BaseLayout);
}

Kernel::CPtr<Story::CColumn> TextoraNoteCtrl::NewColumn()
{
    return GetTextStoryFactory()->NewColumn();
}

void TextoraNoteCtrl::SetZoom(double percent)
{
    SyncZoom(percent);
    // Takes the zoom the options ended with, which may differ from the one asked for.
    CNoteCtrl::SetZoom(GetStoryViewOptions().GetZoom());
}

void TextoraNoteCtrl::OnTextAreaChanged()
{
    CNoteCtrl::OnTextAreaChanged();
    GetOwner().OnControlTextAreaChanged(this);
}

void TextoraNoteCtrl::Render(QImage& target, const CRect& clip)
{
    // True marks a notes pass: no current story is required and spelling marks stay off.
    TextoraCtrlHelper::Render(target, clip, true);
}

void TextoraNoteCtrl::OnChar(UINT character, UINT repeat, UINT flags)
{
    TextoraCtrlHelper::OnChar(character, repeat, flags);
}

bool TextoraNoteCtrl::ApplyCmd(const Kernel::CPtr<VCCmd>& command)
{
    return ApplyOnDocument(command);
}
