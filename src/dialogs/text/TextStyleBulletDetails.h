#pragma once

#include <array>

#include "dialogs/text/BulletOptionsPage.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

class QPushButton;
class VUIColourButton;
class VUIUnitCombo;
class VUIUnitEdit;
class VUIUnitSpin;

// The detail view of bullets: "None" and six symbols drawn by the page,
// the bullet's indent, tab stop and text indent, and its size and colour.
// It writes a single-level bullet list.
class TextStyleBulletDetails : public BulletOptionsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20136,
        IDC_CELL_NONE = 24236,
        IDC_CELL_1 = 24230,
        IDC_BULLET_INDENT = 25261,
        IDC_BULLET_INDENT_SPIN = 25262,
        IDC_TAB_STOP = 27009,
        IDC_TAB_STOP_SPIN = 27010,
        IDC_TEXT_INDENT = 25266,
        IDC_TEXT_INDENT_SPIN = 25267,
        IDC_SYMBOL = 24237,
        IDC_SIZE = 25015,
        IDC_COLOUR = 25000,
        IDS_NONE = 3973,
    };
    static constexpr int kSlots = 7;

    // A symbol of the page: its character (0 for "None") in the face and
    // character set of its delta, with an optional size and colour.
    struct Symbol
    {
        Kernel::CPtr<Story::CGlyphAttsDelta> delta;
        char16_t character = 0;
        UINT cell = 0;
    };

    explicit TextStyleBulletDetails(TextStylesOptionsManagerPage* host);
    ~TextStyleBulletDetails() override;

    bool HandlesList(const Story::CParaAttsFlat& atts) const override;
    void ReadParaAtts(const Story::CParaAttsFlat& atts) override;
    void WriteParaAtts(Story::CParaAttsFlat& atts) override;
    BOOL OnSetActive() override;

    int GetSelected() const { return m_nSelected; }
    const Symbol& GetSymbol(int slot) const { return m_symbols[size_t(slot)]; }
    int GetBulletIndent() const { return m_nBulletIndent; }
    int GetTabStop() const { return m_nTabStop; }
    int GetTextIndent() const { return m_nTextIndent; }
    void SelectSlot(int slot);
    // The cell of a slot in the page's coordinates.
    QRect GetCellRect(int slot) const;

protected:
    BOOL OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int FindOrInsert(const Story::CListAtt* list);
    void Exchange(bool save);
    void PaintCell(QPainter& painter, int slot) const;
    // Any character of any font for the selected slot.
    void OnSymbol();

    std::array<Symbol, kSlots> m_symbols;
    int m_nSelected = 0;
    int m_nBulletIndent = 0;
    int m_nTabStop = 36000;
    int m_nTextIndent = 36000;

    std::array<QWidget*, kSlots> m_cells{};
    VUIUnitEdit* m_pBulletIndent = nullptr;
    VUIUnitSpin* m_pBulletIndentSpin = nullptr;
    VUIUnitEdit* m_pTabStop = nullptr;
    VUIUnitSpin* m_pTabStopSpin = nullptr;
    VUIUnitEdit* m_pTextIndent = nullptr;
    VUIUnitSpin* m_pTextIndentSpin = nullptr;
    QPushButton* m_pSymbol = nullptr;
    VUIUnitCombo* m_pSize = nullptr;
    VUIColourButton* m_pColour = nullptr;
};
