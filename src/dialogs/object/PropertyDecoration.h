#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "dialogs/object/DecorationGalleryItem.h"
#include "dialogs/object/PropertyOutlineChild.h"
#include "platform/mfc/CRect.h"

class DecorationObject;
class DecorationGalleryLoadingThread;
class DecorationPreview;
class DornelDoc;
class EdgeSelectionButton;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
class SelectionCmd;
class VUIUnitSpinningEdit;

// The border art page: a decoration cut from a picture, its weight, its
// tiling, alignment and edges, and whether it is drawn behind the contents,
// draws its centre and scales with the object. Each selected object's
// decoration is gathered before the page shows; what is the same on all of
// them is shown and may be changed. The designs of the border-art gallery
// are read in the background from the moment the page is made; one may be
// chosen, a picture imported as a new one, its cut widths changed, and the
// result saved into a category of the user's gallery.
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
        IDC_IMPORT = 25237,
        IDC_WIDTHS = 24618,
        IDC_SAVE_AS = 26569,
        IDC_PREVIEW = 26170,
        IDC_ZOOM_OUT = 24617,
        IDC_ZOOM = 24615,
        IDC_ZOOM_IN = 24616,
    };
    enum : UINT
    {
        IDS_LOADING = 3658,
        IDS_LOAD_ITEM_FAILED = 2382,
        IDS_LOSE_CHANGES = 3656,
        IDS_LOAD_FILE_FAILED = 2381,
        IDS_INVALID_FILE = 2383,
        IDS_TUBE_DEPTH = 2384,
        IDS_SAVED = 1350,
        IDS_SAVE_FAILED = 1349,
        IDS_IMPORT_TITLE = 3417,
    };
    // How long filling the list waits for the gallery to be read.
    static constexpr int kLoaderWaitMs = 10000;
    // Spin steps refresh the preview once they pause this long.
    static constexpr int kRefreshDelayMs = 800;
    static constexpr int kZoomStep = 5;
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
    // One selected object's box: the decoration's bounds when the page
    // holds one, else the object's.
    void GatherBox(const CRect& objectBox);
    // The box the decoration is fitted to.
    void SetBox(const CRect& box) { m_box = box; }
    const CRect& GetBox() const { return m_box; }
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
    QPushButton* GetImportButton() const { return m_pImport; }
    QPushButton* GetWidthsButton() const { return m_pWidths; }
    QPushButton* GetSaveAsButton() const { return m_pSaveAs; }
    DecorationPreview* GetPreview() const { return m_pPreview; }
    QSlider* GetZoomSlider() const { return m_pZoom; }
    // How often the preview was given the decoration.
    int GetPreviewRefreshCount() const { return m_nRefreshes; }

    // The gallery's designs as listed (after the list was filled), the
    // user's first; index i is list entry i + 1.
    std::vector<DecorationGalleryItem> GetItems() const;
    // Whether the gallery is still being read.
    bool IsLoading() const;
    // Waits for the reader (at most kLoaderWaitMs) and fills the list.
    void FillStyleList();
    // Selects the entry of that label, adding a temporary one when no
    // design has it.
    void SelectName(const CString& label);
    // Stops reading the gallery and waits for the reader.
    void StopLoader();

    // The controls' handlers, as the user's actions.
    void OnStyleChosen();
    void OnTypeClicked(int type);
    void OnAlignClicked(int align);
    void OnEdgesChanged();
    void OnWeightEdited();
    // A spin step: the weight, and the preview once the steps pause.
    void OnWeightStepped();
    void OnZoom(int direction);
    void OnBehindClicked();
    void OnCentreClicked();
    void OnScaleClicked();
    void OnImport();
    void OnWidths();
    void OnSaveAs();

    // Queues the decoration command when the decoration changed: apply
    // with what is decided, or unapply when there is none.
    void OnOK() override;
    // Stops the gallery reader; the decoration is not applied.
    void OnCancel() override;

    // The edge button's sides and the decoration's edge bits differ in
    // the order of top and right.
    static int EdgesToButton(int edges);
    static int ButtonToEdges(int sides);

protected:
    BOOL OnInitDialog() override;
    // The weight box into the decoration.
    void ReadControls();

private:
    void StartLoader();
    void OnLoaderFinished();
    void SortItems();
    void ListItems();
    void ClearChoice();
    // The stored decoration of a design (fitted to the box); null when the
    // entry cannot be read or holds no single decorated object.
    std::unique_ptr<DecorationObject> LoadItem(const DecorationGalleryItem& item) const;
    // A new decoration in place of the current one, named and listed.
    void TakeNewDecoration(std::unique_ptr<DecorationObject> decoration, const CString& name);
    unsigned FirstMask(const DecorationObject& decoration) const;
    bool CanSave() const;
    // Writes the design into the category's file of the user's folder.
    bool SaveDesign(const CString& category, const CString& design);
    void BuildControls();
    void UpdateControls();
    void RefreshPreview();
    void SetFlag(unsigned flag, bool on);
    void ToggleFlag(QCheckBox* box, unsigned flag);
    int CheckState(unsigned bit, unsigned flag) const;

    DornelDoc* m_pDocument;
    std::unique_ptr<DecorationObject> m_pDecoration;
    unsigned m_nCommon = NothingGathered;
    CRect m_box;
    bool m_bChanged = false;
    bool m_bSameName = true;
    std::vector<DecorationGalleryItem> m_items;
    mutable std::mutex m_itemsLock;
    std::unique_ptr<DecorationGalleryLoadingThread> m_pLoader;
    int m_nTemporary = -1;
    // The design last loaded and what was derived from it (width changes):
    // choosing it again asks before the changes go.
    CString m_strLoadedLabel;
    CString m_strLoadedEntry;
    CString m_strDerivedFrom;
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
    QPushButton* m_pImport = nullptr;
    QPushButton* m_pWidths = nullptr;
    QPushButton* m_pSaveAs = nullptr;
    DecorationPreview* m_pPreview = nullptr;
    QSlider* m_pZoom = nullptr;
    QPushButton* m_pZoomOut = nullptr;
    QPushButton* m_pZoomIn = nullptr;
    QTimer* m_pRefresh = nullptr;
    int m_nRefreshes = 0;
};
