#pragma once

#include <memory>
#include <vector>

#include "model/shapes/IConnectorRouteTool.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/Types.h"

class ConnectorObject;
class QPainter;
class QPoint;
class DrawObject;
class SelectTool;
class Selection;
class V2DCurve;

namespace VorelGDI {
class CRenderContextStack;
}

// What the connector tools share: the objects under the pointer and the
// "hot" connection point the pointer snaps to, the drawing of their ports,
// and the handles of a connector's inner segments.
class ConnectorEditor : public IConnectorRouteTool
{
public:
    // Squares of handles and ports: 7 pixels centred on the point; the hot
    // port 5 pixels; a segment handle's hit square 6 pixels.
    static constexpr int HandlePixels = 7;
    static constexpr int HotPortPixels = 5;
    static constexpr int SegmentHitPixels = 6;

    explicit ConnectorEditor(SelectTool& tool);
    ~ConnectorEditor() override;
    ConnectorEditor(const ConnectorEditor&) = delete;
    ConnectorEditor& operator=(const ConnectorEditor&) = delete;

    // The view's single selected object when it is a connector.
    ConnectorObject* GetConnector() const;
    // Reverse Curves, the line style and the line ends.
    void BuildContextToolbar();

    // IConnectorRouteTool, in the owning tool's view.
    DrawObject* SnapToConnectionPoint(const CPoint& point, CPoint& snapped) override;
    DrawObject* GetPressSpread() override;
    V2DLtGeneral GetObjectTransform(DrawObject* object) override;
    V2DLtGeneral GetSpreadTransform(DrawObject* spread) override;

    virtual void ClearHover();
    // The objects under the paper point (the selected connector left out
    // when asked) and the connection point among them it snaps to.
    void UpdateHover(const CPoint& paper, bool excludeConnector);
    DrawObject* GetHotObject() const { return m_pHotObject; }
    const CPoint& GetHotPoint() const { return m_hotPoint; }
    const Selection& GetHoverList() const { return *m_pHover; }

    // Every port of every object under the pointer, then the hot port;
    // with erase, their squares are invalidated in the view instead.
    virtual void DrawPorts(VorelGDI::CRenderContextStack& surface, bool erase);
    void InvalidatePorts();

    // The midpoints of the draggable segments of the selected connector,
    // in its own space: segment i runs between nodes i + 1 and i + 2.
    std::vector<CPoint> GetSegmentMidpoints() const;
    // The point indices of the nodes of segment i, or false.
    static bool FindSegmentNodes(const V2DCurve& curve, int segment, int& first, int& second);
    bool IsSegmentVertical(int segment) const;
    // Both nodes of the segment take the point's x (a vertical segment) or
    // its y; the neighbours stretch.
    void MoveSegment(V2DCurve& curve, int segment, const CPoint& point) const;
    static void SetEndPoint(V2DCurve& curve, bool last, const CPoint& point);
    // The segment whose handle's hit square holds the client point becomes
    // the segment index (-1 when none); true when one does.
    bool HitSegmentHandle(const CPoint& client);
    int GetSegment() const { return m_nSegment; }
    // While a segment is pressed or dragged (drag state 33): 17004 across a
    // vertical segment, 17005 along a horizontal one; else 0.
    int GetSegmentCursor(int dragState) const;
    // A square like an end handle's at every draggable segment's midpoint;
    // with erase, their areas are invalidated instead.
    void DrawSegmentHandles(VorelGDI::CRenderContextStack& surface, bool erase);
    // Moves the end of the working curve (paper space) and, for an elbow,
    // routes it anew from the line between its ends with this tool.
    void MoveWorkingEnd(ConnectorObject& connector, V2DCurve& curve, bool last, const CPoint& point);
    // The working curve as exclusive-or feedback in the colour, hollow.
    static void DrawWorkingCurve(VorelGDI::CRenderContextStack& surface, const V2DCurve& curve, DWORD colour);

protected:
    SelectTool& Owner() const { return m_tool; }

private:
    // Paints the squares, or invalidates them without a painter.
    void ShowPorts(QPainter* painter);

    // The midpoints of the draggable segments in client pixels.
    std::vector<QPoint> GetSegmentHandlePoints() const;

    SelectTool& m_tool;
    std::unique_ptr<Selection> m_pHover;
    int m_nSegment = -1;
    DrawObject* m_pHotObject = nullptr;
    CPoint m_hotPoint;
};
