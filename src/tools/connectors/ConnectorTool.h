#pragma once

#include <memory>

#include "app/IToolChoiceOption.h"
#include "tools/SelectTool.h"
#include "tools/connectors/ConnectorEditor.h"

class ConnectorDrawGesture;

// Draws a new connector: press on a connection point (or anywhere), drag
// to another and release. While dragging, the objects under the pointer
// show their connection points, the pointer snaps to them and an elbow
// connector is routed live. The tool stays current after drawing.
class ConnectorTool : public SelectTool, public ConnectorEditor, public IToolChoiceOption
{
    DECLARE_DYNCREATE(ConnectorTool)

public:
    enum : int
    {
        kDrawing = 31
    };
    static constexpr UINT kStraightCommand = 35132;
    static constexpr UINT kElbowCommand = 35133;
    // The Connector flyout's own face draws straight connectors.
    static constexpr UINT kFlyoutCommand = 34105;
    static constexpr int kCursor = 17019;
    static constexpr UINT kStatusText = 2902;

    ConnectorTool();
    ~ConnectorTool() override;

    int GetConnectorType() const { return m_nType; }
    void SetConnectorType(int type) { m_nType = type; }

    // IToolChoiceOption: 35132 (and the flyout, 34105) draws straight
    // connectors, 35133 elbows.
    void SetChoiceOption(UINT commandId) override;
    bool IsChoiceOption(UINT commandId) const override;

    void Activate() override;
    void Deactivate() override;
    void ShowFeedback() override {}
    void HideFeedback() override {}
    bool IsPointerTool() override { return false; }
    const CRuntimeClass* GetSelectionToolClass() override { return nullptr; }
    void BuildContextToolbar() override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    void OnHover(UINT flags, const CPoint& client) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void SnapPoint(CPoint& paper) override;
    void SnapStartPoint(CPoint& paper) override { SnapPoint(paper); }
    void SnapMovePoint(CPoint& paper) override { SnapPoint(paper); }
    void SnapEndPoint(CPoint& paper) override { SnapPoint(paper); }
    void Cancel() override;
    void DeleteSelection() override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;

private:
    int m_nType = 0;
    std::unique_ptr<ConnectorDrawGesture> m_pGesture;
};
