#pragma once

#include <memory>

#include "platform/mfc/CPoint.h"
#include "tools/SelectTool.h"

class ArcObject;

// The edit tool of arcs: the start and end angles are dragged by their
// handles or typed on the context toolbar (31357 start, 31358 length, in
// degrees). Each drag, and each typed value, is one arc edit.
class ArcEditTool : public SelectTool
{
    DECLARE_DYNCREATE(ArcEditTool)

public:
    enum : int
    {
        kStartHandle = 32,
        kEndHandle = 33,
    };
    enum : UINT
    {
        kStartField = 31357,
        kLengthField = 31358,
    };

    ArcEditTool();
    ~ArcEditTool() override;

    void BuildContextToolbar() override;
    void OnContextControlCreated(ContextControlCreate* record) override;
    bool GetStatusText(CString& text) override;
    bool GetCursor(QCursor& cursor) override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;

    // A value typed into one of the angle fields, in degrees.
    void OnAngleTyped(UINT field, double degrees);
    // What the field shows for the selected arc; empty without one.
    CString GetFieldText(UINT field) const;

private:
    ArcObject* GetArc() const;
    // The drag's values at the pointer, written into the arc.
    void DragTo(bool final, double& start, double& length, bool& pie);

    CPoint m_centre;
    std::unique_ptr<ObjectPositions> m_pPositions;
};
