#include "commands/pages/CloneSpreadCmd.h"

#include "commands/pages/PageCopies.h"
#include "commands/pages/PageHints.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/commands/TreeConnection.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/PagesHint.h"
#include "model/site/WebSiteDocPage.h"
#include "model/visitors/SelectAllVisitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_CLONE_PAGE = 1511;

} // namespace

CloneSpreadCmd::CloneSpreadCmd(DornelDoc* document, Spread* source) : m_pSourceSpread(source), m_pDocument(document)
{
}

CloneSpreadCmd::~CloneSpreadCmd()
{
    if (!m_bUndone)
        return;
    // Out of the document, the node and the spread are the command's.
    if (m_pNodeConnection)
        m_pNodeConnection->DeleteNode();
    m_Position.DeleteContents();
    m_FillerPosition.DeleteContents();
}

CString CloneSpreadCmd::GetDescription(int) const
{
    return LoadResString(IDS_CLONE_PAGE);
}

void CloneSpreadCmd::Do()
{
    DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    if (!model || !m_pSourceSpread)
        return;
    m_bUndone = false;
    m_NamesBefore.Capture(*m_pDocument);
    const int index = m_pDocument->GetSpreadCount();
    m_nIndex = index;
    // A page index equal to the number of spreads is the end only when each
    // spread holds one page; facing pages get a whole spread of their own at
    // the end, so that no page already there is overwritten, after a blank
    // page that fills a half-empty last spread.
    if (model->IsFacing()) {
        const int pages = model->GetDocumentLastPageIndex(false) + 1;
        if (pages > 0 && model->IsRightHandPage(pages))
            m_FillerPosition = model->InsertPage(pages, nullptr, nullptr);
        m_Position = model->InsertSpread(m_pDocument->GetSpreadCount(), nullptr);
    } else {
        m_Position = model->InsertPage(index, nullptr, nullptr);
    }
    m_pNewSpread = m_pDocument->GetSpread(index);
    if (!m_pNewSpread)
        return;

    if (WebPageProperties* properties = m_pNewSpread->GetPageProperties()) {
        m_pNewSpread->SetPageProperties(m_pSourceSpread->GetPageProperties());
        properties = m_pNewSpread->GetPageProperties();
        properties->SetFileName(CString());
        properties->SetFileName(m_pDocument->GetPageFileName(index));
    }
    // A page outside the site tree is still copied whole; only the node's
    // values have nowhere to go.
    WebSiteDocPage* sourceNode = m_pDocument->FindSitePage(m_pSourceSpread);
    m_pNewNode = m_pDocument->FindSitePage(m_pNewSpread);
    if (sourceNode && m_pNewNode) {
        m_pNewNode->CopyValues(*sourceNode);
        m_pNewNode->SetTitle(sourceNode->GetTitle());
    }
    m_pNewSpread->GetAnnotationPart().CopyAnnotationsFrom(m_pSourceSpread->GetAnnotationPart());
    const CRect size = m_pSourceSpread->GetPageRect(0);
    m_pNewSpread->ScalePages(size.Width(), size.Height());
    CopyLayers();
    m_pNewSpread->NotifyReturnedToDocument();
    m_pDocument->EnsurePageNames(false);
    m_NamesAfter.CaptureSamePages(*m_pDocument, m_NamesBefore);
    SendHints(PageHint::PagesInserted);
}

void CloneSpreadCmd::CopyLayers()
{
    Layer* target = m_pNewSpread->GetNextLayer();
    for (Layer* source = m_pSourceSpread->GetNextLayer(); source; source = m_pSourceSpread->GetNextLayer(source)) {
        if (!target) {
            target = new Layer(m_pNewSpread->GetPageCount());
            m_pNewSpread->AppendChild(target);
        }
        target->CopyFrom(source);
        SelectAllVisitor visitor(m_pDocument, false, false);
        visitor.WalkSubtree(source);
        for (std::unique_ptr<DrawObject>& copy : PageCopies::Duplicate(visitor.Objects))
            target->AddObject(copy.release(), false);
        target = m_pNewSpread->GetNextLayer(target);
    }
    // The source's layers bring its master entries; a facing clone of the
    // lone first page has two pages.
    m_pNewSpread->MatchMasterEntriesToPages();
}

void CloneSpreadCmd::SendHints(LONG pagesHint)
{
    PagesHint pages(m_pDocument, false, m_nIndex, 1);
    m_pDocument->UpdateAllViews(nullptr, pagesHint, &pages);
    m_pDocument->UpdateAllViews(nullptr, PageHint::SitePages, nullptr);
}

void CloneSpreadCmd::Undo()
{
    if (!m_pNewSpread)
        return;
    m_bUndone = true;
    m_pNewSpread->NotifyRemovedFromDocument();
    if (m_pNewNode) {
        if (!m_pNodeConnection)
            m_pNodeConnection.reset(m_pNewNode->Disconnect());
        else
            m_pNodeConnection->Disconnect();
    }
    m_Position.Remove();
    m_FillerPosition.Remove();
    m_pNewSpread->NotifyDetachedFromDocument();
    m_NamesBefore.Restore(*m_pDocument);
    SendHints(PageHint::PagesDeleted);
}

void CloneSpreadCmd::Redo()
{
    if (!m_pNewSpread)
        return;
    m_FillerPosition.Restore();
    m_Position.Restore();
    if (m_pNodeConnection)
        m_pNodeConnection->Reconnect();
    m_bUndone = false;
    m_NamesAfter.Restore(*m_pDocument);
    SendHints(PageHint::PagesInserted);
    m_pNewSpread->NotifyReturnedToDocument();
}
