#pragma once

#include "ui/SymbolCtrlBase.h"

class SymbolPickerCtrl;

// One row of the recently inserted symbols, each in its own font, as wide
// as the picker above it. The list is the program's one history: loaded
// by the first control, saved whenever a control goes.
class SymbolHistoryCtrl : public SymbolCtrlBase
{
    Q_OBJECT

public:
    SymbolHistoryCtrl(QWidget* parent, SymbolCtrlParent* notify, SymbolPickerCtrl* picker);
    ~SymbolHistoryCtrl() override;

    void AddSymbol(const FontListItem& font, char16_t character);
    int GetVisibleCells() const;

    void SetCurSel(int index) override;
    int GetCurSel() const override { return m_nSelected; }
    QRect GetCellRect(int index) const override;
    int HitTest(int x, int y) const override;
    bool GetSelectedSymbol(char16_t& character, const FontListItem*& font) const override;

protected:
    void DrawItem(QPainter& painter, const QRect& area) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int LastSelectable() const;

    SymbolPickerCtrl* m_pPicker;
    int m_nSelected = -1;
};
