/*
 * Ties the generic print sheet to a document: it supplies the spot inks, default units and merge
 * record count, and keeps a preview whose paginator counts colours and tells whether the page
 * fits. A settings change enters through OnPrintSettingsChanged, which passes the info and printer
 * to the duplex page and the preview, copies the best-fit answers and may then warn. The preview
 * is created by whichever comes first, CountColours or OnInitDialog, and the other reuses it. A
 * null document is allowed and gives no spot inks, no records and units of 0.
 */
#include "dialogs/print/PrintPropertySheet.h"

#include <algorithm>

#include "dialogs/print/DNColourCounter.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "merge/CVDB_MM_Provider.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/gdi/colour/CPantoneColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "platform/ui/services/MessageBoxService.h"
#include "print/BasePaginate.h"
#include "settings/AppAttributesMgr.h"
#include "ui/previews/PrintPreviewWnd.h"

namespace {

// One flag for every sheet: a change made while the preview recounts is
// not followed again.
bool g_settingsChanging = false;

} // namespace

PrintPropertySheet::PrintPropertySheet(DornelDoc* document, bool option, bool bookMode, QWidget* parent)
    : CPrintBasePropertySheet(document ? document->GetPrintInfo() : nullptr, parent, option, bookMode),
      m_pDocument(document)
{
    setObjectName(QStringLiteral("PrintPropertySheet"));
    AddPage(&m_Duplex);
    if (const VCAttributesMgr* settings = GetAppAttributes()) {
        bool show = true;
        // Get decides whether there is a stored value; without one the base class's default stays
        // in force.
        if (settings->Get(CString(kShowPreviewKey), show))
            m_bShowPreview = show;
    }
}

PrintPropertySheet::~PrintPropertySheet()
{
    // Saved when the sheet is destroyed, so the choice is kept however the dialog was closed.
    if (VCAttributesMgr* settings = GetAppAttributes())
        settings->Set(CString(kShowPreviewKey), IsPreviewShown());
}

INT_PTR PrintPropertySheet::DoModal()
{
    // Warned again in each run of the dialog.
    m_bWarned = false;
    return CPrintBasePropertySheet::DoModal();
}

BOOL PrintPropertySheet::OnInitDialog()
{
    // CountColours may have created the preview already. A second one would leave the sheet with
    // two.
    if (!m_pPreviewWnd) {
        m_pPreviewWnd = new PrintPreviewWnd(this);
        m_pPreviewWnd->SetDocument(m_pDocument, this);
        SetPreview(m_pPreviewWnd);
    }
    m_pPreviewWnd->setProperty("controlId", kPreviewId);
    m_pPreviewWnd->resize(10, 10);
    return CPrintBasePropertySheet::OnInitDialog();
}

std::unique_ptr<DNColourCounter> PrintPropertySheet::CountColours()
{
    if (!m_pPreviewWnd) {
        // Before the dialog opens the preview's paginator does not exist.
        m_pPreviewWnd = new PrintPreviewWnd(this);
        m_pPreviewWnd->hide();
        m_pPreviewWnd->SetDocument(m_pDocument, this);
        SetPreview(m_pPreviewWnd);
        // No settings change has reached this new preview yet, so it is given the info and printer
        // here, before its paginator is asked to count.
        m_pPreviewWnd->SetPrintInfo(GetPrintInfo(), GetCurrentPrinter());
    }
    BasePaginate* paginator = m_pPreviewWnd->GetPaginator();
    // Callers must be ready for a null result, which means there was nothing to count with.
    if (!paginator)
        return nullptr;
    auto counter = std::make_unique<DNColourCounter>();
    counter->CountColours(*paginator, m_pDocument, true);
    return counter;
}

std::vector<VCPrintChoices::Plate> PrintPropertySheet::GetSpotColours()
{
    std::vector<VCPrintChoices::Plate> spots;
    DocFillTableSolid* table = m_pDocument ? m_pDocument->GetColourTable() : nullptr;
    if (!table)
        return spots;
    for (int i = 0; i < table->GetCount(); ++i) {
        // Both casts give null for a null pointer or another type, so gradients, plain colours and
        // empty entries drop out at the test below.
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(table->GetFill(i));
        const auto* ink = solid ? dynamic_cast<const VorelGDI::CPantoneColour*>(&solid->GetColour()) : nullptr;
        if (!ink)
            continue;
        // Tints of one ink in the palette still print on one plate.
        const DWORD colour = ink->GetRGB();
        // Inks are matched by RGB value, not by name, and the first entry found gives the plate
        // its name.
        if (std::any_of(spots.begin(), spots.end(),
                        [colour](const VCPrintChoices::Plate& plate) { return plate.colour == colour; }))
            continue;
        CString name = ink->GetName();
        // An unnamed ink is numbered by its place among the plates found: after two spots it
        // becomes "Spot 3".
        if (name.IsEmpty())
            name = CString(QStringLiteral("Spot %1").arg(spots.size() + 1));
        spots.push_back({name, VCPrintChoices::kSpotPlate, colour});
    }
    return spots;
}

int PrintPropertySheet::GetUnits() const
{
    return m_pDocument ? m_pDocument->GetDefaultUnits() : 0;
}

int PrintPropertySheet::GetMergeRecordCount()
{
    Story::CMailMergeProvider* source = m_pDocument ? m_pDocument->GetMergeSource() : nullptr;
    if (!source)
        return 0;
    // An open source is asked directly. A negative count is turned into 0, which PrintRangePage
    // takes as a reason to hide its merge box.
    if (source->IsOpen())
        return std::max(source->GetRecordCount(), 0);
    auto* database = dynamic_cast<CVDB_MM_Provider*>(source);
    if (!database)
        return 0;
    // The copy is opened for the question and closed with it.
    const std::unique_ptr<CVDB_MM_Provider> opened(database->Clone());
    return opened && opened->IsOpen() ? std::max(opened->GetRecordCount(), 0) : 0;
}

void PrintPropertySheet::CopyBestFit()
{
    // Without an info the earlier answers stay as they are.
    if (const DNDocPrintInfo* info = GetPrintInfo()) {
        m_bAskedBestFit = info->GetAskedBestFit();
        m_bBestFit = info->GetBestFit();
    }
}

void PrintPropertySheet::OnPrintSettingsChanged()
{
    if (g_settingsChanging)
        return;
    DNDocPrintInfo* info = GetPrintInfo();
    if (!info)
        return;
    // From here to the end the flag must stay set, also while the message box runs its own event
    // loop. An early return added in between would have to clear it, or later changes on any sheet
    // would be ignored.
    g_settingsChanging = true;
    SetDPI(*info);
    VCPrinter* printer = GetCurrentPrinter();
    const CString device = IsPdfPrinter() ? CString(kPdfPrinter) : (printer ? printer->GetName() : CString());
    if (m_Duplex.GetPrinter() != device)
        m_Duplex.SetPrinter(device);
    if (m_pPreviewWnd) {
        // Done even when the preview is hidden, because the fit check below asks the paginator
        // that these settings feed.
        m_pPreviewWnd->SetPrintInfo(info, printer);
        if (IsPreviewShown())
            m_pPreviewWnd->UpdatePreview();
    }
    CopyBestFit();
    const BasePaginate* paginator = m_pPreviewWnd ? m_pPreviewWnd->GetPaginator() : nullptr;
    if (!m_bWarned && paginator && !paginator->Fits()) {
        // Set before the message is shown; DoModal clears it for the next run.
        m_bWarned = true;
        MessageBoxService::Show(kIdsDoesNotFit, MB_OK, this);
    }
    g_settingsChanging = false;
}

bool PrintPropertySheet::CheckFits(DNDocPrintInfo* printInfo)
{
    // With no paginator there is nothing to measure, and the page counts as fitting.
    if (!m_pPreviewWnd || !m_pPreviewWnd->GetPaginator())
        return true;
    m_pPreviewWnd->SetPrintInfo(printInfo ? printInfo : GetPrintInfo(), GetCurrentPrinter());
    CopyBestFit();
    const BasePaginate* paginator = m_pPreviewWnd->GetPaginator();
    return !paginator || paginator->Fits();
}

int PrintPropertySheet::GetDuplexMode() const
{
    // Manual duplex, chosen on the duplex page, takes precedence over the printer's own mode kept
    // by the base class.
    if (m_Duplex.IsManualDuplexChosen())
        return VCPrintChoices::DuplexManual;
    return CPrintBasePropertySheet::GetDuplexMode();
}
