#pragma once

#include <QMainWindow>

#include "platform/ui/CFrameWnd.h"

class CMDIChildWnd;
class QMdiArea;
class QMdiSubWindow;

// The main window with its MDI area. Commands go to the active document
// window first (and through it to its view and document), then to the
// frame's own handlers and the application.
class CMDIFrameWnd : public QMainWindow, public CFrameWnd
{
public:
    explicit CMDIFrameWnd(QWidget* parent = nullptr);
    ~CMDIFrameWnd() override;

    QWidget* GetWidget() override { return this; }
    QMdiArea* GetMdiArea() const { return m_pMdiArea; }
    // The area becomes the central widget; the frame follows its
    // activations.
    // The area that holds the document windows; the host, when given, is
    // the central widget that holds the area (and bars beside it).
    void SetMdiArea(QMdiArea* area, QWidget* host = nullptr);

    // The active document window; maximized, when given, says whether it
    // is shown maximised. A hidden window is never the active one.
    CMDIChildWnd* MDIGetActive(bool* maximized = nullptr) const;
    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() const override;
    // Every document window, in creation order.
    std::vector<CMDIChildWnd*> GetChildFrames() const;

    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override;

    // False keeps the window open.
    virtual bool OnClose() { return true; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnSubWindowActivated(QMdiSubWindow* window);

    // The sub window as a document window: every command's routing and
    // update asks for it, and the cast across its bases is dear. Kept while
    // no document window is made or destroyed.
    CMDIChildWnd* AsChild(QMdiSubWindow* window) const;

    QMdiArea* m_pMdiArea = nullptr;
    CMDIChildWnd* m_pLastActive = nullptr;
    mutable const QMdiSubWindow* m_pCastWindow = nullptr;
    mutable CMDIChildWnd* m_pCastChild = nullptr;
    mutable unsigned m_nCastLifeChanges = 0;
    mutable bool m_bCastKept = false;
    QMetaObject::Connection m_activation;
};
