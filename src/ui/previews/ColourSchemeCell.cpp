/*
 * Paints a scheme as a grid row on the application's current palette and font. Draw passes
 * straight to DrawList, which fills the background, writes the name and hands the swatches to
 * DrawColourRow; the detailed form then adds the link samples. Colours pass through SchemeColour,
 * so an index the scheme lacks still paints. The row height and the drawing both start from
 * LineHeight, so a change to the vertical layout has to be made in GetRowHeight and DrawList
 * together.
 */
#include "ui/previews/ColourSchemeCell.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPalette>

#include "model/ColourScheme.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"

namespace {

const QColor kSwatchFrame(119, 119, 119);

// The height of a capital A's own box, not the font's full line height, so rows come out tighter
// than ascent plus descent would make them.
int LineHeight(const QFont& font)
{
    return QFontMetrics(font).boundingRect(QStringLiteral("A")).height();
}

// The packed value holds red in its lowest byte, then green, then blue: 0x000080FF gives red 255,
// green 128, blue 0. A colour the scheme does not have becomes white.
QColor SchemeColour(const ColourScheme& scheme, UINT index)
{
    const VorelGDI::CColour* colour = scheme.GetColour(index);
    if (!colour)
        return Qt::white;
    const DWORD rgb = colour->GetRGB();
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

QColor Blend(const QColor& a, const QColor& b, double amount)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * amount),
                            float(a.greenF() + (b.greenF() - a.greenF()) * amount),
                            float(a.blueF() + (b.blueF() - a.blueF()) * amount));
}

} // namespace

// The scheme may be null: the cell then has no text, matches no name and draws only its
// background.
ColourSchemeCell::ColourSchemeCell(ColourScheme* scheme, bool detailed) : m_bDetailed(detailed), m_pScheme(scheme)
{
    SetCellStyle(kListStyle);
    if (scheme)
        SetText(scheme->GetName().ToQString());
}

ColourSchemeCell::~ColourSchemeCell() = default;

// The cast also yields null for a null cell, so callers may pass one; cells of other kinds are
// answered with false.
bool ColourSchemeCell::MatchesName(const VorelUiGdi::CGridCell* cell, const CString& name)
{
    const auto* scheme = dynamic_cast<const ColourSchemeCell*>(cell);
    return scheme && scheme->GetScheme() && scheme->GetScheme()->GetName() == name;
}

// With a line of 10 pixels this gives 50 in detailed mode and 12 otherwise.
int ColourSchemeCell::GetRowHeight(bool detailed)
{
    const int line = LineHeight(QApplication::font());
    return detailed ? 4 * line + 10 : line + 2;
}

void ColourSchemeCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    DrawList(painter, cellRect, selected);
}

// Each box is filled with the frame colour and then, one pixel in on each side, with the scheme's
// colour, so a 10-pixel box shows 8 pixels of it. Each step is 11 pixels, swatch and gap.
void ColourSchemeCell::DrawColourRow(QPainter& painter, const QRect& rect, int swatchHeight) const
{
    if (!m_pScheme)
        return;
    int left = rect.left();
    for (const UINT index : kColourOrder) {
        const QRect box(left, rect.top(), kSwatch, swatchHeight);
        painter.fillRect(box, kSwatchFrame);
        painter.fillRect(box.adjusted(1, 1, -1, -1), SchemeColour(*m_pScheme, index));
        left += kSwatch + kGap;
    }
}

void ColourSchemeCell::DrawList(QPainter& painter, const QRect& rect, bool selected)
{
    const QPalette palette = QApplication::palette();
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor window = palette.color(QPalette::Base);
    const bool hot = IsDrawnHot();
    // The hover highlight shows at once, without fading in.
    const QColor background = selected ? highlight : (hot ? Blend(window, highlight, 1.0) : window);
    const QColor text = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
    QFont font = QApplication::font();
    font.setBold(m_bDetailed);
    painter.save();
    // A hovered row keeps a one-pixel border of plain highlight around a gradient between full
    // highlight and a 70 percent blend. Selection turns the gradient round, lighter at the top, so
    // a selected row still shows the hover.
    if (hot) {
        painter.fillRect(rect, highlight);
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        const QColor light = Blend(window, highlight, 0.7);
        gradient.setColorAt(0, selected ? light : background);
        gradient.setColorAt(1, selected ? background : light);
        painter.fillRect(rect.adjusted(1, 1, -1, -1), gradient);
    } else {
        painter.fillRect(rect, background);
    }
    const int line = LineHeight(font);
    painter.setFont(font);
    painter.setPen(text);
    const QRect nameRect(rect.left() + 9, rect.top(), rect.width() - 9, m_bDetailed ? line + 2 : rect.height());
    const QString name = m_pScheme ? m_pScheme->GetName().ToQString() : QString();
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetrics(font).elidedText(name, Qt::ElideRight, nameRect.width()));
    if (!m_pScheme) {
        painter.restore();
        return;
    }
    if (!m_bDetailed) {
        // At the right end of the row, after the name.
        const int width = 11 * (kSwatch + kGap);
        // QRect::right() is the last pixel inside, hence the + 1. The 121-pixel strip ends 4
        // pixels before the edge: in a row 300 wide starting at 0 it begins at 175.
        const QRect row(rect.right() + 1 - 4 - width, rect.top() + 1, width, rect.height() - 2);
        DrawColourRow(painter, row, line - 1);
        painter.restore();
        return;
    }
    const QRect row(rect.left() + 8, rect.top() + line + 2, 11 * (kSwatch + kGap), line);
    DrawColourRow(painter, row, line);
    if (m_pScheme->GetPictureBackground())
        painter.drawPixmap(QRect(row.left() + 30, row.top() + 8, 16, 16),
                           QIcon::fromTheme(QStringLiteral("image-x-generic")).pixmap(16, 16));
    // The sample links stand on colour 10 when the scheme's page background is transparent, else
    // on colour 7. Opaque mode makes drawText fill behind the letters with it.
    const QColor page = SchemeColour(*m_pScheme, m_pScheme->GetTransparentPageBackground() ? 10 : 7);
    QFont plain = QApplication::font();
    painter.setFont(plain);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(page);
    // drawText with a point takes the baseline, so one line is added below the swatches. With a
    // line of 10 and the row at 0, the swatches cover 12 to 21 and the baselines fall at 32 and
    // 44, inside the 50 of GetRowHeight.
    const int linkTop = row.bottom() + 1 + line;
    painter.setPen(SchemeColour(*m_pScheme, 5));
    painter.drawText(QPoint(rect.left() + 24, linkTop), QStringLiteral("Hyperlink"));
    painter.setPen(SchemeColour(*m_pScheme, 6));
    painter.drawText(QPoint(rect.left() + 24, linkTop + line + 2), QStringLiteral("Followed Hyperlink"));
    painter.restore();
}

// MatchesName has already proved the cell's type, so the static_cast needs no check of its own.
ColourSchemeCell* FindSchemeCell(const VorelUiGdi::CGridCategoryCtrl& grid, const CString& name)
{
    for (int section = 0; section < grid.GetSectionCount(); ++section)
        for (int index = 0; index < grid.GetCellCount(section); ++index)
            if (VorelUiGdi::CGridCategoryCell* cell = grid.GetCell(section, index);
                ColourSchemeCell::MatchesName(cell, name))
                return static_cast<ColourSchemeCell*>(cell);
    return nullptr;
}
