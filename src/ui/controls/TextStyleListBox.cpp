/*
 * Lists two command rows followed by the document's text styles, each style row with a button area
 * at its right end. Create, SetDocument and a change through SetShowAll lead to Populate, which
 * discards the cells and builds new ones, so cell pointers and row numbers from before such a call
 * must not be reused. The mouse handlers track the button area and report a left press there as
 * NotifyButton.
 */
#include "ui/controls/TextStyleListBox.h"

#include <QMouseEvent>
#include <QScrollBar>

#include "platform/common/ResourceStrings.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "platform/story/text/CRoot.h"
#include "ui/controls/TextStylesCell.h"

namespace {
constexpr UINT kStrClearFormatting = 1487;
constexpr UINT kStrReapplyStyles = 4823;
} // namespace

TextStyleListBox::TextStyleListBox(QWidget* parent) : VUIListBox(parent) {}

TextStyleListBox::~TextStyleListBox() = default;

bool TextStyleListBox::Create(DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    if (!VUIListBox::Create(style, rect, parent, id))
        return false;
    Populate();
    return true;
}

QPixmap TextStyleListBox::GetTypeImage(bool paragraph) const
{
    // The strip holds the character icon first, then the paragraph icon; one too narrow for the
    // icon asked for gives a null pixmap.
    const int index = paragraph ? 1 : 0;
    if (m_typeImages.width() < (index + 1) * kIconWidth)
        return QPixmap();
    return m_typeImages.copy(index * kIconWidth, 0, kIconWidth, m_typeImages.height());
}

void TextStyleListBox::SetDocument(Story::CRoot* root, Story::RecommendedTextStyles* recommended)
{
    m_pRoot = root;
    m_pRecommended = recommended;
    Populate();
}

void TextStyleListBox::SetShowAll(bool all)
{
    if (m_bShowAll == all)
        return;
    m_bShowAll = all;
    Populate();
}

void TextStyleListBox::SetShowPreviews(bool previews)
{
    if (m_bShowPreviews == previews)
        return;
    m_bShowPreviews = previews;
    ReMeasureItems();
}

void TextStyleListBox::SetPressedRow(int index)
{
    // Releasing comes first, so pressing the same row again leaves it pressed. An index of -1 only
    // releases the old row.
    if (TextStylesCell* previous = GetStyleCell(m_nPressed))
        previous->SetPressed(false);
    m_nPressed = index;
    if (TextStylesCell* cell = GetStyleCell(index))
        cell->SetPressed(true);
    viewport()->update();
}

void TextStyleListBox::Populate()
{
    CString selected;
    // The selection is carried over by name, since its cell is about to go. A selected command row
    // is not remembered and ends as no selection.
    if (const TextStylesCell* cell = GetStyleCell(GetCurSel()); cell && cell->IsStyle())
        selected = cell->GetName();
    SetRedraw(false);
    RemoveAll();
    m_nPressed = -1;
    AddCell(new TextStylesCell(TextStylesCell::KindClearFormatting, LoadResString(kStrClearFormatting)));
    AddCell(new TextStylesCell(TextStylesCell::KindReapplyStyles, LoadResString(kStrReapplyStyles)));
    if (m_pRoot && m_pRecommended) {
        std::vector<const Story::CStyle*> styles;
        // An absent or empty style sheet falls back to the recommended styles even when all are
        // asked for.
        if (m_bShowAll && m_pRoot->GetStyleSheet() && !m_pRoot->GetStyleSheet()->IsEmpty())
            styles = m_pRoot->GetStyleSheet()->GetStyles();
        else if (!m_pRecommended->IsEmpty())
            styles = m_pRecommended->GetStyles();
        // Character styles first, then paragraph styles, each in list order.
        for (const bool paragraphs : {false, true})
            for (const Story::CStyle* style : styles)
                if (style->IsPara() == paragraphs)
                    AddCell(new TextStylesCell(TextStylesCell::KindStyle, style->GetName(), m_pRoot));
    }
    SetCurSel(selected.IsEmpty() ? -1 : FindStyle(selected));
    SetRedraw(true);
}

// The first match wins: if a character and a paragraph style share a name, the character style's
// row is found.
int TextStyleListBox::FindStyle(const CString& name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const TextStylesCell* cell = GetStyleCell(i); cell && cell->IsStyle() && cell->GetName() == name)
            return i;
    return -1;
}

void TextStyleListBox::EnsureVisible(int index)
{
    const QRect row = GetItemRect(index);
    if (row.isEmpty())
        return;
    QScrollBar* bar = verticalScrollBar();
    // In a viewport 200 high, a row from 190 to 213 scrolls by 213 + 1 - 200 = 14 and ends on the
    // last pixel line, 199. A row starting at -10 scrolls back by 10.
    if (row.top() < 0)
        bar->setValue(bar->value() + row.top());
    else if (row.bottom() >= viewport()->height())
        bar->setValue(bar->value() + row.bottom() + 1 - viewport()->height());
}

void TextStyleListBox::EnsureStyleVisible(const CString& name)
{
    EnsureVisible(FindStyle(name));
}

TextStylesCell* TextStyleListBox::GetStyleCell(int index) const
{
    // The two command cells are returned as well, so callers that need a style also test IsStyle.
    return index < 0 ? nullptr : dynamic_cast<TextStylesCell*>(GetCell(index));
}

QRect TextStyleListBox::ButtonRect(const QRect& row)
{
    // QRect's right and bottom are inclusive: a row spanning x 0 to 199 and y 0 to 23 gives x 182
    // to 197 and y 2 to 21, a 2-pixel margin on three sides.
    return QRect(QPoint(row.right() + 1 - 18, row.top() + 2), QPoint(row.right() - 2, row.bottom() - 2));
}

void TextStyleListBox::mouseMoveEvent(QMouseEvent* event)
{
    VUIListBox::mouseMoveEvent(event);
    const int hot = GetHotIndex();
    TextStylesCell* cell = GetStyleCell(hot);
    if (!cell || !cell->IsStyle())
        return;
    const bool over = ButtonRect(GetItemRect(hot)).contains(event->position().toPoint());
    if (over != cell->IsHotButton()) {
        cell->SetHotButton(over);
        viewport()->update(GetItemRect(hot));
    }
}

void TextStyleListBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int hot = GetHotIndex();
    const TextStylesCell* cell = GetStyleCell(hot);
    if (event->button() == Qt::LeftButton && cell && cell->IsStyle() &&
        ButtonRect(GetItemRect(hot)).contains(point)) {
        // Returning here keeps the press from the base class, so its own press handling does not
        // run for the button.
        SendNotify(NotifyButton, HitTest(point));
        return;
    }
    VUIListBox::mousePressEvent(event);
}
