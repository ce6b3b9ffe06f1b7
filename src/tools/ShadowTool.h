#pragma once

#include <memory>

#include "commands/objects/DropShadowParams.h"
#include "platform/geom/V2DDblPoint.h"
#include "platform/kernel/CPtr.h"
#include "tools/SelectTool.h"

class DragGesture;
class ShadowCmd;

// Edits the drop shadow of the one selected object on the page: four
// handles (the anchor on the object, the position of the shadow, its
// opacity on the line between them and its blur beside the position)
// are dragged, or a drag elsewhere makes a shadow. Every change is an
// "Edit Shadow" step; further changes of the same value join it.
class ShadowTool : public SelectTool
{
    DECLARE_DYNCREATE(ShadowTool)
    friend class ShadowGesture;

public:
    // The drag state of a shadow drag.
    static constexpr int kShadowDrag = 31;
    enum Handle : int
    {
        HandleNone = 0,
        HandleOpacity = 1,
        HandleBlur = 2,
        HandlePosition = 3,
    };
    enum Lock : int
    {
        LockNone = -1,
        LockCentre = 0,
        LockLeft = 1,
        LockRight = 2,
        LockTop = 3,
        LockBottom = 4,
    };

    ShadowTool();
    ~ShadowTool() override;

    // The shadow settings the tool works with: the running command's,
    // else its own.
    DropShadowParams& GetParams();
    int GetLock() const { return m_nLock; }
    int GetPressedHandle() const { return m_nPressedHandle; }
    int GetHoveredHandle() const { return m_nHoveredHandle; }
    // The handles in the selected object's own coordinates.
    const V2DDblPoint& GetAnchor() const { return m_anchor; }
    const V2DDblPoint& GetPositionHandle() const { return m_position; }
    const V2DDblPoint& GetOpacityHandle() const { return m_opacity; }
    const V2DDblPoint& GetBlurHandle() const { return m_blur; }
    // Which handle lies under the paper point (position, opacity, blur in
    // that order); none without a shadow.
    int HitTestHandles(const CPoint& paper);
    // A value typed into one of the context toolbar's boxes (angle in
    // degrees, distance and blur in paper units, the rest in percent).
    void EditParameter(UINT id, double value);
    // What the parameter's box shows (Distance and Blur in the document's
    // line-width units).
    double ShownValue(UINT id);
    static bool IsLength(UINT id);
    // The document's line-width units (points without a document).
    int GetLengthUnits() const;
    // The value a context toolbar box shows.
    double GetParameterValue(UINT id);
    // An item of the Lock list.
    void ChangeLock(int lock);
    // The shadow goes; the pointer tool takes over.
    void RemoveShadow();
    // The colour chooser on the shadow colour; an accepted colour becomes
    // the shadow's, as a step of its own.
    void ChooseShadowColour();
    // A colour picked in the shadow colour popup, as a step of its own;
    // only a solid colour is taken.
    void PickShadowColour(const VorelGDI::CFill& picked);

    // Added operation: the document's stories changed.
    virtual void OnStoryRootEvent();

    // Tool, MouseTool and SelectTool.
    void Activate() override;
    void Deactivate() override;
    void OnSelectionChanged() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    const CRuntimeClass* GetSelectionToolClass() override;
    bool IsIdle() override { return !IsDragging(); }
    int HitTestAt(const CPoint& client, UINT flags) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void Cancel() override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack&) override {}
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void BuildContextToolbar() override;
    bool CreateContextControl(ContextControlCreate* record) override;
    void OnContextControlCreated(ContextControlCreate* record) override;

private:
    // Makes the colour the shadow's, as a step of its own.
    void SetShadowColour(DWORD colour);
    DrawObject* GetSingleObject() const;
    // The selected object's box in its own coordinates.
    CRect GetObjectBox() const;
    void SyncFromSelection();
    void ForgetCommand();
    void ComputeAnchor();
    void ComputePositionHandle();
    void ComputeOtherHandles();
    void ComputeHandles();
    // Runs the current command again and shows the result.
    void Apply();
    void RefreshHandles();
    // A recorded command from the settings in use, made current.
    void StartCommand();
    // The drag steps, the point in the object's coordinates.
    void StepOpacity(const V2DDblPoint& point);
    void StepBlur(const V2DDblPoint& point);
    void StepPosition(const V2DDblPoint& point, bool constrain);
    void CreateOrMoveShadow(const V2DDblPoint& start);
    V2DDblPoint ToObject(const CPoint& paper) const;
    void DrawShadowHandles(VorelGDI::CRenderContextStack& surface, bool invalidate);
    void RegisterCommands();

    int m_nPressedHandle = HandleNone;
    int m_nHoveredHandle = HandleNone;
    int m_nLock = LockNone;
    V2DDblPoint m_anchor;
    V2DDblPoint m_position;
    V2DDblPoint m_opacity;
    V2DDblPoint m_blur;
    V2DDblPoint m_grabOffset;
    Kernel::CPtr<ShadowCmd> m_pCommand;
    DropShadowParams m_params;
    UINT m_nLastEdited = 0;
    CRect m_handleArea;
    bool m_bBusy = false;
    std::unique_ptr<DragGesture> m_pShadowGesture;
};
