#pragma once

#include "platform/mfc/CRect.h"
#include "tools/text/TextEditTool.h"

class Frame;

// Edits the text of the selected text frame, whose story flows through a
// chain of linked frames: clicks and drags go into whichever frame of the
// chain they hit, the object selection follows the caret from frame to
// frame, the link and AutoFlow buttons stand below the frame, and the
// frame's column guides drag its blinds and margins.
class FrameEditTool : public TextEditTool
{
    DECLARE_DYNCREATE(FrameEditTool)

public:
    enum FrameState : int
    {
        StateLinkButton = 37,
        StateAutoFlowButton = 38,
        StateColumnBlindTop = 39,
        StateColumnBlindBottom = 40,
        StateColumnMarginLeft = 41,
        StateColumnMarginRight = 42,
    };

    FrameEditTool();
    ~FrameEditTool() override;

    virtual Frame* GetSelectedFrame();
    virtual int GetButtonGap() { return 8; }

    // 0 without a selected frame; 1 to 5 from its chain and overflow.
    int GetLinkState();
    int GetShownLinkState() const { return m_nLinkState; }
    // The string the link button shows and tells.
    UINT GetLinkStateString(int state);

    bool HitTestAndSelect(Frame* frame, const CPoint& paper, int mode, bool extending, bool multiRange,
                          bool keepInside);
    void HitTestInFrames(const CPoint& paper, int mode, bool extending, bool multiRange, bool keepInside);
    Story::CColumn* FindNearestColumn(Story::CLayout* layout, const CPoint& paper);
    void HitTestNearestColumn(Story::CLayout* layout, const CPoint& paper, int mode, bool extending,
                              bool multiRange);
    void ShowCaretFrame();
    void SelectFrame(Frame* frame);
    void ResetLayoutOverride();
    void RunAutoFlow();

    // Column guides: which edge of which column lies under the point.
    bool HitTestColumnGuides(Frame* frame, const CPoint& paper, UINT flags);
    int GetGuideColumn() const { return m_nGuideColumn; }
    Frame* GetGuideFrame() const { return m_pGuideFrame; }
    // The running guide drag applied from the drag's offset; recorded for
    // undo when `record`.
    void ResizeColumnBlind(bool record);
    void ResizeColumnMargin(bool record);
    void BeginColumnGuideDrag();
    void EndColumnGuideDrag();
    void CancelColumnGuideDrag();

    const CRect& GetLinkButtonRect() const { return m_linkButtonRect; }
    const CRect& GetAutoFlowButtonRect() const { return m_autoFlowButtonRect; }
    // The button's rectangle (frame coordinates) hit at a client point.
    bool IsPointInButton(const CRect& rect, const CPoint& client);

    // TextEditTool.
    Story::CLayout* GetTextLayout() override;
    bool HitTestText(const CPoint& paper, bool multiRange) override;
    bool DeleteIfEmpty() override;
    bool GetCaretPoints(const Story::CLayPos& position, CPoint points[2]) override;
    bool CentreRectOnTarget(CRect& paper) override;
    bool IsPositionShown(const Story::CLayPos& position) override;
    DrawObject* GetObjectOfPosition(const Story::CLayPos& position) override;
    bool SelectAt(const CPoint& paper, int mode, bool extending, bool multiRange, bool keepInside) override;
    void PressSelect(UINT flags) override;
    void DragSelect(UINT flags) override;
    void ColumnSelect(const CPoint& paper, bool extend) override;
    void SetCaret(Story::CLayout* layout, const Story::CLogPos* position) override;
    void SetUpdatingAttributes(bool flag) override { m_bSuppressFrameSwitch = flag; }
    void SetSelectingAll(bool flag) override
    {
        m_bSuppressFrameSwitch = flag;
        TextEditTool::SetSelectingAll(flag);
    }
    bool FindTextPositionAt(const CPoint& paper, Story::CLayPos& found, DrawObject*& object, bool editedOnly) override;
    void AfterCaretChange() override;

    // Text engine events.
    void OnComposed(Story::CColumn* column) override;
    void OnChangeCaret(Story::CSelection* selection) override;
    void OnRemoveStory(Story::CStory* story) override;

    // The pointer framework.
    void Activate() override;
    void Deactivate() override;
    void ShowFeedback() override;
    void OnSelectionChanged() override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    void OnPress(UINT flags, const CPoint& client) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void BuildContextToolbar() override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;

private:
    // The frame that shows a layout position (its column's frame), when
    // composed and not in the overflow.
    Frame* FrameOfPosition(const Story::CLayPos& position);
    void InitSelection();
    // Puts the columns back as the guide drag found them; the drag's
    // offset in the frame's units; false without a guide drag.
    bool RestoreGuideDragStart(CSize& offset);
    void UpdateButtons();
    CRect ButtonRect(Frame* frame, int index);
    void DrawButtons(QPainter& painter);

    int m_nGuideColumn = -1;
    Frame* m_pGuideFrame = nullptr;
    Story::CLayout* m_pLayoutOverride = nullptr;
    int m_nLinkState = 0;
    CRect m_linkButtonRect;
    CRect m_autoFlowButtonRect;
    bool m_bSuppressFrameSwitch = false;
    bool m_bSelectionGuard = false;
    // The column boxes as they were when the guide drag began.
    std::vector<CRect> m_guideStartBoxes;
};
