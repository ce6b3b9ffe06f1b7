/*
 * Shows one template page in a grid as a picture above a tick box and a name, with a placeholder
 * until the picture is there. Draw starts a render when the cell is stale and renders on demand;
 * StartRender creates a drawer, and SpreadDrawn takes over its result, asks for a repaint and
 * tells the owner. m_bNeedsRender marks the picture as stale, while m_pDrawer blocks a second
 * render for as long as it exists. A stale picture stays on show until its replacement arrives.
 */
#include "wizard/DocTemplateSpreadCell.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

constexpr int kInset = 8;
constexpr int kGap = 8;
constexpr int kLabelGap = 4;
constexpr int kPictureMargin = 10;
constexpr UINT kPlaceholderPicture = 15368;
constexpr double kSelectionBlend = 0.7;
constexpr int kSelectionOpacity = 50;

// Mixes each channel linearly: factor 0 gives a and 1 gives b. At 0.7, a red of 240 blended
// towards 40 becomes 100.
QColor Blend(const QColor& a, const QColor& b, double factor)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * factor),
                            float(a.greenF() + (b.greenF() - a.greenF()) * factor),
                            float(a.blueF() + (b.blueF() - a.blueF()) * factor));
}

} // namespace

DocTemplateSpreadCell::DocTemplateSpreadCell(Spread* spread, DocTemplateSpreadCellThreadInterface* owner,
                                             bool renderOnDemand, int number)
    : m_bRenderOnDemand(renderOnDemand), m_pSpread(spread),
      m_placeholder(QStringLiteral(":/pictures/%1.png").arg(kPlaceholderPicture)), m_pOwner(owner),
      m_nNumber(number)
{
}

DocTemplateSpreadCell::~DocTemplateSpreadCell()
{
    // The drawer holds the address of m_pRendered, a member destroyed before m_pDrawer, so the
    // drawer has to go first.
    StopRender();
}

void DocTemplateSpreadCell::SetName(const QString& name)
{
    m_strName = name;
    SetText(name);
    SetToolTip(name);
}

void DocTemplateSpreadCell::SetDrawBackgrounds(bool draw)
{
    // Setting the same value again keeps the picture current and causes no new render.
    if (draw != m_bDrawBackgrounds)
        m_bNeedsRender = true;
    m_bDrawBackgrounds = draw;
}

void DocTemplateSpreadCell::StartRender()
{
    // A finished drawer also counts here: it stays in place until Draw or StopRender releases it.
    if (m_pDrawer)
        return;
    // Cleared before the run, so a change made during the render sets it again and the next Draw
    // can start over.
    m_bNeedsRender = false;
    m_pDrawer = std::make_unique<DocumentSpreadPreviewDraw>(this, &m_pRendered, kRenderSize, kRenderSize, m_pSpread);
    m_pDrawer->SetDrawBackgrounds(m_bDrawBackgrounds);
    m_pDrawer->Run();
}

void DocTemplateSpreadCell::StopRender()
{
    m_pDrawer.reset();
}

void DocTemplateSpreadCell::SpreadDrawn(DocumentSpreadPreviewDraw* drawer)
{
    // Ignores a result from a drawer that has been replaced or stopped, so an outdated picture
    // cannot overwrite a newer one.
    if (!drawer || drawer != m_pDrawer.get() || drawer->IsStopped())
        return;
    // Kept without alpha, laid on the cell's own background.
    m_picture = QImage();
    if (m_pRendered && !m_pRendered->GetImage().isNull()) {
        const QImage& drawn = m_pRendered->GetImage();
        m_picture = QImage(drawn.size(), QImage::Format_RGB888);
        m_picture.fill(QApplication::palette().color(QPalette::Base));
        QPainter painter(&m_picture);
        painter.drawImage(0, 0, drawn);
    }
    m_pRendered = nullptr;
    Invalidate();
    if (m_pOwner)
        m_pOwner->OnSpreadCellRendered(this);
}

bool DocTemplateSpreadCell::OnLButtonDown()
{
    m_bTicked = !m_bTicked;
    Invalidate();
    return m_bTicked;
}

QRect DocTemplateSpreadCell::GetTickRect(const QRect& cellRect, int nameWidth, int labelHeight)
{
    const QRect inner = cellRect.adjusted(kInset, kInset, -kInset, -kInset);
    // For a 200 by 200 cell at the origin, a label height of 16 and a name 60 wide, the label
    // starts at 172. The row is 13 + 8 + 60 = 81 wide, so the tick box lands at (59, 173).
    const int labelTop = inner.bottom() + 1 - kGap - labelHeight + kLabelGap;
    const int rowWidth = kTickBox + kGap + nameWidth;
    // A row wider than the cell is not centred but starts 8 from the left edge, and Draw shortens
    // the name to fit.
    const int left =
        rowWidth > cellRect.width() ? cellRect.left() + kGap : cellRect.left() + (cellRect.width() - rowWidth) / 2;
    return QRect(left, labelTop + (labelHeight - kTickBox) / 2, kTickBox, kTickBox);
}

void DocTemplateSpreadCell::DrawSelection(QPainter& painter, const QRect& rect)
{
    const QPalette colours = QApplication::palette();
    const QColor window = colours.color(QPalette::Window);
    const QColor highlight = colours.color(QPalette::Highlight);
    const int width = 2;
    // The pen is 2 wide and centred on the outline, so moving in by 1 keeps the frame inside the
    // cell.
    const QRect box = rect.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, window);
    gradient.setColorAt(1, Blend(window, highlight, kSelectionBlend));
    painter.save();
    // About 80 % opaque, for the gradient only; restore ends it before the frame is drawn.
    painter.setOpacity(1.0 - kSelectionOpacity / 255.0);
    painter.fillRect(box, gradient);
    painter.restore();
    painter.setPen(QPen(highlight, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

void DocTemplateSpreadCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    const QPalette colours = QApplication::palette();
    painter.save();
    painter.fillRect(cellRect, colours.color(QPalette::Base));
    if (selected)
        DrawSelection(painter, cellRect);
    const QRect inner = cellRect.adjusted(kInset, kInset, -kInset, -kInset);
    const QFontMetrics metrics = painter.fontMetrics();
    // The label is never lower than the tick box, even with a small font.
    const int labelHeight = std::max(int(kTickBox), metrics.height());
    QRect picture = inner;
    picture.setBottom(inner.bottom() - kGap - labelHeight);

    if (!m_picture.isNull()) {
        // The picture is drawn as a square, 10 less than the shorter side of its area: 184 by 160
        // gives 150. The lower limit of 1 keeps the size positive in a tiny cell.
        const int side = std::max(1, std::min(picture.width(), picture.height()) - kPictureMargin);
        QRect box(0, 0, side, side);
        box.moveCenter(picture.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(box, m_picture);
        // A stale picture has just been drawn once more; dropping its drawer lets StartRender
        // below begin a new one instead of returning at once.
        if (m_pDrawer && m_bNeedsRender)
            m_pDrawer.reset();
    } else {
        QRect box(0, 0, kPlaceholderSize, kPlaceholderSize);
        box.moveCenter(picture.center());
        painter.drawImage(box, m_placeholder);
    }
    const int nameWidth = metrics.horizontalAdvance(m_strName);
    const QRect tick = GetTickRect(cellRect, nameWidth, labelHeight);
    QStyleOptionButton option;
    option.rect = tick;
    option.state = QStyle::State_Enabled | (m_bTicked ? QStyle::State_On : QStyle::State_Off);
    if (IsDrawnHot())
        option.state |= QStyle::State_MouseOver;
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
    // QRect::right() is the last column inside the box, hence the + 1: a tick box at 59 ends at 71
    // and the name starts at 80.
    const int nameLeft = tick.right() + 1 + kGap;
    const QRect nameRect(nameLeft, tick.center().y() - labelHeight / 2, cellRect.right() - kGap - nameLeft + 1,
                         labelHeight);
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                     metrics.elidedText(m_strName, Qt::ElideRight, nameRect.width()));
    painter.restore();
    // Drawing asks for the picture it lacks.
    if (m_bRenderOnDemand && m_bNeedsRender)
        StartRender();
}
