#pragma once

#include <array>
#include <memory>

#include "platform/common/VCUnit.h"
#include "tools/SelectTool.h"

class CXTPUnitEdit;
class ParameterHandleGesture;
class QuickShape;
class QWidgetAction;

// The pointer tool while one QuickShape is selected: every parameter of
// the shape gets a slider handle on a track outside its box and, for the
// first four, an edit on the context toolbar; Reset Parameters and Lock
// Geometry act on the whole shape. Each change is one "Edit QuickShape".
class QShapeEditTool : public SelectTool
{
    DECLARE_DYNCREATE(QShapeEditTool)

public:
    enum : int
    {
        kHandleState = 31,
    };
    enum : UINT
    {
        kResetParameters = 34954,
        kLockGeometry = 34953,
        kFirstEdit = 37090,
        kFirstLabel = 37094,
        kControlCount = 4,
    };
    static constexpr int kCursor = 17049;

    QShapeEditTool();
    ~QShapeEditTool() override;

    // The selected QuickShape; null for none, several or another kind.
    QuickShape* GetQuickShape() const;
    // The handle of the parameter in the shape's own coordinates (draw or
    // hit size); empty when hidden or out of range.
    CRect GetHandleRect(int index, bool hitSize) const;
    int GetDraggedParameter() const { return m_nDraggedParam; }

    void ResetParameters();
    void ToggleLockGeometry();
    // A value in parameter edit i: live while typing, committed on Enter.
    void OnParameterEdit(int index, double value, bool commit);
    CXTPUnitEdit* GetEdit(int index) const;

    // Tool.
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    const CRuntimeClass* GetSelectionToolClass() override;
    void Cancel() override;
    void BuildContextToolbar() override;
    bool CreateContextControl(ContextControlCreate* record) override;
    void OnContextControlCreated(ContextControlCreate* record) override;

    // MouseTool.
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void OnDoubleClick(UINT flags, int x, int y) override;
    int HitTestAt(const CPoint& client, UINT flags) override;

private:
    void RegisterCommands();
    int PixelSize() const;
    // The transform from the shape's coordinates to the view's client.
    bool ShapeToClient(const QuickShape& shape, V2DLtGeneral& transform) const;
    void ExecuteEdit(QuickShape* edited, QuickShape& shape);
    void RedrawShape(QuickShape& shape);
    void FocusView();

    int m_nDraggedParam = -1;
    std::unique_ptr<ParameterHandleGesture> m_pHandleGesture;
    int m_nPendingEdit = -1;
    VCUnit m_savedValue;
    struct Edit
    {
        std::unique_ptr<CXTPUnitEdit> edit;
        std::unique_ptr<QWidgetAction> action;
    };
    std::array<Edit, kControlCount> m_edits;
};
