#pragma once

#include <memory>
#include <vector>

#include "platform/ui/commandbars/CXTPControlComboBox.h"
#include "ui/DNFontStyleCell.h"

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

    QWidget* CreateWidget(QWidget* parent) override;

    // The recommended styles when there are any, else the sheet's.
    void FillStyles(const Story::CStyleSheet* sheet, const Story::RecommendedTextStyles* recommended);
    // Only the fixed rows, previewed in the sheet's default text when one
    // is given.
    void BeginStyles(const Story::CStyleSheet* sheet = nullptr);
    // A style row: character styles before paragraph styles, each kind in
    // the order added; previewed in the style when the sheet holds it.
    void AddStyle(const QString& name, bool paragraph, const Story::CStyleSheet* sheet = nullptr);
    // The row's preview; null for a row out of range.
    const DNFontStyleCell* GetCell(int index) const;
    // The box's text; false when it is empty.
    bool HasText(QString& text) const;
    // Selects the row of exactly that text; false when there is none.
    bool SelectStyleName(const QString& name);
    // A row of the style sheet (not one of the three fixed ones).
    bool IsStyleRow(int index) const;

private:
    void InsertRow(int index, const QString& name, const Story::CStyle* style, const Story::CStyleSheet* sheet);

    int m_nCharacterStyles = 0;
    // Shared with the list's painter; changed in place, never replaced.
    std::shared_ptr<std::vector<DNFontStyleCell>> m_cells = std::make_shared<std::vector<DNFontStyleCell>>();
};
