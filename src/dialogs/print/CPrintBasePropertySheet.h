#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "dialogs/print/DNColourCounter.h"
#include "platform/common/printing/VCPrintChoices.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/VCSystemPrinters.h"
#include "print/IPrintRange.h"

class DNDocPrintInfo;
class PrintLayoutPage;
class PrintMarksPage;
class PrintOutputPage;
class PrintPreviewWnd;
class PrintPrinterPage;
class PrintRangePage;
class PrintSeparationsPage;
class QCheckBox;
class QHBoxLayout;
class VCPrinter;

// The print dialog's sheet: printer and paper, the pages, copies and their
// order, the layout, printer marks, separations and output options, over
// the document's print settings, which its pages change as the user
// chooses (Cancel puts them back). Printing reads the choices through its
// queries. It ends with OK, Cancel or kSaveSettings (keep the resolution,
// print nothing).
class CPrintBasePropertySheet : public CPropertySheet, public IPrintRange
{
    Q_OBJECT

public:
    static constexpr int kSaveSettings = 12321;
    static constexpr int kIdSaveSettings = 12321;
    // The file-only printer that writes PDF, last in the printer list.
    static constexpr const char16_t* kPdfPrinter = u"PDF";

    // option: the pages may be chosen (on in every use); book mode: the
    // range may be a book's chosen chapters.
    CPrintBasePropertySheet(DNDocPrintInfo* printInfo, QWidget* parent, bool option, bool bookMode);
    ~CPrintBasePropertySheet() override;

    // What the caller sets before the sheet opens.
    void SetSelection(bool hasSelection);
    // 1-based; 0 for none.
    void SetCurrentPage(int page);
    void SetNumPages(int pages);
    // A book's chosen chapters as first and last page numbers.
    void SetSelectedPageRanges(std::vector<std::pair<int, int>> ranges);
    // The sheet's resolution into the print settings.
    void SetDPI(DNDocPrintInfo& printInfo) const;
    // Also proposes the output file: the name with ".pdf" in the
    // documents folder, while none is chosen.
    void SetDocumentName(const CString& name);

    // What printing reads.
    VCPrinter* GetCurrentPrinter() const { return m_pCurrentPrinter.get(); }
    // A VCPrintChoices::PrintTo; the PDF printer prints to files only.
    int GetPrintTo() const;
    const CString& GetOutputFile() const { return m_strOutputFile; }
    int GetNumCopies() const { return m_nCopies; }
    bool IsCollate() const { return m_bCollate; }
    bool IsReverse() const { return m_bReverse; }
    // A VCPrintChoices::Parity.
    int GetOddEvenPages() const { return m_nParity; }
    int GetPrintRangeType() const override { return m_nRangeType; }
    std::vector<int> GetRange() const override;
    // The plates chosen, when separations are on (found first if the
    // separations page was never opened).
    std::vector<VCPrintChoices::Plate> GetSepRange();
    bool IsSeparateOn() const;
    bool IsSuppressOn() const;
    // A VCPrintChoices::Duplex.
    virtual int GetDuplexMode() const { return m_nDuplex; }
    int GetResolution() const { return m_nResolution; }
    // Everything above as the print loop takes it.
    VCPrintChoices GetChoices();

    DNDocPrintInfo* GetPrintInfo() const { return m_pPrintInfo; }
    bool IsBookMode() const { return m_bBookMode; }
    bool HasSelection() const { return m_bHasSelection; }
    int GetCurrentPage() const { return m_nCurrentPage; }
    int GetNumPages() const { return m_nNumPages; }
    const std::vector<std::pair<int, int>>& GetSelectedPageRanges() const { return m_BookRanges; }
    PrintPreviewWnd* GetPreview() const { return m_pPreview; }

    // Overridable operations.
    // The colours the printed sheets use; null when they cannot be counted.
    virtual std::unique_ptr<DNColourCounter> CountColours() { return nullptr; }
    // The document's spot colours, each a plate of its own (kind 4).
    virtual std::vector<VCPrintChoices::Plate> GetSpotColours() { return {}; }
    // The measurement unit lengths are shown in (a VCUnit kind).
    virtual int GetUnits() const { return 0; }
    virtual int GetMergeRecordCount() { return 0; }
    // The printer or a setting changed.
    virtual void OnPrintSettingsChanged() {}
    // Whether the page fits the paper with those settings (the sheet's own
    // for none).
    virtual bool CheckFits(DNDocPrintInfo* /*printInfo*/) { return true; }

    // What the pages change.
    // Names as listed: the desktop's printers, then the PDF printer.
    const std::vector<CString>& GetPrinterNames() const { return m_PrinterNames; }
    int GetPrinterIndex() const { return m_nPrinter; }
    void SelectPrinter(int index);
    bool IsPdfPrinter() const;
    // The papers of the printer; -1 is the paper it is set for.
    const std::vector<VCSystemPrinters::Paper>& GetPapers() const;
    int GetPaperIndex() const { return m_nPaper; }
    void SelectPaper(int index);
    bool IsLandscape() const { return m_bLandscape; }
    void SetLandscape(bool landscape);
    void SetPrintTo(int printTo);
    void SetOutputFile(const CString& file) { m_strOutputFile = file; }
    void SetNumCopies(int copies);
    void SetCollate(bool collate) { m_bCollate = collate; }
    void SetReverse(bool reverse) { m_bReverse = reverse; }
    void SetOddEvenPages(int parity) { m_nParity = parity; }
    void SetPrintRangeType(int type);
    // "1-3, 5": page numbers and runs of them.
    void SetPageList(const CString& pages);
    const CString& GetPageList() const { return m_strPageList; }
    void SetDuplexMode(int mode) { m_nDuplex = mode; }
    void SetResolution(int dpi);
    // The plates the sheets' colours need, each on or off: the process
    // plates first, then a plate for each spot colour the sheets use.
    struct PlateChoice
    {
        VCPrintChoices::Plate plate;
        bool on = true;
    };
    std::vector<PlateChoice>& GetPlates() { return m_Plates; }
    // Finds the plates anew (the sheets may have other colours now).
    void FindPlates();
    // A layout, marks or output setting changed.
    void SettingsChanged();

    bool IsPreviewShown() const { return m_bShowPreview; }
    void ShowPreview(bool show);

    // Cancel puts back the print settings as this run found them.
    INT_PTR DoModal() override;
    void PressScripted(int result) override;

protected:
    BOOL OnInitDialog() override;
    void OnHelp() override;
    void OnSheetClosing(int result) override;
    // The preview the sheet shows above its pages (none: no preview).
    void SetPreview(PrintPreviewWnd* preview);

    bool m_bShowPreview = true;

private:
    void RebuildPrinter();
    void OnSaveSettings();

    DNDocPrintInfo* m_pPrintInfo;
    std::unique_ptr<DNDocPrintInfo> m_pSavedInfo;
    bool m_bOption;
    bool m_bBookMode;
    CString m_strDocumentName;

    std::vector<CString> m_PrinterNames;
    int m_nPrinter = 0;
    std::optional<VCSystemPrinters::Printer> m_Printer;
    int m_nPaper = -1;
    bool m_bLandscape = false;
    std::unique_ptr<VCPrinter> m_pCurrentPrinter;

    int m_nPrintTo = VCPrintChoices::ToPrinter;
    CString m_strOutputFile;
    int m_nCopies = 1;
    bool m_bCollate = true;
    bool m_bReverse = false;
    int m_nParity = VCPrintChoices::AllSheets;
    int m_nRangeType = VCPrintChoices::RangeAll;
    CString m_strPageList;
    bool m_bHasSelection = false;
    int m_nCurrentPage = 0;
    int m_nNumPages = 0;
    std::vector<std::pair<int, int>> m_BookRanges;
    int m_nDuplex = VCPrintChoices::DuplexNone;
    int m_nResolution = 300;
    std::vector<PlateChoice> m_Plates;
    bool m_bPlatesFound = false;

    PrintPreviewWnd* m_pPreview = nullptr;
    QCheckBox* m_pShowPreview = nullptr;

    std::unique_ptr<PrintPrinterPage> m_pPrinterPage;
    std::unique_ptr<PrintRangePage> m_pRangePage;
    std::unique_ptr<PrintLayoutPage> m_pLayoutPage;
    std::unique_ptr<PrintMarksPage> m_pMarksPage;
    std::unique_ptr<PrintSeparationsPage> m_pSeparationsPage;
    std::unique_ptr<PrintOutputPage> m_pOutputPage;
};
