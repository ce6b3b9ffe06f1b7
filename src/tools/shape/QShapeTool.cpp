/*
 * Turns the stored shape command into a new QuickShape on activation and gives it to PlacementTool
 * as the object to place. The command must be set before Activate runs, since a later change only
 * shows at the next activation.
 */
#include "tools/shape/QShapeTool.h"

#include <QCursor>

#include "model/shapes/QuickShape.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/shape/ShapeCommands.h"

IMPLEMENT_DYNCREATE(QShapeTool, PlacementTool)

namespace {
constexpr int kPanCursor = 15217;
constexpr UINT kToolbar[] = {34954, 0, 34796, 34797, 34795};
} // namespace

QShapeTool::QShapeTool() = default;

QShapeTool::~QShapeTool() = default;

int QShapeTool::SetShapeCommand(UINT commandId)
{
    m_nShapeCommand = commandId;
    return 0;
}

void QShapeTool::Activate()
{
    PlacementTool::Activate();
    auto* shape = new QuickShape;
    // The default command 35206 has no row in the table, so it gives index 0.
    shape->SetShapeType(ShapeCommands::QuickShapeIndex(m_nShapeCommand));
    SetPlacementObject(shape);
}

bool QShapeTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(GetDragState() == kPan ? kPanCursor : kCursor);
    return true;
}

void QShapeTool::BuildContextToolbar()
{
    ClearContextToolbar();
    for (const UINT id : kToolbar)
        AddContextControl(id);
}
