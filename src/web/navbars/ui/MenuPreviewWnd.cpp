/*
 * Draws a sample pop-up menu from a set of menu properties and shows it centred in a small widget.
 * RenderMenu measures four items and paints them into an image of just that size; Render lays that
 * image on a checkerboard and turns it grey if the widget is disabled. Painting calls Render
 * afresh each time, so nothing is cached, and a change to the properties or the enabled state
 * needs only a repaint request.
 */
#include "web/navbars/ui/MenuPreviewWnd.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"

namespace {

// Bits of the text style, which can be combined: 5 is bold and underlined.
constexpr DWORD kBold = 1;
constexpr DWORD kItalic = 2;
constexpr DWORD kUnderline = 4;

QColor ColourOf(const VorelGDI::CColour* colour, QColor fallback)
{
    if (!colour)
        return fallback;
    // Red sits in the lowest byte, then green, then blue: 0x00FF8000 gives red 0, green 128, blue
    // 255.
    const DWORD rgb = colour->GetTintedRGB();
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

void FillChecks(QPainter& painter, const QRect& area)
{
    constexpr int square = MenuPreviewWnd::kSquare;
    painter.fillRect(area, Qt::white);
    // Squares are counted from the area's own corner and are grey where column plus row is odd:
    // offset (6, 0) gives 1 + 0, grey, and (6, 6) gives 1 + 1, white. Clipping to the area keeps
    // the last squares from spilling over its edge.
    for (int y = area.top(); y <= area.bottom(); y += square)
        for (int x = area.left(); x <= area.right(); x += square)
            if (((x - area.left()) / square + (y - area.top()) / square) % 2)
                painter.fillRect(QRect(x, y, square, square).intersected(area), QColor(204, 204, 204));
}

} // namespace

MenuPreviewWnd::MenuPreviewWnd(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(IDC_PREVIEW));
    setMinimumSize(160, 110);
}

MenuPreviewWnd::~MenuPreviewWnd() = default;

void MenuPreviewWnd::SetProperties(const WebNavMenuProperties& properties)
{
    m_Properties = properties;
    update();
}

QSize MenuPreviewWnd::sizeHint() const
{
    return QSize(200, 130);
}

QImage MenuPreviewWnd::RenderMenu() const
{
    const WebNavMenuProperties& p = m_Properties;
    QFont font(p.GetFontName().ToQString());
    // Qt accepts only point sizes above zero, hence the floor of one point.
    font.setPointSizeF(std::max(1.0, p.GetFontSize(VCUnit::Points)));
    font.setWeight((p.m_nTextStyle & kBold) ? QFont::Bold : QFont::Normal);
    font.setItalic((p.m_nTextStyle & kItalic) != 0);
    font.setUnderline((p.m_nTextStyle & kUnderline) != 0);
    const QStringList items = {p.GetFontName().ToQString(), LoadResString(IDS_ITEM_TWO).ToQString(),
                               LoadResString(IDS_ITEM_THREE).ToQString(), LoadResString(IDS_ITEM_FOUR).ToQString()};
    const QFontMetrics metrics(font);
    int textWidth = 0;
    int textHeight = 0;
    for (const QString& item : items) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(item));
        textHeight = std::max(textHeight, metrics.height());
    }
    const int border = std::max(0, p.m_nBorderSize);
    // The 20 leaves 10 pixels on each side, the same margins the text is drawn with below.
    const int width = textWidth + 20;
    // Lines between items add three border widths to each item. With text 15 high and a border of
    // 2 an item is 15 + 6 + 6 = 27 high, and the four make 108.
    const int itemHeight = textHeight + 6 + (p.m_bLinesBetweenItems ? 3 * border : 0);
    const int height = itemHeight * int(items.size());

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    // Opacity is a percentage, held to 0 to 100 and scaled to 0 to 255; 50 gives 127 in whole
    // numbers.
    const int alpha = std::clamp(p.m_nOpacity, 0, 100) * 255 / 100;
    const VorelGDI::CColour* menu = p.GetColour(WebNavMenuProperties::MenuColour);
    const VorelGDI::CColour* highlight = p.GetColour(WebNavMenuProperties::MenuHiColour);
    for (int i = 0; i < int(items.size()); ++i) {
        const QRect item(0, i * itemHeight, width, itemHeight);
        const bool lit = i == 2;
        const VorelGDI::CColour* fill = lit ? highlight : menu;
        // The checks go down before the fill, so they show through a translucent colour and stay
        // bare where the item has none.
        FillChecks(painter, item);
        if (fill) {
            QColor colour = ColourOf(fill, Qt::white);
            colour.setAlpha(alpha);
            painter.fillRect(item, colour);
        }
        const QColor text = ColourOf(p.GetColour(lit ? WebNavMenuProperties::FontHiColour
                                                     : WebNavMenuProperties::FontColour),
                                     Qt::black);
        painter.setPen(text);
        const int align = p.m_nTextAlignment == 0 ? Qt::AlignLeft
                          : p.m_nTextAlignment == 2 ? Qt::AlignRight
                                                    : Qt::AlignHCenter;
        painter.drawText(item.adjusted(10, 0, -10, 0), align | Qt::AlignVCenter, items[i]);
        // The first item gets no line above it, since the outer border runs there.
        if (p.m_bLinesBetweenItems && border > 0 && i > 0) {
            painter.setPen(QPen(ColourOf(p.GetColour(WebNavMenuProperties::BorderColour), Qt::black), border));
            painter.drawLine(0, item.top(), width, item.top());
        }
    }
    if (border > 0) {
        // Twice the size, half of it clipped by the picture's edge.
        QPen pen(ColourOf(p.GetColour(WebNavMenuProperties::BorderColour), Qt::black), 2 * border);
        // Mitred joins keep the frame's corners square.
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(0, 0, width, height));
    }
    return image;
}

QImage MenuPreviewWnd::Render(const QSize& size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    FillChecks(painter, image.rect());
    const QImage menu = RenderMenu();
    // A menu larger than the picture gets a negative offset and is cropped about equally on both
    // sides: 260 in 200 starts at -30.
    painter.drawImage((size.width() - menu.width()) / 2, (size.height() - menu.height()) / 2, menu);
    // The painter must let go of the image before it is converted or returned.
    painter.end();
    if (!isEnabled())
        return image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
    return image;
}

void MenuPreviewWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Render(size()));
}

void MenuPreviewWnd::changeEvent(QEvent* event)
{
    // Render looks at isEnabled, so the picture is out of date as soon as that state changes.
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
