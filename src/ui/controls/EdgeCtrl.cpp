/*
 * Lets the user pick the lines of a box by clicking a picture, and paints each line in its own
 * style. A release event notes the point and Shift, the base class emits clicked() if the release
 * counts as a click, and OnClicked hands both to ClickAt, which finds the region in the mask and
 * turns it into a bit mask of edges. Painting works from the picture and the cell rectangle
 * instead, so picture, mask and cell must agree for a click to pick the line the user sees.
 */
#include "ui/controls/EdgeCtrl.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/gdi/lines/CLineStyle.h"

namespace {

constexpr int kFrameGrowth = 2;
constexpr int kMarker = 12;
constexpr int kPictureSide = 98;
// Counted from the frame, so in the picture the lines lie at 12 and 86, which leaves room outside
// them for the outer half of each band. The constructor does not copy this to m_cell; an owner of
// the standard picture passes the same rectangle to SetCellRect.
const CRect kStandardCell(14, 14, 88, 88);
// Half the width of the band around a line that picks it.
constexpr int kBand = 6;
// Document units per pixel at 96 pixels per inch.
constexpr double kUnitsPerPixel = 750.0;

// Red goes in the low byte, the reverse of QRgb, so mask pixels are rebuilt through this before
// they are compared.
constexpr COLORREF Rgb(int r, int g, int b)
{
    return COLORREF(r | (g << 8) | (b << 16));
}

// The index is the region number and must stay in step with kRegionEdges. White is left out
// because it is the mask's background and must match no region.
constexpr COLORREF kRegions[EdgeCtrl::kRegionCount] = {
    Rgb(0, 255, 255), Rgb(128, 0, 128), Rgb(0, 0, 128),   Rgb(0, 128, 0), Rgb(255, 0, 0), Rgb(0, 255, 0),
    Rgb(255, 255, 0), Rgb(0, 0, 255),   Rgb(128, 255, 0), Rgb(255, 128, 0), Rgb(0, 0, 0)};

// Bit i stands for edge i: the four sides, the four corners with two sides each (0x09 is left and
// bottom), the two inner lines, then the inside of the box, which takes all six.
constexpr int kRegionEdges[EdgeCtrl::kRegionCount] = {0x01, 0x02, 0x04, 0x08, 0x03, 0x06, 0x0C, 0x09, 0x10, 0x20, 0x3F};

QColor ColourOf(COLORREF colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace

EdgeCtrl::EdgeCtrl(QWidget* parent) : QAbstractButton(parent)
{
    // A virtual call in a constructor runs this class's version, so a derived class with its own
    // colours has to call its override itself.
    SetRegionColours();
    // Connected first: the picked edges change before the owner hears the
    // click.
    connect(this, &QAbstractButton::clicked, this, [this] { OnClicked(); });
}

EdgeCtrl::~EdgeCtrl() = default;

void EdgeCtrl::SetRegionColours()
{
    std::copy(std::begin(kRegions), std::end(kRegions), m_regionColours.begin());
}

int EdgeCtrl::RegionEdges(int region)
{
    // The -1 that HitTest gives for a miss yields 0 here, which is no edges.
    return region >= 0 && region < kRegionCount ? kRegionEdges[region] : 0;
}

void EdgeCtrl::SetBitmaps(const QImage& picture, const QImage& mask)
{
    m_picture = picture;
    // RGB32 drops any alpha, so HitTest compares plain colours.
    m_mask = mask.convertToFormat(QImage::Format_RGB32);
    update();
}

QImage EdgeCtrl::StandardMask()
{
    // Cell coordinates are from the frame; the picture starts 2 pixels in.
    const int left = kStandardCell.left - kFrameGrowth;
    const int top = kStandardCell.top - kFrameGrowth;
    const int right = kStandardCell.right - kFrameGrowth;
    const int bottom = kStandardCell.bottom - kFrameGrowth;
    // With the standard cell this is 86 - 37 = 49, and midY is the same.
    const int midX = right - (right - left) / 2;
    const int midY = bottom - (bottom - top) / 2;
    QImage mask(kPictureSide, kPictureSide, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    const auto band = [&](int region, const QRect& rect) { painter.fillRect(rect, ColourOf(kRegions[region])); };
    // Later bands paint over earlier ones, so the order matters: the inside is filled first, the
    // inner lines go over it, and their crossing is given back to region 10. Without that last
    // step a click on the crossing would pick only the horizontal line.
    band(10, QRect(QPoint(left + kBand, top + kBand), QPoint(right - kBand, bottom - kBand)));
    band(8, QRect(midX - kBand / 2, top + kBand, kBand, bottom - top - 2 * kBand));
    band(9, QRect(left + kBand, midY - kBand / 2, right - left - 2 * kBand, kBand));
    band(10, QRect(midX - kBand / 2, midY - kBand / 2, kBand, kBand));
    // An outer band covers 6 pixels on either side of its line, here columns 6 to 17 around 12. It
    // stops short of the corners, which are regions of their own.
    band(0, QRect(QPoint(left - kBand, top + kBand), QPoint(left + kBand - 1, bottom - kBand)));
    band(2, QRect(QPoint(right - kBand + 1, top + kBand), QPoint(right + kBand, bottom - kBand)));
    band(1, QRect(QPoint(left + kBand, top - kBand), QPoint(right - kBand, top + kBand - 1)));
    band(3, QRect(QPoint(left + kBand, bottom - kBand + 1), QPoint(right - kBand, bottom + kBand)));
    band(4, QRect(QPoint(left - kBand, top - kBand), QPoint(left + kBand - 1, top + kBand - 1)));
    band(5, QRect(QPoint(right - kBand + 1, top - kBand), QPoint(right + kBand, top + kBand - 1)));
    band(6, QRect(QPoint(right - kBand + 1, bottom - kBand + 1), QPoint(right + kBand, bottom + kBand)));
    band(7, QRect(QPoint(left - kBand, bottom - kBand + 1), QPoint(left + kBand - 1, bottom + kBand)));
    return mask;
}

QImage EdgeCtrl::StandardPicture()
{
    QImage picture(kPictureSide, kPictureSide, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(192, 192, 192), 1, Qt::DotLine));
    const QRect cell(QPoint(kStandardCell.left - kFrameGrowth, kStandardCell.top - kFrameGrowth),
                     QPoint(kStandardCell.right - kFrameGrowth, kStandardCell.bottom - kFrameGrowth));
    painter.drawRect(cell);
    // The centre of 12 to 86 is 49, the column the mask's vertical band is built around.
    painter.drawLine(cell.center().x(), cell.top(), cell.center().x(), cell.bottom());
    painter.drawLine(cell.left(), cell.center().y(), cell.right(), cell.center().y());
    return picture;
}

const VorelGDI::CLineStyle* EdgeCtrl::GetLineStyle(int edge) const
{
    // The item owns the result, which is valid only until that edge's style is set again.
    return edge >= 0 && edge < EdgeCount ? m_items[size_t(edge)].GetLineStyle() : nullptr;
}

const VorelGDI::CFill* EdgeCtrl::GetFill(int edge) const
{
    return edge >= 0 && edge < EdgeCount ? m_items[size_t(edge)].GetFill() : nullptr;
}

bool EdgeCtrl::HasFill(int edge) const
{
    const VorelGDI::CFill* fill = GetFill(edge);
    return fill && !fill->IsNone();
}

void EdgeCtrl::SetLineStyle(int edge, const VorelGDI::CLineStyle* style)
{
    if (edge >= 0 && edge < EdgeCount)
        m_items[size_t(edge)].SetLineStyle(style);
    update();
}

void EdgeCtrl::SetFill(int edge, const VorelGDI::CFill* fill)
{
    if (edge >= 0 && edge < EdgeCount)
        m_items[size_t(edge)].SetFill(fill);
    update();
}

void EdgeCtrl::SetSelectedLineStyle(const VorelGDI::CLineStyle* style)
{
    // Goes by the picked flag alone, so an edge that is picked but not available takes the style
    // too, though GetSelectedCount leaves it out.
    for (EdgeItem& item : m_items)
        if (item.m_bSelected)
            item.SetLineStyle(style);
    update();
}

void EdgeCtrl::SetSelectedFill(const VorelGDI::CFill* fill)
{
    for (EdgeItem& item : m_items)
        if (item.m_bSelected)
            item.SetFill(fill);
    update();
}

int EdgeCtrl::GetSelectedCount() const
{
    int count = 0;
    for (int edge = 0; edge < EdgeCount; ++edge)
        if ((m_nAvailable & (1 << edge)) && m_items[size_t(edge)].m_bSelected)
            ++count;
    return count;
}

bool EdgeCtrl::IsSelected(int edge) const
{
    return edge >= 0 && edge < EdgeCount && m_items[size_t(edge)].m_bSelected;
}

void EdgeCtrl::SetSelected(int edge, bool selected)
{
    // An edge number out of range is ignored. No clicked() is emitted for a change made here.
    if (edge >= 0 && edge < EdgeCount)
        m_items[size_t(edge)].m_bSelected = selected;
    update();
}

int EdgeCtrl::HitTest(int x, int y) const
{
    if (m_mask.isNull())
        return -1;
    // Undoes the centring of PictureFrame with the same halved integers. In a control 106 wide
    // with a 98 wide mask, x = 16 gives 16 + 49 - 53 = 12, the left line.
    const int px = x + m_mask.width() / 2 - width() / 2;
    const int py = y + m_mask.height() / 2 - height() / 2;
    if (px < 0 || py < 0 || px >= m_mask.width() || py >= m_mask.height())
        return -1;
    const QRgb pixel = m_mask.pixel(px, py);
    const COLORREF colour = Rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
    // The match is exact, so a blended colour from a smoothed or scaled mask belongs to no region.
    // If two regions share a colour, the lower number wins.
    for (int region = 0; region < kRegionCount; ++region)
        if (m_regionColours[size_t(region)] == colour)
            return region;
    return -1;
}

void EdgeCtrl::ClickAt(const QPoint& point, bool shift)
{
    // Clearing comes before the hit test, so a plain click off every region leaves nothing picked,
    // while a Shift click there changes nothing.
    if (!shift)
        for (EdgeItem& item : m_items)
            item.m_bSelected = false;
    const int region = HitTest(point.x(), point.y());
    if (region < 0)
        return;
    // With only the outer edges available (15), the inside region gives 0x3F & 0x0F = 0x0F and
    // toggles just the four sides. Each edge flips on its own: a Shift click on the top left
    // corner with left already picked turns left off and top on.
    const int toggled = RegionEdges(region) & m_nAvailable;
    for (int edge = 0; edge < EdgeCount; ++edge)
        if (toggled & (1 << edge))
            m_items[size_t(edge)].m_bSelected = !m_items[size_t(edge)].m_bSelected;
    update();
}

void EdgeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    // Stored before the base class runs, because it emits clicked() from inside its handler and
    // OnClicked reads these fields then. The flag marks them as fresh for that call only.
    m_clickPoint = event->position().toPoint();
    m_bClickShift = event->modifiers() & Qt::ShiftModifier;
    m_bMouseClick = true;
    QAbstractButton::mouseReleaseEvent(event);
    m_bMouseClick = false;
}

void EdgeCtrl::keyReleaseEvent(QKeyEvent* event)
{
    // A click from the keyboard picks what is under the pointer.
    m_clickPoint = mapFromGlobal(QCursor::pos());
    // The flag set below covers keys as well as the mouse: it tells OnClicked that point and Shift
    // are already filled in.
    m_bClickShift = event->modifiers() & Qt::ShiftModifier;
    m_bMouseClick = true;
    QAbstractButton::keyReleaseEvent(event);
    m_bMouseClick = false;
}

void EdgeCtrl::OnClicked()
{
    // A click that came from neither release handler, such as a call to click(), has no stored
    // point, so pointer and modifiers are read now.
    if (!m_bMouseClick) {
        m_clickPoint = mapFromGlobal(QCursor::pos());
        m_bClickShift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    }
    ClickAt(m_clickPoint, m_bClickShift);
}

QRect EdgeCtrl::PictureFrame(const QRect& rect) const
{
    // A 98 pixel picture in a 106 pixel control starts at 53 - 49 = 4, so its frame starts at 2.
    // The standard cell's left line then falls at 2 + 14 = 16.
    const QRect picture(rect.left() + rect.width() / 2 - m_picture.width() / 2,
                        rect.top() + rect.height() / 2 - m_picture.height() / 2, m_picture.width(),
                        m_picture.height());
    return picture.adjusted(-kFrameGrowth, -kFrameGrowth, kFrameGrowth, kFrameGrowth);
}

QSize EdgeCtrl::sizeHint() const
{
    return m_picture.isNull() ? QSize(kPictureSide + 8, kPictureSide + 8) : m_picture.size() + QSize(8, 8);
}

void EdgeCtrl::DrawBackground(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, palette().color(QPalette::Button));
    const QRect frame = PictureFrame(rect);
    // The frame is larger by the growth on each side, so the picture is moved in by it to sit
    // inside the border.
    painter.drawImage(frame.topLeft() + QPoint(kFrameGrowth, kFrameGrowth), m_picture);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = frame;
    option.state |= QStyle::State_Sunken;
    option.lineWidth = kFrameGrowth;
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
}

void EdgeCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect rect = this->rect();
    DrawBackground(painter, rect);
    const QRect frame = PictureFrame(rect);
    const int w = kMarker;
    const int h = kMarker;
    const CRect& k = m_cell;
    const QColor marker = palette().color(QPalette::Highlight);
    // Markers show what is picked; the second loop draws the lines whether picked or not.
    for (int edge = 0; edge < EdgeCount; ++edge) {
        if (!(m_nAvailable & (1 << edge)) || !m_items[size_t(edge)].m_bSelected)
            continue;
        // Two small triangles at the ends of the picked line, outside the
        // frame.
        if (edge == Top || edge == Bottom || edge == InnerHorizontal) {
            // An inner line is marked at the middle of the cell, 88 - 37 = 51 for the standard
            // one.
            const int y = frame.top() + (edge == Top ? k.top : edge == Bottom ? k.bottom : k.bottom - (k.bottom - k.top) / 2);
            painter.fillRect(QRect(frame.left() - w / 2, y - h / 2, w / 2, h), marker);
            // QRect's right() is the last pixel inside, so one more is needed to start outside the
            // frame; bottom() below is the same.
            painter.fillRect(QRect(frame.right() + 1, y - h / 2, w / 2, h), marker);
        } else {
            const int x = frame.left() + (edge == Left ? k.left : edge == Right ? k.right : k.right - (k.right - k.left) / 2);
            painter.fillRect(QRect(x - w / 2, frame.top() - h / 2, w, h / 2), marker);
            painter.fillRect(QRect(x - w / 2, frame.bottom() + 1, w, h / 2), marker);
        }
    }
    for (int edge = 0; edge < EdgeCount; ++edge) {
        const EdgeItem& item = m_items[size_t(edge)];
        // A line needs both a style that is not none and a fill, since the fill supplies its
        // colour.
        if (!(m_nAvailable & (1 << edge)) || !item.GetLineStyle() || item.GetLineStyle()->IsNone() || !item.GetFill())
            continue;
        // Starts as the left side, which is why Left has no case; the other cases move only the
        // coordinates that differ.
        QPoint from(frame.left() + k.left, frame.top() + k.top);
        QPoint to(frame.left() + k.left, frame.top() + k.bottom);
        switch (edge) {
        case Right:
            from.setX(frame.left() + k.right);
            to.setX(from.x());
            break;
        case Top:
            to = QPoint(frame.left() + k.right, from.y());
            break;
        case Bottom:
            from.setY(frame.top() + k.bottom);
            to = QPoint(frame.left() + k.right, from.y());
            break;
        case InnerVertical:
            from.setX(frame.left() + k.left + (k.right - k.left) / 2);
            to.setX(from.x());
            break;
        case InnerHorizontal:
            from = QPoint(frame.left() + k.left, frame.top() + k.top + (k.bottom - k.top) / 2);
            to = QPoint(frame.left() + k.right, from.y());
            break;
        default:
            break;
        }
        VorelGDI::FillPaint paint;
        item.GetFill()->GetPaint(paint, VorelGDI::PaintOpacity{});
        // Widths show at their true size at 96 pixels per inch.
        const double width = std::max(1.0, item.GetLineStyle()->GetWidth() / kUnitsPerPixel);
        // A width of 1500 units gives 2 pixels, and 300 is raised from 0.4 to 1. A fill that
        // yields no valid colour draws black.
        painter.setPen(QPen(paint.colour.isValid() ? paint.colour : QColor(Qt::black), width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
    }
}
