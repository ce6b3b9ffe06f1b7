#pragma once

#include <memory>

#include "platform/geom/V2DPolyCurve.h"
#include "platform/mfc/CRect.h"
#include "tools/shape/CropFeatherControl.h"
#include "tools/SelectTool.h"

class CropGesture;
class CXTPUnitEdit;

// The square crop tool: on a selected picture the handles resize its
// crop, a drag inside pans the picture behind the crop and a Ctrl-drag
// zooms it; a double click removes the crop and a second one puts it back.
// The Feather edit sets the crop's soft edge.
class RegularCropTool : public SelectTool
{
    DECLARE_DYNCREATE(RegularCropTool)

public:
    enum : int
    {
        StatePan = 31,
        StateZoom = 32,
    };
    static constexpr UINT kFeather = 34106;
    static constexpr int kZoomCursor = 17007;
    static constexpr int kResizeCursor = 17006;
    static constexpr int kPanCursor = 15217;

    RegularCropTool();
    ~RegularCropTool() override;

    // Added operations.
    virtual void GetCropOutline(V2DPolyCurve& curves);
    virtual void SetCropDirectly(const V2DPolyCurve& curves);
    virtual bool HasCrop();

    // The single selected object when it can be cropped.
    DrawObject* GetPicture() const;
    const V2DPolyCurve& GetSavedCrop() const { return m_savedCrop; }
    void ForgetSavedCrop() { m_savedCrop.DeleteAll(); }
    // The crop outline the drags start from, and its bounds, taken now.
    void TakeCropOutline();
    const V2DPolyCurve& GetStartOutline() const { return m_cropOutline; }
    const CRect& GetStartBounds() const { return m_cropBounds; }
    // A value typed into the Feather edit, in points.
    void OnFeatherTyped(double points);
    CXTPUnitEdit* GetFeatherEdit() const { return m_feather.GetEdit(); }

    // Tool.
    void Activate() override;
    void Deactivate() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void Cancel() override;
    void BuildContextToolbar() override;
    bool CreateContextControl(ContextControlCreate* record) override;
    void OnContextControlCreated(ContextControlCreate* record) override;
    const CRuntimeClass* GetSelectionToolClass() override;

    // MouseTool.
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void OnDoubleClick(UINT flags, int x, int y) override;
    bool IsPointerTool() override { return false; }

private:
    bool IsCropState(int state) const { return state == StateResizeHandle || state == StatePan || state == StateZoom; }
    void RefreshFeather();

    V2DPolyCurve m_savedCrop;
    V2DPolyCurve m_cropOutline;
    CRect m_cropBounds;
    std::unique_ptr<CropGesture> m_pCropGesture;
    CropFeatherControl m_feather;
};
