#pragma once

#include "dialogs/print/CPrintBasePropertySheet.h"
#include "dialogs/print/CPrintDlgDuplex.h"

class DornelDoc;

// The program's print dialog: the print sheet over a document, with its
// live preview of the first sheet, the manual duplex page, the colours the
// separations need, the merge record count, and a warning (once) when the
// page does not fit the paper.
class PrintPropertySheet : public CPrintBasePropertySheet
{
    Q_OBJECT

public:
    static constexpr UINT kIdsDoesNotFit = 4667;
    static constexpr int kPreviewId = 0xFFFF;

    PrintPropertySheet(DornelDoc* document, bool option, bool bookMode, QWidget* parent = nullptr);
    ~PrintPropertySheet() override;

    INT_PTR DoModal() override;
    std::unique_ptr<DNColourCounter> CountColours() override;
    // The spot inks of the document's colour table, each once.
    std::vector<VCPrintChoices::Plate> GetSpotColours() override;
    int GetUnits() const override;
    // A source that is not open is counted through an opened copy, so it
    // stays closed.
    int GetMergeRecordCount() override;
    void OnPrintSettingsChanged() override;
    bool CheckFits(DNDocPrintInfo* printInfo) override;
    int GetDuplexMode() const override;

    CPrintDlgDuplex& GetDuplexPage() { return m_Duplex; }
    bool GetAskedBestFit() const { return m_bAskedBestFit; }
    bool GetBestFit() const { return m_bBestFit; }

    static constexpr const char16_t* kShowPreviewKey = u"Print Show Preview ON";

protected:
    BOOL OnInitDialog() override;

private:
    void CopyBestFit();

    DornelDoc* m_pDocument;
    PrintPreviewWnd* m_pPreviewWnd = nullptr;
    CPrintDlgDuplex m_Duplex;
    bool m_bWarned = false;
    bool m_bAskedBestFit = false;
    bool m_bBestFit = true;
};
