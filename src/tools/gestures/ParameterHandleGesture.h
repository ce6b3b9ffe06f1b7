#pragma once

#include <memory>

#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/mfc/CRect.h"
#include "tools/gestures/DragGesture.h"

class QuickShape;

// Drags one parameter handle of the selected QuickShape along its track:
// every step sets the parameter and redraws the shape; the release records
// one "Edit QuickShape" from the state before the press (a click that
// never moved records nothing); a cancel puts the shape back as it was.
class ParameterHandleGesture : public DragGesture
{
public:
    ParameterHandleGesture(SelectTool& tool, QuickShape& shape, int index);
    ~ParameterHandleGesture() override;

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;

    int GetIndex() const { return m_nIndex; }

private:
    // The shape while it is still the selected one.
    QuickShape* GetShape() const;
    void Redraw(QuickShape& shape);

    QuickShape* m_pShape;
    int m_nIndex;
    V2DQuickShapeParam m_working;
    std::unique_ptr<QuickShape> m_pBackup;
    CRect m_startBox;
    bool m_bMoved = false;
};
