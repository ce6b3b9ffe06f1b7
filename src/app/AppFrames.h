#pragma once

#include "platform/mfc/CDocTemplate.h"

class CChildFrame;
class CMainFrame;

// The document windows of the main frame: one MDI child with its view for
// each window of a document.
class AppFrames : public CDocTemplate::IFrames
{
public:
    void SetMainFrame(CMainFrame* frame) { m_pMainFrame = frame; }
    CMainFrame* GetMainFrame() const { return m_pMainFrame; }

    bool CreateNewFrame(CDocTemplate& docTemplate, CDocument& document) override;
    void InitialUpdateFrames(CDocument& document, bool makeVisible) override;
    void ActivateFrame(CDocument& document) override;
    bool HasViews(const CDocument& document) const override;
    std::vector<CFrameWnd*> GetViewFrames(const CDocument& document) const override;
    bool IsStoryFrame(const CFrameWnd* frame) const override;
    void CloseFrame(CFrameWnd* frame) override;
    void SwapViews(CDocument& first, CDocument& second, bool oneWay) override;

private:
    std::vector<CChildFrame*> FramesOf(const CDocument& document) const;

    CMainFrame* m_pMainFrame = nullptr;
};
