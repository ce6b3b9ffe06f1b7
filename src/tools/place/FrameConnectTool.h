#pragma once

#include <memory>

#include "tools/SelectTool.h"

class Frame;
class Selection;

// Links text frames into one story: started with a text frame selected,
// the next click decides. On another frame it links the selected frame to
// it (merging that frame's text into the story when it has some), on the
// selected frame of a chain it breaks the link, and on empty page it hands
// over to the frame tool for a new frame that continues the story. Then
// the view returns to its own tool.
class FrameConnectTool : public SelectTool
{
    DECLARE_DYNCREATE(FrameConnectTool)

public:
    enum : int
    {
        kOverEmptyFrame = 31,
        kOverChainedFrame = 32,
        kOverFrameWithText = 33,
        kOverPage = 34,
        kOverSourceInChain = 35,
        kNotLinkable = 36,
        kOverNextFrame = 37,
    };

    FrameConnectTool();
    ~FrameConnectTool() override;

    Frame* GetSourceFrame() const;
    Frame* GetTargetFrame() const { return m_pTarget; }

    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    const CRuntimeClass* GetSelectionToolClass() override { return nullptr; }
    void Cancel() override;
    void Activate() override;
    void Deactivate() override;
    void OnHover(UINT flags, const CPoint& client) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT) override {}
    void OnDragEnd(UINT) override {}
    int HitTestAt(const CPoint& client, UINT flags) override;
    void DeleteSelection() override;
    bool IsPointerTool() override { return false; }
    void RefreshTextSelection() override {}

private:
    void LinkToTarget();

    std::unique_ptr<Selection> m_pSource;
    Frame* m_pTarget = nullptr;
};
