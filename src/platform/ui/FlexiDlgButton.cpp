/*
 * Draws a picture button with an optional drop-down part and colour bar, and tells which part was
 * pressed. SetVCImage cuts a cell from a strip and hands it to SetImage, which also finds out
 * whether there is anything to see. Draw combines the style bits with the enabled, hot and held
 * states and the owner's pressed flag. PictureArea is the shared measure: drawing, the bar's place
 * and the mouse test for the drop-down part all start from it.
 */
#include "platform/ui/FlexiDlgButton.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTransform>
#include <qdrawutil.h>

#include "platform/gdi/fills/CFill.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/commandbars/PlaceholderControl.h"
#include "platform/ui/swatches/SwatchIcon.h"

namespace VorelUiGdi {

namespace {

// Room between the face's edge and the picture.
constexpr int kInset = 3;

} // namespace

FlexiDlgButton::FlexiDlgButton(int style, QWidget* parent) : VUIHotButton(parent), m_nStyle(style)
{
    // A separator stays out of the Tab order and lets the mouse through to what lies beneath.
    // Other styles take focus by Tab but not by a click, so clicking leaves the focus where it
    // was.
    setFocusPolicy((style & StyleSeparator) ? Qt::NoFocus : Qt::TabFocus);
    if (style & StyleSeparator)
        setAttribute(Qt::WA_TransparentForMouseEvents);
}

FlexiDlgButton::~FlexiDlgButton() = default;

bool FlexiDlgButton::CreateFromStatic(UINT id, QWidget* parent)
{
    // The id is stored only after the swap worked; a failed call leaves it unchanged.
    if (!ReplacePlaceholder(*this, parent, id))
        return false;
    m_nId = id;
    return true;
}

bool FlexiDlgButton::Create(QWidget* parent, const QRect& place, UINT id)
{
    setParent(parent);
    setGeometry(place);
    m_nId = id;
    setObjectName(QString::number(id));
    // A change of parent hides a widget, so it has to be shown again.
    show();
    return true;
}

void FlexiDlgButton::SetVCImage(const QPixmap& strip, int index, int cellWidth, bool flipVertical)
{
    // Without a width the cells are square. A strip of 64 by 16 has cells 0 to 3; index 4 is
    // refused because 5 * 16 = 80 goes past 64.
    const int cell = cellWidth > 0 ? cellWidth : strip.height();
    if (strip.isNull() || cell <= 0 || index < 0 || qint64(index + 1) * cell > strip.width()) {
        SetImage(QPixmap());
        return;
    }
    QPixmap picture = strip.copy(index * cell, 0, cell, strip.height());
    if (flipVertical)
        picture = picture.transformed(QTransform::fromScale(1, -1));
    SetImage(picture);
}

void FlexiDlgButton::SetImage(const QPixmap& picture)
{
    m_image = picture;
    // A blank picture (a strip that has none) shows the button's text.
    m_bImageBlank = true;
    // A null picture counts as blank. Otherwise the scan ends at the first pixel that is not fully
    // transparent.
    if (!picture.isNull()) {
        const QImage pixels = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < pixels.height() && m_bImageBlank; ++y)
            for (int x = 0; x < pixels.width() && m_bImageBlank; ++x)
                m_bImageBlank = qAlpha(pixels.pixel(x, y)) == 0;
    }
    updateGeometry();
    update();
}

void FlexiDlgButton::SetTooltips(const QString& text)
{
    setToolTip(text);
}

void FlexiDlgButton::SetTooltips(UINT stringId)
{
    setToolTip(DialogText(stringId));
}

void FlexiDlgButton::SetPressed(bool pressed)
{
    if (m_bPressed == pressed)
        return;
    m_bPressed = pressed;
    update();
}

void FlexiDlgButton::SetColourBar(const VorelGDI::CFill* fill, const CRect& bounds)
{
    // The clone is made before the old fill is released. A null fill clears the bounds as well.
    m_pBarFill.reset(fill ? fill->Clone() : nullptr);
    m_barBounds = fill ? bounds : CRect();
    update();
}

QSize FlexiDlgButton::sizeHint() const
{
    if (m_nStyle & StyleSeparator)
        return QSize(4, 24);
    const QSize picture = m_image.isNull() ? QSize(16, 16) : m_image.deviceIndependentSize().toSize();
    // A 16 by 16 picture with a drop-down part and a colour bar gives 32 by 27: 16 + 6 + 10
    // across, 16 + 6 + 5 down.
    int width = picture.width() + 2 * kInset;
    int height = picture.height() + 2 * kInset;
    if (m_nStyle & StyleMenuPart)
        width += kMenuPartWidth;
    if (m_pBarFill)
        height += kColourBarHeight + 1;
    return QSize(width, height);
}

QRect FlexiDlgButton::PictureArea() const
{
    QRect area = rect();
    // QRect's right edge is the last pixel inside. In a button 32 wide it moves from 31 to 21, so
    // the drop-down part begins at 22.
    if (m_nStyle & StyleMenuPart)
        area.setRight(area.right() - kMenuPartWidth);
    return area;
}

QRect FlexiDlgButton::ColourBarRect() const
{
    const QRect area = PictureArea().adjusted(kInset, kInset, -kInset, -kInset);
    // The bar is as wide as the picture, at least 16, but no wider than the room. In the 32 by 27
    // button it starts at x 3 and covers rows 20 to 23.
    const int width = std::min(area.width(), std::max(16, int(m_image.deviceIndependentSize().width())));
    return QRect(area.left() + (area.width() - width) / 2, area.bottom() - kColourBarHeight + 1, width,
                 kColourBarHeight);
}

void FlexiDlgButton::DrawFace(QPainter& painter, const QRect& area, bool sunken) const
{
    if (sunken)
        qDrawShadePanel(&painter, area, palette(), true, 1, nullptr);
    else
        qDrawShadePanel(&painter, area, palette(), false, 1, nullptr);
}

void FlexiDlgButton::Draw(QPainter& painter)
{
    const QPalette& colours = palette();
    if (m_nStyle & StyleSeparator) {
        const int x = width() / 2 - 1;
        qDrawShadeLine(&painter, x, 2, x, height() - 3, colours, true, 1, 0);
        return;
    }
    const bool enabled = isEnabled();
    const bool held = isDown();
    const bool sunken = held || m_bPressed;
    const QRect area = PictureArea();
    // The pressed state shows on a lighter ground, as checked tool buttons do.
    if (m_bPressed && !held)
        painter.fillRect(area.adjusted(1, 1, -1, -1), colours.color(QPalette::Midlight));
    // The pointer raises a face only on an enabled button, while the owner's pressed state shows
    // one even on a disabled button.
    const bool faced = sunken || (enabled && IsHot()) || !(m_nStyle & StyleFlat);
    if (faced) {
        DrawFace(painter, area, sunken);
        if (m_nStyle & StyleMenuPart) {
            const QRect menu(area.right() + 1, 0, kMenuPartWidth, height());
            // The picture part sinks for a press on either part, this one only when it was hit
            // itself. The flag outlives the click, hence the test for held.
            DrawFace(painter, menu, held && m_bMenuPressed);
        }
    }
    if (m_nStyle & StyleMenuPart) {
        // A small arrow pointing down in the drop-down part.
        const int cx = area.right() + 1 + kMenuPartWidth / 2;
        const int cy = height() / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            colours.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        const QPoint arrow[3] = {QPoint(cx - 3, cy - 1), QPoint(cx + 3, cy - 1), QPoint(cx, cy + 2)};
        painter.drawPolygon(arrow, 3);
    }

    QRect pictureArea = area.adjusted(kInset, kInset, -kInset, -kInset);
    // Leaves out the bar's rows and one row of gap: a bottom of 23 becomes 18, which keeps rows 3
    // to 18 for a picture 16 high.
    if (m_pBarFill)
        pictureArea.setBottom(pictureArea.bottom() - kColourBarHeight - 1);
    // The contents move by one pixel with the sunken face; the bar gets the same shift below.
    if (sunken)
        pictureArea.translate(1, 1);
    if (m_bImageBlank && !text().isEmpty()) {
        painter.setPen(colours.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(pictureArea, Qt::AlignCenter | Qt::TextSingleLine, text());
    } else if (!m_image.isNull()) {
        const QPixmap shown =
            enabled ? m_image
                    : QIcon(m_image).pixmap(m_image.deviceIndependentSize().toSize(), QIcon::Disabled);
        const QSize size = shown.deviceIndependentSize().toSize();
        const QPoint at(pictureArea.left() + (pictureArea.width() - size.width()) / 2,
                        pictureArea.top() + (pictureArea.height() - size.height()) / 2);
        painter.drawPixmap(at, shown);
    }
    if (m_pBarFill) {
        QRect bar = ColourBarRect();
        if (sunken)
            bar.translate(1, 1);
        if (enabled)
            painter.drawPixmap(bar.topLeft(),
                               MakeSwatchIcon(*m_pBarFill, bar.width(), bar.height()).pixmap(bar.size()));
        else
            painter.fillRect(bar, colours.color(QPalette::Disabled, QPalette::Button));
    }
}

void FlexiDlgButton::mousePressEvent(QMouseEvent* event)
{
    // Set before the base class sees the press, so the flag is right when clicked() goes out.
    // Other mouse buttons leave it alone.
    if (event->button() == Qt::LeftButton)
        m_bMenuPressed = (m_nStyle & StyleMenuPart) && event->position().x() >= PictureArea().right() + 1;
    VUIHotButton::mousePressEvent(event);
}

void FlexiDlgButton::keyPressEvent(QKeyEvent* event)
{
    // The keyboard presses the picture part; Alt+Down opens the menu part.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select)
        m_bMenuPressed = false;
    if ((m_nStyle & StyleMenuPart) && event->key() == Qt::Key_Down &&
        (event->modifiers() & Qt::AltModifier)) {
        // The flag comes first because slots may ask WasMenuPressed during the signal. The base
        // class is skipped, so this key gives one click without holding the button down.
        m_bMenuPressed = true;
        emit clicked(false);
        return;
    }
    VUIHotButton::keyPressEvent(event);
}

bool FlexiDlgButton::hitButton(const QPoint& pos) const
{
    // The drop-down part lies inside the rectangle, so both parts click.
    return !(m_nStyle & StyleSeparator) && rect().contains(pos);
}

} // namespace VorelUiGdi
