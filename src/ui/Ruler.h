#pragma once

#include <optional>
#include <utility>

#include <QFont>
#include <QWidget>

#include <vector>

#include "platform/mfc/Types.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/ui/BackBuffer.h"

class QPainter;
class RulerOwner;
class V2DLtGeneral;

// One ruler along the top (horizontal) or the left (vertical) edge of a
// view, in the user's unit. Lengths are document units; drawing is in the
// ruler's pixels, "along" the ruler and "across" it (pixel 20 across is the
// inner edge the ticks stand on).
class Ruler : public QWidget
{
public:
    // The ruler's thickness, and its inner edge.
    static constexpr int kThickness = 26;
    static constexpr int kInnerEdge = 20;
    // Tick lengths by index.
    static constexpr int kTickLengths[7] = {9, 9, 8, 7, 5, 3, 2};

    // The step between labels and its subdivisions for a unit at a zoom.
    struct TickStep
    {
        int step = 1;          // between labels, in ruler units
        int subdivisions = 1;  // of one step
        int level = 0;         // halvings of a subdivision
        double unitLength = 1; // document units in one ruler unit
        bool operator==(const TickStep&) const = default;
    };

    // One tick: where it stands along the ruler, its length, and the label
    // drawn at a major tick.
    struct Tick
    {
        int pixel = 0;
        int length = 0;
        bool major = false;
        int label = 0;
        bool zero = false;
        bool operator==(const Tick&) const = default;
    };

    // Which marker a point on the ruler hits.
    enum class Marker
    {
        None,
        LeftIndent,
        RightIndent,
        FirstIndent,
        LeftBox,
        // A tab stop; HitTab tells which.
        TabStop,
    };

    explicit Ruler(bool vertical, QWidget* parent = nullptr);
    ~Ruler() override;

    bool IsVertical() const { return m_bVertical; }
    void SetListener(RulerOwner* owner) { m_pListener = owner; }
    RulerOwner* GetListener() const { return m_pListener; }

    // The view's map of document units onto its pixels and the way back;
    // the ruler keeps the part along its own axis.
    void SetTransform(const V2DLtGeneral& view, const V2DLtGeneral& base);
    double DocToPixel(double position) const { return position * m_dScale + m_dOffset; }
    double PixelToDoc(double pixel) const { return pixel * m_dInverseScale + m_dInverseOffset; }
    double GetScale() const { return m_dScale; }

    void SetOrigin(int offset);
    int GetOrigin() const { return m_nOrigin; }
    void SetPageBand(int start, int length);
    int GetPageBandStart() const { return m_nPageStart; }
    int GetPageBandEnd() const { return m_nPageEnd; }
    void SetBandStart(int value);
    void SetBandEnd(int value);
    int GetBandStart() const { return m_nBandStart; }
    int GetBandEnd() const { return m_nBandEnd; }

    // The unit kind (VCUnit) and how many of the kind make one unit.
    void SetUnit(int unitType, double scale = 1.0);
    int GetUnitType() const { return m_nUnitType; }
    double GetUnitScale() const { return m_dUnitScale; }
    double ToRulerUnits(double value) const;

    // Picks the step for a unit with pixelsPerDocUnit along the axis:
    // the first (step, subdivisions) of the unit's row whose step is at
    // least 15 pixels with subdivisions at least 5 pixels apart, else the
    // row's last.
    static TickStep ChooseTickStep(int unitType, double unitScale, double pixelsPerDocUnit);
    TickStep ChooseTickStep() const;
    // The finest tick spacing in document units, for snapping to the marks.
    double GetFinestTickSpacing() const;

    // The ticks over the document range [first, last]: of the whole ruler,
    // zero at the page band start plus the origin, or of the object band.
    std::vector<Tick> CollectTicks(double first, double last, bool band) const;

    // Paragraph marks (the horizontal ruler while text is edited); values
    // are relative to the object band start.
    void SetTextMode(bool on);
    bool IsTextMode() const { return m_bTextMode; }
    void SetColumn(int left, int right);
    int GetColumnLeft() const { return m_nColumnLeft; }
    int GetColumnRight() const { return m_nColumnRight; }
    void SetLeftIndent(int value) { m_nLeft = m_nColumnLeft + value; update(); }
    void SetRightIndent(int value) { m_nRight = m_nColumnRight - value; update(); }
    void SetFirstIndent(int value) { m_nFirst = m_nLeft + value; update(); }
    int GetLeftIndent() const { return m_nLeft - m_nColumnLeft; }
    int GetRightIndent() const { return m_nColumnRight - m_nRight; }
    int GetFirstIndent() const { return m_nFirst - m_nLeft; }
    void SetTabStops(const Story::CTabStops& tabs);
    const Story::CTabStops& GetTabStops() const { return m_tabs; }

    // The markers' places along the ruler, in pixels.
    int GetMarkerPixel(Marker marker) const;
    Marker HitMarker(int x, int y) const;
    // The index of the tab stop whose marker holds the point; -1 for none.
    int HitTab(int x, int y) const;
    // A value relative to the band start, kept within the column.
    int ClampToColumn(int value) const;

    // Indent and tab drags, driven by the owner; a tab drag names the stop.
    void BeginIndentDrag(Marker marker, int tab = -1);
    void DragIndentTo(int x);
    // Ends the drag; answers the marker that was dragged.
    Marker EndIndentDrag();
    bool IsDraggingIndent() const { return m_dragging != Marker::None; }
    Marker GetDraggedMarker() const { return m_dragging; }
    // The dragged stop's place along the column, -1 outside a tab drag.
    int GetDraggedTabPosition() const;
    // The dotted line across the view at a pixel of the ruler; -1 hides it.
    void ShowDragLine(int x);
    int GetDragLine() const { return m_nDragLine; }

    // The pointer moved (screen point): marks its place along the ruler.
    void UpdateMouseMarker(const QPoint& screen);
    void HideMouseMarker();
    int GetMouseMarker() const { return m_bVertical ? m_mouseMarker.y() : m_mouseMarker.x(); }
    // The origin cross-hair's line through this ruler's axis, at a point of
    // the window the rulers lie on; -1 takes it away.
    void DrawCrossHairLine(int position);
    int GetCrossHairLine() const { return m_nCrossHair; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Along and across are x and y on the horizontal ruler, swapped on the
    // vertical one.
    QRect AxisRect(int alongStart, int acrossStart, int alongLength, int acrossLength) const;
    // The band's pixel extent along the ruler for these ends, text columns
    // included, lowest first.
    std::pair<int, int> BandPixels(int start, int end) const;
    void UpdateBandChange(int oldStart, int oldEnd);
    QPoint AxisPoint(int along, int across) const;
    void DrawBand(QPainter& painter, int start, int end, const QColor& fill) const;
    // Page ticks keep their labels out of the object band's pixels.
    void DrawTicks(QPainter& painter, const QRect& clip, std::pair<int, int> bandPixels) const;
    void DrawTickList(QPainter& painter, const std::vector<Tick>& ticks, bool band,
                      std::pair<int, int> bandPixels) const;
    // Where a major tick's label begins along the ruler, or none when it
    // would be cut by the object band's edge (band pixels lowest first).
    std::optional<int> PlaceLabel(const Tick& tick, int textWidth, bool band, std::pair<int, int> bandPixels) const;
    // How far past a band edge a label's place can change with the edge.
    int LabelReach() const;
    void DrawIndentMarker(QPainter& painter, int x, bool hanging, bool ghost, bool box) const;
    void DrawTab(QPainter& painter, const Story::CTabStop& tab) const;
    // A stop is drawn, and hit, only inside the object band.
    bool IsTabShown(const Story::CTabStop& tab) const;
    void DrawDragLine(int x);
    void InvalidateMarkerStrip(int along);
    int PixelOf(int relativeToBand) const;

    bool m_bVertical = false;
    RulerOwner* m_pListener = nullptr;
    QPoint m_mouseMarker{-1, -1};
    double m_dScale = 1;
    double m_dOffset = 0;
    double m_dInverseScale = 1;
    double m_dInverseOffset = 0;
    int m_nCrossHair = -1;
    QFont m_font;
    int m_nOrigin = 0;
    int m_nUnitType = 0;
    double m_dUnitScale = 1.0;
    int m_nPageStart = 0;
    int m_nPageEnd = 0;
    int m_nBandStart = 0;
    int m_nBandEnd = 0;
    BackBuffer m_backBuffer;
    Story::CTabStops m_tabs;
    bool m_bTextMode = false;
    int m_nColumnLeft = 0;
    int m_nColumnRight = 0;
    int m_nLeft = 0;
    int m_nFirst = 0;
    int m_nRight = 0;
    Marker m_dragging = Marker::None;
    int m_nStartLeft = 0;
    int m_nStartFirst = 0;
    int m_nStartRight = 0;
    // A tab drag: the other stops as they were and the one that moves.
    Story::CTabStops m_startTabs;
    Story::CTabStop m_draggedTab;
    int m_nDragLine = -1;
};
