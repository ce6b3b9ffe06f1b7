/*
 * Works out how one row of the style list looks and paints it. The constructor does all the
 * reading from the style sheet: it resolves the text attributes, then derives the icon, size
 * label, font and colour and keeps them by value. Draw uses only those kept values and the palette
 * it is given, so it can run at any later time without the sheet.
 */
#include "ui/DNFontStyleCell.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CColorAtt.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"

namespace {

constexpr UINT kStrClearFormatting = 1487;
constexpr UINT kStrReapplyStyles = 4823;
constexpr UINT kStrMore = 3829;
constexpr UINT kStrLabelFace = 1237;
constexpr UINT kStrInterfaceFace = 5335;
constexpr int kFixedPoints = 8;
constexpr int kLabelPoints = 8;
// The preview font stays readable and within the row.
constexpr int kSmallestPoints = 12;
constexpr int kLargestPoints = 16;
constexpr int kLongestFace = 31;
// Colours this light would not show on the list.
constexpr int kPaleComponent = 230;
constexpr int kStripWidth = 31;
constexpr int kIconFromRight = 16;
constexpr int kTextInset = 5;
constexpr int kTextRightGap = 34;

QColor FromColourWord(DWORD rgb)
{
    // The lowest byte is red and the third is blue: 0x00336699 gives red 0x99, green 0x66, blue
    // 0x33.
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

void FrameRow(QPainter& painter, const QRect& rect, const QColor& colour)
{
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    // A one pixel pen draws the right and bottom edges just outside the rectangle's size, hence
    // the reduction by one. Between the outline and the right-hand strip nothing is filled.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.fillRect(QRect(rect.right() + 1 - kStripWidth, rect.top(), kStripWidth, rect.height()), colour);
}

} // namespace

bool DNFontStyleCell::IsFixedText(const QString& text)
{
    // The comparison is by text alone, so a style whose name equals one of these strings is
    // treated as a fixed row too.
    return text == LoadResString(kStrClearFormatting).ToQString() ||
           text == LoadResString(kStrReapplyStyles).ToQString() || text == LoadResString(kStrMore).ToQString();
}

DNFontStyleCell::DNFontStyleCell(const Story::CStyleSheet* sheet, const Story::CStyle* style, const QString& text)
    : m_text(text), m_bFixed(IsFixedText(text))
{
    if (!sheet)
        return;
    m_bLook = true;
    // A fixed row takes the sheet's default text.
    CString paraStyle = sheet->GetDefaultParaStyleName();
    CString charStyle;
    // A paragraph style takes the place of the default one, while a character style is resolved
    // together with the default paragraph style. A null style leaves just the default.
    if (style && style->IsPara())
        paraStyle = style->GetName();
    else if (style)
        charStyle = style->GetName();
    const Kernel::CPtr<const Story::CGlyphAtts> atts = sheet->ResolveGlyphAtts(paraStyle, charStyle);
    // Whole points only: a size of 10500 gives 10, in the label as well as in the font.
    const int points = atts ? atts->Get(Story::GlyphInt::Size) / 1000 : 0;

    if (style) {
        m_nIcon = style->IsPara() ? ParagraphIcon : CharacterIcon;
        // A character style that the sheet counts as a base gets its icon but no size label.
        if (style->IsPara() || !sheet->IsBase(style->GetName()))
            m_sizeLabel = QStringLiteral("%1 %2").arg(points).arg(QStringLiteral("pt"));
    }

    if (m_bFixed || !atts) {
        m_font = QFont(LoadResString(kStrInterfaceFace).ToQString());
        m_font.setPointSize(kFixedPoints);
        m_font.setBold(true);
    } else {
        m_font = QFont(atts->Get(Story::GlyphString::FontName).ToQString().left(kLongestFace));
        // The label keeps the real size while the preview is limited: a 72 point style is drawn at
        // 16 and an 8 point style at 12.
        m_font.setPointSize(std::clamp(points, kSmallestPoints, kLargestPoints));
        const int weight = atts->Get(Story::GlyphInt::Weight);
        // QFont accepts weights from 1 to 1000; a weight of 0 or less leaves the font's normal
        // weight.
        if (weight > 0)
            m_font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
        m_font.setItalic(atts->Get(Story::GlyphBool::Italic));
        m_font.setUnderline(atts->Get(Story::GlyphInt::Underline) != 0);
        m_font.setStrikeOut(atts->Get(Story::GlyphBool::Strikeout));
    }

    // The cast gives null when the attribute is missing or of another type, and the text then
    // stays black.
    const auto* colour = atts ? dynamic_cast<const Story::CColorAtt*>(atts->Get(Story::GlyphAtt::Colour)) : nullptr;
    if (colour) {
        const QColor shown = FromColourWord(colour->GetRGB());
        // All three components must be pale: white turns black, but yellow (255, 255, 0) is kept
        // because its blue is 0.
        const bool pale = shown.red() > kPaleComponent && shown.green() > kPaleComponent &&
                          shown.blue() > kPaleComponent;
        m_colour = pale ? QColor(Qt::black) : shown;
    }
}

void DNFontStyleCell::Draw(QPainter& painter, const QRect& rect, bool selected, const QPalette& palette) const
{
    painter.save();
    const QColor frame = palette.color(selected ? QPalette::Highlight : QPalette::Base);
    const QColor face = palette.color(QPalette::Button);
    // Two nested outlines make a border two pixels wide; the button-coloured frame then covers
    // their strips, leaving just the border in the selection colour.
    FrameRow(painter, rect, frame);
    FrameRow(painter, rect.adjusted(1, 1, -1, -1), frame);
    const QRect inner = rect.adjusted(2, 2, -2, -2);
    FrameRow(painter, inner, face);
    if (!m_bLook) {
        // This early way out needs its own restore to balance the save above.
        painter.restore();
        return;
    }
    if (m_nIcon != NoIcon) {
        // A mark of the style's kind in the strip, its size below it.
        const QRect icon(inner.right() + 1 - kIconFromRight - 8, inner.top(), 16, inner.height() / 2);
        QFont mark(LoadResString(kStrLabelFace).ToQString());
        mark.setPointSize(kLabelPoints);
        mark.setBold(true);
        painter.setFont(mark);
        painter.setPen(palette.color(QPalette::ButtonText));
        painter.drawText(icon, Qt::AlignCenter, m_nIcon == ParagraphIcon ? QStringLiteral("\u00B6") : QStringLiteral("a"));
        if (!m_sizeLabel.isEmpty()) {
            QFont label(LoadResString(kStrLabelFace).ToQString());
            label.setPointSize(kLabelPoints);
            painter.setFont(label);
            const QRect below(inner.right() + 1 - kStripWidth, inner.top(), kStripWidth, inner.height());
            painter.drawText(below, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, m_sizeLabel);
        }
    }
    // Leaves 39 pixels free at the right, more than the 31 of the strip, so a long name is cut
    // short before it reaches the icon. In a row 222 wide the text gets 174.
    const QRect text = inner.adjusted(kTextInset, 1, -kTextInset - kTextRightGap, -1);
    painter.setFont(m_font);
    painter.setPen(m_colour);
    const QString shown = QFontMetrics(m_font).elidedText(m_text, Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter.restore();
}
