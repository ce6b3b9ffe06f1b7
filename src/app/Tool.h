#pragma once

#include <cstdint>

#include "app/cmdtargets/BaseCmdTarget.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/ui/commandbars/ContextControlCreate.h"

class COleDataObject;
class DornelView;
class QCursor;
class QMenu;
class QWidget;
class QAction;

// A control leaving the context toolbar.
struct ContextControlRemoved
{
    UINT id = 0;
    QAction* control = nullptr;
    CString caption;
};
namespace VorelGDI {
class CFill;
class CRenderContextStack;
} // namespace VorelGDI

// The root of every tool: the view hands it all pointer, key, focus and
// timer input, asks it first with every command, and draws its feedback
// over the page. Every operation has a harmless default, so a tool
// overrides only what it needs. Tools are made by run-time class, so each
// class has a default constructor.
class Tool : public BaseCmdTarget
{
    DECLARE_DYNCREATE(Tool)

public:
    Tool() = default;
    ~Tool() override = default;

    // The paper rectangle (in/out) moved onto what the tool works on.
    virtual bool CentreRectOnTarget(CRect& paper);
    // Null: the view's default menu; NoContextMenu: none at all.
    // The point (client pixels; (-1, -1) from the keyboard) may be moved
    // to where the menu belongs.
    virtual QMenu* GetContextMenu(CPoint& client);
    // The one shared empty menu that stands for no menu.
    static QMenu* NoContextMenu();
    virtual void AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill);
    virtual bool GetCursor(QCursor& cursor);
    virtual bool IsDragging();
    virtual bool IsIdle();
    virtual bool KeepsTemporaryOverride();
    virtual bool GetStatusText(CString& text);
    virtual int QueryOne(int argument);
    virtual void OnLButtonDown(UINT flags, const CPoint& point);
    virtual void OnLButtonUp(UINT flags, const CPoint& point);
    virtual void OnLButtonDblClk(UINT flags, const CPoint& point);
    virtual void OnMButtonDown(UINT flags, const CPoint& point);
    virtual void OnMButtonUp(UINT flags, const CPoint& point);
    virtual void OnMButtonDblClk(UINT flags, const CPoint& point);
    virtual void OnRButtonDown(UINT flags, const CPoint& point);
    virtual void OnRButtonUp(UINT flags, const CPoint& point);
    virtual void OnRButtonDblClk(UINT flags, const CPoint& point);
    virtual void OnMouseWheel(UINT flags, int x, int y, float amount);
    virtual bool OnSysCommand(UINT id, std::intptr_t lParam);
    virtual const CRuntimeClass* GetSelectionToolClass();
    virtual void BeginPress(UINT flags, const CPoint& point);
    virtual bool OnSetCursor(QWidget* window, UINT hitTest, UINT message);
    virtual void OnSetFocus(QWidget* previous);
    virtual void OnKillFocus(QWidget* next);
    virtual void OnActivateView(bool activate, CView* activated, CView* deactivated);
    virtual void OnViewActivated(bool active);
    virtual void OnKeyUp(UINT key, UINT repeat, UINT flags);
    virtual void OnKeyDown(UINT key, UINT repeat, UINT flags);
    // Whether the tool types with a key a shortcut context would otherwise
    // take (a virtual-key code; modifiers 1 Shift, 2 Ctrl, 4 Alt).
    virtual bool WantsKey(UINT key, UINT modifiers);
    virtual void OnChar(UINT character, UINT repeat, UINT flags);
    virtual void OnSysChar(UINT character, UINT repeat, UINT flags);
    virtual void OnSysKeyDown(UINT key, UINT repeat, UINT flags);
    virtual void OnSysKeyUp(UINT key, UINT repeat, UINT flags);
    virtual void NotifyOne(int argument);
    virtual void OnMouseMove(UINT flags, const CPoint& point);
    virtual void OnTimer(UINT_PTR id);
    virtual void Cancel();
    virtual void Draw(VorelGDI::CRenderContextStack& context);
    virtual void Activate();
    virtual void Deactivate();
    // Whether the tool is in the middle of an operation (the inert tool never
    // is); bitmaps it holds selected wait for their finer levels meanwhile.
    virtual bool IsBusy() const { return false; }
    virtual void DeactivateForSelectionChange();
    virtual void ShowFeedback();
    virtual void RefreshFeedback();
    virtual void HideFeedback();
    virtual void BuildContextToolbar();
    virtual void OnSelectionChanged();
    virtual void OnContextToolbarBuilt();
    virtual void OnContextToolbarRemoving();
    virtual void RemoveContextToolbar();
    virtual void RefreshContextToolbar(bool force);
    virtual bool CreateContextControl(ContextControlCreate* record);
    virtual void OnContextControlCreated(ContextControlCreate* record);
    virtual void OnContextControlRemoved(const ContextControlRemoved& control);
    virtual bool AllowsUndo();
    virtual bool AllowsRedo();
    // Object snapping was switched: forget the snap targets found so far.
    virtual void DropSnapCandidates() {}
    virtual int OnDragEnter(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects);
    virtual void OnDragLeave();
    virtual int OnDragOver(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects);
    virtual bool OnDrop(COleDataObject* data, int effect, const CPoint& point, int fourth);
    virtual int QueryTextPosition(int a, int b, int c, int d, int e);
    virtual int QueryFour(int a, int b, int c, int d);

    // The view's tool-update bracket.
    void BeginViewUpdate();
    void EndViewUpdate();
    bool IsViewUpdating() const;
    // Sets the cursor the tool supplies; false when it supplies none.
    bool UpdateCursor();
    void SetViewTimer(UINT_PTR id, UINT milliseconds);
    void KillViewTimer(UINT_PTR id);
    // Command id 0 stands for a separator before the next control.
    void AddContextControl(UINT commandId);
    void ClearContextToolbar();
    // Tells a click from a drag after a left press: 0x0202 (button up) when
    // the button comes up first, 0x0200 (mouse move) when the pointer
    // leaves the drag distance, 0 when it stays still for the time-out.
    // The events it looks at still reach the view afterwards, in order.
    UINT WaitForDrag(UINT milliseconds);

    const CPoint& GetPressPoint() const { return m_pressPoint; }
    const CPoint& GetCurrentPoint() const { return m_currentPoint; }
    const CPoint& GetPreviousPoint() const { return m_previousPoint; }
    const CPoint& GetRightPressPoint() const { return m_rightPressPoint; }
    UINT GetRightPressFlags() const { return m_nRightPressFlags; }
    UINT GetButtonFlags() const { return m_nButtonFlags; }
    const CPoint& GetPressPaperPoint() const { return m_pressPaper; }
    const CPoint& GetCurrentPaperPoint() const { return m_currentPaper; }
    const CPoint& GetPreviousPaperPoint() const { return m_previousPaper; }
    bool IsSeparatorPending() const { return m_bSeparatorPending; }

protected:
    // The view given to Init when it is a document view, else null.
    DornelView* GetDornelView() const;
    CPoint ToPaper(const CPoint& client) const;
    void SetPressPoint(const CPoint& client) { m_pressPoint = client; }

private:
    void RecordPress(UINT flags, const CPoint& point, bool movePrevious);

    CPoint m_pressPoint;
    CPoint m_currentPoint;
    CPoint m_previousPoint;
    CPoint m_rightPressPoint;
    UINT m_nRightPressFlags = 0;
    UINT m_nButtonFlags = 0;
    CPoint m_pressPaper;
    CPoint m_currentPaper;
    CPoint m_previousPaper;
    bool m_bSeparatorPending = false;
};
