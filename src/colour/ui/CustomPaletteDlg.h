/*
 * Declares the palette page, whose control pointers are null until OnInitDialog has run;
 * ShowColour and the handlers need them.
 */
#pragma once

#include "platform/ui/CPropertyPage.h"

class ColourBox;
class ColourManager;
class DornelDoc;
class QLabel;
class QLineEdit;

namespace VorelGDI {
class CColour;
}
class DNGridCtrl;

// The colour selector's "Publication Palette" page: the document's palette
// as a grid; a picked cell's colour becomes the new colour.
class CustomPaletteDlg : public CPropertyPage
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20047;
    enum : UINT
    {
        IDC_GRID = 24507,
        IDC_OLD_NEW = 26303,
        IDC_NAME = 25648,
        IDC_RED = 26299,
        IDC_GREEN = 25076,
        IDC_BLUE = 24154,
        IDC_RED_HEX = 24599,
        IDC_GREEN_HEX = 25469,
        IDC_BLUE_HEX = 27644,
        IDC_CODE = 24151,
    };

    CustomPaletteDlg(ColourManager* sheet, DornelDoc* document);
    ~CustomPaletteDlg() override;

    BOOL OnSetActive() override;

    void OnCellPicked(int index);
    // Call it after the sheet's colours change; the page keeps no copy of them.
    void ShowColour();
    void OnNameKillFocus();

    DNGridCtrl* GetGrid() const { return m_pGrid; }
    QLineEdit* GetNameEdit() const { return m_pName; }

protected:
    BOOL OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillGrid();

    // Used without a null test, so it must be given and outlive the page; the document may be
    // null.
    ColourManager* m_pSheet;
    DornelDoc* m_pDocument;
    DNGridCtrl* m_pGrid = nullptr;
    ColourBox* m_pOldNew = nullptr;
    QLineEdit* m_pName = nullptr;
    // In both arrays index 0 is red, 1 green and 2 blue.
    QLabel* m_pDecimal[3] = {};
    QLabel* m_pHex[3] = {};
    QLabel* m_pCode = nullptr;
    // True just while OnSetActive selects a cell, which makes OnCellPicked return early.
    bool m_bSelecting = false;
};
