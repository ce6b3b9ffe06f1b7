#pragma once

#include <memory>

#include <QString>

#include "dialogs/object/PropertyOutlineChild.h"

class DornelDoc;
class Selection;
class EdgeSelectionButton;
class QCheckBox;
class QLabel;
class QSpinBox;
class VUIColourButton;
class VUIUnitSpinningEdit;
class CTintComboCtrl;

namespace VorelGDI {
class CFill;
class CFillSolid;
class CLineStyle;
} // namespace VorelGDI

namespace VorelUiGdi {
class CDashEdit;
class CLineStylesCombo;
class FlexiDlgButton;
} // namespace VorelUiGdi

// The " &Line" page: the line style and line colour of the selected
// objects. Each object's line is merged in before the page shows; what is
// the same on all of them is shown and the rest left undecided, and OK
// sets only what the controls decide.
class PropertyOutline : public PropertyOutlineChild
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20397,
        IDC_WEIGHT = 27600,
        IDC_STYLE = 26944,
        IDC_ANGLE = 31330,
        IDC_DASH = 25397,
        IDC_START = 26805,
        IDC_END = 24870,
        IDC_END_SCALE = 24871,
        IDC_INTERNAL_ENDS = 25287,
        IDC_BEHIND = 24143,
        IDC_SCALE = 26584,
        IDC_COLOUR = 24490,
        IDC_TINT = 27065,
        IDC_LIMIT = 25393,
        IDC_EDGES = 24764,
    };
    // What the merged lines share, bit by bit; on OK what is to be set
    // (the bits of the line-style command).
    enum Bits : unsigned
    {
        BitWeight = 0x1,
        BitBehind = 0x2,
        BitStart = 0x4,
        BitEnd = 0x8,
        BitJoin = 0x10,
        BitStyle = 0x20,
        BitScale = 0x40,
        BitInternalEnds = 0x80,
        BitEndScale = 0x100,
        BitCap = 0x200,
        BitAngle = 0x400,
        BitAlignment = 0x800,
        BitColour = 0x1000,
        BitTint = 0x2000,
        StyleBits = 0xFFF,
    };
    // The buttons' values: joins 0 to 2, caps 0 to 2, alignments.
    enum Alignment : int
    {
        AlignMixed = -1,
        AlignCentre = 0,
        AlignInside = 1,
        AlignOutside = 2,
    };

    PropertyOutline(DornelDoc* document, Selection* selection, bool edgesAllowed);
    ~PropertyOutline() override;

    // Once per object before the page shows.
    void MergeLineStyle(const VorelGDI::CLineStyle& style);
    void MergePenFill(const VorelGDI::CFill* fill);
    void SetHtmlMode(bool html) { m_bHtml = html; }
    bool IsHtmlMode() const { return m_bHtml; }

    // Kept by the page.
    const VorelGDI::CLineStyle* GetLineStyle() const { return m_pStyle.get(); }
    const VorelGDI::CFill* GetPenFill() const { return m_pPenFill.get(); }
    unsigned GetMask() const { return m_nMask; }
    bool AreEdgesChanged() const { return m_bEdgesChanged; }

    VUIUnitSpinningEdit* GetWeightEdit() const { return m_pWeight; }
    VorelUiGdi::CLineStylesCombo* GetStyleList() const { return m_pStyles; }
    VorelUiGdi::CLineStylesCombo* GetStartList() const { return m_pStart; }
    VorelUiGdi::CLineStylesCombo* GetEndList() const { return m_pEnd; }
    QSpinBox* GetAngleBox() const { return m_pAngle; }
    VorelUiGdi::CDashEdit* GetDashEdit() const { return m_pDash; }
    QSpinBox* GetEndScaleBox() const { return m_pEndScale; }
    QCheckBox* GetInternalEndsBox() const { return m_pInternalEnds; }
    QCheckBox* GetBehindBox() const { return m_pBehind; }
    QCheckBox* GetScaleBox() const { return m_pScale; }
    VUIColourButton* GetColourButton() const { return m_pColour; }
    CTintComboCtrl* GetTintBox() const { return m_pTint; }
    QSpinBox* GetLimitBox() const { return m_pLimit; }
    VorelUiGdi::FlexiDlgButton* GetJoinButton(int join) const;
    VorelUiGdi::FlexiDlgButton* GetCapButton(int cap) const;
    VorelUiGdi::FlexiDlgButton* GetAlignButton(int align) const;
    EdgeSelectionButton* GetEdgeButton() const { return m_pEdges; }

    // The controls' handlers, as the user's actions.
    void OnStyleChosen();
    void OnLineEndChosen(bool start);
    void OnDashEdited();
    void OnAngleChanged();
    void OnJoin(int join);
    void OnCap(int cap);
    void OnAlign(int align);
    void OnBehindClicked();
    void OnScaleClicked();
    // A colour from the flyout: null for the none cell.
    void OnColourPicked(const VorelGDI::CFill* fill);
    void OnTintChanged();
    void OnEdgesNotified();

    // The controls into the style.
    void ApplyControls();
    // Rebuilds the mask; the view's selection takes what changed, within
    // the caller's step. Nothing without a view.
    void OnOK() override;
    // What OK decided, onto the view's selection; the edges as a queued
    // command.
    void ApplyToSelection();
    BOOL OnKillActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    void BuildControls();
    void StyleStep();
    void EnableControls(bool line);
    void UpdatePressed();
    void ShowColour();
    void PickColour();
    void TakeSolid();
    bool IsNoLine() const;
    void ShowWeight(int weight);

    DornelDoc* m_pDocument;
    Selection* m_pSelection;
    std::unique_ptr<VorelGDI::CLineStyle> m_pStyle;
    std::unique_ptr<VorelGDI::CFill> m_pPenFill;
    VorelGDI::CFillSolid* m_pSolid = nullptr;
    std::unique_ptr<VorelGDI::CLineStyle> m_pStyleAtOpen;
    std::unique_ptr<VorelGDI::CFill> m_pPenFillAtOpen;
    unsigned m_nMask = 0;
    bool m_bNoStyleMerged = true;
    bool m_bNoFillMerged = true;
    int m_nJoin = 0;
    int m_nLimit = 0;
    int m_nCap = 0;
    int m_nBehind = 0;
    int m_nScale = 0;
    int m_nAlign = AlignMixed;
    bool m_bColourMixed = false;
    bool m_bHtml = false;
    bool m_bEdgesAllowed;
    bool m_bLineEndsAllowed = true;
    bool m_bScaleAllowed = true;
    int m_nEdges = 0;
    int m_nEdgesSet = 0;
    bool m_bEdgesChanged = false;
    bool m_bBuilt = false;
    QString m_strShownWeight;

    VUIUnitSpinningEdit* m_pWeight = nullptr;
    VorelUiGdi::CLineStylesCombo* m_pStyles = nullptr;
    QLabel* m_pAngleLabel = nullptr;
    QSpinBox* m_pAngle = nullptr;
    QLabel* m_pDashLabel = nullptr;
    VorelUiGdi::CDashEdit* m_pDash = nullptr;
    VorelUiGdi::CLineStylesCombo* m_pStart = nullptr;
    VorelUiGdi::CLineStylesCombo* m_pEnd = nullptr;
    QSpinBox* m_pEndScale = nullptr;
    QCheckBox* m_pInternalEnds = nullptr;
    QCheckBox* m_pBehind = nullptr;
    QCheckBox* m_pScale = nullptr;
    VUIColourButton* m_pColour = nullptr;
    CTintComboCtrl* m_pTint = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pJoins[3] = {};
    QSpinBox* m_pLimit = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pCaps[3] = {};
    VorelUiGdi::FlexiDlgButton* m_pAligns[3] = {};
    EdgeSelectionButton* m_pEdges = nullptr;
};
