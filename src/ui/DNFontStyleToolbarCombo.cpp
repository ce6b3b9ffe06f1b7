/*
 * Keeps the list of text styles and, beside it, one preview cell per row. InsertRow puts a row and
 * its cell in at the same index, and BeginStyles clears both together, so an index means the same
 * in each. FillStyles starts with BeginStyles and then passes the styles to AddStyle, which finds
 * the place for each kind. The delegate made in CreateWidget paints from the same cells.
 */
#include "ui/DNFontStyleToolbarCombo.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "platform/common/ResourceStrings.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "ui/DNFontStyleCellDelegate.h"

namespace {

constexpr UINT kStrClearFormatting = 1487;
constexpr UINT kStrReapplyStyles = 4823;
constexpr UINT kStrMore = 3829;
constexpr int kBoxWidth = 120;
constexpr int kListWidth = 222;
constexpr int kListHeight = 400;
// Clear Formatting and Reapply Styles.
constexpr int kRowsBefore = 2;

} // namespace

DNFontStyleToolbarCombo::DNFontStyleToolbarCombo(UINT id, CXTPCommandBar* parent) : CXTPControlComboBox(id, parent)
{
    Initialise(CRect(0, 0, kBoxWidth, kListHeight), Parameters{});
    SetEditable(true);
    BeginStyles();
    SetCurSel(0);
}

QWidget* DNFontStyleToolbarCombo::CreateWidget(QWidget* parent)
{
    QWidget* made = CXTPControlComboBox::CreateWidget(parent);
    if (QComboBox* box = GetComboBox()) {
        box->view()->setMinimumWidth(kListWidth);
        // The delegate shares the vector itself, so rows added or cleared later show up without
        // setting it again.
        box->setItemDelegate(new DNFontStyleCellDelegate(box, m_cells));
    }
    return made;
}

void DNFontStyleToolbarCombo::InsertRow(int index, const QString& name, const Story::CStyle* style,
                                        const Story::CStyleSheet* sheet)
{
    InsertString(index, name);
    m_cells->insert(m_cells->begin() + index, DNFontStyleCell(sheet, style, name));
}

void DNFontStyleToolbarCombo::BeginStyles(const Story::CStyleSheet* sheet)
{
    ResetContent();
    m_cells->clear();
    // Has to restart with the rows, as AddStyle computes the insertion index from it.
    m_nCharacterStyles = 0;
    InsertRow(0, LoadResString(kStrClearFormatting).ToQString(), nullptr, sheet);
    InsertRow(1, LoadResString(kStrReapplyStyles).ToQString(), nullptr, sheet);
    InsertRow(2, LoadResString(kStrMore).ToQString(), nullptr, sheet);
}

void DNFontStyleToolbarCombo::AddStyle(const QString& name, bool paragraph, const Story::CStyleSheet* sheet)
{
    // A name the sheet does not hold gives a null style, and the row is then previewed in the
    // sheet's default text.
    const Story::CStyle* style = sheet ? sheet->Get(CString(name)) : nullptr;
    if (paragraph) {
        // The last row is "More...", so its index is where a new paragraph style goes, pushing it
        // down.
        InsertRow(GetCount() - 1, name, style, sheet);
        return;
    }
    // With two character styles and one paragraph style listed, the next character style goes to
    // index 4, ahead of the paragraph style.
    InsertRow(kRowsBefore + m_nCharacterStyles, name, style, sheet);
    ++m_nCharacterStyles;
}

const DNFontStyleCell* DNFontStyleToolbarCombo::GetCell(int index) const
{
    // The pointer leads into the vector, so it must not be kept across a call that adds or clears
    // rows.
    return index >= 0 && size_t(index) < m_cells->size() ? &m_cells->at(size_t(index)) : nullptr;
}

bool DNFontStyleToolbarCombo::HasText(QString& text) const
{
    // A selected row takes precedence over the text in the edit field.
    text = GetCurSel() >= 0 ? GetLBText(GetCurSel()) : GetEditText();
    return !text.isEmpty();
}

void DNFontStyleToolbarCombo::FillStyles(const Story::CStyleSheet* sheet,
                                         const Story::RecommendedTextStyles* recommended)
{
    BeginStyles(sheet);
    std::vector<const Story::CStyle*> styles;
    if (recommended && !recommended->IsEmpty())
        styles = recommended->GetStyles();
    else if (sheet)
        styles = sheet->GetStyles();
    for (const Story::CStyle* style : styles)
        AddStyle(style->GetName().ToQString(), style->IsPara(), sheet);
}

bool DNFontStyleToolbarCombo::SelectStyleName(const QString& name)
{
    const int row = FindStringExact(name);
    if (row < 0)
        return false;
    if (row != GetCurSel())
        SetCurSel(row);
    return true;
}

bool DNFontStyleToolbarCombo::IsStyleRow(int index) const
{
    // With just the three fixed rows the range is empty, since 2 is also the index of "More...".
    return index >= kRowsBefore && index < GetCount() - 1;
}
