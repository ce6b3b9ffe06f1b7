#pragma once

#include <memory>

#include "platform/mfc/CPoint.h"
#include "tools/gestures/DragGesture.h"

class PolyCurveEditor;
class V2DCurve;
class V2DPolyCurve;

// One drag kind of the curve engine: each step changes the engine's
// working curves; the engine commits them when the drag ends and drops
// them on Esc, so a gesture itself never touches the document.
class CurveGesture : public DragGesture
{
public:
    CurveGesture(SelectTool& tool, PolyCurveEditor& editor);
    ~CurveGesture() override;

    // The gesture of the engine's drag kind; null for a kind without one.
    static std::unique_ptr<CurveGesture> Create(int kind, SelectTool& tool, PolyCurveEditor& editor);

protected:
    PolyCurveEditor& Editor() const { return m_editor; }
    V2DPolyCurve* Working() const;
    // The drag point in the edited object's coordinates.
    CPoint DragPoint() const;

private:
    PolyCurveEditor& m_editor;
};
