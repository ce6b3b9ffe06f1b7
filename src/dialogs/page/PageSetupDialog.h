#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "commands/pages/IPageSetupDlg.h"
#include "dialogs/page/PageSetupFormat.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/settings/PageSize.h"
#include "platform/common/VCUnit.h"
#include "platform/mfc/CObject.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/services/VCSystemPrinters.h"

class DocFormats;
class DornelDoc;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
class VUIUnitEdit;
class VUIUnitSpin;

// The page setup of a printed document: the kind of publication, its
// paper or format, orientation, facing pages and folds. It only collects
// the values; the command applies them.
class PageSetupDialog : public VCResourceDialog, public CObject, public IPageSetupDlg
{
    Q_OBJECT
    DECLARE_DYNCREATE(PageSetupDialog)

public:
    enum : UINT
    {
        IDD = 20327,
        IDC_KIND = 27157,
        IDC_PORTRAIT = 26128,
        IDC_LANDSCAPE = 26129,
        IDC_BOOKLET = 24993,
        IDC_START_SIDE = 26808,
        IDC_FACING = 24908,
        IDC_DOUBLE_MASTER = 24661,
        IDC_TEMPLATE_CHECK = 24662,
        IDC_SUB_KIND_0 = 25996,
        IDC_SUB_KIND_1 = 25344,
        IDC_FORMATS = 25095,
        IDC_PAPERS = 25997,
        IDC_PREVIEW = 26147,
        IDC_CUSTOM_SIZE = 24589,
        IDC_PRINTER_SETUP = 26193,
        IDC_WIDTH = 27592,
        IDC_HEIGHT = 25113,
        IDC_WIDTH_SPIN = 27597,
        IDC_HEIGHT_SPIN = 25116,
        IDS_RIGHT_SIDE = 4381,
        IDS_LEFT_SIDE = 4380,
        IDS_CUSTOM = 4387,
        HELP_TOPIC = 82,
    };
    // The booklet combo's entries.
    enum Booklet : int
    {
        BookletNone = 0,
        SideFoldBook = 1,
        SideFoldBooklet = 2,
        TopFlipChart = 3,
        TopFoldBook = 4,
        TopFoldBooklet = 5,
    };
    // The smallest side, in document units.
    static constexpr int kMinimumSide = 100;

    PageSetupDialog();
    PageSetupDialog(DornelDoc* document, QWidget* parent);
    ~PageSetupDialog() override;

    // The caller sets orientation, start side and the facing flags first.
    void SetValues(int modelType, int foldType, const PageSize& pageSize, DornelDoc* document,
                   const DNDocPrintInfo* print);
    void SetOrientation(int orientation) { m_nOrientation = orientation; }
    void SetStartSide(int side) { m_nStartSide = side; }
    void SetFacing(bool facing) { m_bFacing = facing; }
    void SetDoubleMaster(bool doubleMaster) { m_bDoubleMaster = doubleMaster; }
    void SetVertical(bool vertical) { m_bVertical = vertical; }

    // IPageSetupDlg
    void SetUp(DornelDoc& document) override;
    bool Run(QWidget* parent) override;
    PageSize GetPageSize() const override;
    bool IsPortrait() const override { return m_nOrientation != 1; }
    PageSizeCmd::Setup GetSetup() const override;
    int GetModelType() const override { return m_Current.m_nModelType; }
    int GetModelSubtype() const override;

    int GetKind() const { return m_nKind; }
    int GetSubKind() const { return m_nSubKind; }
    int GetBooklet() const { return m_nBooklet; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetPrintMode() const;
    const PageSetupFormat& GetCurrentFormat() const { return m_Current; }
    // What the preview was last given: the print settings, the size and
    // the fold picture's name (empty for none).
    const DNDocPrintInfo& GetPreviewPrint() const { return m_PreviewPrint; }
    CSize GetPreviewSize() const { return m_PreviewSize; }
    const QString& GetPreviewPicture() const { return m_strPreviewPicture; }
    // The fold picture of a model and fold type; empty for none.
    static QString FoldPictureName(int modelType, int foldType);

    // What the controls do, callable by tests as by the controls.
    void ChooseKind(int kind);
    void ChooseSubKind(int subKind);
    void ChooseBooklet(int booklet);
    void ChooseOrientation(int orientation);
    void ChoosePaper(int row);
    void ChooseFormat(int row);
    // A width or height typed and the edit left.
    void EnterSize(int width, int height);
    void RunPrinterSetup();
    void RunCustomSize();

    QListWidget* GetPaperList() const { return m_pPapers; }
    QListWidget* GetFormatList() const { return m_pFormats; }
    QComboBox* GetBookletCombo() const { return m_pBooklet; }
    QWidget* GetControl(UINT id) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void BuildControls();
    void TakePrinter(const std::optional<VCSystemPrinters::Printer>& printer);
    void BuildPaperList();
    void FillFormatList();
    void MatchFormatList();
    void ShowForKind();
    void ApplyBooklet();
    void ApplySize(const CString& name);
    void UpdatePreview();
    void ShowSize();
    bool ReadSize();
    void SelectCustom();
    bool IsLandscape() const { return m_nOrientation == 1; }
    // The formats of a kind (small ones by their flag); -1 for none.
    const PageSetupFormat* FirstFormat(int kind, int small) const;
    std::vector<const PageSetupFormat*> FormatsOfKind() const;
    void LoadFormats();

    DornelDoc* m_pDocument = nullptr;
    int m_nKind = PageSetupFormat::Regular;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nOrientation = -1;
    int m_nBooklet = BookletNone;
    int m_nStartSide = 0;
    bool m_bFacing = false;
    bool m_bDoubleMaster = false;
    bool m_bTemplateCheck = true;
    bool m_bVertical = false;
    int m_nSubKind = 0;
    // The printer's paper and margins (left, top, right, bottom).
    int m_nPaperWidth = 0;
    int m_nPaperHeight = 0;
    CString m_strPaperName;
    int m_nPrinterMargins[4] = {0, 0, 0, 0};
    std::optional<VCSystemPrinters::Printer> m_Printer;
    std::unique_ptr<DocFormats> m_pDocFormats;
    std::vector<PageSetupFormat> m_Formats;
    std::vector<PageSize> m_Papers;
    PageSetupFormat m_Current;
    VCUnit m_Display{1.0, VCUnit::Inches};
    DNDocPrintInfo m_PreviewPrint;
    CSize m_PreviewSize;
    QString m_strPreviewPicture;
    bool m_bFilling = false;

    QButtonGroup* m_pKind = nullptr;
    QButtonGroup* m_pOrientationGroup = nullptr;
    QButtonGroup* m_pSubKindGroup = nullptr;
    QComboBox* m_pBooklet = nullptr;
    QComboBox* m_pStartSide = nullptr;
    QCheckBox* m_pFacing = nullptr;
    QCheckBox* m_pDoubleMaster = nullptr;
    QCheckBox* m_pTemplateCheck = nullptr;
    QListWidget* m_pFormats = nullptr;
    QListWidget* m_pPapers = nullptr;
    QWidget* m_pPreview = nullptr;
    QPushButton* m_pCustomSize = nullptr;
    QPushButton* m_pPrinterSetup = nullptr;
    VUIUnitEdit* m_pWidth = nullptr;
    VUIUnitEdit* m_pHeight = nullptr;
    VUIUnitSpin* m_pWidthSpin = nullptr;
    VUIUnitSpin* m_pHeightSpin = nullptr;
};
