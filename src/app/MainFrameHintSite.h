#pragma once

#include "document/IHintFrame.h"

class CMainFrame;

// What the main frame's document-following windows (the studio panels) ask
// of it: the active site window's view and what kind of view it is.
class MainFrameHintSite : public IHintFrame
{
public:
    explicit MainFrameHintSite(CMainFrame& frame) : m_frame(frame) {}

    CView* GetActiveView() override;
    IHintFrame* GetActiveFrame() override;
    ViewKind GetViewKind(CView* view) override;
    DornelDoc* GetViewDocument(CView* view) override;

private:
    CMainFrame& m_frame;
};
