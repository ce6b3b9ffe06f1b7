#pragma once

#include <vector>

#include "platform/common/VCUnit.h"
#include "platform/mfc/CRect.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class DornelView;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class ReplicatePreviewWnd;
class Selection;
class VUIUnitEdit;
class VUIUnitSpin;

// "Replicate": copies of the selection in a line or a grid, a spacing
// apart and each turned a step further, made on OK as one undo step.
class ReplicateDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20411,
        IDC_CREATE_GRID = 26341,
        IDC_CREATE_LINE = 26343,
        IDC_LINE_LENGTH_CHOICE = 26345,
        IDC_GRID_SIZE_CHOICE = 26342,
        IDC_LINE_LENGTH = 26344,
        IDC_GRID_ACROSS = 26338,
        IDC_GRID_DOWN = 26351,
        IDC_OFFSET = 26347,
        IDC_GAP = 26340,
        IDC_HORIZONTAL = 26355,
        IDC_HORIZONTAL_SPIN = 26356,
        IDC_VERTICAL = 26358,
        IDC_VERTICAL_SPIN = 26359,
        IDC_HORIZONTAL_ABSOLUTE = 26354,
        IDC_VERTICAL_ABSOLUTE = 26357,
        IDC_ROTATION = 26349,
        IDC_ROTATION_SPIN = 26350,
        IDC_ROTATION_LABEL = 26519,
        IDC_PREVIEW = 26348,
        IDC_BY = 26353,
        IDS_REPLICATE = 5043,
        kHelpContext = 121,
    };

    // The values the dialog holds, as its settings keep them.
    struct Values
    {
        int createLine = 0; // 0 grid, 1 line
        int lineLength = 4;
        int gridSize = 1; // 0 line length, 1 across by down
        int gridAcross = 2;
        int gridDown = 2;
        int gap = 1; // 0 offset, 1 gap
        int horizontal = 7200;
        int vertical = 7200;
        bool horizontalAbsolute = true;
        bool verticalAbsolute = true;
        double rotation = 0; // degrees
    };
    // Where one copy goes: its offset from the selection and how many
    // rotation steps it turns.
    struct Placement
    {
        int dx = 0;
        int dy = 0;
        int rotationSteps = 0;

        bool operator==(const Placement&) const = default;
    };

    ReplicateDlg(DornelDoc* document, DornelView* view, Selection* selection, QWidget* parent = nullptr);
    ~ReplicateDlg() override;

    // Rows, columns and the number of objects, the selection's own included.
    static void GetLayout(const Values& values, int& rows, int& columns, int& total);
    // The steps between copies for a selection of those bounds.
    static void GetSpacing(const Values& values, const CRect& bounds, int& dx, int& dy);
    // Every copy to make, in the order they are made.
    static std::vector<Placement> GetPlacements(const Values& values, const CRect& bounds);

    static Values LoadValues();
    static void StoreValues(const Values& values, bool withRotation);

    const Values& GetValues() const { return m_Values; }
    // The controls into the values.
    void ReadControls();
    // The selection's bounds on its first spread.
    CRect GetSelectionBounds() const;
    bool CanRotate() const;

    QButtonGroup* GetMethodButtons() const { return m_pMethod; }
    QButtonGroup* GetCountButtons() const { return m_pCount; }
    QButtonGroup* GetGapButtons() const { return m_pGap; }
    QSpinBox* GetLineLengthEdit() const { return m_pLineLength; }
    QSpinBox* GetGridAcrossEdit() const { return m_pAcross; }
    QSpinBox* GetGridDownEdit() const { return m_pDown; }
    VUIUnitEdit* GetHorizontalEdit() const { return m_pHorizontal; }
    VUIUnitEdit* GetVerticalEdit() const { return m_pVertical; }
    VUIUnitEdit* GetRotationEdit() const { return m_pRotation; }
    QCheckBox* GetHorizontalAbsoluteBox() const { return m_pHorizontalAbsolute; }
    QCheckBox* GetVerticalAbsoluteBox() const { return m_pVerticalAbsolute; }
    ReplicatePreviewWnd* GetPreview() const { return m_pPreview; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnMethodChanged();
    void OnAbsoluteChanged(bool horizontal);
    void OnValueChanged();
    // A spacing edit and its spin as a length in the document's unit or as
    // a percentage, showing the value.
    void SetUpSpacing(VUIUnitEdit* edit, VUIUnitSpin* spin, bool absolute, int value);
    void WriteControls();
    void MakeCopies();

    DornelDoc* m_pDocument;
    DornelView* m_pView;
    Selection* m_pSelection;
    Values m_Values;
    VCUnit m_Display;
    QButtonGroup* m_pMethod;
    QButtonGroup* m_pCount;
    QButtonGroup* m_pGap;
    QRadioButton* m_pGridSizeChoice = nullptr;
    QSpinBox* m_pLineLength;
    QSpinBox* m_pAcross;
    QSpinBox* m_pDown;
    QLabel* m_pBy = nullptr;
    VUIUnitEdit* m_pHorizontal;
    VUIUnitSpin* m_pHorizontalSpin;
    VUIUnitEdit* m_pVertical;
    VUIUnitSpin* m_pVerticalSpin;
    QCheckBox* m_pHorizontalAbsolute;
    QCheckBox* m_pVerticalAbsolute;
    QLabel* m_pRotationLabel = nullptr;
    VUIUnitEdit* m_pRotation;
    VUIUnitSpin* m_pRotationSpin;
    ReplicatePreviewWnd* m_pPreview;
};
