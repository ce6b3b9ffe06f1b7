/*
 * Draws a colour scheme as a column of labelled rows and lets the user recolour them. The panel
 * works on a scheme of its own, into which SetScheme copies. Drawing, hit testing and editing turn
 * a row into a scheme slot through kRowSlots, so they agree on the order. A left press on a row's
 * colour begins a drag in the store and the release drops it; a press on the arrow opens a flyout
 * and then passes the row's colour to the store as well.
 */
#include "colour/ui/SchemeMapPanel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

#include "colour/ui/BaseColourTransferStore.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/mfc/CRect.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

// Indexed by scheme slot, not by row.
constexpr std::array<DWORD, ColourScheme::kColourCount> kDefaultColours = {
    0x000000, 0x202020, 0x404040, 0x808080, 0xB0B0B0, 0x202020,
    0x404040, 0xFFFFFF, 0xB0B0B0, 0xD0D0D0, 0xFFB0B0,
};

QColor ToQColor(DWORD rgb)
{
    return QColor(VorelGDI::GetRedOf(rgb), VorelGDI::GetGreenOf(rgb), VorelGDI::GetBlueOf(rgb));
}

// A grey that stands out on the colour: its luminance moved by half the range.
QColor ContrastingGrey(DWORD rgb)
{
    const int y = std::min(255, int(VorelGDI::GetGreenOf(rgb) * 0.59 + VorelGDI::GetRedOf(rgb) * 0.30 +
                                    VorelGDI::GetBlueOf(rgb) * 0.11));
    // Flipping the top bit moves the value by exactly 128 and keeps it in range: 200 becomes 72
    // and 100 becomes 228.
    const int grey = y ^ 128;
    return QColor(grey, grey, grey);
}

} // namespace

SchemeMapPanel::SchemeMapPanel(BaseColourTransferStore* store, QWidget* parent)
    : QWidget(parent), m_pScheme(new ColourScheme()), m_pStore(store)
{
    m_pScheme->SetName(CString(u"TEST"));
    SetDefaultColours();
    // Move events then come only while a button is held, that is, during a drag.
    setMouseTracking(false);
}

SchemeMapPanel::~SchemeMapPanel() = default;

void SchemeMapPanel::SetDefaultColours()
{
    for (UINT slot = 0; slot < ColourScheme::kColourCount; ++slot) {
        const VorelGDI::CRGBColour colour(kDefaultColours[slot]);
        m_pScheme->SetColour(slot, &colour);
    }
}

void SchemeMapPanel::SetScheme(const ColourScheme* scheme)
{
    if (scheme) {
        // Given its own scheme, the panel skips the copy and only repaints.
        if (scheme != m_pScheme.get()) {
            *m_pScheme = *scheme;
            m_pScheme->SetWebFlags(~DWORD(0), scheme->GetWebFlags());
        }
    } else {
        m_pScheme->SetName(CString(u"Default"));
        SetDefaultColours();
    }
    update();
}

CString SchemeMapPanel::GetSlotLabel(UINT slot)
{
    static const char16_t* const labels[] = {
        u"Scheme Color 1", u"Scheme Color 2", u"Scheme Color 3",   u"Scheme Color 4",
        u"Scheme Color 5", u"Hyperlink",      u"Followed Hyperlink", u"Background",
        u"Active Hyperlink", u"Rollover Hyperlink", u"On-page Color",
    };
    // A slot out of range gets an empty label instead of a read past the table.
    return slot < ColourScheme::kColourCount ? CString(labels[slot]) : CString();
}

int SchemeMapPanel::RowAt(int y) const
{
    const double h = height() / double(kRowCount);
    if (h <= 0)
        return 0;
    // With rows 20 pixels high, y = 45 gives row 2. The clamp matters for points outside the
    // panel, which SetColourAt can pass in.
    return std::clamp(int(y / h), 0, kRowCount - 1);
}

DWORD SchemeMapPanel::GetColourAt(int, int y) const
{
    const VorelGDI::CColour* colour = m_pScheme->GetColour(kRowSlots[std::size_t(RowAt(y))]);
    return colour ? colour->GetRGB() : 0;
}

void SchemeMapPanel::SetColourAt(DWORD rgb, const QPoint& screen)
{
    // Only the height of the point counts; a drop above or below the panel goes to the first or
    // last row.
    const QPoint client = mapFromGlobal(screen);
    const VorelGDI::CRGBColour colour(rgb);
    m_pScheme->SetColour(kRowSlots[std::size_t(RowAt(client.y()))], &colour);
    update();
}

bool SchemeMapPanel::ShowsNoColour(UINT slot) const
{
    // The two background slots can hold a colour and still count as having none, because their
    // transparency flags decide.
    return !m_pScheme->GetColour(slot) || (slot == ColourScheme::PageBackground && m_pScheme->GetTransparentPageBackground()) ||
           (slot == ColourScheme::Background && m_pScheme->GetTransparentBackground());
}

void SchemeMapPanel::Draw(QPainter& painter)
{
    painter.fillRect(rect(), Qt::black);
    const double h = height() / double(kRowCount);
    painter.setFont(QApplication::font());
    for (int row = 0; row < kRowCount; ++row) {
        const UINT slot = kRowSlots[std::size_t(row)];
        // Both edges are rounded from the exact height, so rows meet without gaps: at 10.5 pixels,
        // row 0 covers 0 to 9 and row 1 covers 10 to 20.
        const int top = int(row * h);
        const int bottom = int((row + 1) * h);
        const QRect outer(0, top, width(), bottom - top);
        const QRect rowRect = outer.adjusted(1, 1, -1, -1);
        QColor labelColour;
        if (ShowsNoColour(slot)) {
            painter.fillRect(rowRect, Qt::black);
            const QRect inner = rowRect.adjusted(1, 1, -1, -1);
            // At least 1, because a step of 0 would never end the loops below.
            const int q = std::max(1, inner.height() / 2);
            bool dark = true;
            for (int x = inner.left(); x <= inner.right(); x += q)
                for (int y = inner.top(); y <= inner.bottom(); y += q) {
                    const QRect square = QRect(x, y, q, q).intersected(inner);
                    painter.fillRect(square, dark ? QColor(0xCC, 0xCC, 0xCC) : QColor(0xFF, 0xFF, 0xFF));
                    dark = !dark;
                }
            labelColour = Qt::black;
        } else {
            // ShowsNoColour has ruled out a null colour for this branch.
            const DWORD rgb = m_pScheme->GetColour(slot)->GetRGB();
            labelColour = ContrastingGrey(rgb);
            painter.setPen(QPen(labelColour, 1));
            painter.setBrush(ToQColor(rgb));
            // A one-pixel outline is drawn one pixel beyond the rectangle's size, hence the
            // smaller rectangle.
            painter.drawRect(rowRect.adjusted(0, 0, -1, -1));
        }
        painter.setPen(labelColour);
        painter.drawText(rowRect, Qt::AlignCenter | Qt::TextSingleLine, GetSlotLabel(slot).ToQString());
        // Drawn last, so the arrow lies over the row's colour and label.
        DrawRowFrame(painter, outer);
    }
}

// Dark lines above and left with light ones below and right make the row look sunken.
void SchemeMapPanel::DrawRowFrame(QPainter& painter, const QRect& outer)
{
    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(colours.color(QPalette::Light));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = QRect(outer.right() - 20, outer.top() + 2, 18, std::max(1, outer.height() - 4));
    painter.fillRect(arrow.rect, colours.color(QPalette::Button));
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
}

void SchemeMapPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Draw(painter);
}

void SchemeMapPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pStore)
        return;
    const QPoint at = event->position().toPoint();
    if (at.x() <= width() - kArrowWidth) {
        // Keeps the moves and the release coming here when the pointer leaves the panel;
        // mouseReleaseEvent gives the mouse back.
        grabMouse();
        m_pStore->BeginColourDrag(GetColourAt(at.x(), at.y()), kDragKind);
        return;
    }
    if (m_bBusy)
        return;
    // Keeps a second press from opening another flyout; EditRowColour clears the flag once the
    // flyout has closed.
    m_bBusy = true;
    EditRowColour(RowAt(at.y()));
    // The edited row counts as a drop on itself.
    m_pStore->BeginColourDrag(GetColourAt(at.x(), at.y()), kDragKind);
    m_pStore->DropColour(event->globalPosition().toPoint());
}

void SchemeMapPanel::mouseMoveEvent(QMouseEvent*)
{
    if (m_pStore)
        m_pStore->UpdateDragCursor();
}

void SchemeMapPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pStore)
        return;
    releaseMouse();
    if (event->position().x() <= width() - kArrowWidth && !m_bBusy)
        m_pStore->DropColour(event->globalPosition().toPoint());
}

void SchemeMapPanel::EditRowColour(int row)
{
    row = std::clamp(row, 0, kRowCount - 1);
    const UINT slot = kRowSlots[std::size_t(row)];
    const bool noneAllowed = slot == ColourScheme::Background || slot == ColourScheme::PageBackground;
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 0, noneAllowed ? 1 : 0, 0);
    flyout.Init(UINT(objectName().toUInt()), CRect(0, 0, std::max(1, width() - 2), 120), this,
                m_pScheme->GetColour(slot));
    // The flyout opens at the lower edge of the edited row.
    const QPoint at = mapToGlobal(QPoint(1, int(height() / double(kRowCount) * (row + 1))));
    const bool picked = flyout.TrackFlyout(at.x(), at.y(), this);
    // Cleared before the early returns, so a cancelled flyout does not block the next press.
    m_bBusy = false;
    if (!picked)
        return;
    const VorelGDI::CColour* chosen = flyout.GetChosenColour();
    const VorelGDI::CColour* current = m_pScheme->GetColour(slot);
    if (chosen && current && chosen->GetRGB() == current->GetRGB())
        return;
    if (chosen) {
        const VorelGDI::CRGBColour colour(chosen->GetRGB());
        m_pScheme->SetColour(slot, &colour);
    } else if (noneAllowed) {
        // Choosing no colour stores white and sets the transparency flag below, so the slot still
        // has a colour to give. For other slots an empty choice changes nothing.
        const VorelGDI::CRGBColour white(0xFFFFFFu);
        m_pScheme->SetColour(slot, &white);
    }
    if (slot == ColourScheme::Background)
        m_pScheme->SetTransparentBackground(!chosen);
    if (slot == ColourScheme::PageBackground)
        m_pScheme->SetTransparentPageBackground(!chosen);
    update();
}
