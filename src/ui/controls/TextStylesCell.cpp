/*
 * Draws one row of the text style list, either as its name in plain text or as a preview typeset
 * in the style itself. Draw picks the way from the row's kind and the list's preview flag; both
 * ways fill the background, draw the content left of the button area and end in DrawDecorations,
 * so outline, button and icon lie on top. The preview way builds a fresh StylePreview on each
 * paint. Rows keep a style's name and not a pointer to it, so each lookup has to cope with a name
 * the sheet lacks.
 */
#include "ui/controls/TextStylesCell.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "ui/controls/TextStyleListBox.h"
#include "ui/previews/StylePreview.h"

namespace {

constexpr UINT kStrFontName = 5335;
constexpr int kFontPoints = 8;
// Sizes in thousandths of a point.
constexpr int kSizeLimit = 20000;
constexpr int kSmallestSize = 6000;

} // namespace

// The initialisers test the parameter and not m_nKind, because m_pSheet and m_pRoot are declared
// before m_nKind and so are set first. A command row gets neither pointer even if a root is
// passed; a style row without a root has no sheet and is drawn plain.
TextStylesCell::TextStylesCell(int kind, const CString& name, Story::CRoot* root)
    : m_pSheet(root && kind == KindStyle ? root->GetStyleSheet() : nullptr),
      m_pRoot(kind == KindStyle ? root : nullptr), m_nKind(kind), m_strName(name)
{
}

TextStyleListBox* TextStylesCell::GetStyleList() const
{
    return dynamic_cast<TextStyleListBox*>(GetList());
}

// The height goes by the list's flag alone, so with previews on the command rows are 33 pixels
// high too, although Draw paints them plain.
int TextStylesCell::GetHeight() const
{
    const TextStyleListBox* list = GetStyleList();
    return list && list->IsShowPreviews() ? kPreviewHeight : kPlainHeight;
}

bool TextStylesCell::IsParagraphStyle() const
{
    const Story::CStyle* style = m_pSheet ? m_pSheet->Get(m_strName) : nullptr;
    return style && style->IsPara();
}

void TextStylesCell::Draw(const PaintInfo& info)
{
    const TextStyleListBox* list = GetStyleList();
    // DrawPreview uses the list unchecked, so this test must keep out a row that has none.
    if (IsStyle() && list && list->IsShowPreviews() && m_pRoot)
        DrawPreview(info);
    else
        DrawPlain(info);
}

void TextStylesCell::DrawPlain(const PaintInfo& info)
{
    QPainter& painter = info.painter;
    const QPalette palette = GetList() ? GetList()->palette() : QApplication::palette();
    painter.fillRect(info.rect, palette.color(QPalette::Base));
    const QRect button = TextStyleListBox::ButtonRect(info.rect);
    QFont font(LoadResString(kStrFontName).ToQString());
    font.setPointSize(kFontPoints);
    font.setBold(!IsStyle());
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::Text));
    const QRect text(QPoint(info.rect.left() + TextStyleListBox::kTextLeft, info.rect.top() + 2),
                     QPoint(button.left() - 2, info.rect.bottom() - 2));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_strName.ToQString());
    DrawDecorations(info);
}

void TextStylesCell::DrawPreview(const PaintInfo& info)
{
    QPainter& painter = info.painter;
    const QPalette palette = GetList()->palette();
    const QColor window = palette.color(QPalette::Base);
    painter.fillRect(info.rect, window);
    StylePreview preview;
    PreparePreview(preview);
    const QRect button = TextStyleListBox::ButtonRect(info.rect);
    const QRect area(QPoint(info.rect.left() + TextStyleListBox::kTextLeft, info.rect.top() + 2),
                     QPoint(button.left() - 2, info.rect.bottom() - 2));
    // The clip keeps wide text out of the button area; restoring drops it again, as the
    // decorations are drawn outside it.
    painter.save();
    painter.setClipRect(area);
    preview.Render(painter, area, window);
    painter.restore();
    DrawDecorations(info);
}

void TextStylesCell::PreparePreview(StylePreview& preview) const
{
    preview.Init(m_pRoot);
    CString paraStyle = m_strName;
    CString charStyle;
    CString text = m_strName;
    if (m_pSheet) {
        const Story::CStyle* style = m_pSheet->Get(m_strName);
        // An empty name or one not in the sheet falls back to the default paragraph style. A
        // character style is resolved on top of that same default.
        if (m_strName.IsEmpty() || !style) {
            paraStyle = m_pSheet->GetDefaultParaStyleName();
        } else if (!style->IsPara()) {
            paraStyle = m_pSheet->GetDefaultParaStyleName();
            charStyle = m_strName;
        }
    }
    Kernel::CPtr<const Story::CGlyphAtts> glyphs =
        m_pSheet ? m_pSheet->ResolveGlyphAtts(paraStyle, charStyle) : Kernel::CPtr<const Story::CGlyphAtts>();
    Kernel::CPtr<const Story::CParaAtts> paras =
        m_pSheet ? m_pSheet->ResolveParaAtts(paraStyle) : Kernel::CPtr<const Story::CParaAtts>();
    // A nameless row has no text of its own, so it shows the name of the font it resolves to.
    if (m_strName.IsEmpty() && glyphs)
        text = glyphs->Get(Story::GlyphString::FontName);
    if (paras && glyphs) {
        Story::CGlyphAttsFlat glyphFlat(*glyphs);
        Story::CParaAttsFlat paraFlat(*paras);
        // Large styles are shown at a size the row holds, small ones at
        // one that can be read; a drop capital shares the row with its
        // lines.
        int limit = kSizeLimit;
        // With a drop capital of 3 lines the limit becomes 20000 / 3 = 6666. The max keeps a line
        // count of zero from dividing by zero.
        if (paraFlat.Get(Story::ParaInt::DropCapMode) != 0)
            limit = kSizeLimit / std::max(1, paraFlat.Get(Story::ParaInt::DropCapLines));
        const int size = glyphFlat.Get(Story::GlyphInt::Size);
        // A size of 48000 is shown at 20000 and one of 4000 at 6000, while 12000 stays as it is.
        // Only the flat copy changes, not the style.
        glyphFlat.Set(Story::GlyphInt::Size, size < kSmallestSize ? kSmallestSize : std::min(size, limit));
        paraFlat.Set(Story::ParaInt::LeftIndent, paraFlat.Get(Story::ParaInt::LeftIndent) / 2);
        preview.ApplyParaDelta(*Story::Delta(paraFlat, Story::CParaAttsFlat()));
        preview.ApplyGlyphDelta(*Story::Delta(glyphFlat, Story::CGlyphAttsFlat()));
    }
    // Set on the empty story first, the attributes reach its paragraph end
    // too, so that the end's own size does not make the line taller; the
    // text typed then takes them.
    preview.InsertText(text);
}

void TextStylesCell::DrawDecorations(const PaintInfo& info)
{
    QPainter& painter = info.painter;
    const TextStyleListBox* list = GetStyleList();
    const QPalette palette = list ? list->palette() : QApplication::palette();
    if (IsSelected() || info.hot || m_bPressed) {
        painter.setPen(palette.color(QPalette::Highlight));
        painter.setBrush(Qt::NoBrush);
        // Two one-pixel outlines, the second inside the first.
        const QRect outer = info.rect.adjusted(0, 0, -1, -1);
        painter.drawRect(outer);
        painter.drawRect(outer.adjusted(1, 1, -1, -1));
    }
    const QRect button = TextStyleListBox::ButtonRect(info.rect);
    // A hovered row that is neither selected nor pressed has the outline but no button and goes on
    // to the icon. Button and icon share the right end of the row, hence the return.
    if (IsSelected() || m_bPressed) {
        QStyleOptionComboBox option;
        option.rect = button;
        option.palette = palette;
        option.state = QStyle::State_Enabled;
        if (m_bPressed)
            option.state |= QStyle::State_Sunken;
        if (m_bHotButton)
            option.state |= QStyle::State_MouseOver;
        QStyle* style = list ? list->style() : QApplication::style();
        QStyleOption arrow;
        arrow.rect = button;
        arrow.palette = palette;
        arrow.state = option.state;
        style->drawPrimitive(m_bPressed ? QStyle::PE_PanelButtonCommand : QStyle::PE_PanelButtonTool, &arrow,
                             &painter, list);
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, list);
        return;
    }
    if (!IsStyle() || !list)
        return;
    const QPixmap icon = list->GetTypeImage(IsParagraphStyle());
    if (icon.isNull())
        return;
    const int side = info.rect.height();
    // QRect::right() is the last pixel inside, so the + 1 gives the edge. In a row 200 wide and 20
    // high that starts at x 0, the square begins at 178 and an icon 16 wide at 180.
    const QRect square(info.rect.right() + 1 - 2 - side, info.rect.top() + 2, side, side);
    painter.drawPixmap(square.left() + (side - icon.width()) / 2, square.top() + (side - icon.height()) / 2 - 2,
                       icon);
}
