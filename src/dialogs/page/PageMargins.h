#pragma once

#include "platform/common/VCUnit.h"
#include "platform/ui/CPropertyPage.h"

class DornelDoc;
class IDornelView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class VUIUnitEdit;

// "Margins" of the Layout Guides sheet: the page layout's margins, and the
// area inside them divided into rows and columns with gaps between them,
// which become the grid guides.
class PageMargins : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20325,
        IDC_HINT = 25132,
        IDC_BALANCED = 24132,
        IDC_LEFT_LABEL = 25379,
        IDC_LEFT = 25548,
        IDC_RIGHT_LABEL = 26407,
        IDC_RIGHT = 25550,
        IDC_TOP_LABEL = 27102,
        IDC_TOP = 25552,
        IDC_BOTTOM_LABEL = 24184,
        IDC_BOTTOM = 25546,
        IDC_MIRRORED = 25628,
        IDC_FROM_PRINTER = 26191,
        IDC_ROWS = 25858,
        IDC_COLUMNS = 25857,
        IDC_ROW_GAP = 26521,
        IDC_COLUMN_GAP = 24514,
        IDS_BOTTOM = 3710,
        IDS_INSIDE = 3711,
        IDS_LEFT = 3712,
        IDS_OUTSIDE = 3713,
        IDS_RIGHT = 3714,
        IDS_TOP = 3715,
        kHelpTopic = 83,
    };

    PageMargins(IDornelView* view, DornelDoc* document);
    ~PageMargins() override;

    // The values as the controls last gave them (document units).
    int m_nColumns = 1;
    int m_nRows = 1;
    bool m_bMirrored = false;
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0;
    int m_nBottom = 0;
    int m_nColumnGap = 0;
    int m_nRowGap = 0;
    int m_nBleed = 0;
    bool m_bBalanced = false;

    // The four margin labels' texts, in the order left, top, right, bottom.
    QString GetLabelText(int index) const;
    VUIUnitEdit* GetMarginEdit(int index) const { return m_pMargins[index]; }
    QCheckBox* GetBalancedBox() const { return m_pBalanced; }
    QLineEdit* GetRowsEdit() const { return m_pRows; }
    QLineEdit* GetColumnsEdit() const { return m_pColumns; }
    VUIUnitEdit* GetRowGapEdit() const { return m_pRowGap; }
    VUIUnitEdit* GetColumnGapEdit() const { return m_pColumnGap; }

    void OnOK() override;
    void OnHelp() override;

protected:
    BOOL OnInitDialog() override;

private:
    // Between the members and the controls; taking them marks the page
    // modified when a value changed.
    void Exchange(bool save);
    void SetLabels();
    void OnBalancedChanged();
    // Leaving a margin edit: with balanced margins the opposite one follows.
    void OnMarginLeft(int index);
    void OnCountChanged();

    IDornelView* m_pView;
    DornelDoc* m_pDocument;
    VCUnit m_Display;
    QCheckBox* m_pBalanced = nullptr;
    QLabel* m_pLabels[4] = {};
    VUIUnitEdit* m_pMargins[4] = {};
    QCheckBox* m_pMirrored = nullptr;
    QPushButton* m_pFromPrinter = nullptr;
    QLineEdit* m_pRows = nullptr;
    QLineEdit* m_pColumns = nullptr;
    VUIUnitEdit* m_pRowGap = nullptr;
    VUIUnitEdit* m_pColumnGap = nullptr;
};
