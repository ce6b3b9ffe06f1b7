/*
 * Start calls ColumnSelect with false at the press, and Step with true to stretch the selection to
 * the pointer.
 */
#include "tools/gestures/ColumnSelectGesture.h"

#include "tools/text/TextEditTool.h"

ColumnSelectGesture::ColumnSelectGesture(TextEditTool& tool) : DragGesture(tool), m_text(tool) {}

void ColumnSelectGesture::Start(UINT)
{
    m_text.ColumnSelect(m_text.GetDragPoint(), false);
    m_text.RedrawHighlight();
}

void ColumnSelectGesture::Step(UINT)
{
    m_text.ColumnSelect(m_text.GetDragPoint(), true);
    m_text.RedrawHighlight();
}
