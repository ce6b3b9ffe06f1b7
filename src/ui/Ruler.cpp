/*
 * Paints a ruler and keeps the state its owner sets: the view's map, a page band, an object band
 * and the paragraph marks. Setters store a value and schedule a repaint. paintEvent then layers
 * page band, page ticks, object band with its own ticks, markers and pointer mark into a back
 * buffer. One tick path serves both scales: ChooseTickStep picks a density for the zoom,
 * CollectTicks turns a document range into pixels, and DrawTickList draws them. Mouse events go to
 * the listener, which drives a drag through BeginIndentDrag, DragIndentTo and EndIndentDrag. Lines
 * across the view are toggled on the listener's overlay, so the last drawn position is remembered
 * to erase it.
 */
#include "ui/Ruler.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>

#include "platform/common/clipboard/DropEffect.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/common/VCUnit.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/commandbars/VUIXTPMetrics.h"
#include "platform/ui/XorOverlay.h"
#include "ui/RulerOwner.h"

namespace {

constexpr UINT kRulerFontName = 1237;

using StepPair = std::pair<int, int>;

// Pairs are (units between labels, subdivisions of that step). Each row must run from the smallest
// step to the largest, because ChooseTickStep takes the first pair that fits and falls back to the
// last.
struct TickRow
{
    int unitType;
    std::span<const StepPair> pairs;
};

constexpr StepPair kInches[] = {{1, 2}, {2, 2}, {5, 5}, {20, 2}};
constexpr StepPair kType10[] = {{1, 10}, {2, 10}, {5, 5}, {20, 4}};
constexpr StepPair kCentimetres[] = {{1, 5}, {2, 2}, {5, 5}, {50, 5}};
// Read {10, 5} as a label every 10 units with a tick every 2 units between them.
constexpr StepPair kMillimetres[] = {{10, 5}, {20, 5}, {100, 5}, {500, 5}};
constexpr StepPair kPoints[] = {{6, 6}, {72, 12}, {360, 3}, {1440, 3}};
constexpr StepPair kType11[] = {{1, 5}, {6, 6}, {30, 5}, {120, 4}};
constexpr StepPair kPixels[] = {{10, 10}, {20, 5}, {100, 5}, {200, 5}, {500, 5}, {1000, 10}, {2000, 5}, {5000, 5}};
constexpr StepPair kType20[] = {{10, 10}, {20, 5}, {100, 5}, {500, 5}};
constexpr StepPair kType9[] = {{1, 5}, {2, 2}, {5, 5}, {50, 5}};

constexpr TickRow kTickRows[] = {
    {1, kInches}, {10, kType10}, {0, kCentimetres}, {2, kMillimetres}, {3, kPoints},
    {11, kType11}, {4, kPixels},  {20, kType20},     {9, kType9},
};

// Halves go up, negative ones too.
long long RoundHalfUp(double value)
{
    // std::round would send -2.5 to -3, while this gives -2, and 2.5 gives 3. Rounding the same
    // way on both sides of zero keeps tick spacing even where positions change sign.
    return static_cast<long long>(std::floor(value + 0.5));
}

// A unit without a row of its own steps like centimetres, the rulers'
// first unit.
std::span<const StepPair> RowFor(int unitType)
{
    for (const TickRow& row : kTickRows)
        if (row.unitType == unitType)
            return row.pairs;
    return kCentimetres;
}

QColor Mix(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

QColor PanelColour()
{
    // The theme may yield no valid colour, in which case the palette's button colour stands in.
    const QColor panel = VUIXTPMetrics::GetXTPColour(VUIXTPMetrics::kPanelColour);
    return panel.isValid() ? panel : QApplication::palette().color(QPalette::Button);
}

} // namespace

Ruler::Ruler(bool vertical, QWidget* parent) : QWidget(parent), m_bVertical(vertical)
{
    m_font.setFamily(LoadResString(kRulerFontName).ToQString());
    m_font.setPixelSize(10);
    m_font.setWeight(QFont::Normal);
    m_font.setFixedPitch(true);
    // Without tracking, Qt reports moves only while a button is held, and the pointer mark would
    // not follow a hovering mouse.
    setMouseTracking(true);
    // The painting covers the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

Ruler::~Ruler() = default;

// Keeps the scale and offset of the ruler's own axis: M22 and Dy when vertical, M11 and Dx when
// horizontal. The way back is stored before the comparison, so it is taken over even when the
// forward map is unchanged and no repaint is asked for.
void Ruler::SetTransform(const V2DLtGeneral& view, const V2DLtGeneral& base)
{
    const double scale = m_bVertical ? view.GetM22() : view.GetM11();
    const double offset = m_bVertical ? view.GetDy() : view.GetDx();
    m_dInverseScale = m_bVertical ? base.GetM22() : base.GetM11();
    m_dInverseOffset = m_bVertical ? base.GetDy() : base.GetDx();
    if (scale == m_dScale && offset == m_dOffset)
        return;
    m_dScale = scale;
    m_dOffset = offset;
    update();
}

void Ruler::SetOrigin(int offset)
{
    if (offset == m_nOrigin)
        return;
    m_nOrigin = offset;
    update();
}

void Ruler::SetPageBand(int start, int length)
{
    if (start == m_nPageStart && start + length == m_nPageEnd)
        return;
    m_nPageStart = start;
    // The end is stored rather than the length. The start also serves as the zero of the page
    // scale, before the origin is added.
    m_nPageEnd = start + length;
    update();
}

void Ruler::SetBandStart(int value)
{
    if (value == m_nBandStart)
        return;
    const int oldStart = m_nBandStart;
    // The new value must be in place before the call, since UpdateBandChange reads the current
    // band from the members and gets just the old ends as arguments.
    m_nBandStart = value;
    UpdateBandChange(oldStart, m_nBandEnd);
}

void Ruler::SetBandEnd(int value)
{
    if (value == m_nBandEnd)
        return;
    const int oldEnd = m_nBandEnd;
    m_nBandEnd = value;
    UpdateBandChange(m_nBandStart, oldEnd);
}

// In text mode the end argument is ignored: the extent is the column, counted from start. With
// start 100 and a column of 10 to 60 the document range is 110 to 160. Sorting the pixels covers
// maps with a negative scale and bands whose end lies before their start.
std::pair<int, int> Ruler::BandPixels(int start, int end) const
{
    if (!m_bVertical && m_bTextMode) {
        // The end is worked out first because it needs the start as passed in, before the next
        // line shifts it.
        end = start + m_nColumnRight;
        start += m_nColumnLeft;
    }
    const int from = int(RoundHalfUp(DocToPixel(start)));
    const int to = int(RoundHalfUp(DocToPixel(end)));
    return {std::min(from, to), std::max(from, to)};
}

void Ruler::UpdateBandChange(int oldStart, int oldEnd)
{
    // A dragged selection moves the band on every step: repaint only the
    // band as it was and is, since the ticks outside keep their pixels. The
    // band's labels count from its start, so a moved start repaints it
    // whole; a moved end only the stretch between its old and new place.
    if (oldStart == oldEnd && m_nBandStart == m_nBandEnd)
        return;
    const auto [oldFrom, oldTo] = BandPixels(oldStart, oldEnd);
    const auto [newFrom, newTo] = BandPixels(m_nBandStart, m_nBandEnd);
    const int across = m_bVertical ? width() : height();
    // Labels near an edge come and go with it, page labels outside the band
    // as well as the band's own.
    const int reach = LabelReach();
    const auto span = [&](int from, int to) {
        // Widens the stretch by two pixels and the label reach on both sides. With from and to at
        // 100 and a reach of 40 it covers pixels 58 to 142.
        update(AxisRect(from - 2 - reach, 0, to - from + 5 + 2 * reach, across));
    };
    // A band that has just appeared has no old place to clear, and one that has just vanished has
    // no new place to draw.
    if (oldStart == oldEnd) {
        span(newFrom, newTo);
    } else if (m_nBandStart == m_nBandEnd) {
        span(oldFrom, oldTo);
    } else if (oldStart == m_nBandStart) {
        // Both edges are compared because the sorted pixels trade places when the end is dragged
        // past the start. A band from 100 to 200 whose end moves to 50 becomes 50 to 100, so the
        // stretches 50 to 100 and 100 to 200 are repainted.
        span(std::min(oldFrom, newFrom), std::max(oldFrom, newFrom));
        span(std::min(oldTo, newTo), std::max(oldTo, newTo));
    } else {
        span(oldFrom, oldTo);
        span(newFrom, newTo);
    }
}

void Ruler::SetUnit(int unitType, double scale)
{
    m_nUnitType = unitType;
    // The scale is used as a divisor later, so zero and negative values are replaced by 1.
    m_dUnitScale = scale > 0 ? scale : 1.0;
    update();
}

// Converts document units to inches, then to units of the current kind, and divides by the scale.
// At 72 units per inch and a scale of 2, one inch reads as 36.
double Ruler::ToRulerUnits(double value) const
{
    return value / VCUnit::GetAppUpi() * (VCUnit::GetUnitsPerInch(m_nUnitType) / m_dUnitScale);
}

Ruler::TickStep Ruler::ChooseTickStep(int unitType, double unitScale, double pixelsPerDocUnit)
{
    TickStep choice;
    const double unitsPerInch = VCUnit::GetUnitsPerInch(unitType) / (unitScale > 0 ? unitScale : 1.0);
    choice.unitLength = VCUnit::GetAppUpi() / unitsPerInch;
    // The absolute value makes a mirrored axis choose the same step as a normal one.
    const double pixelsPerUnit = choice.unitLength * std::abs(pixelsPerDocUnit);
    const std::span<const StepPair> row = RowFor(unitType);
    // Used when even the widest step is too dense, so a choice exists at every zoom.
    StepPair chosen = row.back();
    for (const StepPair& pair : row)
        if (pair.first * pixelsPerUnit >= 15 && pair.first * pixelsPerUnit / pair.second >= 5) {
            chosen = pair;
            break;
        }
    choice.step = chosen.first;
    choice.subdivisions = chosen.second;
    const long long spacing = RoundHalfUp(chosen.first * pixelsPerUnit / chosen.second);
    // Each level halves the subdivisions once more, and the limits double along with it, so halved
    // ticks stay about 4 pixels or more apart: 8 / 2, 16 / 4, up to 128 / 32. Level 5 is the cap
    // however far the view is zoomed in.
    choice.level = spacing < 8 ? 0 : spacing < 16 ? 1 : spacing < 32 ? 2 : spacing < 64 ? 3 : spacing < 128 ? 4 : 5;
    return choice;
}

Ruler::TickStep Ruler::ChooseTickStep() const
{
    return ChooseTickStep(m_nUnitType, m_dUnitScale, m_dScale);
}

// Divides the step as finely as the last halving in CollectTicks does. One unit in 5 subdivisions
// at level 1 gives a tenth of a unit.
double Ruler::GetFinestTickSpacing() const
{
    const TickStep step = ChooseTickStep();
    return step.step * step.unitLength / (step.subdivisions * double(1 << step.level));
}

// Walks from label to label, adding after each one the subdivisions and halvings up to the next.
// The list is therefore grouped by label and not sorted by pixel. A reversed range, as a mirrored
// axis produces, is put in order first.
std::vector<Ruler::Tick> Ruler::CollectTicks(double first, double last, bool band) const
{
    std::vector<Tick> ticks;
    const TickStep choice = ChooseTickStep();
    const double s = choice.unitLength;
    const double zero = band ? m_nBandStart : double(m_nPageStart) + m_nOrigin;
    if (first > last)
        std::swap(first, last);
    // Starts at the multiple of the step at or below the range, so ticks following a label outside
    // it are still collected. With step 5, 37 units gives 35 and -3 gives -5; truncation toward
    // zero would give 0 for the latter and lose ticks.
    long long value = static_cast<long long>(std::floor((first - zero) / s / choice.step)) * choice.step;
    // A band counts from its own start.
    if (band)
        value = std::max(value, 0LL);
    // One unit beyond the range, and exclusive in the loop.
    const long long limit = RoundHalfUp((last - zero) / s + 1);
    const long long major = RoundHalfUp(choice.step * s);
    const auto pixelOf = [this](long long position) { return int(RoundHalfUp(DocToPixel(double(position)))); };
    // The band's end itself is excluded, so a tick exactly on it is dropped. Page ticks have no
    // such limit.
    const auto beyondBand = [&](long long position) { return band && position >= m_nBandEnd; };
    for (; value < limit; value += choice.step) {
        // Computed afresh from the label's value instead of adding the rounded step, so rounding
        // errors do not build up along the ruler.
        const long long position = RoundHalfUp(value * s + zero);
        if (beyondBand(position))
            break;
        Tick label;
        label.pixel = pixelOf(position);
        // The band's zero lies on the band's edge, so it gets a label but no tick line;
        // DrawTickList skips lines of length 0.
        label.length = band && value == 0 ? 0 : kTickLengths[0];
        label.major = true;
        // Labels carry no sign: values before zero count upward away from it.
        label.label = int(std::llabs(value));
        label.zero = value == 0;
        ticks.push_back(label);
        for (int k = 1; k < choice.subdivisions; ++k) {
            const long long at = position + major * k / choice.subdivisions;
            // The length depends on how many levels follow. At level 0 a subdivision has length 2,
            // at level 1 it has 3, which leaves 2 for the halvings.
            if (!beyondBand(at))
                ticks.push_back({pixelOf(at), kTickLengths[6 - choice.level], false, 0, false});
        }
        for (int i = 1; i <= choice.level; ++i) {
            const long long parts = static_cast<long long>(choice.subdivisions) << i;
            // Even parts coincide with ticks already added, so just the odd ones are new. With 5
            // subdivisions and i = 1 there are 10 parts, and j runs over 1, 3, 5, 7 and 9.
            for (long long j = 1; j < parts; j += 2) {
                const long long at = position + major * j / parts;
                if (!beyondBand(at))
                    ticks.push_back({pixelOf(at), kTickLengths[6 - choice.level + i], false, 0, false});
            }
        }
    }
    return ticks;
}

void Ruler::SetTextMode(bool on)
{
    if (on == m_bTextMode)
        return;
    m_bTextMode = on;
    update();
}

// The indents are stored from the band start, so changing the column leaves their markers in place
// but alters what the indent getters return. Set the column first, then the left indent, then the
// first indent, since each is based on the one before.
void Ruler::SetColumn(int left, int right)
{
    m_nColumnLeft = left;
    m_nColumnRight = right;
    update();
}

void Ruler::SetTabStops(const Story::CTabStops& tabs)
{
    // A list set during a tab drag lasts until the next DragIndentTo, which rebuilds the stops
    // from the copy made at the drag's start.
    m_tabs = tabs;
    update();
}

int Ruler::PixelOf(int relativeToBand) const
{
    // The band start becomes a double before the addition, so the sum cannot overflow an int.
    return int(RoundHalfUp(DocToPixel(double(m_nBandStart) + relativeToBand)));
}

int Ruler::GetMarkerPixel(Marker marker) const
{
    switch (marker) {
    case Marker::LeftIndent:
    case Marker::LeftBox:
        return PixelOf(m_nLeft);
    case Marker::RightIndent:
        return PixelOf(m_nRight);
    case Marker::FirstIndent:
        return PixelOf(m_nFirst);
    case Marker::TabStop:
        // A tab stop has a place here just while one is dragged, as the marker kind alone does not
        // say which stop is meant.
        return m_dragging == Marker::TabStop ? PixelOf(m_nColumnLeft + m_draggedTab.position) : -1;
    case Marker::None:
        break;
    }
    return -1;
}

// Both band edges count as inside. HitTab and DrawTab share this test, so a stop that is not drawn
// cannot be grabbed. The sum is taken in long long to keep large positions from overflowing.
bool Ruler::IsTabShown(const Story::CTabStop& tab) const
{
    const long long absolute = static_cast<long long>(m_nBandStart) + m_nColumnLeft + tab.position;
    return absolute >= m_nBandStart && absolute <= m_nBandEnd;
}

int Ruler::HitTab(int x, int y) const
{
    if (m_bVertical || !m_bTextMode || y < kInnerEdge - 8 || y > kInnerEdge - 1)
        return -1;
    // The nearest shown stop whose stroke lies within 4 pixels.
    int best = -1;
    int bestDistance = 5;
    for (int i = 0; i < m_tabs.GetSize(); ++i) {
        const Story::CTabStop& tab = m_tabs.GetAt(i);
        if (!IsTabShown(tab))
            continue;
        const int distance = std::abs(x - PixelOf(m_nColumnLeft + tab.position));
        // A strict comparison lets the earlier stop win when two are equally near.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int Ruler::GetDraggedTabPosition() const
{
    return m_dragging == Marker::TabStop ? m_draggedTab.position : -1;
}

// The order decides where areas overlap. On rows 18 and 19 the left indent wins over its box,
// which leaves the box rows 20 to 23, and an indent marker wins over a tab stop beneath it.
Ruler::Marker Ruler::HitMarker(int x, int y) const
{
    if (m_bVertical || !m_bTextMode)
        return Marker::None;
    const auto near = [x](int markerX) { return std::abs(x - markerX) <= 5; };
    if (near(GetMarkerPixel(Marker::LeftIndent)) && y >= 14 && y <= 19)
        return Marker::LeftIndent;
    if (near(GetMarkerPixel(Marker::RightIndent)) && y >= 14 && y <= 19)
        return Marker::RightIndent;
    if (near(GetMarkerPixel(Marker::FirstIndent)) && y <= 7)
        return Marker::FirstIndent;
    if (near(GetMarkerPixel(Marker::LeftIndent)) && y >= 18 && y <= 23)
        return Marker::LeftBox;
    if (HitTab(x, y) >= 0)
        return Marker::TabStop;
    return Marker::None;
}

int Ruler::ClampToColumn(int value) const
{
    // std::clamp requires its low bound not to exceed the high one, so the column's edges are
    // sorted. A column from 60 to 10 turns 80 into 60.
    return std::clamp(value, std::min(m_nColumnLeft, m_nColumnRight), std::max(m_nColumnLeft, m_nColumnRight));
}

void Ruler::BeginIndentDrag(Marker marker, int tab)
{
    if (marker == Marker::TabStop) {
        // An index out of range, the default -1 included, leaves the ruler without a drag.
        if (tab < 0 || tab >= m_tabs.GetSize())
            return;
        // The others stay as they were while the one stop moves about.
        m_startTabs = m_tabs;
        m_draggedTab = m_tabs.GetAt(tab);
        // RemoveAt is given the stop's position, not its index, so the stop must be copied out
        // first.
        m_startTabs.RemoveAt(m_draggedTab.position);
    }
    // Must be set before GetMarkerPixel below, which gives a tab stop's place only during a tab
    // drag.
    m_dragging = marker;
    // These starting values place the ghost marker in paintEvent and keep the indents' distance in
    // a box drag.
    m_nStartLeft = m_nLeft;
    m_nStartFirst = m_nFirst;
    m_nStartRight = m_nRight;
    ShowDragLine(GetMarkerPixel(marker));
    update();
}

void Ruler::DragIndentTo(int x)
{
    if (m_dragging == Marker::None)
        return;
    // The pointer's place is made relative to the band start and held within the column before any
    // marker takes it.
    const int value = ClampToColumn(int(RoundHalfUp(PixelToDoc(x))) - m_nBandStart);
    switch (m_dragging) {
    case Marker::LeftIndent:
        m_nLeft = std::max(0, value);
        break;
    case Marker::RightIndent:
        m_nRight = std::max(0, value);
        break;
    case Marker::FirstIndent:
        m_nFirst = value;
        break;
    case Marker::LeftBox:
        m_nLeft = std::max(0, value);
        // Keeps the first line's distance from the left indent as it was at the start. From left
        // 20 and first 35, moving the box to 50 puts first at 65.
        m_nFirst = m_nLeft + (m_nStartFirst - m_nStartLeft);
        break;
    case Marker::TabStop: {
        // The stop moves within the column; landing on another replaces it.
        Story::CTabStops tabs = m_startTabs;
        // Tab positions count from the column's left edge, while value counts from the band start.
        m_draggedTab.position = std::max(0, value - m_nColumnLeft);
        tabs.Add(m_draggedTab);
        // Since each step begins from the list without the dragged stop, a stop it landed on
        // earlier is back once it moves on.
        m_tabs = tabs;
        break;
    }
    case Marker::None:
        break;
    }
    // Follows the switch because the line's place is read from the values just changed.
    ShowDragLine(GetMarkerPixel(m_dragging));
    update();
}

// The markers stay where the last step left them; nothing is restored. GetDraggedTabPosition gives
// -1 from here on, so the owner must read it before ending the drag.
Ruler::Marker Ruler::EndIndentDrag()
{
    const Marker dragged = m_dragging;
    m_dragging = Marker::None;
    ShowDragLine(-1);
    update();
    return dragged;
}

void Ruler::ShowDragLine(int x)
{
    if (x == m_nDragLine)
        return;
    // Toggling at the old place again removes the line, so it must happen before m_nDragLine
    // changes.
    if (m_nDragLine >= 0)
        DrawDragLine(m_nDragLine);
    m_nDragLine = x;
    if (m_nDragLine >= 0)
        DrawDragLine(m_nDragLine);
}

void Ruler::DrawDragLine(int x)
{
    QWidget* host = parentWidget();
    XorOverlay* overlay = m_pListener ? m_pListener->GetRulerOverlay(this) : nullptr;
    if (!host || !overlay)
        return;
    // The overlay line is drawn in the parent's coordinates, hence the mapping. The added half
    // pixel puts the line on the pixel's centre.
    const int at = mapTo(host, QPoint(x, 0)).x();
    QPainterPath path;
    path.moveTo(at + 0.5, 0);
    path.lineTo(at + 0.5, host->height());
    overlay->Toggle({path, QColor(100, 100, 100), true});
}

// The position is already in the parent's coordinates, unlike that of ShowDragLine. The vertical
// ruler draws a vertical line, so it takes an x, and the horizontal ruler takes a y. Without a
// parent or overlay the stored position is left as it was.
void Ruler::DrawCrossHairLine(int position)
{
    QWidget* host = parentWidget();
    XorOverlay* overlay = m_pListener ? m_pListener->GetRulerOverlay(this) : nullptr;
    if (!host || !overlay) {
        VCAssertFailed("Verify failed", "Ruler::DrawCrossHairLine", "Ruler", 1279);
        return;
    }
    const auto line = [&](int at) {
        QPainterPath path;
        if (m_bVertical) {
            path.moveTo(at + 0.5, 0);
            path.lineTo(at + 0.5, host->height());
        } else {
            path.moveTo(0, at + 0.5);
            path.lineTo(host->width(), at + 0.5);
        }
        return XorOverlay::Primitive{path, QColor(66, 0, 0), false};
    };
    // Erases the old line and then draws the new one. Passing the same position twice leaves the
    // line visible, since it is toggled off and on again.
    if (m_nCrossHair >= 0)
        overlay->Toggle(line(m_nCrossHair));
    m_nCrossHair = position;
    if (m_nCrossHair >= 0)
        overlay->Toggle(line(m_nCrossHair));
}

void Ruler::UpdateMouseMarker(const QPoint& screen)
{
    const QPoint client = mapFromGlobal(screen);
    // Movement across the ruler does not shift the mark, so it causes no repaint.
    if ((m_bVertical ? client.y() : client.x()) == GetMouseMarker())
        return;
    // The old strip is invalidated before the position changes and the new one after, so both the
    // vanished and the new mark are repainted.
    InvalidateMarkerStrip(GetMouseMarker());
    m_mouseMarker = client;
    InvalidateMarkerStrip(GetMouseMarker());
}

void Ruler::HideMouseMarker()
{
    InvalidateMarkerStrip(GetMouseMarker());
    m_mouseMarker = QPoint(-1, -1);
}

void Ruler::InvalidateMarkerStrip(int along)
{
    // One pixel wide, covering rows 1 to 19; the mark itself occupies rows 2 to 19. A position of
    // -1 falls outside the widget and repaints nothing.
    update(AxisRect(along, 1, 1, kInnerEdge - 1));
}

QRect Ruler::AxisRect(int alongStart, int acrossStart, int alongLength, int acrossLength) const
{
    return m_bVertical ? QRect(acrossStart, alongStart, acrossLength, alongLength)
                       : QRect(alongStart, acrossStart, alongLength, acrossLength);
}

QPoint Ruler::AxisPoint(int along, int across) const
{
    return m_bVertical ? QPoint(across, along) : QPoint(along, across);
}

// ---- Painting ----

void Ruler::paintEvent(QPaintEvent* event)
{
    QPainter screen(this);
    const QRect clip = event->rect();
    QPainter* painter = m_backBuffer.Begin(*this, clip);
    const QPalette& palette = QApplication::palette();
    const QColor window = palette.color(QPalette::Base);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor highlight = palette.color(QPalette::Light);
    const int length = m_bVertical ? height() : width();

    painter->fillRect(rect(), window);
    painter->fillRect(AxisRect(0, kInnerEdge - 1, length, 1), shadow);
    painter->fillRect(AxisRect(0, kInnerEdge, length, 1), highlight);

    const int pageStart = int(RoundHalfUp(DocToPixel(m_nPageStart)));
    const int pageEnd = int(RoundHalfUp(DocToPixel(m_nPageEnd)));
    if (m_nPageStart != m_nPageEnd)
        DrawBand(*painter, pageStart, pageEnd, Mix(window, PanelColour()));

    // While text is edited the band is the column.
    const bool hasBand = !m_bVertical && m_bTextMode ? m_nColumnLeft != m_nColumnRight : m_nBandStart != m_nBandEnd;
    // Equal ends mean no band, both here and in PlaceLabel. A band too short to span a pixel is
    // treated the same way.
    const std::pair<int, int> band = hasBand ? BandPixels(m_nBandStart, m_nBandEnd) : std::pair<int, int>{0, 0};
    // Only a clip box that reaches the tick area draws the ticks.
    const int clipAcross = m_bVertical ? clip.left() : clip.top();
    if (clipAcross - 7 < 24)
        DrawTicks(*painter, clip, band);

    if (band.first != band.second) {
        const auto [from, to] = band;
        // Painted over the page ticks, so within the band its own scale replaces the page's.
        DrawBand(*painter, from, to, PanelColour());
        painter->save();
        // Keeps ticks and labels of the band from spilling over its edges. Intersecting preserves
        // a clip already set on the painter.
        painter->setClipRect(AxisRect(from, 0, to - from, kInnerEdge), Qt::IntersectClip);
        // The band's own labels, only as far as the repainted box reaches.
        const int clipFrom = (m_bVertical ? clip.top() : clip.left()) - 20;
        const int clipTo = (m_bVertical ? clip.bottom() : clip.right()) + 21;
        const double first = PixelToDoc(std::max(from, clipFrom));
        const double last = PixelToDoc(std::min(to, clipTo));
        DrawTickList(*painter, CollectTicks(first, last, true), true, band);
        painter->restore();
    }

    if (!m_bVertical && m_bTextMode) {
        // The ghost shows where the indent stood when the drag began. It is drawn before the real
        // markers so that they cover it; a tab drag has none.
        if (m_dragging != Marker::None && m_dragging != Marker::TabStop) {
            const int ghost = PixelOf(m_dragging == Marker::RightIndent ? m_nStartRight
                                      : m_dragging == Marker::FirstIndent ? m_nStartFirst
                                                                           : m_nStartLeft);
            const bool hanging = m_dragging == Marker::FirstIndent;
            const bool box = m_dragging == Marker::LeftIndent || m_dragging == Marker::LeftBox;
            DrawIndentMarker(*painter, ghost, hanging, true, box);
        }
        DrawIndentMarker(*painter, PixelOf(m_nLeft), false, false, true);
        DrawIndentMarker(*painter, PixelOf(m_nRight), false, false, false);
        DrawIndentMarker(*painter, PixelOf(m_nFirst), true, false, false);
        for (const Story::CTabStop& tab : m_tabs.GetStops())
            DrawTab(*painter, tab);
    }

    // During a drag the horizontal ruler leaves the pointer mark out, while the vertical one still
    // shows it.
    if (!(!m_bVertical && m_dragging != Marker::None) && GetMouseMarker() >= 0) {
        painter->save();
        // XOR with white inverts what lies beneath, so the mark must come after everything else
        // and stays visible on any colour.
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter->fillRect(AxisRect(GetMouseMarker(), 2, 1, 18), Qt::white);
        painter->restore();
    }
    m_backBuffer.End(screen, true);
}

void Ruler::DrawBand(QPainter& painter, int start, int end, const QColor& fill) const
{
    if (start == end)
        return;
    const int from = std::min(start, end);
    const QRect band = AxisRect(from, 0, std::abs(end - start), kInnerEdge);
    painter.fillRect(band, fill);
    painter.setPen(QApplication::palette().color(QPalette::Dark));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges one pixel past the rectangle, so it is
    // shrunk to keep the frame within the fill.
    painter.drawRect(band.adjusted(0, 0, -1, -1));
}

void Ruler::DrawTicks(QPainter& painter, const QRect& clip, std::pair<int, int> bandPixels) const
{
    const int along = m_bVertical ? clip.top() : clip.left();
    // QRect's right and bottom are the last pixels inside, hence the added one.
    const int alongEnd = m_bVertical ? clip.bottom() + 1 : clip.right() + 1;
    // Labels are wider than their tick: take a little more either side.
    const double first = PixelToDoc(along - 20);
    const double last = PixelToDoc(alongEnd + 20);
    DrawTickList(painter, CollectTicks(first, last, false), false, bandPixels);
}

std::optional<int> Ruler::PlaceLabel(const Tick& tick, int textWidth, bool band, std::pair<int, int> bandPixels) const
{
    // The zero label is drawn twice, one pixel apart.
    const int extent = textWidth + (tick.zero ? 1 : 0);
    // The label's lowest pixel along the ruler; turned text has its middle
    // rounded the other way.
    int start = m_bVertical ? tick.pixel + textWidth / 2 - textWidth : tick.pixel - textWidth / 2;
    const auto [from, to] = bandPixels;
    if (!band) {
        // A page label the object band would cut reads as another number
        // ("11" as "1"): one that reaches the band is left out whole.
        if (from != to && start < to + 1 && start + extent > from - 1)
            return std::nullopt;
        return start;
    }
    // The band's own labels stand wholly inside it; its zero, centred on
    // the band's edge, moves in to begin just inside.
    if (tick.zero)
        start = tick.pixel <= (from + to) / 2 ? from + 2 : to - 2 - extent;
    // Applies to the zero as well: in a band from 50 to 60, a zero of extent 7 would run from 52
    // to 59, past the limit of 58, and is left out.
    if (start < from + 2 || start + extent > to - 2)
        return std::nullopt;
    return start;
}

int Ruler::LabelReach() const
{
    // Allows for labels of six digits plus the two-pixel inset of PlaceLabel. Wider labels would
    // need a larger reach, or partial repaints could leave pieces of them behind.
    return QFontMetrics(m_font).horizontalAdvance(QStringLiteral("000000")) + 2;
}

void Ruler::DrawTickList(QPainter& painter, const std::vector<Tick>& ticks, bool band,
                         std::pair<int, int> bandPixels) const
{
    const QPalette& palette = QApplication::palette();
    const QColor text = palette.color(QPalette::ButtonText);
    const QColor active = palette.color(QPalette::Highlight);
    painter.setFont(m_font);
    const QFontMetrics metrics(m_font);
    for (const Tick& tick : ticks) {
        // The line is drawn before the label is placed, so a tick keeps its line when its label is
        // left out. The page's zero stands out in the highlight colour.
        if (tick.length > 0)
            painter.fillRect(AxisRect(tick.pixel, kInnerEdge - tick.length, 1, tick.length),
                             tick.zero && !band ? active : text);
        if (!tick.major)
            continue;
        const QString label = QString::number(tick.label);
        const int textWidth = metrics.horizontalAdvance(label);
        const std::optional<int> start = PlaceLabel(tick, textWidth, band, bandPixels);
        if (!start)
            continue;
        painter.setPen(text);
        // Drawing the zero twice, shifted by one pixel, makes it look bold.
        const int repeats = tick.zero ? 2 : 1;
        for (int i = 0; i < repeats; ++i) {
            if (!m_bVertical) {
                painter.drawText(QPoint(*start + i, metrics.ascent()), label);
            } else {
                // Turned text runs upward from its far end.
                painter.save();
                // The baseline lies one ascent from the left edge, with the digits' tops facing
                // that edge. A start of 96 and a width of 7 put the origin at 103, and the text
                // reads up to 96.
                painter.translate(metrics.ascent(), *start + textWidth + i);
                painter.rotate(-90);
                painter.drawText(QPoint(0, 0), label);
                painter.restore();
            }
        }
    }
}

// Draws a five-sided pointer 11 pixels wide. A hanging one grows down from row 1, a standing one
// up from row 19, with toward giving the direction. The rows are filled first and the outline laid
// over them.
void Ruler::DrawIndentMarker(QPainter& painter, int x, bool hanging, bool ghost, bool box) const
{
    const QPalette& palette = QApplication::palette();
    const int base = hanging ? 1 : kInnerEdge - 1;
    const int toward = hanging ? 1 : -1;
    static constexpr int kRowWidths[] = {9, 9, 9, 7, 5, 3, 1};
    for (int row = 0; row < 7; ++row) {
        const int width = kRowWidths[row];
        painter.fillRect(QRect(x - width / 2, base + toward * (row + 1), width, 1), palette.color(QPalette::Button));
    }
    const QPoint outline[] = {{x - 5, base}, {x + 5, base}, {x + 5, base + toward * 2}, {x, base + toward * 7},
                              {x - 5, base + toward * 2}};
    painter.setPen(ghost ? palette.color(QPalette::Dark) : palette.color(QPalette::ButtonText));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline, 5);
    if (box) {
        painter.fillRect(QRect(x - 4, kInnerEdge, 10, 5), palette.color(QPalette::Button));
        // Uses the pen set above, so a ghost's box is dimmed along with its pointer. The outline
        // ends on row 25, the last of the ruler's thickness.
        painter.drawRect(QRect(x - 5, kInnerEdge - 1, 11, 6));
    }
}

// The stem stands on the stop's position and the foot shows the alignment: to the right for a left
// stop, to the left for a right stop, both ways for a centred one.
void Ruler::DrawTab(QPainter& painter, const Story::CTabStop& tab) const
{
    const int position = m_nColumnLeft + tab.position;
    if (!IsTabShown(tab))
        return;
    const int x = PixelOf(position);
    const QColor text = QApplication::palette().color(QPalette::ButtonText);
    const int foot = kInnerEdge - 2;
    painter.fillRect(QRect(x, foot - 5, 1, 6), text);
    switch (tab.type) {
    case Story::CTabStop::Left:
        painter.fillRect(QRect(x, foot, 6, 1), text);
        break;
    case Story::CTabStop::Right:
        painter.fillRect(QRect(x - 5, foot, 6, 1), text);
        break;
    case Story::CTabStop::Decimal:
        // A decimal stop is a centred one with a dot beside the stem, hence the fall through.
        // Unknown types are drawn as centred.
        painter.fillRect(QRect(x + 2, foot - 3, 2, 2), text);
        [[fallthrough]];
    case Story::CTabStop::Centre:
    default:
        painter.fillRect(QRect(x - 6, foot, 12, 1), text);
        break;
    }
}

// ---- Mouse ----

namespace {

// The listener receives key and button flags with the MK_ALT bit removed.
UINT FlagsOf(const QMouseEvent* event)
{
    return DropEffect::KeyState(event->modifiers(), event->buttons()) & ~MK_ALT;
}

} // namespace

void Ruler::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_pListener && event->button() == Qt::LeftButton)
        m_pListener->OnRulerLButtonDown(this, FlagsOf(event), at.x(), at.y());
    // Accepted for every button, even without a listener, so presses on the ruler do not travel on
    // to the parent.
    event->accept();
}

void Ruler::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_pListener && event->button() == Qt::LeftButton)
        m_pListener->OnRulerLButtonUp(this, FlagsOf(event), at.x(), at.y());
    event->accept();
}

// Qt sends this in place of the second press, so the listener gets no second OnRulerLButtonDown,
// though the release that follows is still reported.
void Ruler::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_pListener && event->button() == Qt::LeftButton)
        m_pListener->OnRulerDblClk(this, FlagsOf(event), at.x(), at.y());
    event->accept();
}

void Ruler::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Every move is passed on, with or without a button held. The listener comes first, so a drag
    // step it makes is already in the values when the repaint is requested below.
    if (m_pListener)
        m_pListener->OnRulerMouseMove(this, FlagsOf(event), at.x(), at.y());
    UpdateMouseMarker(event->globalPosition().toPoint());
    if (IsDraggingIndent())
        update();
    // The base class ignores the event, so unlike presses, moves also reach the parent.
    QWidget::mouseMoveEvent(event);
}
