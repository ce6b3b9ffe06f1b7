/*
 * Maps the pointer state under a text tool to a new drag gesture, which the caller then owns. The
 * states of two tool classes share one int switch, so their constants must stay distinct or the
 * switch will not compile.
 */
#include "tools/text/TextGestures.h"

#include "tools/gestures/ColumnGuideGesture.h"
#include "tools/gestures/ColumnSelectGesture.h"
#include "tools/gestures/TextDragGesture.h"
#include "tools/gestures/TextSelectGesture.h"
#include "tools/text/FrameEditTool.h"

namespace TextGestures {

std::unique_ptr<DragGesture> Create(int state, TextEditTool& tool)
{
    switch (state) {
    case TextEditTool::StateOverText:
    case TextEditTool::StateOverField:
        return std::make_unique<TextSelectGesture>(tool);
    case TextEditTool::StateColumnSelect:
        return std::make_unique<ColumnSelectGesture>(tool);
    case TextEditTool::StateOverSelectedText:
    case TextEditTool::StateOverSelectedObject:
        return std::make_unique<TextDragGesture>(tool);
    case FrameEditTool::StateColumnBlindTop:
    case FrameEditTool::StateColumnBlindBottom:
    case FrameEditTool::StateColumnMarginLeft:
    case FrameEditTool::StateColumnMarginRight:
        // The column guide gesture needs the frame tool itself, so a column state reported with
        // another kind of text tool yields null instead of a gesture on the wrong type.
        if (auto* frame = dynamic_cast<FrameEditTool*>(&tool))
            return std::make_unique<ColumnGuideGesture>(*frame);
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace TextGestures
