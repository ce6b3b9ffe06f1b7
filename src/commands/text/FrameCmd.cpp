/*
 * Sets one of two frame properties by swapping: Redo writes the stored value and keeps the frame's
 * old one, so running it again reverses it. With no kind set nothing changes.
 */
#include "commands/text/FrameCmd.h"

#include <utility>

#include "model/text/frames/Frame.h"

IMPLEMENT_DYNAMIC(FrameCmd, FrameSelectionCmd)

FrameCmd::~FrameCmd() = default;

void FrameCmd::SetHtmlFrame(bool html)
{
    m_nKind = HtmlFrame;
    m_bHtml = html;
}

void FrameCmd::SetOverflowOption(int option)
{
    m_nKind = OverflowOption;
    m_nOverflow = option;
}

CString FrameCmd::GetDescription(int) const
{
    return CString();
}

void FrameCmd::Redo()
{
    auto* frame = GetSelectedFrame();
    if (!frame)
        return;
    if (m_nKind == HtmlFrame) {
        const bool old = frame->IsHtmlFrame();
        frame->SetStoryProxyFlag(m_bHtml);
        m_bHtml = old;
    } else if (m_nKind == OverflowOption) {
        const int old = frame->GetHtmlTextOverflowOption();
        frame->SetHtmlTextOverflowOption(m_nOverflow);
        // With option 2 stored and 0 on the frame, Redo leaves 2 on the frame and 0 here; Undo
        // swaps them back.
        m_nOverflow = old;
    }
}

void FrameCmd::Undo()
{
    Redo();
}
