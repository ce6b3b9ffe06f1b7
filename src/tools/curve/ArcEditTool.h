#pragma once

#include <array>
#include <memory>

#include "platform/mfc/CPoint.h"
#include "tools/SelectTool.h"

class ArcObject;
class CXTPUnitEdit;
class QWidgetAction;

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
    bool CreateContextControl(ContextControlCreate* record) override;
    void OnContextControlCreated(ContextControlCreate* record) override;
    // The angle field of the context toolbar; null while not shown.
    CXTPUnitEdit* GetField(UINT field) const;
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

    // The two angle fields and the actions that host them on the bar.
    struct Field
    {
        std::unique_ptr<CXTPUnitEdit> edit;
        std::unique_ptr<QWidgetAction> action;
    };
    Field& FieldOf(UINT field);
    const Field& FieldOf(UINT field) const;

    std::array<Field, 2> m_fields;
    CPoint m_centre;
    std::unique_ptr<ObjectPositions> m_pPositions;
};
