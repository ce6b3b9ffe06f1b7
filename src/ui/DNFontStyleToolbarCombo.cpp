#include "ui/DNFontStyleToolbarCombo.h"

#include <QAbstractItemView>

#include "platform/common/ResourceStrings.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/style/RecommendedTextStyles.h"

namespace {

constexpr UINT kStrClearFormatting = 1487;
constexpr UINT kStrReapplyStyles = 4823;
constexpr UINT kStrMore = 3829;
constexpr int kBoxWidth = 120;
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

void DNFontStyleToolbarCombo::BeginStyles()
{
    ResetContent();
    m_nCharacterStyles = 0;
    AddString(LoadResString(kStrClearFormatting).ToQString());
    AddString(LoadResString(kStrReapplyStyles).ToQString());
    AddString(LoadResString(kStrMore).ToQString());
}

void DNFontStyleToolbarCombo::AddStyle(const QString& name, bool paragraph)
{
    if (paragraph) {
        InsertString(GetCount() - 1, name);
        return;
    }
    InsertString(kRowsBefore + m_nCharacterStyles, name);
    ++m_nCharacterStyles;
}

void DNFontStyleToolbarCombo::FillStyles(const Story::CStyleSheet* sheet,
                                         const Story::RecommendedTextStyles* recommended)
{
    BeginStyles();
    std::vector<const Story::CStyle*> styles;
    if (recommended && !recommended->IsEmpty())
        styles = recommended->GetStyles();
    else if (sheet)
        styles = sheet->GetStyles();
    for (const Story::CStyle* style : styles)
        AddStyle(style->GetName().ToQString(), style->IsPara());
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
    return index >= kRowsBefore && index < GetCount() - 1;
}
