#pragma once

#include "platform/ui/CMDIChildWnd.h"

class CMainFrame;

// A site's document window. Its activation tells the main frame's hint
// listeners which view is active; closing the last window of a document
// closes the document, once it lets its unsaved changes go.
class CChildFrame : public CMDIChildWnd
{
public:
    CChildFrame();
    ~CChildFrame() override;

    // A new window opens maximised unless the user works with restored
    // windows (the active one is not maximised).
    void ActivateFrame(int cmdShow = -1) override;
    void OnMDIActivate(bool activate) override;
    bool OnClose() override;
    // The caption is the document's frame title (" *" when modified).
    void OnUpdateFrameTitle(bool addToTitle) override;

private:
    CMainFrame* GetMainFrame() const;
};
