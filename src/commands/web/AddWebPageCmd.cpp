/*
 * Adds a node to the site tree and, unless a node was given, the page behind it. Do reads the
 * template first, makes the page, fills it, and only then places the node. After that the command
 * keeps two handles: m_PagePosition takes the page out and puts it back, and m_pConnection does
 * the same for the node. Page names are recorded on both sides of the change, so Undo and Redo
 * restore them instead of working them out again.
 */
#include "commands/web/AddWebPageCmd.h"

#include <algorithm>

#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/CopyPageObjects.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/commands/TreeConnection.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/ObjectPosition.h"
#include "model/settings/ObjectPositions.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/visitors/OnPageVisitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CException.h"

namespace {
constexpr UINT IDS_ADD_OFFSITE_LINK = 1677;
constexpr UINT IDS_ADD_HTML_PAGE = 1612;
constexpr UINT IDS_ADD_WEB_PAGE = 1741;
constexpr LONG kHintNodeLeaving = 5;
constexpr LONG kHintPagesInserted = 11;
constexpr LONG kHintPagesDeleted = 12;
constexpr LONG kHintSiteTree = 34;
} // namespace

AddWebPageCmd::AddWebPageCmd(DornelDoc& document, Spread* master, WebTree* node, WebTree* reference, bool asChild,
                             int templateIndex, bool atEnd, bool copyHtmlCode)
    : WebPageCmd(document, node), m_pReference(reference), m_pMaster(master), m_bAsChild(asChild),
      m_bAtEnd(atEnd), m_nTemplate(templateIndex), m_bCopyHtmlCode(copyHtmlCode)
{
}

AddWebPageCmd::~AddWebPageCmd()
{
    // While the command stands as done, the page and node belong to the document. Only after an
    // Undo are they out of it and left for the command to delete.
    if (!m_bUndone)
        return;
    m_PagePosition.DeleteContents();
    if (m_pConnection)
        m_pConnection->DeleteNode();
}

CString AddWebPageCmd::GetDescription(int) const
{
    if (dynamic_cast<const WebTreeExternalLink*>(m_pNode))
        return LoadResString(IDS_ADD_OFFSITE_LINK);
    if (dynamic_cast<const WebTreeHtmlPage*>(m_pNode))
        return LoadResString(IDS_ADD_HTML_PAGE);
    return LoadResString(IDS_ADD_WEB_PAGE);
}

bool AddWebPageCmd::HasPage() const
{
    // A null node passes both tests and counts as a page, which fits a command whose page is still
    // to be made.
    return !dynamic_cast<const WebTreeExternalLink*>(m_pNode) && !dynamic_cast<const WebTreeHtmlPage*>(m_pNode);
}

void AddWebPageCmd::CaptureTemplate(TemplateContent& content) const
{
    DocModel* model = m_Document.GetDocModel();
    int index = m_nTemplate;
    // With 5 page spreads, index 6 means master page 1, and index 4 is still an ordinary page.
    const bool master = index >= m_Document.GetSpreadCount();
    if (master)
        index -= m_Document.GetSpreadCount();
    Page* page = model ? model->GetPage(index, master) : nullptr;
    Spread* spread = model ? model->GetSpreadOfPage(index, master) : nullptr;
    // A page asked to copy a page that is not there would come out blank.
    if (!page || !spread)
        throw CInvalidArgException(u"no template page at that index");
    content.spread = spread;
    OnPageVisitor visitor(spread, page, nullptr);
    visitor.VisitSpread(spread);
    content.objects = std::make_unique<ObjectPositions>();
    content.objects->CaptureSelection(visitor.Objects, true);
    // Guides are asked for by the page's place in its spread: page 4 on a spread that starts at
    // page 3 gives 1. A master page uses 0.
    const int within = master ? 0 : index - model->GetFirstPageIndex(spread);
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
        TemplateLayer captured;
        captured.info = layer->GetInfo();
        for (const bool vertical : {true, false}) {
            std::vector<int>& guides = vertical ? captured.vertical : captured.horizontal;
            int count = 0;
            int first = 0;
            if (!layer->GetGuidesOnPage(within, vertical, count, first))
                continue;
            // first is an index among the layer's guides of this direction, so first 2 and count 3
            // read guides 2, 3 and 4.
            for (int i = first; i < first + count; ++i) {
                int position = 0;
                if (layer->GetGuide(vertical, i, position))
                    guides.push_back(position);
            }
        }
        content.layers.push_back(std::move(captured));
    }
}

void AddWebPageCmd::MakePage()
{
    DocModel* model = m_Document.GetDocModel();
    // Indexes start at 0, so the current count is the first free one: with 4 spreads the new one
    // gets 4.
    m_nPageIndex = m_Document.GetSpreadCount();
    // A site page is a whole spread: in a facing document a single page
    // would join the last spread, whose node is another page's.
    m_PagePosition = model->IsFacing() && m_nPageIndex > 0 ? model->InsertSpread(m_nPageIndex, m_pMaster)
                                                           : model->InsertPage(m_nPageIndex, nullptr, m_pMaster);
    Spread* spread = m_PagePosition.GetSpread();
    if (!spread)
        throw CInvalidArgException(u"the page model adds no page");
    // The page model gave the page a node of its own; the command places it.
    WebSiteDocPage* node = m_pSite->FindPageNode(spread->GetPageProperties());
    if (node) {
        // Do hands the node to AddNode later, so it must leave the place the page model chose.
        node->Unlink();
    } else {
        node = new WebSiteDocPage;
        node->SetPageProperties(spread->GetPageProperties());
    }
    m_pNode = node;
}

void AddWebPageCmd::FillFromTemplate(const TemplateContent& content)
{
    Spread* spread = m_PagePosition.GetSpread();
    // The page model's default layers make way for the template's.
    while (Tree* child = spread->GetFirstChild())
        child->DisconnectAndDelete();
    std::vector<LayerInfo*> infos;
    for (const TemplateLayer& layer : content.layers)
        infos.push_back(layer.info);
    LayerMap map;
    // The map pairs the template's layer infos with those on the new spread; CopyTemplate needs it
    // to find where the guides go.
    spread->MergeLayers(infos, 0, map, nullptr);
    CopyTemplate(content, map);
    // The layers the page was made with are gone by now, so the master is set on the first of the
    // merged layers.
    if (m_pMaster)
        if (Layer* first = spread->GetNextLayer())
            first->SetMasterSpread(0, m_pMaster);
    if (m_bCopyHtmlCode)
        spread->GetAnnotationPart().CopyAnnotationsFrom(content.spread->GetAnnotationPart());
}

// The objects and the page size go in as commands of their own in the step;
// the guides and layers go with the page.
void AddWebPageCmd::CopyTemplate(const TemplateContent& content, const LayerMap& map)
{
    CmdTransaction transaction(&m_Document, CString());
    Spread* spread = m_PagePosition.GetSpread();
    // A document-wide index past the new spread's pages gives no offset.
    const CPoint offset = spread->GetPageRectChecked(m_nPageIndex).TopLeft();

    if (content.objects)
        InsertObjectCopies(transaction, m_Document, *content.objects, spread->GetNextLayer(), offset);

    for (const TemplateLayer& layer : content.layers) {
        // A template layer without a partner in the map, or whose partner is not on the spread, is
        // skipped along with its guides.
        const auto mapped = std::find_if(map.begin(), map.end(),
                                         [&](const auto& entry) { return entry.first == layer.info; });
        Layer* target = mapped != map.end() ? spread->FindLayer(mapped->second) : nullptr;
        if (!target)
            continue;
        // Guides move with the page's corner: an x of 100 stays 100 with no offset and becomes 130
        // with an offset of 30.
        for (const int x : layer.vertical)
            target->AddGuide(1, x + offset.x);
        for (const int y : layer.horizontal)
            target->AddGuide(0, y + offset.y);
    }

    // The size comes from the document's page dimensions, not from the template's spread.
    const CSize size = m_Document.GetDocModel()->GetPageDimensions();
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ChangePageSizeCmd(&m_Document, spread, size.cx, size.cy)));
}

void AddWebPageCmd::TakeBackPage()
{
    // The page has to leave the document before its contents are deleted. The emptied position and
    // null node then let a later Do start afresh, and leave the destructor nothing to delete
    // twice.
    m_PagePosition.Remove();
    m_PagePosition.DeleteContents();
    m_PagePosition = PagePosition();
    // The node is not in the site tree at this point: MakePage unlinked or created it, and AddNode
    // has not run.
    delete m_pNode;
    m_pNode = nullptr;
    m_nPageIndex = -1;
}

void AddWebPageCmd::SetChildAdded()
{
    if (m_bAsChild && m_pReference)
        m_pReference->SetChildAdded(1);
}

void AddWebPageCmd::Do()
{
    if (!m_pSite)
        return;
    // Must run before MakePage, while the document still has only its former pages.
    m_NamesBefore.Capture(m_Document);
    // A given node, or one left from an earlier Do, skips the making of a page.
    if (!m_pNode) {
        // Read before the page is made, while the template's index still
        // names it.
        TemplateContent content;
        if (m_nTemplate != -1)
            CaptureTemplate(content);
        MakePage();
        if (m_nTemplate != -1) {
            try {
                FillFromTemplate(content);
            } catch (...) {
                // The node is not placed yet and m_bPlaced is still unset, so Undo would not
                // remove the half-filled page; it has to go here before the exception travels on.
                TakeBackPage();
                throw;
            }
        }
    }
    // Read before SetChildAdded overwrites it with 1.
    if (m_pReference)
        m_nReferenceChildAdded = m_pReference->GetChildAdded();
    m_pSite->AddNode(m_pNode, m_pReference, m_bAsChild, m_bAtEnd);
    SetChildAdded();
    m_bPlaced = true;
    m_bUndone = false;
    m_Document.EnsurePageNames(false);
    // Taken after EnsurePageNames, so that Redo brings back the names it gave as well.
    m_NamesAfter.CaptureSamePages(m_Document, m_NamesBefore);
    PagesHint(kHintPagesInserted);
    Hint(kHintSiteTree);
}

void AddWebPageCmd::Undo()
{
    if (!m_bPlaced)
        return;
    // Sent while the node is still in the tree, so that views can still find it there.
    Hint(kHintNodeLeaving);
    // The first Undo creates the connection, which remembers the node's place. Later ones only
    // unlink, as the same connection serves each Redo.
    if (m_pConnection)
        m_pNode->Unlink();
    else
        m_pConnection.reset(m_pNode->Disconnect());
    // An HTML page or offsite link has no document page, so m_PagePosition holds nothing to
    // remove.
    if (HasPage())
        m_PagePosition.Remove();
    if (m_bAsChild && m_pReference)
        m_pReference->SetChildAdded(m_nReferenceChildAdded);
    m_NamesBefore.Restore(m_Document);
    m_bUndone = true;
    PagesHint(kHintPagesDeleted);
    Hint(kHintSiteTree);
}

void AddWebPageCmd::Redo()
{
    // The connection exists only after a first Undo, so a Redo before that does nothing.
    if (!m_bPlaced || !m_pConnection)
        return;
    // The page returns before its node, and the names follow once both are back.
    if (HasPage())
        m_PagePosition.Restore();
    m_pConnection->Reconnect();
    SetChildAdded();
    m_bUndone = false;
    m_NamesAfter.Restore(m_Document);
    PagesHint(kHintPagesInserted);
    Hint(kHintSiteTree);
}
