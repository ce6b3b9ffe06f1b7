#pragma once

#include <QMdiSubWindow>

#include "platform/ui/CFrameWnd.h"

class CMDIFrameWnd;

// A document window inside the main window's MDI area, holding one view.
class CMDIChildWnd : public QMdiSubWindow, public CFrameWnd
{
public:
    explicit CMDIChildWnd(QWidget* parent = nullptr);
    ~CMDIChildWnd() override;

    QWidget* GetWidget() override { return this; }
    // The view becomes the window's client and its active view.
    void SetView(CView* view);
    CMDIFrameWnd* GetMDIFrame() const;

    // The MDI frame's activation of this window (activate) or of another.
    virtual void OnMDIActivate(bool activate);
    // False keeps the window open.
    virtual bool OnClose() { return true; }

    void ActivateFrame(int cmdShow = -1) override;

protected:
    bool RoutesToApplication() const override { return false; }
    void closeEvent(QCloseEvent* event) override;
};
