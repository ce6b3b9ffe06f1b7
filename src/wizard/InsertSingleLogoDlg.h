#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "ui/previews/DrawObjectPreviewInterface.h"
#include "wizard/CLogoParamsChildInterface.h"

class ComboBoxWithReturn;
class CLogoParamsChildDlg;
class ColourScheme;
class DornelDoc;
class DrawObjectPreviewThread;
class LogoObject;
class PanZoomDoPreviewWnd;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class SchemeCombo;

namespace VorelUiGdi {
class CGridCategoryCtrl;
}

// Inserts one logo design: the design file opens as a private document
// whose spreads are its variations, each holding a logo first. The user
// picks a variation among their thumbnails, fills in its texts and
// pictures beside a zoomable preview and may recolour it with one of the
// design's colour sets. The caller takes the chosen logo (edited inside the
// private document) before the dialog goes.
class InsertSingleLogoDlg : public VCResourceDialog,
                            public DrawObjectPreviewInterface,
                            public CLogoParamsChildInterface
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20221,
        IDC_VARIATIONS = 25078,
        IDC_APPLY_SCHEME = 24498,
        IDC_SCHEME = 24539,
        IDC_PREVIEW = 25342,
        IDC_ZOOM = 27648,
        IDC_ZOOM_IN = 27650,
        IDC_ZOOM_OUT = 27652,
        IDC_NO_PARAMETERS = 25914,
        IDC_LINE = 26632,
    };
    enum Layout : int
    {
        kCompact = 0,
        kTemplate = 1,
        kWide = 2,
    };
    // More variations than this widen the grid.
    static constexpr int kWideAbove = 8;
    static constexpr int kCellSize = 88;

    InsertSingleLogoDlg(const CString& designPath, ColourScheme* initialScheme, QWidget* parent);
    ~InsertSingleLogoDlg() override;

    // In Flash mode the caption is "Insert Flash".
    void SetFlashMode(bool flash) { m_bFlashMode = flash; }

    // Opens the design; false when the file does not open. DoModal does it
    // first, and answers IDOK without showing anything when there is
    // nothing to choose (one variation, no colour sets, no parameters).
    bool OpenDesign();
    bool HasNothingToChoose() const;
    INT_PTR DoModal() override;

    // Results. The logo lives in the private document: the caller copies
    // it for its own document before the dialog goes.
    LogoObject* GetChosenLogo() const { return m_pChosen; }
    DornelDoc* GetDesignDocument() const { return m_pDocument.get(); }
    // A copy of the set chosen with the box ticked; null otherwise.
    ColourScheme* GetChosenScheme() const { return m_pChosenScheme.get(); }

    // The variation of that cell (they stand in spread order) becomes the
    // chosen one.
    void ChooseVariation(int variation);
    void OnColourSetChanged();
    // Clamped to 12.5 % .. 800 %.
    void SetZoom(double zoom);
    double GetZoom() const;
    void ZoomFromText(const QString& text);
    void UpdateZoomText();

    int GetLayout() const { return m_nLayout; }
    int GetVariationCount() const { return int(m_variations.size()); }
    // Whether the cell of that variation shows its thumbnail yet.
    bool HasThumbnail(int variation) const;
    // Waits for the thumbnails being drawn (tests and closing).
    void StopThread();
    void WaitForThumbnails();

    VorelUiGdi::CGridCategoryCtrl* GetGrid() const { return m_pGrid; }
    CLogoParamsChildDlg* GetParametersPage() const { return m_pParameters; }
    PanZoomDoPreviewWnd* GetPreview() const { return m_pPreview; }
    QCheckBox* GetApplyScheme() const { return m_pApply; }
    SchemeCombo* GetSchemeCombo() const { return m_pSchemes; }
    ComboBoxWithReturn* GetZoomBox() const { return m_pZoomBox; }

    // DrawObjectPreviewInterface, on the thread's side: posts to the dialog.
    void OnObjectRendered(int index, VorelGDI::CLtBitmap* bitmap) override;
    void OnAllDone() override {}
    // CLogoParamsChildInterface
    void ParamsChanged() override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    struct Variation
    {
        int spread;
        LogoObject* logo;
    };

    void Populate(bool initial);
    void FillParameters();
    void ApplyScheme(const ColourScheme* scheme);
    ColourScheme* SelectedScheme() const;
    void ArrangeLayout();
    void ShowThumbnail(int variation, Kernel::CPtr<VorelGDI::CLtBitmap> bitmap);
    void KeepChosenScheme();

    bool m_bFlashMode = false;
    int m_nLayout = kTemplate;
    CString m_strPath;
    bool m_bOpened = false;
    LogoObject* m_pChosen = nullptr;
    std::unique_ptr<DornelDoc> m_pDocument;
    Kernel::CPtr<ColourScheme> m_pChosenScheme;
    Kernel::CPtr<ColourScheme> m_pInitialScheme;
    std::vector<Variation> m_variations;
    std::vector<bool> m_thumbnails;
    std::unique_ptr<DrawObjectPreviewThread> m_pThread;
    // Guards the thread pointer while it stops and the chosen logo while a
    // variation is chosen.
    std::recursive_mutex m_lock;

    VorelUiGdi::CGridCategoryCtrl* m_pGrid = nullptr;
    CLogoParamsChildDlg* m_pParameters = nullptr;
    PanZoomDoPreviewWnd* m_pPreview = nullptr;
    QLabel* m_pNoParameters = nullptr;
    QCheckBox* m_pApply = nullptr;
    SchemeCombo* m_pSchemes = nullptr;
    ComboBoxWithReturn* m_pZoomBox = nullptr;
    QToolButton* m_pZoomIn = nullptr;
    QToolButton* m_pZoomOut = nullptr;
    QFrame* m_pLine = nullptr;
    QPushButton* m_pOK = nullptr;
    QPushButton* m_pCancel = nullptr;
};
