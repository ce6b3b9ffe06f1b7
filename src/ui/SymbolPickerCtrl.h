#pragma once

#include <QFont>

#include <optional>

#include "ui/FontListItem.h"
#include "ui/SymbolCtrlBase.h"

class CharRangeSet;
class QScrollBar;

// Every character a font has, one to a cell, rows scrolled by a vertical
// bar. Arrows, paging, Home and End move the selection; Space inserts; a
// typed character selects itself (or the next the font has).
class SymbolPickerCtrl : public SymbolCtrlBase
{
    Q_OBJECT

public:
    enum : int
    {
        IDC_SCROLLBAR = 1001
    };

    SymbolPickerCtrl(QWidget* parent, SymbolCtrlParent* notify);

    // Makes the scroll bar and lays the grid out.
    void Initialise();
    // The font (copied; null for none) and the set of its characters (not
    // owned); the character selected before stays selected, or the nearest
    // the new set has.
    void SetFont(const FontListItem* font, const CharRangeSet* set);
    const FontListItem* GetFontItem() const { return m_font ? &*m_font : nullptr; }
    const CharRangeSet* GetCharSet() const { return m_pSet; }
    // Selects the character, or the place it would have; scrolls its row to
    // the top when asked. Answers the character selected.
    char16_t SelectChar(char16_t character, bool scrollToTop);
    void SetCellSize(int width, int height) override;
    void RebuildFonts();
    void Layout();
    void ScrollTo(int row);
    void EnsureVisible(int index);

    void SetCurSel(int index) override;
    int GetCurSel() const override { return m_nSelected; }
    char16_t GetSelectedChar() const { return m_chSelected; }
    QRect GetCellRect(int index) const override;
    int HitTest(int x, int y) const override;
    bool GetSelectedSymbol(char16_t& character, const FontListItem*& font) const override;

    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    int GetFirstVisibleRow() const { return m_nFirstRow; }
    int GetVisibleRows() const { return m_nVisibleRows; }
    // (0, 0) to the grid's right and bottom lines.
    QRect GetGridRect() const;
    QScrollBar* GetScrollBar() const { return m_pScrollBar; }
    // The font a character's cell draws it in: normal, or medium and then
    // small while the glyph is wider than the cell allows.
    QFont GetCellFont(char16_t character) const;

protected:
    void DrawItem(QPainter& painter, const QRect& area) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int Count() const;

    QScrollBar* m_pScrollBar = nullptr;
    int m_nColumns = 1;
    int m_nRows = 1;
    int m_nFirstRow = 0;
    int m_nVisibleRows = 16;
    int m_nPageRows = 16;
    int m_nSelected = -1;
    char16_t m_chSelected = 0;
    std::optional<FontListItem> m_font;
    const CharRangeSet* m_pSet = nullptr;
    QFont m_normalFont;
    QFont m_mediumFont;
    QFont m_smallFont;
};
