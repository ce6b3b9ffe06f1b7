/*
 * Drives text selection through the tool, redrawing the highlight after the press and each step.
 */
#include "tools/gestures/TextSelectGesture.h"

#include "platform/story/selection/CSelection.h"
#include "tools/text/TextEditTool.h"

TextSelectGesture::TextSelectGesture(TextEditTool& tool) : DragGesture(tool), m_text(tool) {}

void TextSelectGesture::Start(UINT flags)
{
    m_text.PressSelect(flags);
    m_text.RedrawHighlight();
}

void TextSelectGesture::Step(UINT flags)
{
    m_text.DragSelect(flags);
    m_text.RedrawHighlight();
}

void TextSelectGesture::Finish(UINT)
{
    // Without a text selection, or with one not gathering several ranges, the release has nothing
    // to complete.
    if (Story::CSelection* selection = m_text.GetTextSelectionOfView(); selection && selection->IsBuildingMultiRange())
        selection->CompleteMultiRange();
}
