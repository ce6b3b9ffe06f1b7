#pragma once

#include "platform/mfc/CCmdTarget.h"

class CDocument;
class CView;
class QWidget;

// What every frame window is besides its Qt widget: the active view, and
// the command road (active view, then the frame's own handlers, then the
// application).
class CFrameWnd : public CCmdTarget
{
public:
    CFrameWnd() = default;
    ~CFrameWnd() override = default;

    virtual QWidget* GetWidget() = 0;

    CView* GetActiveView() const { return m_pActiveView; }
    virtual void SetActiveView(CView* view);
    virtual CDocument* GetActiveDocument() const;
    // The frame whose view has the user's attention: the MDI frame's
    // active child, or the frame itself.
    virtual CFrameWnd* GetActiveFrame() { return this; }

    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override;

    // The caption follows the active document.
    virtual void OnUpdateFrameTitle(bool addToTitle);
    // The view's first update, then the frame is shown.
    virtual void InitialUpdateFrame(CDocument* document, bool makeVisible);
    virtual void ActivateFrame(int cmdShow = -1);

protected:
    // Child frames leave the application to their MDI frame.
    virtual bool RoutesToApplication() const { return true; }

private:
    CView* m_pActiveView = nullptr;
};
