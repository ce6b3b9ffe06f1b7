/*
 * Inserts pages of a template document into a target document and can take them out and put them
 * back as one step. Construction records the target's named masters and page file names, and
 * AddPage queues the template pages before Do runs. Do merges the colour schemes, makes each page
 * with its master, and notes every template spread beside its new spread in a map. When that map
 * is complete it drives the copying of content and the remapping of page links. The commands and
 * master positions gathered on the way are what Undo and Redo work from, so nothing is copied a
 * second time.
 */
#include "commands/pages/InsertTemplateCmd.h"

#include <algorithm>

#include "commands/web/AddWebPageCmd.h"
#include "commands/styles/CmdCopyDocumentSchemeTable.h"
#include "commands/objects/InsertObject.h"
#include "commands/styles/ObjectStyleSheetCmd.h"
#include "commands/web/TemplateUpdateHyperlinkVisitor.h"
#include "document/DornelDoc.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "model/DrawObject.h"
#include "model/IObjectDuplicator.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/PagesHint.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTree.h"
#include "model/visitors/SelectAllVisitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/style/RecommendedTextStyles.h"

namespace {

constexpr UINT IDS_INSERT_TEMPLATE_PAGE = 1620;
constexpr UINT IDS_BLANK_PAGE = 5656;
constexpr LONG kHintPagesInserted = 11;
constexpr LONG kHintPagesDeleted = 12;
constexpr LONG kHintSiteTree = 34;

// Gives an empty name both for a null spread and for one without page properties.
CString FileNameOf(Spread* spread)
{
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    return properties ? properties->GetFileName() : CString();
}

// Left out of a page's copy: the form it belongs to brings it.
bool IsElementOfAForm(DrawObject* object)
{
    if (!DrawObject::IsKindOfNamed(object, "WebFormBaseObject"))
        return false;
    // The walk goes all the way up, so an element inside a group inside a form still counts. An
    // element with no form above it gives false and is copied by itself.
    for (DrawObject* up = object->GetParentDrawObject(); up; up = up->GetParentDrawObject())
        if (DrawObject::IsKindOfNamed(up, "WebFormObject"))
            return true;
    return false;
}

} // namespace

const char16_t* const InsertTemplateCmd::UserTemplatesKey = u"USER_TEMPL";

// With an empty name stored and a master called A, the first call leaves the master nameless and
// stores A; the second call gives A back. Undo and Redo therefore both use this one method, and
// the calls must strictly alternate.
void SpreadNameSwap::Swap()
{
    const CString previous = m_pSpread->GetMasterSpreadName();
    m_pSpread->SetMasterSpreadName(m_strName);
    m_strName = previous;
}

// The target is read here and not in Do, so masters or pages added between construction and Do are
// unknown to the name lookups.
InsertTemplateCmd::InsertTemplateCmd(DornelDoc* templateDocument, DornelDoc* targetDocument)
    : m_pTemplate(templateDocument), m_pTarget(targetDocument),
      m_pSchemeCopy(std::make_unique<CmdCopyDocumentSchemeTable>(templateDocument, targetDocument))
{
    if (!m_pTarget)
        return;
    m_nPageCountBefore = m_pTarget->GetSpreadCount();
    // New masters are appended, so this is the index of the first of them; the hints of Undo and
    // Redo start there.
    m_nFirstMasterIndex = m_pTarget->GetMasterSpreadCount();
    for (int i = 0; i < m_nFirstMasterIndex; ++i) {
        Spread* master = m_pTarget->GetMasterSpread(i);
        // Masters are looked up by origin name, and one without a name could never match.
        if (!master || master->GetMasterSpreadName().IsEmpty())
            continue;
        m_MasterNames[master->GetMasterSpreadName()] = master;
        m_PreExistingMasters.push_back(master);
    }
    for (int i = 0; i < m_nPageCountBefore; ++i)
        m_UsedFileNames.push_back(FileNameOf(m_pTarget->GetSpread(i)));
}

// While the command stands done, the copied masters belong to the target and are left alone. Once
// undone they are held only by their positions, which free them here. The page commands go first
// because their pages' layers were pointed at these masters.
InsertTemplateCmd::~InsertTemplateCmd()
{
    // The page commands free their own pages when they stand undone.
    m_PageCommands.clear();
    if (m_bUndone) {
        for (auto it = m_MasterPositions.rbegin(); it != m_MasterPositions.rend(); ++it)
            it->DeleteContents();
    }
}

// Null nodes are ignored. The order of the calls is the order of the new pages. The nodes are kept
// as plain pointers and read in Do, so they must live until then.
void InsertTemplateCmd::AddPage(WebSiteDocPage* node)
{
    if (node)
        m_TemplatePages.push_back(node);
}

CString InsertTemplateCmd::GetDescription(int) const
{
    return LoadResString(IDS_INSERT_TEMPLATE_PAGE);
}

CString InsertTemplateCmd::GetSpreadKey(DornelDoc* document, Spread* spread)
{
    return document ? document->GetSpreadId(spread) : CString();
}

// Compares without regard to case and cuts the text only at its start: with the prefix "Base/",
// "base/Shop" becomes "Shop". An empty prefix or a shorter text changes nothing.
CString InsertTemplateCmd::StripPrefix(const CString& text) const
{
    const int length = m_strStripPrefix.GetLength();
    if (length > 0 && text.GetLength() >= length && text.Left(length).CompareNoCase(m_strStripPrefix) == 0)
        return text.Mid(length);
    return text;
}

// Category A and stripped key B give "A%B". The copy carries this as its master name, so a later
// insertion that builds the same string finds it again.
CString InsertTemplateCmd::OriginName(Spread* templateMaster) const
{
    return m_strCategory + CString(u"%") + StripPrefix(GetSpreadKey(m_pTemplate, templateMaster));
}

// Pairs node and spread by the identity of their page properties object, not by name or position.
// It has to run before Do gives the spread other properties. Null means that no spread shares the
// node's object.
Spread* InsertTemplateCmd::SpreadOfNode(WebSiteDocPage* node) const
{
    if (!node || !node->GetPageProperties())
        return nullptr;
    for (int i = 0; i < m_pTarget->GetSpreadCount(); ++i) {
        Spread* spread = m_pTarget->GetSpread(i);
        if (spread && spread->GetPageProperties() == node->GetPageProperties())
            return spread;
    }
    return nullptr;
}

CString InsertTemplateCmd::TakeFreeFileName(const CString& name)
{
    auto used = [this](const CString& candidate) {
        return std::find(m_UsedFileNames.begin(), m_UsedFileNames.end(), candidate) != m_UsedFileNames.end();
    };
    CString free = name;
    // Numbers go in front of the last dot and start at 0: with index.html and index0.html taken,
    // index.html becomes index1.html. A name without a dot just gets the number at its end.
    if (used(name)) {
        const int dot = name.ReverseFind(u'.');
        const CString stem = dot >= 0 ? name.Left(dot) : name;
        const CString extension = dot >= 0 ? name.Mid(dot + 1) : CString();
        for (int k = 0; used(free); ++k) {
            free.Format(u"%s%d", stem, k);
            if (dot >= 0)
                free += CString(u".") + extension;
        }
    }
    // Two pages of one run must not share an output file either.
    m_UsedFileNames.push_back(free);
    return free;
}

void InsertTemplateCmd::Do()
{
    // With no pages queued nothing is touched, not even the colour schemes.
    if (!m_pTemplate || !m_pTarget || m_TemplatePages.empty())
        return;
    // Must be cleared before anything is made, since Undo returns at once while it is set and the
    // catch block below depends on Undo.
    m_bUndone = false;
    m_pTarget->SetTemplateName(m_strCategory + CString(u"%") + StripPrefix(m_pTemplate->GetPathName()));
    m_pSchemeCopy->Do();

    WebSiteProperties* site = m_pTarget->GetWebSiteProperties();
    if (!site || !m_pTarget->GetDocModel())
        return;
    SpreadMap spreadMap;
    // Counted before the first page is added: the closing hint reports the new pages from this
    // index on.
    const int pageCount = m_pTarget->GetSpreadCount();
    try {
        for (WebSiteDocPage* templateNode : m_TemplatePages) {
            Kernel::CPtr<AddWebPageCmd> add(new AddWebPageCmd(
                *m_pTarget, nullptr, nullptr, static_cast<WebTree*>(site->GetRoot()->GetLastChild()), false,
                -1, false, false));
            // Stored before it runs, so that the Undo of the catch block also reaches a page whose
            // own Do throws.
            m_PageCommands.push_back(add);
            add->Do();
            // A node of another type becomes null here, SpreadOfNode passes that on as null, and
            // the check below throws. After it both node and spread can be used.
            auto* node = dynamic_cast<WebSiteDocPage*>(add->GetNode());
            Spread* spread = SpreadOfNode(node);
            if (!spread)
                throw CInvalidArgException(u"the site page of a template page could not be made");
            // The template's spread is found by its shared properties object too. Without one, the
            // new page gets only a title and a file name.
            Spread* templateSpread = nullptr;
            for (int i = 0; i < m_pTemplate->GetSpreadCount() && !templateSpread; ++i) {
                Spread* candidate = m_pTemplate->GetSpread(i);
                if (candidate && candidate->GetPageProperties() == templateNode->GetPageProperties())
                    templateSpread = candidate;
            }
            node->SetTitle(templateNode->GetTitle());
            if (templateSpread) {
                const CSize size = templateSpread->GetFirstPageSize();
                spread->ScalePages(size.cx, size.cy);
                spread->SetPageProperties(templateSpread->GetPageProperties());
                // The node is handed what the spread holds after the change, not the template's
                // pointer, to keep the two in step.
                node->SetPageProperties(spread->GetPageProperties());
            }
            WebPageProperties* properties = spread->GetPageProperties();
            // Only after the properties have come over, because they bring the template's file
            // name with them.
            properties->SetFileName(TakeFreeFileName(properties->GetFileName()));
            // The placeholder title is replaced by a text from the resources. GetUseTitle decides
            // whether the title text or the page name receives it.
            if (properties->GetTitle().CompareNoCase(CString(u"___blank")) == 0) {
                if (properties->GetUseTitle())
                    properties->SetTitleText(LoadResString(IDS_BLANK_PAGE));
                else
                    properties->SetPageName(LoadResString(IDS_BLANK_PAGE));
            }
            if (!templateSpread)
                continue;
            // CopyMaster adds its own pairs to the same map, so the content pass below fills
            // masters and pages alike.
            spreadMap.emplace_back(templateSpread, spread);
            if (m_nMasterMode != NoMasters && templateSpread->GetMaster()) {
                Spread* master = CopyMaster(templateSpread->GetMaster(), spreadMap);
                if (!master)
                    throw CInvalidArgException(u"a template master could not be copied");
                if (Layer* first = spread->GetNextLayer())
                    first->SetMasterSpread(0, master);
            }
        }
    } catch (...) {
        // Nothing half-made stays behind.
        Undo();
        throw;
    }

    // Waits until every page and master exists. The map no longer grows here, and the links are
    // remapped only when all content and all final file names are in place.
    for (const auto& [templateSpread, targetSpread] : spreadMap)
        CopySpreadContent(templateSpread, targetSpread, true);
    RemapPageLinks(spreadMap);
    if (Story::RecommendedTextStyles* styles = m_pTarget->GetRecommendedTextStyles())
        styles->RebuildUsed();
    m_pTarget->EnsurePageNames(false);

    // Each queued template page has made exactly one page by now, so the queue's size is the
    // count. Masters were announced one by one in CopyMaster.
    PagesHint pages(m_pTarget, false, pageCount, static_cast<int>(m_TemplatePages.size()));
    SendHint(kHintPagesInserted, &pages);
    SendHint(kHintSiteTree, nullptr);
}

// Returns the target's master for a template master, either one found under its origin name or a
// new one whose content Do fills in later. Null tells Do to give up and roll back.
Spread* InsertTemplateCmd::CopyMaster(Spread* templateMaster, SpreadMap& spreadMap)
{
    if (!m_pTemplate || !m_pTarget || !templateMaster || !templateMaster->IsMasterSpread())
        return nullptr;
    const CString origin = OriginName(templateMaster);
    if (m_nMasterMode != NoMasters) {
        const auto found = m_MasterNames.find(origin);
        if (found != m_MasterNames.end()) {
            Spread* master = found->second;
            const auto preExisting =
                std::find(m_PreExistingMasters.begin(), m_PreExistingMasters.end(), master);
            // A copy made by this command is not in the list of earlier masters, so it is shared
            // in both copying modes. When two pages use one master and an older one has its name,
            // the first page displaces the old one and makes a copy, and the second page finds
            // that copy.
            if (m_nMasterMode == CopyMastersReusing || preExisting == m_PreExistingMasters.end())
                return master;
            // The master that had the name gives it up to the copy.
            m_DisplacedMasters.push_back(std::make_unique<SpreadNameSwap>(master, CString()));
            m_DisplacedMasters.back()->Swap();
            // Both entries go, so the old master can be neither found nor displaced again. The
            // swap is kept for Undo to return the name.
            m_MasterNames.erase(found);
            m_PreExistingMasters.erase(preExisting);
        }
    }
    DocModel* model = m_pTarget->GetDocModel();
    // Read before the insertion, so the new master lands at the end and this command's masters
    // form one run of indexes.
    const int index = m_pTarget->GetMasterSpreadCount();
    m_MasterPositions.push_back(model->InsertMasterSpread(index, CString(), false));
    Spread* master = m_MasterPositions.back().GetSpread();
    if (!master)
        return nullptr;
    const CSize size = templateMaster->GetFirstPageSize();
    master->ScalePages(size.cx, size.cy);
    master->SetPageProperties(templateMaster->GetPageProperties());
    master->SetMasterSpreadName(origin);
    spreadMap.emplace_back(templateMaster, master);
    // Registered at once, so the next page with the same template master reuses this copy.
    m_MasterNames[origin] = master;
    m_OriginNames.push_back(origin);
    PagesHint pages(m_pTarget, true, index, 1);
    SendHint(kHintPagesInserted, &pages);
    return master;
}

void InsertTemplateCmd::CopySpreadContent(Spread* templateSpread, Spread* targetSpread, bool htmlCode)
{
    SelectAllVisitor all(m_pTemplate, true, false);
    all.VisitSpread(templateSpread);
    // A form's own elements travel with their form. A navigation bar's copy
    // brings none of its generated children: the refresh below builds them
    // for the target's site.
    Selection chosen(m_pTemplate);
    for (int i = 0; i < all.Objects.GetCount(); ++i)
        if (!IsElementOfAForm(all.Objects.GetAt(i)))
            chosen.AddObject(all.Objects.GetAt(i), false);
    Selection copies(m_pTarget);
    // Made for the target; the styles they need join its sheet with this
    // command.
    IObjectDuplicator::DuplicateFor(copies, chosen, m_pTemplate);
    std::vector<DrawObject*> made;
    for (int i = 0; i < copies.GetCount(); ++i)
        made.push_back(copies.GetAt(i));
    // Each command is run as it is handed over and kept in that order; Undo walks the list
    // backwards.
    ObjectStyleSheetCmd::AddMissingStyles(
        [this](Kernel::CPtr<DocumentCmd> command) {
            command->Do();
            m_StyleCommands.push_back(std::move(command));
        },
        m_pTarget, made);
    // The copies are new content of a new page: the page's own command
    // takes them away and back with it. Each insertion owns its copy until
    // it is placed; the copies not yet handed over are freed here.
    int handedOver = 0;
    try {
        // The layer does not change in this loop: all copies go to the last layer, in their order.
        // The counter moves before an insertion runs. If the second of three throws, it stands at
        // 2, and only the third copy is freed below.
        for (Layer* layer = targetSpread->GetLastLayer(); layer && handedOver < copies.GetCount();) {
            // Placed where they belong: re-homing would move them to the
            // page a view shows, which is not the new page.
            Kernel::CPtr<InsertObject> insert(new InsertObject(copies.GetAt(handedOver++), layer, false));
            insert->Do();
        }
    } catch (...) {
        for (int i = handedOver; i < copies.GetCount(); ++i)
            delete copies.GetAt(i);
        throw;
    }
    // Copies remain here only when the target spread has no layer to take them.
    for (int i = handedOver; i < copies.GetCount(); ++i)
        delete copies.GetAt(i);
    if (htmlCode)
        targetSpread->GetAnnotationPart().CopyAnnotationsFrom(templateSpread->GetAnnotationPart());
    if (GeneratedObjectUpdateMgr* generated = m_pTarget->GetGeneratedObjectUpdateMgr())
        generated->RefreshGeneratedObjects();
}

// Links are matched by output file name: a template page corresponds to the target page with the
// same one. Only the new spreads are visited, copied masters included, so the target's earlier
// pages keep their links.
void InsertTemplateCmd::RemapPageLinks(const SpreadMap& spreadMap)
{
    std::map<CString, int> targetIndexes;
    // When a name occurs twice, emplace keeps the lower index.
    for (int i = 0; i < m_pTarget->GetSpreadCount(); ++i)
        targetIndexes.emplace(FileNameOf(m_pTarget->GetSpread(i)), i);
    std::map<int, int> pageMap;
    for (int i = 0; i < m_pTemplate->GetSpreadCount(); ++i) {
        const auto found = targetIndexes.find(FileNameOf(m_pTemplate->GetSpread(i)));
        const int target = found == targetIndexes.end() ? -1 : found->second;
        // Only differences are entered. If template page 0 is found at target index 5 the map
        // holds 0 to 5, a page with no counterpart maps to -1, and a page whose index is unchanged
        // has no entry.
        if (target != i)
            pageMap[i] = target;
    }
    TemplateUpdateHyperlinkVisitor visitor(m_pTemplate, m_pTarget, pageMap);
    for (const auto& entry : spreadMap)
        visitor.VisitSpread(entry.second);
}

void InsertTemplateCmd::Undo()
{
    // After a failed Do has rolled itself back, a further call does nothing.
    if (m_bUndone)
        return;
    m_bUndone = true;
    for (auto& displaced : m_DisplacedMasters)
        displaced->Swap();
    // Last first: each page command's positions hold only with the pages
    // after it gone.
    for (auto it = m_PageCommands.rbegin(); it != m_PageCommands.rend(); ++it)
        (*it)->Undo();
    // The masters leave after the pages that use them. Their positions are kept, not cleared,
    // since Redo restores from them and the destructor frees through them.
    for (auto it = m_MasterPositions.rbegin(); it != m_MasterPositions.rend(); ++it)
        it->Remove();
    m_pSchemeCopy->Undo();
    // Styles go when the copied objects that needed them have left with their pages.
    for (auto it = m_StyleCommands.rbegin(); it != m_StyleCommands.rend(); ++it)
        (*it)->Undo();
    if (!m_MasterPositions.empty()) {
        PagesHint masters(m_pTarget, true, m_nFirstMasterIndex, static_cast<int>(m_MasterPositions.size()));
        SendHint(kHintPagesDeleted, &masters);
    }
}

// Mirrors Undo step by step: styles, schemes, masters, pages, then the displaced names. Masters
// must be back before the pages whose layers refer to them. The same spreads return, so pointers
// to them stay valid.
void InsertTemplateCmd::Redo()
{
    // Also hands the masters back to the target, as the destructor frees them only while this is
    // set.
    m_bUndone = false;
    for (const Kernel::CPtr<DocumentCmd>& command : m_StyleCommands)
        command->Redo();
    m_pSchemeCopy->Redo();
    for (PagePosition& position : m_MasterPositions)
        position.Restore();
    for (const auto& command : m_PageCommands)
        command->Redo();
    if (!m_MasterPositions.empty()) {
        PagesHint masters(m_pTarget, true, m_nFirstMasterIndex, static_cast<int>(m_MasterPositions.size()));
        SendHint(kHintPagesInserted, &masters);
    }
    for (auto& displaced : m_DisplacedMasters)
        displaced->Swap();
}

// The page hints passed in live on the caller's stack, so a view must not keep the pointer.
void InsertTemplateCmd::SendHint(LONG hint, CObject* object)
{
    m_pTarget->UpdateAllViews(nullptr, hint, object);
}
