#pragma once

#include <memory>

#include "dialogs/object/PropertyOutlineChild.h"

class Border;
class BorderPreview;
class DornelDoc;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QTimer;
class SelectionCmd;
class VUIUnitSpinningEdit;

// The "&Border" page: a frame of a side and a corner piece chosen by design
// name from the installation's designs, its weight, its alignment to the
// object's edge, and whether it is drawn behind the contents and scales
// with the object. Each selected object's border is gathered before the
// page shows; what is the same on all of them is shown, the rest left
// undecided, and OK sets only what the controls decide.
class PropertyBorder : public PropertyOutlineChild
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20394,
        IDC_WEIGHT = 27600,
        IDC_WEIGHT_SPIN = 27602,
        IDC_SIDE = 24180,
        IDC_CORNER = 24173,
        IDC_KEEP_SAME = 24175,
        IDC_PREVIEW = 26170,
        IDC_BEHIND = 24143,
        IDC_SCALE = 26584,
        IDC_OUTSIDE = 24169,
        IDC_MIDDLE = 24168,
        IDC_INSIDE = 24167,
    };
    // What is the same on every gathered border, bit by bit; also the mask
    // of what OK sets.
    enum Common : unsigned
    {
        CommonWeight = 0x01,
        CommonCorner = 0x02,
        CommonSide = 0x04,
        CommonAlign = 0x08,
        CommonBehind = 0x10,
        CommonScale = 0x20,
        CommonAll = 0x3F,
        NothingGathered = 4096,
    };
    static constexpr int kDefaultWeight = 18000;
    // The spin's pause before the preview is drawn again.
    static constexpr int kPreviewDelay = 800;
    // The preview's sample: two inches square.
    static constexpr int kPreviewSide = 144000;

    explicit PropertyBorder(DornelDoc* document, UINT templateId = IDD, UINT captionId = 0);
    ~PropertyBorder() override;

    // One selected object's border (null for none), before the page shows.
    void Gather(const Border* border);
    unsigned GetCommonMask() const { return m_nCommon; }
    // The border being edited; null before the page shows when no border
    // was gathered.
    Border* GetBorder() const { return m_pBorder.get(); }

    VUIUnitSpinningEdit* GetWeightEdit() const { return m_pWeight; }
    QComboBox* GetSideList() const { return m_pSide; }
    QComboBox* GetCornerList() const { return m_pCorner; }
    QCheckBox* GetKeepSameBox() const { return m_pKeepSame; }
    QCheckBox* GetBehindBox() const { return m_pBehind; }
    QCheckBox* GetScaleBox() const { return m_pScale; }
    // 0 outside, 1 middle, 2 inside.
    QRadioButton* GetAlignButton(int align) const;
    BorderPreview* GetPreview() const { return m_pPreview; }
    bool IsPreviewPending() const;

    // The controls' handlers, as the user's actions.
    void OnSideChanged();
    void OnCornerChanged();
    void OnKeepSameClicked();
    void OnWeightEdited();
    void OnWeightStepped();
    void OnAlignClicked(int align);
    void OnBehindClicked();
    void OnScaleClicked();

    // Sets what the controls decide and queues one border command when
    // that changes the border (none when nothing is decided).
    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnInitDialog() override;
    // The controls into the border (scale, behind, alignment) and the mask
    // rebuilt from what they decide.
    void ReadControls();
    // Both lists on "None": the border goes.
    bool IsNone() const;

private:
    void BuildControls();
    void FillStyleList(QComboBox* list, unsigned bit, const CString& name);
    void ApplyEnabling();
    void RefreshPreview();
    // The weight box into the border, unless it shows what it first did.
    void TakeWeight();

    DornelDoc* m_pDocument;
    std::unique_ptr<Border> m_pBorder;
    std::unique_ptr<Border> m_pStart;
    unsigned m_nCommon = NothingGathered;
    int m_nAlign = 0;
    int m_nBehind = 0;
    int m_nScale = 0;
    bool m_bKeepSame = true;
    // The weight as first shown: the edit shows it rounded to the unit, so
    // an untouched box leaves the border's own weight.
    QString m_strShownWeight;

    VUIUnitSpinningEdit* m_pWeight = nullptr;
    QComboBox* m_pSide = nullptr;
    QComboBox* m_pCorner = nullptr;
    QCheckBox* m_pKeepSame = nullptr;
    QCheckBox* m_pBehind = nullptr;
    QCheckBox* m_pScale = nullptr;
    QRadioButton* m_pAlign[3] = {};
    BorderPreview* m_pPreview = nullptr;
    QTimer* m_pPreviewTimer = nullptr;
};
