#pragma once

#include <memory>
#include <vector>

#include <QImage>

#include "platform/common/ResourceStrings.h"
#include "platform/common/printing/VCPrintChoices.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CString.h"
#include "print/CPageMarksHelper.h"
#include "print/IPrintProgress.h"
#include "print/PrintJobInfo.h"
#include "print/PrintPlacement.h"

class BasePaginate;
class CManualDuplexPrinterSettings;
class CManualDuplexPrinterStore;
class DNDocPrintInfo;
class DornelDoc;
class Selection;
class VCBasePrinter;
class VCPrintDevice;

namespace VorelGDI {
class CDrawModeSeparation;
class CRenderContextStack;
}

// Prints a document with the print dialog's choices: builds the paginator
// for its print settings and pages, draws each sheet with its printer
// marks, and sends the sheets in order, copies and parity applied, to the
// printer or to files, while a progress shows and may cancel.
class PrintEngine : public CPageMarksHelper
{
public:
    enum Result
    {
        Done = 0,
        Cancelled = 1, // at a question or the file dialog
        Failed = 2,    // no device, or a job would not start or end
        DuplexDeclined = 3,
    };

    PrintEngine();
    ~PrintEngine() override;
    PrintEngine(const PrintEngine&) = delete;
    PrintEngine& operator=(const PrintEngine&) = delete;

    virtual DornelDoc* GetPrintDocument() = 0;
    // What "selection" prints; null for none.
    virtual const Selection* GetPrintSelection() { return nullptr; }
    // Page numbers of the range count from the first page of a book.
    virtual int GetPageNumberOffset() const { return 0; }
    virtual CString MakePrintFileName(const CString& name) { return name; }
    // The file to print to: the one the dialog named, else the file
    // dialog's answer; false when refused.
    virtual bool AskPrintFileName(CString& name, bool postscript, bool metafile);

    // The paginator for the document's print settings, the choices' pages
    // and the printer; none for a layout the settings do not know.
    void Paginate(const VCPrintChoices& choices, VCBasePrinter* printer);
    BasePaginate* GetPaginator() const { return m_pPaginator.get(); }
    // Prints; a Result.
    int Print(const VCPrintChoices& choices, VCBasePrinter& printer);
    // One sheet: its printer marks, then its placed pages (only the
    // selected objects with a selection).
    void DrawSheet(VorelGDI::CRenderContextStack& rc, int sheet, const PrintPlacementList& placements,
                   const Selection* selection);

    // The paginator a print mode (and override) asks for.
    static std::unique_ptr<BasePaginate> CreatePaginator(DornelDoc* document, DNDocPrintInfo* printInfo,
                                                         VCBasePrinter* printer);
    // The save dialog for printing to a file.
    static bool ChooseOutputFile(CString& name, bool postscript, bool metafile);
    // A comma before anything but a space becomes a space; "[", "]" and ","
    // go.
    static CString SanitizeFileName(const CString& text);
    // A name from the document (a separation's colour name) as one part of
    // a file title: no folder separators or control characters, never "."
    // or "..", and short enough for a file name.
    static CString FileNamePart(const CString& text);
    // The job's output file for print-to mode 1 to 3 (the chosen name, per
    // sheet, per sheet and separation); mode 0 with setOutput clears it.
    void PrepareOutputName(int printTo, PrintJobInfo& job, int sheet, const CString& separation,
                           CString& name, bool setOutput);
    // The sheets in print order, loops times over: all, odd or even ones,
    // forwards or reversed.
    static std::vector<int> BuildSheetOrder(int sheets, int loops, int parity, bool reverse);
    // Entries of a sheet order that are no sheet.
    static constexpr int kBlankPage = -2;
    static constexpr int kTurnOver = -3;
    // Two passes for manual duplex: the fronts, the turn-over, then the
    // backs (a blank back for an odd last front), as the stack comes out
    // of the printer.
    static std::vector<int> BuildManualDuplexOrder(int sheets, int loops, bool collate,
                                                   const VCPrintChoices::ManualDuplex& duplex);

    // Who makes the copies: the driver (copies and collation it is given)
    // or the program (loops over the whole order).
    struct CopyPlan
    {
        int loops = 1;
        int driverCopies = 1;
        bool driverCollate = false;
        // The program's loops make whole sets (for manual duplex, which
        // repeats runs rather than sheets).
        bool programCollates = false;
    };
    static CopyPlan PlanCopies(int printTo, int copies, bool collate, int driverMaxCopies,
                               bool driverCollates, int sheets);

    // The resolution sheets are drawn at for the printer.
    static int GetSheetResolution(const DNDocPrintInfo& printInfo);

    static constexpr UINT kIdsCouldNotStart = 61702;
    static constexpr UINT kIdsPage = 4666;
    static constexpr UINT kIdsSeparationPage = 4669;
    static constexpr UINT kIdsSheetFileName = 4671;
    static constexpr UINT kIdsSeparationFileName = 4670;

protected:
    // The name with its title (the file name without folder and extension)
    // replaced.
    static CString WithFileTitle(const CString& name, const CString& title);
    static CString FileTitleOf(const CString& name);
    // A text of the string table with its arguments; the bare text when a
    // translation's directives do not match them. Callers include
    // platform/mfc/StringFormat.h.
    template <typename... Args> static CString FormatResource(UINT id, const Args&... args)
    {
        const CString format = LoadResString(id);
        CString text;
        try {
            text.Format(format, args...);
        } catch (const CFormatException&) {
            text = format;
        }
        return text;
    }

    // The device the choices name; null when there is none.
    virtual std::unique_ptr<VCPrintDevice> CreatePrintDevice(const VCPrintChoices& choices);
    // The progress of a running job; null shows none.
    virtual std::unique_ptr<IPrintProgress> CreateProgress() { return nullptr; }
    // The fronts are printed: the user turns the stack over as the record
    // says and feeds it again, or cancels the backs (the installed manual
    // duplex windows ask; without them the backs wait).
    virtual bool ConfirmSecondSide(const QImage& firstSheet, const CManualDuplexPrinterSettings& record);
    // Where the printers' manual duplex records are kept.
    virtual CManualDuplexPrinterStore& GetManualDuplexStore();
    // A message to the user (the job that cannot start).
    virtual void ShowMessage(UINT stringId);

private:
    // The record of the printer for a two-sided job on a printer that
    // prints one side, set up when the user agrees: Done with the record
    // (none: one side only), Cancelled, or DuplexDeclined.
    int FindManualDuplexRecord(const VCPrintChoices& choices, const CString& printerName,
                               const CManualDuplexPrinterSettings*& record);
    bool StartJob(int sheet, const CString& separation);
    // The device failed: the loop ends and the job answers Failed.
    void DeviceFailed();
    // Draws the sheet on the device's page: as vectors and glyphs when the
    // device takes them and the settings do not ask for one picture, else
    // as a picture of the sheet. The plate's draw mode colours it, if any.
    bool DrawSheetOnDevice(int sheet, const VorelGDI::CDrawModeSeparation* plate);
    // The sheet with its options and printable clip, through the plate.
    void DrawPlateOfSheet(VorelGDI::CRenderContextStack& rc, int sheet, const VorelGDI::CDrawModeSeparation* plate);
    // Message 61702 after the progress has gone.
    void JobCouldNotStart();
    // False when the device failed; the error flag ends the loop.
    bool PrintSheet(int sheet);
    // The whole paper of a sheet at the sheet resolution, white.
    QImage SheetPicture(int sheet, int dpi, const VorelGDI::CDrawModeSeparation* plate = nullptr);
    // The end of the first pass: Cancelled when the backs are not printed,
    // Failed when the job would not end, else Done.
    int TurnOver();
    QImage m_FirstSheet;
    std::vector<int> CollectSelectedPages(const Selection& selection) const;

    std::unique_ptr<BasePaginate> m_pPaginator;

    // The running job.
    const VCPrintChoices* m_pChoices = nullptr;
    VCPrintDevice* m_pDevice = nullptr;
    const CManualDuplexPrinterSettings* m_pDuplex = nullptr;
    std::unique_ptr<IPrintProgress> m_pProgress;
    PrintJobInfo m_Job;
    CString m_strChosenName;
    bool m_bNewJobDue = false;
    bool m_bError = false;
    // The user cancelled in the progress: the loop ends, the job answers
    // Done.
    bool m_bCancelled = false;
    bool m_bJobOpen = false;
    // The plates of the choices' separations; none for the composite.
    std::vector<std::unique_ptr<VorelGDI::CDrawModeSeparation>> m_Plates;
};
