#pragma once

#include "app/IToolChoiceOption.h"
#include "tools/PlacementTool.h"

class Frame;

// Places text frames, plain or HTML. The frame that follows the pointer
// while dragging is a preview; the placed frame is a new one, which joins
// a new story, or, with Alt held at the release and a plain text frame
// selected, continues that frame's story. The frame connect tool uses it
// to drag out a frame linked from the frame it started with.
class FrameTool : public PlacementTool, public IToolChoiceOption
{
    DECLARE_DYNCREATE(FrameTool)

public:
    FrameTool();
    ~FrameTool() override;

    void SetHtmlFrame(bool html);
    bool IsHtmlFrame() const { return m_bHtmlFrame; }
    // Starts a placement whose frame continues the story of fromFrame.
    void PlaceLinkedFrame(Frame* fromFrame, UINT flags, const CPoint& client);
    Frame* GetPreviewFrame();
    Frame* GetLinkFromFrame() const { return m_pLinkFrom; }

    // IToolChoiceOption.
    void SetChoiceOption(UINT commandId) override;
    bool IsChoiceOption(UINT commandId) const override;

    // Tool, MouseTool and PlacementTool.
    void Activate() override;
    bool KeepsTemporaryOverride() override { return true; }
    void SnapPoint(CPoint& paper) override;
    void OnDragEnd(UINT flags) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;

private:
    // The plain text frame the Alt key links a new frame to, if any.
    Frame* GetSelectedPlainFrame() const;
    void PlaceFrame(UINT flags);

    bool m_bHtmlFrame = false;
    Frame* m_pLinkFrom = nullptr;
};
