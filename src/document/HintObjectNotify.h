#pragma once

#include "document/IHintFrame.h"

class CObject;
class CView;
class ColourScheme;
class HintManager;

// Mix-in of the windows that follow every document: registered with the
// manager for exactly its own lifetime.
class HintObjectNotify
{
public:
    // A null manager leaves the listener unregistered.
    HintObjectNotify(IHintFrame* frame, HintManager* manager);
    virtual ~HintObjectNotify();
    HintObjectNotify(const HintObjectNotify&) = delete;
    HintObjectNotify& operator=(const HintObjectNotify&) = delete;

    virtual void OnViewActivate(CView* view);
    virtual void OnViewDeactivate(CView* view);
    virtual void OnHint(int hint, CObject* object) = 0;
    // The active page view: the frame's own active view when it has one
    // (null when that is another kind), else the active child's.
    virtual CView* GetView();
    virtual CView* GetLogoView();
    virtual CView* GetHtmlPreviewView();
    virtual IHintFrame* GetFrame() { return m_pFrame; }
    // The document of the page view, else of the logo view, else the one
    // the preview shows.
    virtual DornelDoc* GetDocument();
    virtual ColourScheme* GetColourScheme();

private:
    CView* GetChildViewOfKind(IHintFrame::ViewKind kind);

    IHintFrame* m_pFrame;
    HintManager* m_pManager;
};
