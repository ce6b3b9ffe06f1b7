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

    // Counts the windows of this class made and destroyed, so that a sub
    // window's cast to this class, kept while the count stands, stays true.
    static unsigned GetLifeChanges() { return s_nLifeChanges; }
    // The window whose destruction began last: its sub-window part outlives
    // this class's, so no cast of it may be kept.
    static const QMdiSubWindow* GetLastDestroyed() { return s_pLastDestroyed; }

protected:
    bool RoutesToApplication() const override { return false; }
    void closeEvent(QCloseEvent* event) override;

private:
    static inline unsigned s_nLifeChanges = 0;
    static inline const QMdiSubWindow* s_pLastDestroyed = nullptr;
};
