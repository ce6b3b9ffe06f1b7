#pragma once

#include <memory>

#include "tools/curve/BezierEditTool.h"
#include "tools/shape/CropFeatherControl.h"

class IrregularCropPanGesture;

// Edits a picture's crop outline node by node; a drag of the picture's
// body pans it behind the crop. An uncropped picture gets its whole
// outline as a crop to edit; a double click away from the nodes removes a
// crop the tool made, or resets the crop to the whole outline.
class IrregularCropTool : public BezierEditTool
{
    DECLARE_DYNCREATE(IrregularCropTool)

public:
    static constexpr int kPanCursor = 15217;

    IrregularCropTool();
    ~IrregularCropTool() override;

    // Whether the tool gave the picture its present crop, the whole outline.
    bool IsCropDefault() const { return m_bCropIsDefault; }
    void ForgetDefaultCrop() { m_bCropIsDefault = false; }
    // The whole outline of the object as a crop.
    static void GetDefaultOutline(DrawObject& object, V2DPolyCurve& curves);

    // PolyCurveEditor.
    bool GetCurves(V2DPolyCurve& out) override;
    void ApplyEdit(int kind, V2DPolyCurve& curves) override;
    bool CanClose() override { return false; }

    // Tool.
    void Activate() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void Cancel() override;
    void BuildContextToolbar() override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    bool CreateContextControl(ContextControlCreate* record) override;
    void OnContextControlCreated(ContextControlCreate* record) override;

    // MouseTool.
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void OnDoubleClick(UINT flags, int x, int y) override;
    bool IsPointerTool() override { return false; }

private:
    DrawObject* GetPicture() const;
    bool IsPanState(int state) const { return state == StateSelectedBounds || state == StateHeldMove; }

    bool m_bCropIsDefault = false;
    std::unique_ptr<IrregularCropPanGesture> m_pPanGesture;
    CropFeatherControl m_feather;
};
