#include "commands/pages/ChangePageSizeCmd.h"

#include "commands/pages/PageHints.h"
#include "document/DornelDoc.h"
#include "document/gallery/CExportCache.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/PageSize.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CException.h"

namespace {

constexpr UINT IDS_CHANGED_PAGE_SIZE = 4386;
constexpr UINT IDS_CUSTOM_PAGE_SIZE = 4387;
// The export cache's notice that a page's pictures may have changed.
constexpr int kNoticePageChanged = 2;

// The linear part of a transform, without its translation.
V2DLtGeneral LinearPart(V2DLtGeneral transform)
{
    transform.SetDx(0);
    transform.SetDy(0);
    return transform;
}

} // namespace

ChangePageSizeCmd::ChangePageSizeCmd(DornelDoc* document, Spread* spread, int width, int height)
    : m_pDocument(document), m_pSpread(spread), m_nWidth(width), m_nHeight(height)
{
    if (!spread || spread->GetPageCount() == 0)
        AfxThrowInvalidArgException();
    m_nHeightChange = height - spread->GetPageRect(0).Height();
}

ChangePageSizeCmd::~ChangePageSizeCmd() = default;

CString ChangePageSizeCmd::GetDescription(int) const
{
    return LoadResString(IDS_CHANGED_PAGE_SIZE);
}

void ChangePageSizeCmd::ApplySize()
{
    const CRect current = m_pSpread->GetPageRect(0);
    m_pDocument->UpdateAllViews(nullptr, PageHint::BeforePageSize, nullptr);
    const PageSize size(LoadResString(IDS_CUSTOM_PAGE_SIZE), m_nWidth, m_nHeight);
    // Swapped as the size changes, before the views hear of it: a view that
    // fails leaves a command whose next run still goes back.
    auto exchanged = [&]() {
        m_nWidth = current.Width();
        m_nHeight = current.Height();
        AfterSize();
        m_bApplied = !m_bApplied;
        MoveBottomObjects(m_bApplied ? m_nHeightChange : -m_nHeightChange);
    };
    if (m_pSpread->IsMasterSpread()) {
        // The page model tells the views itself.
        try {
            if (DocModel* model = m_pDocument->GetDocModel())
                model->SetMasterPageSize(m_pSpread->GetSpreadNumber(), size, true);
        } catch (...) {
            if (m_pSpread->GetPageRect(0).Size() != current.Size())
                exchanged();
            throw;
        }
    } else {
        m_pSpread->ScalePages(m_nWidth, m_nHeight);
    }
    exchanged();
    m_pDocument->UpdateAllViews(nullptr, PageHint::Arrangement, nullptr);
}

void ChangePageSizeCmd::AfterSize()
{
    if (CExportCache* cache = m_pDocument->GetExportCache())
        cache->Notify(kNoticePageChanged, m_pSpread->IsMasterSpread() ? nullptr : m_pSpread);
}

void ChangePageSizeCmd::MoveBottomObjects(int heightChange)
{
    if (heightChange == 0)
        return;
    auto* layer = dynamic_cast<Layer*>(m_pSpread->GetFirstChild());
    if (!layer)
        return;
    const V2DLtGeneral world = layer->GetWorldTransform();
    for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* object = dynamic_cast<DrawObject*>(child);
        if (!object || !object->IsAttachedToBottom())
            continue;
        // Only the height change: a move by the drawing offset as well would
        // not be taken back by the opposite run.
        V2DLtGeneral move = LinearPart(world);
        move += V2DLtTranslate(0.0, double(heightChange));
        move += LinearPart(world.GetInverse());
        object->ApplyTransform(move, 1);
    }
}

// Each run exchanges only from the state the last one left: a run that
// failed before its exchange leaves nothing for Undo to take back.
void ChangePageSizeCmd::Do()
{
    if (!m_bApplied)
        ApplySize();
}

void ChangePageSizeCmd::Redo()
{
    if (!m_bApplied)
        ApplySize();
}

void ChangePageSizeCmd::Undo()
{
    if (m_bApplied)
        ApplySize();
}
