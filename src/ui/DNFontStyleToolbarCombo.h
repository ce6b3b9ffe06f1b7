#pragma once

#include "platform/ui/CXTPControlComboBox.h"

namespace Story {
class CStyleSheet;
class RecommendedTextStyles;
} // namespace Story

// The text style box of the text context toolbar: "Clear Formatting" and
// "Reapply Styles" at the top, the character styles and then the paragraph
// styles, and "More..." at the end.
class DNFontStyleToolbarCombo : public CXTPControlComboBox
{
public:
    explicit DNFontStyleToolbarCombo(UINT id, CXTPCommandBar* parent = nullptr);

    // The recommended styles when there are any, else the sheet's.
    void FillStyles(const Story::CStyleSheet* sheet, const Story::RecommendedTextStyles* recommended);
    // Only the fixed rows.
    void BeginStyles();
    // A style row: character styles before paragraph styles, each kind in
    // the order added.
    void AddStyle(const QString& name, bool paragraph);
    // Selects the row of exactly that text; false when there is none.
    bool SelectStyleName(const QString& name);
    // A row of the style sheet (not one of the three fixed ones).
    bool IsStyleRow(int index) const;

private:
    int m_nCharacterStyles = 0;
};
