/*
 * Runs one of five kinds of page setup change and keeps what is needed to go back and forth. Do
 * clones the model and print settings, makes the change for its kind, scales the objects if asked,
 * then clones both again. Undo and Redo do not rerun the kind's own steps: both go through
 * PutBack, which copies the settings of one pair of clones onto the document's live model and
 * print info. Page rectangles are kept separately, and only for the kind that resizes one spread.
 */
#include "commands/pages/PageSizeCmd.h"

#include "commands/pages/PageHints.h"
#include "document/DornelDoc.h"
#include "document/IDocumentHost.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/PageSize.h"
#include "model/visitors/HeaderFooterVisitor.h"
#include "model/visitors/PageSizeChangeVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"

namespace {

constexpr UINT IDS_CHANGE_PAGE_SIZE = 4352;
// The arrangements that never face or stack their pages.
bool IsFlatArrangement(int arrangement)
{
    return arrangement == 1 || arrangement == 2;
}

} // namespace

PageSizeCmd::PageSizeCmd(DornelDoc* document, int kind, const PageSize& pageSize, bool portrait, const Setup& setup,
                         int modelType, int modelSubtype, Spread* spread)
    : m_pDocument(document), m_nKind(kind), m_pSpread(spread), m_nModelType(modelType),
      m_nModelSubtype(modelSubtype), m_pPageSize(std::make_unique<PageSize>(pageSize)), m_bPortrait(portrait),
      m_Setup(setup)
{
}

PageSizeCmd::PageSizeCmd(DornelDoc* document, bool portrait)
    : m_pDocument(document), m_nKind(OrientationOnly), m_pPageSize(std::make_unique<PageSize>()),
      m_bPortrait(portrait)
{
}

// m_bPortrait stays at its default here and is not read: with m_bKeepOrientation set, Do asks the
// model for its orientation at the time it runs.
PageSizeCmd::PageSizeCmd(DornelDoc* document, const PageSize& pageSize)
    : m_pDocument(document), m_nKind(SizeOnly), m_pPageSize(std::make_unique<PageSize>(pageSize)),
      m_bKeepOrientation(true)
{
}

PageSizeCmd::PageSizeCmd(DornelDoc* document, const PageSize& pageSize, bool portrait)
    : m_pDocument(document), m_nKind(SizeOnly), m_pPageSize(std::make_unique<PageSize>(pageSize)),
      m_bPortrait(portrait)
{
}

PageSizeCmd::~PageSizeCmd() = default;

CString PageSizeCmd::GetDescription(int) const
{
    return LoadResString(IDS_CHANGE_PAGE_SIZE);
}

DocModel* PageSizeCmd::Model() const
{
    return m_pDocument ? m_pDocument->GetDocModel() : nullptr;
}

// PutBack copies settings onto the model the document has and never swaps in another one, so the
// two sides must agree in both kind and fold type. Until Do has filled both clones there is
// nothing to compare and the answer is true.
bool PageSizeCmd::CanUndo() const
{
    if (!m_pOldModel || !m_pNewModel)
        return true;
    return DornelDoc::GetDocModelKind(m_pOldModel.get()) == DornelDoc::GetDocModelKind(m_pNewModel.get()) &&
           DornelDoc::GetDocModelFoldType(m_pOldModel.get()) == DornelDoc::GetDocModelFoldType(m_pNewModel.get());
}

void PageSizeCmd::Do()
{
    DocModel* model = Model();
    DNDocPrintInfo* print = m_pDocument ? m_pDocument->GetPrintInfo() : nullptr;
    if (!model || !print)
        return;
    // Both clones have to be taken before the switch below, since they are the only record of the
    // old settings that Undo gets.
    m_pOldModel.reset(model->Clone());
    m_pOldPrint = print->Clone();
    // In wizard mode the answer to the question replaces whatever SetResizeObjects set earlier;
    // otherwise that setting stands. Undo and Redo reuse the same flag without asking again.
    if (IDocumentHost* host = IDocumentHost::Get(); host && host->IsWizardMode())
        if (CWinApp* app = CWinApp::Get())
            m_bResizeObjects = app->DoMessageBox(u"Resize objects?", MB_YESNO | MB_ICONQUESTION, 0) == IDYES;
    // Measured before the change, because ResizeObjects needs the old dimensions to compare with
    // those the model has afterwards.
    const CSize before = model->GetPageDimensions();
    m_OldSpreadPages = SpreadPageRects();
    switch (m_nKind) {
    case FullSetup:
        RunFullSetup(before);
        break;
    case SpreadSize:
        ResizeSpreadPages();
        break;
    case ArrangementAndPrint:
        ApplyPrintSettings();
        ApplyModelSettings(false);
        break;
    case OrientationOnly:
        // The model's present size goes back in with the new orientation. The command's own
        // m_pPageSize is only default-constructed for this kind and is not used.
        model->SetPageSize(PageSize(model->GetPageSizeObject()), m_bPortrait, true);
        break;
    case SizeOnly:
        model->SetPageSize(*m_pPageSize, m_bKeepOrientation ? model->IsPortrait() : m_bPortrait, true);
        break;
    default:
        break;
    }
    // Every kind scales the objects with the pages, as Undo and Redo do.
    if (m_nKind != FullSetup)
        ResizeObjects(before);
    // The model is fetched again rather than taken from the local pointer, because a full setup
    // calls SetDocModel and the document may then have a different model.
    m_pNewModel.reset(Model()->Clone());
    m_pNewPrint = m_pDocument->GetPrintInfo()->Clone();
    m_NewSpreadPages = SpreadPageRects();
}

// The result is empty for every kind but SpreadSize, and PutBack takes an empty list to mean that
// there are no page rectangles to put back.
std::vector<CRect> PageSizeCmd::SpreadPageRects() const
{
    std::vector<CRect> rects;
    if (m_nKind == SpreadSize && m_pSpread)
        for (int i = 0; i < m_pSpread->GetPageCount(); ++i)
            rects.push_back(m_pSpread->GetPageRect(i));
    return rects;
}

// Rectangles are matched to pages by index, and the loop stops at the shorter of the two, so extra
// pages keep their bounds and extra rectangles are ignored. The caller must have checked that
// m_pSpread is not null.
void PageSizeCmd::SetSpreadPageRects(const std::vector<CRect>& rects)
{
    for (int i = 0; i < m_pSpread->GetPageCount() && i < static_cast<int>(rects.size()); ++i) {
        Page* page = m_pSpread->GetPage(i);
        const CRect& rect = rects[static_cast<std::size_t>(i)];
        // The page's own note of its master survives the new bounds.
        Spread* master = page->GetMasterSpread();
        page->SetBounds(rect.left, rect.top, rect.right, rect.bottom);
        page->SetMasterSpread(master);
    }
}

// The model is set first because the later steps work on the document's current model. Objects are
// scaled here, before the layout hints go out, which is why Do leaves this kind out of its own
// ResizeObjects call.
void PageSizeCmd::RunFullSetup(const CSize& before)
{
    m_pDocument->UpdateAllViews(nullptr, PageHint::BeforePageSize, nullptr);
    m_pDocument->SetDocModel(m_nModelType, m_nModelSubtype, m_pPageSize.get(), m_bPortrait, false);
    ApplyPrintSettings();
    ApplyModelSettings(true);
    FitHeadersAndFooters();
    ResizeObjects(before);
    m_pDocument->UpdateAllViews(nullptr, PageHint::Arrangement, nullptr);
    m_pDocument->UpdateAllViews(nullptr, PageHint::PagesResized, nullptr);
}

void PageSizeCmd::ResizeSpreadPages()
{
    if (!m_pSpread)
        return;
    m_pDocument->UpdateAllViews(nullptr, PageHint::BeforePageSize, nullptr);
    // Pages are laid edge to edge from the origin, downwards in a vertical model and to the right
    // otherwise. With a size of 600 by 800 in portrait, page 1 gets left 600, top 0, right 1200,
    // bottom 800, or in a vertical model 0, 800, 600, 1600. In landscape the sides are swapped
    // first, so side by side it gets 800, 0, 1600, 600.
    const bool vertical = Model()->IsVertical();
    int width = m_pPageSize->GetWidth();
    int height = m_pPageSize->GetHeight();
    if (!m_bPortrait)
        std::swap(width, height);
    std::vector<CRect> rects;
    for (int i = 0; i < m_pSpread->GetPageCount(); ++i) {
        const int left = vertical ? 0 : i * width;
        const int top = vertical ? i * height : 0;
        rects.emplace_back(left, top, left + width, top + height);
    }
    SetSpreadPageRects(rects);
    m_pDocument->UpdateAllViews(nullptr, PageHint::Arrangement, nullptr);
    m_pDocument->UpdateAllViews(nullptr, PageHint::PagesResized, nullptr);
}

void PageSizeCmd::ApplyPrintSettings()
{
    DNDocPrintInfo* print = m_pDocument->GetPrintInfo();
    print->SetAskedBestFit(false);
    print->SetBestFit(true);
    print->SetMargins(m_Setup.autoMargins, m_Setup.margins[0], m_Setup.margins[1], m_Setup.margins[2],
                      m_Setup.margins[3]);
    print->SetGaps(m_Setup.gaps[0], m_Setup.gaps[1]);
    print->SetTileOverlap(m_Setup.tileOverlap);
    print->SetPrintMode(m_Setup.printMode);
}

// A flat arrangement, 1 or 2, turns facing and vertical off whatever the setup asks for; with any
// other arrangement the setup's own flags are passed on.
void PageSizeCmd::ApplyModelSettings(bool relayout)
{
    DocModel* model = Model();
    model->SetPageSize(*m_pPageSize, m_bPortrait, relayout);
    const bool flat = IsFlatArrangement(m_Setup.arrangement);
    model->SetFacing(!flat && m_Setup.facing);
    model->SetVertical(!flat && m_Setup.vertical);
    model->SetDoubleSided(m_Setup.doubleSided);
    // The model is asked whether it faces, not the setup, so this has to come after SetFacing. A
    // model that stays unfaced gets no double master even if the setup wants one.
    model->SetDoubleMasterPage(model->IsFacing() && m_Setup.doubleMaster);
    model->SetLeftStart(m_Setup.leftStart);
}

void PageSizeCmd::FitHeadersAndFooters()
{
    for (int i = 0; i < m_pDocument->GetMasterSpreadCount(); ++i) {
        HeaderFooterVisitor visitor;
        visitor.VisitMasterSpread(m_pDocument->GetMasterSpread(i));
        visitor.FitToPages();
    }
}

// The new dimensions are read from the model at the time of the call, so the new page size must
// already be set; the caller passes the dimensions from before it.
void PageSizeCmd::ResizeObjects(const CSize& before)
{
    if (!m_bResizeObjects)
        return;
    PageSizeChangeVisitor visitor(m_pDocument, Model()->GetPageDimensions(), before);
    visitor.VisitDocument(m_pDocument);
}

// Serves both directions: the side passed in is the one to reach, and the live model and print
// info are the ones written.
void PageSizeCmd::PutBack(const DocModel& side, const DNDocPrintInfo& sidePrint, const std::vector<CRect>& spreadPages)
{
    DocModel* model = Model();
    DNDocPrintInfo* print = m_pDocument->GetPrintInfo();
    if (!model || !print)
        return;
    m_pDocument->UpdateAllViews(nullptr, PageHint::BeforePageSize, nullptr);
    // Taken before SetPageSize so that scaling runs from the present size to the side's. If Do
    // widened pages from 600 to 800, Undo has 800 here and 600 in the model by the time
    // ResizeObjects runs.
    const CSize before = model->GetPageDimensions();
    // The side's own fit settings: forcing best fit on would leave Undo
    // short of the settings before the change.
    print->SetAskedBestFit(sidePrint.GetAskedBestFit());
    print->SetBestFit(sidePrint.GetBestFit());
    print->SetMargins(sidePrint.HasAutomaticMargins(), sidePrint.GetLeftMargin(), sidePrint.GetTopMargin(),
                      sidePrint.GetRightMargin(), sidePrint.GetBottomMargin());
    print->SetGaps(sidePrint.GetHorizontalGap(), sidePrint.GetVerticalGap());
    print->SetTileOverlap(sidePrint.GetTileOverlap());
    print->SetPrintMode(sidePrint.GetPrintMode());
    model->SetPageSize(side.GetPageSizeObject(), side.IsPortrait(), true);
    // The side's own flags: a model that cannot face or stack answers
    // false for them anyway.
    model->SetFacing(side.IsFacing());
    model->SetVertical(side.IsVertical());
    model->SetDoubleSided(side.IsDoubleSided());
    model->SetDoubleMasterPage(model->IsFacing() && side.IsDoubleMasterPage());
    model->SetLeftStart(side.IsLeftStart());
    // The one spread's pages, which the model's size does not set.
    if (m_pSpread && !spreadPages.empty())
        SetSpreadPageRects(spreadPages);
    FitHeadersAndFooters();
    ResizeObjects(before);
    m_pDocument->UpdateAllViews(nullptr, PageHint::Arrangement, nullptr);
    m_pDocument->UpdateAllViews(nullptr, PageHint::PagesResized, nullptr);
}

// Does nothing unless Do got as far as taking the old clones; Redo asks the same of the new ones.
void PageSizeCmd::Undo()
{
    if (m_pOldModel && m_pOldPrint)
        PutBack(*m_pOldModel, *m_pOldPrint, m_OldSpreadPages);
}

void PageSizeCmd::Redo()
{
    if (m_pNewModel && m_pNewPrint)
        PutBack(*m_pNewModel, *m_pNewPrint, m_NewSpreadPages);
}
