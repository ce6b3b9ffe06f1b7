#pragma once

#include <QRect>

#include "platform/ui/VUIResizeDlgUtils.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class PdfImporter;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class VCFontMap;

// "PDF Import Options", for a PDF opened for import: the fonts it uses with
// whether each is installed, embedded or substituted (the substitutions
// edited in the font substitution dialog), tight or flowing text, all pages
// or one, and cropping to the page. OK gives the importer the text and crop
// options and keeps both as settings; the page choice stays here for the
// opener.
class PdfImportOptionsDlg : public VCResourceDialog, public VUIResizeDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20354,
        IDC_FONTS_GROUP = 25004,
        IDC_FONT_LIST = 25006,
        IDC_SUMMARY = 25009,
        IDC_SUBSTITUTIONS = 24824,
        IDC_TEXT_GROUP = 27027,
        IDC_TIGHT = 27062,
        IDC_FLOW = 25463,
        IDC_PAGES_GROUP = 25951,
        IDC_ALL_PAGES = 25239,
        IDC_ONLY_PAGE = 25238,
        IDC_PAGE = 25955,
        IDC_PAGE_SPIN = 25956,
        IDC_CROP = 24579,
        IDS_NAME = 3846,
        IDS_STATUS = 5513,
        IDS_SUBSTITUTIONS = 5544,
        IDS_ALL_AVAILABLE = 4492,
        IDS_UNAVAILABLE = 4498,
        IDS_EMBEDDED = 4497,
    };
    // What each font's status column says.
    static constexpr const char16_t* Installed = u"Installed";
    static constexpr const char16_t* Embed = u"Embed";
    static constexpr const char16_t* Substitute = u"Substitute";

    PdfImportOptionsDlg(PdfImporter& importer, VCFontMap& fonts, QWidget* parent = nullptr);
    ~PdfImportOptionsDlg() override;

    // The PDF open's options step: the dialog on the document's font map
    // (a map of its own when the document has none); OK sets the page
    // index to the chosen page, or below 0 for all.
    static bool AskForOptions(PdfImporter& importer, DornelDoc& document, int& pageIndex);

    bool IsOnlyPage() const { return m_bOnlyPage; }
    // Counted from 1.
    int GetPageNumber() const { return m_nPageNumber; }
    bool IsFlow() const { return m_bFlow; }
    bool IsCrop() const { return m_bCrop; }

    QTreeWidget* GetFontList() const { return m_pFonts; }
    QLabel* GetSummary() const { return m_pSummary; }
    QRadioButton* GetOnlyPageRadio() const { return m_pOnlyPage; }
    QRadioButton* GetAllPagesRadio() const { return m_pAllPages; }
    QSpinBox* GetPageEdit() const { return m_pPage; }
    QRadioButton* GetFlowRadio() const { return m_pFlow; }
    QCheckBox* GetCropBox() const { return m_pCrop; }
    QPushButton* GetSubstitutionsButton() const { return m_pSubstitutions; }
    QGroupBox* GetFontsGroup() const { return m_pFontsGroup; }
    QGroupBox* GetPagesGroup() const { return m_pPagesGroup; }

    void FillFontList();
    void UpdatePageControls();
    // Sorts by the column, ascending on the first click, then each click
    // the other way.
    void OnColumnClick(int column);
    void OnSubstitutions();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void SetupColumns();

    PdfImporter& m_importer;
    VCFontMap& m_fontMap;
    bool m_bOnlyPage = false;
    int m_nPageNumber = 1;
    bool m_bFlow = false;
    bool m_bCrop = true;
    int m_sortFlags[3] = {0, 0, 0};
    QGroupBox* m_pFontsGroup = nullptr;
    QTreeWidget* m_pFonts = nullptr;
    QLabel* m_pSummary = nullptr;
    QPushButton* m_pSubstitutions = nullptr;
    QRadioButton* m_pTight = nullptr;
    QRadioButton* m_pFlow = nullptr;
    QGroupBox* m_pPagesGroup = nullptr;
    QRadioButton* m_pAllPages = nullptr;
    QRadioButton* m_pOnlyPage = nullptr;
    QSpinBox* m_pPage = nullptr;
    QCheckBox* m_pCrop = nullptr;

    // The last place and size, shared by every instance while the program
    // runs.
    static QRect s_remembered;
};
