/*
 * Passes a text drag to the text tool: the start begins it, steps update the drop position.
 */
#include "tools/gestures/TextDragGesture.h"

#include "tools/text/TextEditTool.h"

TextDragGesture::TextDragGesture(TextEditTool& tool) : DragGesture(tool), m_text(tool) {}

void TextDragGesture::Start(UINT)
{
    m_text.BeginTextDrag();
}

void TextDragGesture::Step(UINT)
{
    m_text.UpdateDropPosition();
}
