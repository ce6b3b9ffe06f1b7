#pragma once

#include <memory>

#include "platform/mfc/CRect.h"
#include "dialogs/object/PropertyOutlineChild.h"

class DecorationObject;
class DornelDoc;
class EdgeSelectionButton;
class QCheckBox;
class QComboBox;
class QRadioButton;
class SelectionCmd;
class VUIUnitSpinningEdit;

// The border art page: a decoration cut from a picture, its weight, its
// tiling, alignment and edges, and whether it is drawn behind the contents,
// draws its centre and scales with the object. Each selected object's
// decoration is gathered before the page shows; what is the same on all of
// them is shown and may be changed.
class PropertyDecoration : public PropertyOutlineChild
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20396,
        IDC_WEIGHT = 27600,
        IDC_STYLE = 24619,
        IDC_TILE = 24622,
        IDC_STRETCH = 24621,
        IDC_SINGLE = 24620,
        IDC_OUTSIDE = 24169,
        IDC_MIDDLE = 24168,
        IDC_INSIDE = 24167,
        IDC_EDGES = 24764,
        IDC_BEHIND = 24143,
        IDC_CENTRE = 24670,
        IDC_SCALE = 26584,
    };
    // What is the same on every gathered decoration, bit by bit.
    enum Common : unsigned
    {
        CommonWeight = 0x01,
        CommonType = 0x02,
        CommonAlign = 0x04,
        CommonEdges = 0x08,
        CommonBehind = 0x10,
        CommonScale = 0x20,
        CommonDesign = 0x40,
        CommonCentre = 0x80,
        CommonAll = 0xFF,
        // A single picture has no weight and does not scale.
        CommonAllSingle = 0xDE,
        NothingGathered = 0xFFFF,
    };
    // The decoration's flags the page edits.
    enum Flag : unsigned
    {
        EdgeBits = 0xF,
        TypeMask = 0x300,
        TypeShift = 8,
        AlignMask = 0xC00,
        AlignShift = 10,
        ScaleFlag = 0x1000,
        BehindFlag = 0x4000,
        CentreFlag = 0x8000,
    };
    enum Type
    {
        Tile = 0,
        Stretch = 1,
        Single = 2,
    };
    static constexpr int kDefaultWeight = 18000;

    explicit PropertyDecoration(DornelDoc* document, UINT captionId = 0);
    ~PropertyDecoration() override;

    // One selected object's decoration (null for none), before the page
    // shows; the last one gathered is the one edited.
    void Gather(const DecorationObject* decoration);
    // The object style's use: the mask starts again from the decoration.
    void Reset(const DecorationObject* decoration);
    // The box the decoration is fitted to.
    void SetBox(const CRect& box) { m_box = box; }
    unsigned GetCommonMask() const { return m_nCommon; }
    DecorationObject* GetDecoration() const { return m_pDecoration.get(); }

    VUIUnitSpinningEdit* GetWeightEdit() const { return m_pWeight; }
    QComboBox* GetStyleList() const { return m_pStyle; }
    QRadioButton* GetTypeButton(int type) const;
    QRadioButton* GetAlignButton(int align) const;
    EdgeSelectionButton* GetEdgeButton() const { return m_pEdges; }
    QCheckBox* GetBehindBox() const { return m_pBehind; }
    QCheckBox* GetCentreBox() const { return m_pCentre; }
    QCheckBox* GetScaleBox() const { return m_pScale; }

    // The controls' handlers, as the user's actions.
    void OnStyleChosen();
    void OnTypeClicked(int type);
    void OnAlignClicked(int align);
    void OnEdgesChanged();
    void OnWeightEdited();
    void OnBehindClicked();
    void OnCentreClicked();
    void OnScaleClicked();

    // Queues the decoration command when the decoration changed: apply
    // with what is decided, or unapply when there is none.
    void OnOK() override;

    // The edge button's sides and the decoration's edge bits differ in
    // the order of top and right.
    static int EdgesToButton(int edges);
    static int ButtonToEdges(int sides);

protected:
    BOOL OnInitDialog() override;
    // The weight box into the decoration.
    void ReadControls();

private:
    void BuildControls();
    void UpdateControls();
    void SetFlag(unsigned flag, bool on);
    void ToggleFlag(QCheckBox* box, unsigned flag);
    int CheckState(unsigned bit, unsigned flag) const;

    DornelDoc* m_pDocument;
    std::unique_ptr<DecorationObject> m_pDecoration;
    unsigned m_nCommon = NothingGathered;
    CRect m_box;
    bool m_bChanged = false;
    // The weight as last shown: the edit shows it rounded to the unit, so
    // an untouched box leaves the decoration's own weight.
    QString m_strShownWeight;

    VUIUnitSpinningEdit* m_pWeight = nullptr;
    QComboBox* m_pStyle = nullptr;
    QRadioButton* m_pType[3] = {};
    QRadioButton* m_pAlign[3] = {};
    EdgeSelectionButton* m_pEdges = nullptr;
    QCheckBox* m_pBehind = nullptr;
    QCheckBox* m_pCentre = nullptr;
    QCheckBox* m_pScale = nullptr;
};
