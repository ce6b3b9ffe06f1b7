#pragma once

#include <memory>

#include "tools/connectors/ConnectorEditor.h"
#include "tools/curve/PolyCurveEditTool.h"

class CmdTransaction;
class ConnectorEndDragGesture;
class ConnectorSegmentDragGesture;

// The edit tool of a selected connector: its first and last nodes are its
// ends, dragged onto another connection point in one step (detach, attach,
// new shape); a press anywhere else on it moves the whole connector, which
// lets go of what it was attached to.
class ConnectorEditTool : public PolyCurveEditTool, public ConnectorEditor
{
    DECLARE_DYNCREATE(ConnectorEditTool)

public:
    enum : int
    {
        kEndDrag = 32,
        kSegmentDrag = 33,
    };
    static constexpr UINT kElbowStatus = 2900;
    static constexpr UINT kStraightStatus = 2901;

    ConnectorEditTool();
    ~ConnectorEditTool() override;

    void Activate() override;
    void ShowFeedback() override {}
    void HideFeedback() override {}
    void BuildContextToolbar() override;
    bool GetStatusText(CString& text) override;
    bool GetCursor(QCursor& cursor) override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    void OnHover(UINT flags, const CPoint& client) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void OnDoubleClick(UINT, int, int) override {}
    void Cancel() override;
    void DeleteSelection() override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;

    // Which end a press on a node takes: 0 the start, 1 the end, -1 none.
    int GetPressedEnd() const { return m_nEnd; }

    // Reverse Curves: the links of the start and of the end trade places.
    void SwapEndLinks();

private:
    // The links go when the whole connector moves: detached in a step that
    // the move then joins, so that one undo gives both back.
    void DetachOnMove();

    int m_nEnd = -1;
    std::unique_ptr<ConnectorEndDragGesture> m_pGesture;
    std::unique_ptr<ConnectorSegmentDragGesture> m_pSegmentGesture;
    std::unique_ptr<CmdTransaction> m_pMoveTransaction;
};
