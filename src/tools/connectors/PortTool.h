#pragma once

#include <memory>

#include "platform/mfc/CPoint.h"
#include "tools/MouseTool.h"

class Port;
class PortDragGesture;
class Selection;

// Shows the connection points of one object and edits its custom ones: a
// click adds a point (and the same press drags it), a custom point is
// dragged to move it, Delete removes the selected one. Each change is one
// step. A click on another object shows that one's points instead.
class PortTool : public MouseTool
{
    DECLARE_DYNCREATE(PortTool)

public:
    enum : int
    {
        kOverOtherObject = 8,
        kOverOwnPort = 9,
        kOverCustomPort = 10,
    };
    static constexpr UINT kCommand = 35170;
    static constexpr int kCustomPortCursor = 17000;
    static constexpr int kOwnPortCursor = 17001;
    static constexpr int kCursor = 17019;
    // Snapping of a pressed or dragged point.
    static constexpr UINT kSnapKinds = 7679;
    // A port's square: 3 pixels each way.
    static constexpr int kPortHalfPixels = 3;

    PortTool();
    ~PortTool() override;

    DrawObject* GetObject() const;
    Port* GetSelectedPort() const { return m_pSelectedPort; }
    Port* GetPortUnderPointer() const { return m_pPortUnderPointer; }
    // The cursor resource of the state, 0 for the standard arrow.
    int GetCursorId() const;

    // The paper point snapped and mapped into the object.
    CPoint ToObject(const CPoint& paper);
    void ClearDraggedPort();
    Selection* GetOwnSelection() const { return m_pOwnSelection.get(); }

    void Activate() override;
    void Deactivate() override;
    void ShowFeedback() override {}
    void HideFeedback() override {}
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void OnHover(UINT flags, const CPoint& client) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void Cancel() override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;

    const CPoint& GetGrabOffset() const { return m_grabOffset; }
    Port* GetDraggedPort() const { return m_pDraggedPort; }

private:
    // The objects under the paper point, topmost first.
    void ObjectsAt(const CPoint& paper, Selection& out);
    // Shows the objects' ports instead (none when empty).
    void ShowObjects(const Selection& objects);
    void InvalidatePorts();

    std::unique_ptr<Selection> m_pOwnSelection;
    Port* m_pPortUnderPointer = nullptr;
    Port* m_pDraggedPort = nullptr;
    Port* m_pSelectedPort = nullptr;
    CPoint m_grabOffset;
    std::unique_ptr<PortDragGesture> m_pGesture;
    bool m_bLeaving = false;
};
