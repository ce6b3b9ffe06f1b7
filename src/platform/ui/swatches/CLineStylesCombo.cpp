/*
 * Fills a combo box with line styles or line ends and keeps a vector of style objects in the same
 * order, so that an item's index is also its style's index. Fill builds both from a mask;
 * SelectStyle looks a style up among them and falls back on ShowStyle, which appends a copy as the
 * one extra last entry. Filling and selecting run with the combo's signals blocked. The list is
 * empty until Fill has run.
 */
#include "platform/ui/swatches/CLineStylesCombo.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/lines/CLineStyleCalligraphic.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"

namespace VorelUiGdi {

namespace {

constexpr int kPictureWidth = 64;
constexpr int kPictureHeight = 12;
constexpr int kBuiltInWidth = 3000;

// Indexed by line-end code; LineEndPicture switches on the same codes, so the order here and its
// cases must change together.
const char* const kLineEndNames[CLineStylesCombo::kLineEndCount] = {
    "None", "Arrow", "Open Arrow", "Circle", "Square", "Diamond", "Bar",
};

QString DescribeStyle(const VorelGDI::CLineStyle& style)
{
    if (style.IsNone())
        return QStringLiteral("None");
    if (const auto* dashed = dynamic_cast<const VorelGDI::CLineStyleDashed*>(&style))
        return QStringLiteral("Dashed %1").arg(VorelGDI::CLineStyleDashed::FormatSegments(dashed->GetSegmentSpacing()).ToQString());
    if (dynamic_cast<const VorelGDI::CLineStyleCalligraphic*>(&style))
        return QStringLiteral("Calligraphic");
    return QStringLiteral("Solid");
}

// The points along the calligraphic picture's wave at every hundredth of
// its length, the same for every picture: each point found along the path
// measures the whole path again.
const std::vector<QPointF>& WavePoints()
{
    static const std::vector<QPointF> points = [] {
        const double y = kPictureHeight / 2.0;
        QPainterPath wave(QPointF(2, y));
        // The control points lie outside the picture, at y -4 and 16, but the curve itself swings
        // only about 3 pixels either side of the middle, which leaves room for the nib.
        wave.cubicTo(QPointF(20, -4), QPointF(40, kPictureHeight + 4), QPointF(kPictureWidth - 2, y));
        std::vector<QPointF> along;
        for (double t = 0; t <= 1.0; t += 0.01)
            along.push_back(wave.pointAtPercent(t));
        return along;
    }();
    return points;
}

} // namespace

CLineStylesCombo::CLineStylesCombo(unsigned mask, QWidget* parent) : QComboBox(parent), m_nMask(mask)
{
    setIconSize(QSize(kPictureWidth, kPictureHeight));
}

CLineStylesCombo::~CLineStylesCombo() = default;

std::vector<std::unique_ptr<VorelGDI::CLineStyle>> CLineStylesCombo::BuiltInStyles()
{
    std::vector<std::unique_ptr<VorelGDI::CLineStyle>> styles;
    styles.push_back(std::make_unique<VorelGDI::CLineStyleNone>());
    styles.push_back(std::make_unique<VorelGDI::CLineStyleSolid>(kBuiltInWidth));
    // On and off lengths in turn, which Picture divides by 100 to get pen widths: {100, 100, 200,
    // 100} draws 3 pixels on, 3 off, 6 on, 3 off.
    for (const std::vector<int>& pattern : std::vector<std::vector<int>>{
             {100, 100}, {100, 100, 200, 100}, {200, 200, 400, 200}, {100, 100, 100, 100, 400, 100}, {200, 200}}) {
        auto dashed = std::make_unique<VorelGDI::CLineStyleDashed>(kBuiltInWidth);
        dashed->SetSegmentSpacing(pattern);
        styles.push_back(std::move(dashed));
    }
    styles.push_back(std::make_unique<VorelGDI::CLineStyleCalligraphic>(kBuiltInWidth, M_PI / 4));
    return styles;
}

void CLineStylesCombo::Fill(unsigned mask)
{
    const QSignalBlocker blocker(this);
    clear();
    m_Styles.clear();
    m_bShownStyle = false;
    // Kept apart from m_nMask, which SetMask can change without refilling; GetCurLineEnd needs the
    // mask the entries really came from.
    m_nFilled = mask;
    // Line ends take precedence over styles, and the start over the finish when both bits are set.
    if (mask & (StartLineEnds | FinishLineEnds)) {
        const bool start = (mask & StartLineEnds) != 0;
        for (int code = 0; code < kLineEndCount; ++code) {
            auto style = std::make_unique<VorelGDI::CLineStyleSolid>(kBuiltInWidth);
            if (start)
                style->SetStartLineEnd(code);
            else
                style->SetFinishLineEnd(code);
            m_Styles.push_back(std::move(style));
            addItem(LineEndPicture(code, start), QString::fromLatin1(kLineEndNames[code]));
        }
        setCurrentIndex(0);
        return;
    }
    for (auto& style : BuiltInStyles()) {
        // A web page draws no calligraphic line.
        if ((mask & WebStyles) && dynamic_cast<VorelGDI::CLineStyleCalligraphic*>(style.get()))
            continue;
        // The text is made before the move, which leaves style null.
        const QString text = DescribeStyle(*style);
        AddEntry(std::move(style), text);
    }
    setCurrentIndex(m_Styles.empty() ? -1 : 0);
}

void CLineStylesCombo::AddEntry(std::unique_ptr<VorelGDI::CLineStyle> style, const QString& text)
{
    // Drawn first, while style still owns the object.
    const QIcon picture = Picture(*style);
    m_Styles.push_back(std::move(style));
    addItem(picture, text);
}

const VorelGDI::CLineStyle* CLineStylesCombo::GetStyle(int index) const
{
    return index >= 0 && index < int(m_Styles.size()) ? m_Styles[std::size_t(index)].get() : nullptr;
}

int CLineStylesCombo::GetCurLineEnd() const
{
    const VorelGDI::CLineStyle* style = GetCurStyle();
    if (!style)
        return 0;
    return (m_nFilled & StartLineEnds) ? style->GetStartLineEnd() : style->GetFinishLineEnd();
}

void CLineStylesCombo::SelectLineEnd(int code)
{
    const QSignalBlocker blocker(this);
    // In a line-end list the code is the index; a code outside the list, such as 7, selects None.
    setCurrentIndex(code >= 0 && code < int(m_Styles.size()) ? code : 0);
}

// The extra entry is last in both containers, so popping the vector's back and removing the last
// item keeps them in step. Callers block signals first and set the current index afterwards, since
// removing the item can move the selection.
void CLineStylesCombo::DropShownStyle()
{
    if (!m_bShownStyle)
        return;
    m_Styles.pop_back();
    removeItem(count() - 1);
    m_bShownStyle = false;
}

// Width and nib angle are not compared, so after a match GetCurStyle returns the list's own entry,
// not a copy of the style given. Dash lengths must be equal number for number: {200, 200} does not
// match {100, 100}, though both are even dashes.
void CLineStylesCombo::SelectStyle(const VorelGDI::CLineStyle& style)
{
    const auto* dashed = dynamic_cast<const VorelGDI::CLineStyleDashed*>(&style);
    // The extra entry is left out of the search, so a style equal to it is shown afresh.
    const int entries = int(m_Styles.size()) - (m_bShownStyle ? 1 : 0);
    for (int i = 0; i < entries; ++i) {
        const VorelGDI::CLineStyle& entry = *m_Styles[std::size_t(i)];
        if (entry.GetRuntimeClass() != style.GetRuntimeClass())
            continue;
        if (dashed && static_cast<const VorelGDI::CLineStyleDashed&>(entry).GetSegmentSpacing() != dashed->GetSegmentSpacing())
            continue;
        const QSignalBlocker blocker(this);
        DropShownStyle();
        setCurrentIndex(i);
        return;
    }
    ShowStyle(style);
}

void CLineStylesCombo::ShowStyle(const VorelGDI::CLineStyle& style)
{
    const QSignalBlocker blocker(this);
    DropShownStyle();
    AddEntry(std::unique_ptr<VorelGDI::CLineStyle>(style.Clone()), DescribeStyle(style));
    m_bShownStyle = true;
    setCurrentIndex(count() - 1);
}

QIcon CLineStylesCombo::Picture(const VorelGDI::CLineStyle& style) const
{
    QPixmap picture(kPictureWidth, kPictureHeight);
    picture.fill(Qt::transparent);
    if (style.IsNone())
        return QIcon(picture);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double y = kPictureHeight / 2.0;
    if (const auto* calligraphic = dynamic_cast<const VorelGDI::CLineStyleCalligraphic*>(&style)) {
        // A wave drawn with a nib: thick where the stroke crosses the nib.
        const double angle = calligraphic->GetNibAngle();
        QPen nib(palette().color(QPalette::Text), 1.5);
        painter.setPen(nib);
        for (const QPointF& at : WavePoints()) {
            // Each point gets a 5-pixel stroke along the nib angle, centred on the wave; their
            // overlap makes the thick and thin parts.
            painter.drawLine(at - QPointF(2.5 * std::cos(angle), 2.5 * std::sin(angle)),
                             at + QPointF(2.5 * std::cos(angle), 2.5 * std::sin(angle)));
        }
        return QIcon(picture);
    }
    QPen pen(palette().color(QPalette::Text), 3);
    // The default square cap would lengthen each dash by 1.5 pixels at both ends and close a
    // 3-pixel gap.
    pen.setCapStyle(Qt::FlatCap);
    if (const auto* dashed = dynamic_cast<const VorelGDI::CLineStyleDashed*>(&style)) {
        QList<qreal> dashes;
        for (const int length : dashed->GetSegmentSpacing())
            dashes.push_back(std::max(length, 1) / 100.0);
        // Qt's dash pattern needs an even count of lengths; an odd or empty list is drawn as a
        // solid line.
        if (!dashes.isEmpty() && dashes.size() % 2 == 0)
            pen.setDashPattern(dashes);
    }
    painter.setPen(pen);
    painter.drawLine(QPointF(2, y), QPointF(kPictureWidth - 2, y));
    return QIcon(picture);
}

QIcon CLineStylesCombo::LineEndPicture(int code, bool start) const
{
    QPixmap picture(kPictureWidth, kPictureHeight);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::Text);
    painter.setPen(QPen(ink, 2));
    const double y = kPictureHeight / 2.0;
    // Drawn pointing right, then mirrored for a start.
    if (start)
        painter.setTransform(QTransform(-1, 0, 0, 1, kPictureWidth, 0));
    // The tip is at x 60; the mirroring maps x to 64 - x, so a start has its tip at 4.
    const double tip = kPictureWidth - 4;
    // With an end shape the line stops at 54, so that it does not show past a pointed tip.
    painter.drawLine(QPointF(4, y), QPointF(code == 0 ? tip : tip - 6, y));
    painter.setBrush(code == 2 ? Qt::NoBrush : QBrush(ink));
    switch (code) {
    case 1:
    case 2:
        painter.drawPolygon(QPolygonF({QPointF(tip, y), QPointF(tip - 8, y - 4), QPointF(tip - 8, y + 4)}));
        break;
    case 3:
        painter.drawEllipse(QPointF(tip - 4, y), 4, 4);
        break;
    case 4:
        painter.drawRect(QRectF(tip - 8, y - 4, 8, 8));
        break;
    case 5:
        painter.drawPolygon(QPolygonF({QPointF(tip, y), QPointF(tip - 4, y - 4), QPointF(tip - 8, y), QPointF(tip - 4, y + 4)}));
        break;
    case 6:
        painter.drawLine(QPointF(tip - 2, y - 5), QPointF(tip - 2, y + 5));
        break;
    default:
        break;
    }
    return QIcon(picture);
}

} // namespace VorelUiGdi
