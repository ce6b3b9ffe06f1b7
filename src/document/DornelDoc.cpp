#include "document/DornelDoc.h"
#include "document/text/DNObjectFactory.h"
#include "document/text/ObjectMoveQueue.h"
#include "document/text/StoryRoot.h"

#include <QDebug>

#include <algorithm>
#include <iterator>
#include <utility>

#include "document/DocSignature.h"
#include "document/DocSiteSettings.h"
#include "document/DocSummary.h"
#include "document/HintManager.h"
#include "document/IDornelDocListener.h"
#include "model/BookmarkManager.h"
#include "document/EmbeddedFonts.h"
#include "document/TypefaceVisitor.h"
#include "model/ColourScheme.h"
#include "model/resources/ResourcePrompts.h"
#include "model/LogoSpread.h"
#include "model/PasteboardSpread.h"
#include "model/docmodel/DocModelFolding.h"
#include "model/docmodel/DocModelSingle.h"
#include "model/docmodel/DocModelSpecialFolding.h"
#include "model/settings/PageSize.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/resources/ResourceManager.h"
#include "model/site/SiteNavigation.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/ResourceStrings.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCFFStorage.h"
#include "platform/common/VCVersionString.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/gdi/VCFontMap.h"
#include "platform/story/text/CRoot.h"

IMPLEMENT_DYNCREATE(DornelDoc, CDocument)

namespace {

const char16_t* const kUndoLevels = u"Undo/Redo Levels";
constexpr int kDefaultUndoLevels = 99;
constexpr LONG kHintTextWrap = 17;
constexpr LONG kHintRelayText = 34;
// Pages inserted and deleted.
constexpr LONG kHintPageInserted = 11;
constexpr LONG kHintPageDeleted = 12;
constexpr int kSpecialSpreadKinds = 5;
constexpr LONG kHintSpreadLeaving = 64;

std::unique_ptr<VCCmdStack> MakePlainStack(unsigned maxSteps)
{
    return std::make_unique<VCCmdStack>(maxSteps);
}

DornelDoc::CmdStackFactory g_stackFactory = &MakePlainStack;

} // namespace

void DornelDoc::SetCmdStackFactory(CmdStackFactory factory)
{
    g_stackFactory = factory ? factory : &MakePlainStack;
}

DornelDoc::DornelDoc(const VCAttributesMgr* settings)
    : m_pBookmarks(std::make_unique<BookmarkManager>()),
      m_pAttributes(std::make_unique<VCAttributesMgr>()),
      m_pSpreads(std::make_unique<SpreadArray>(this, false)),
      m_pMasterSpreads(std::make_unique<SpreadArray>(this, false)),
      m_pSpecialSpreads(std::make_unique<SpreadArray>(this, true)),
      m_pResources(std::make_unique<ResourceManager>(this)),
      m_pWebSiteProperties(std::make_unique<WebSiteProperties>())
{
    m_pAttributes->Register(kUndoLevels, kDefaultUndoLevels);
    int levels = kDefaultUndoLevels;
    if (settings && settings->Get(kUndoLevels, levels))
        m_pAttributes->Set(kUndoLevels, std::max(levels, 0));
    m_pCmdStack = g_stackFactory(static_cast<unsigned>(GetUndoLevels()));
    m_lSavedVersion = m_pCmdStack->GetEditVersion();
    m_pSignature = std::make_unique<DocSignature>();
    m_pSummary = std::make_unique<DocSummary>(*this);
    m_pObjectMoveQueue = std::make_unique<ObjectMoveQueue>(this);
    AddListener(m_pObjectMoveQueue.get());
    m_pObjectFactory = std::make_unique<DNObjectFactory>(this);
    m_pStoryRoot = std::make_unique<StoryRoot>(this);
}

ObStyleSheet& DornelDoc::GetObjectStyleSheet()
{
    if (!m_pObjectStyleSheet)
        m_pObjectStyleSheet = std::make_unique<ObStyleSheet>();
    return *m_pObjectStyleSheet;
}

DornelDoc::~DornelDoc()
{
    // Commands may hold objects taken out of the spreads: they go first.
    m_pCmdStack.reset();
    // Page nodes point at page properties the spreads own.
    m_pWebSiteProperties.reset();
    for (const ParkedSiteNode& parked : m_ParkedSiteNodes)
        delete parked.node;
    m_ParkedSiteNodes.clear();
    m_pDocModel.reset();
    m_pSpecialSpreads.reset();
    m_pSpreads.reset();
    m_pMasterSpreads.reset();
    // Last: the objects above let go of their resources first.
    m_pResources.reset();
}

void DornelDoc::UpdateAllViews(CView* sender, LONG hint, CObject* hintObject)
{
    // Text wrap is the document's own business and never reaches the views;
    // no object wraps text around others yet, so there is nothing to redo.
    if (hint == kHintTextWrap)
        return;
    // Re-laying the text is the stories' own business too.
    if (hint == kHintRelayText) {
        m_pStoryRoot->OnFontMapChanged();
        return;
    }
    if (hint == kHintPageInserted || hint == kHintPageDeleted)
        m_pSummary->UpdatePageCount();
    if (hint == kHintSpreadLeaving)
        DropParkedSiteNode(hintObject);
    const std::vector<IDornelDocListener*> listeners = m_Listeners;
    for (IDornelDocListener* listener : listeners)
        if (std::find(m_Listeners.begin(), m_Listeners.end(), listener) != m_Listeners.end())
            listener->OnDocumentUpdate(sender, hint, hintObject);
}

void DornelDoc::RepairWebDirectories(DrawObject*)
{
}

int DornelDoc::GetSpreadCount()
{
    return static_cast<int>(m_pSpreads->GetSize());
}

Spread* DornelDoc::GetSpread(int index)
{
    return m_pSpreads->GetAt(index);
}

int DornelDoc::GetMasterSpreadCount()
{
    return static_cast<int>(m_pMasterSpreads->GetSize());
}

Spread* DornelDoc::GetMasterSpread(int index)
{
    return m_pMasterSpreads->GetAt(index);
}

Spread* DornelDoc::GetSpecialSpread(int kind)
{
    if (kind < 0 || kind >= kSpecialSpreadKinds)
        return nullptr;
    if (Spread* spread = m_pSpecialSpreads->GetAt(kind))
        return spread;
    Spread* spread = nullptr;
    if (kind == 0)
        spread = new PasteboardSpread(this, -1);
    else if (kind == 3)
        spread = new LogoSpread(this, -1);
    else
        spread = new Spread(this, -1);
    m_pSpecialSpreads->SetAtGrow(kind, spread);
    return spread;
}

bool DornelDoc::InsertSpread(Spread* spread, int index)
{
    if (!m_pSpreads->InsertSpread(spread, index))
        return false;
    RestoreSiteNode(spread);
    return true;
}

bool DornelDoc::InsertMasterSpread(Spread* spread, int index)
{
    return m_pMasterSpreads->InsertSpread(spread, index);
}

void DornelDoc::DeleteSpreads(int first, int count)
{
    if (!m_pSpreads->HoldsRun(first, count))
        return;
    for (int i = first; i < first + count; ++i) {
        ParkSiteNode(m_pSpreads->GetAt(i));
        UpdateAllViews(nullptr, kHintSpreadLeaving, m_pSpreads->GetAt(i));
    }
    m_pSpreads->RemoveAt(first, count);
}

void DornelDoc::DeleteMasterSpreads(int first, int count)
{
    if (m_pMasterSpreads->HoldsRun(first, count))
        m_pMasterSpreads->RemoveAt(first, count);
}

ColourScheme* DornelDoc::GetColourScheme()
{
    return m_pColourScheme.get();
}

void DornelDoc::SetColourScheme(ColourScheme* scheme, int state)
{
    m_pColourScheme = scheme;
    m_nColourSchemeState = state;
}

bool DornelDoc::IsSiteCentred()
{
    bool centred = true;
    m_pAttributes->Get(CString(u"WebSiteCentre"), centred);
    return centred;
}

void DornelDoc::SchedulePreviewRefresh(std::uint64_t due)
{
    m_bPreviewRefreshPending = false;
    m_nPreviewRefreshDue = due;
}

int DornelDoc::GetSpreadIndex(const Spread* spread, bool master) const
{
    const SpreadArray& spreads = master ? *m_pMasterSpreads : *m_pSpreads;
    return static_cast<int>(spreads.Find(spread));
}

void DornelDoc::AddListener(IDornelDocListener* listener)
{
    if (listener && std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
        m_Listeners.push_back(listener);
}

void DornelDoc::RemoveListener(IDornelDocListener* listener)
{
    m_Listeners.erase(std::remove(m_Listeners.begin(), m_Listeners.end(), listener), m_Listeners.end());
}

void DornelDoc::SetUndoLevels(int levels)
{
    levels = std::max(levels, 0);
    m_pAttributes->Set(kUndoLevels, levels);
    m_pCmdStack->SetStackSize(static_cast<unsigned>(levels));
}

int DornelDoc::GetUndoLevels() const
{
    int levels = kDefaultUndoLevels;
    m_pAttributes->Get(kUndoLevels, levels);
    return std::max(levels, 0);
}

bool DornelDoc::IsModified() const
{
    return m_bSendMailInProgress || m_bMarkedModified || m_pCmdStack->GetEditVersion() != m_lSavedVersion;
}

void DornelDoc::SetModifiedFlag(bool modified)
{
    if (m_bSuppressModifiedChanges)
        return;
    m_autoSave.SetModified(modified);
    if (modified != IsModified())
        m_bMarkedModified = modified;
}

WebTree* DornelDoc::GetFirstSiteNode()
{
    return m_nDocumentMode == 2 ? nullptr : m_pWebSiteProperties->GetFirstNode();
}

void DornelDoc::GetHtmlPageNodes(std::vector<WebTreeHtmlPage*>& nodes)
{
    m_pWebSiteProperties->GetHtmlPageNodes(nodes);
}

void DornelDoc::GetExternalLinkNodes(std::vector<WebTreeExternalLink*>& nodes)
{
    m_pWebSiteProperties->GetExternalLinkNodes(nodes);
}

HyperlinkTree* DornelDoc::BuildSiteHyperlinkTree(bool respectNavigation, const WebTree* focusNode,
                                                 HyperlinkTree*& firstItem, HyperlinkTree*& focusItem,
                                                 bool withChildren, bool withAnchors)
{
    if (m_nDocumentMode == 2)
        return nullptr;
    return ::BuildSiteHyperlinkTree(GetFirstSiteNode(), this, respectNavigation, focusNode, firstItem, focusItem,
                                    withChildren, withAnchors);
}

bool DornelDoc::FindHtmlPageItem(int number, CString& name) const
{
    // The lookup changes nothing; it only walks the site tree.
    const WebTreeHtmlPage* page = FindHtmlPageNode(const_cast<DornelDoc*>(this), number);
    name = page ? page->GetTitle() : CString();
    return page != nullptr;
}

void* DornelDoc::QueryService(int number)
{
    if (number == ResourceRegistry)
        return static_cast<VorelGDI::IResManager*>(m_pResources.get());
    if (number == SideStore)
        return m_pSideStore;
    return nullptr;
}

namespace {

constexpr LONG kHintArrangementChanged = 1;

std::unique_ptr<DocModel> MakeDocModel(int kind, int foldType)
{
    switch (kind) {
    case 1:
        return std::make_unique<DocModelSingle>();
    case 2:
        return std::make_unique<DocModelMultiple>();
    case 3:
        return std::make_unique<DocModelFolding>(foldType, true);
    case 4:
        return std::make_unique<DocModelSpecialFolding>(foldType);
    default:
        return nullptr;
    }
}

} // namespace

void DornelDoc::SetDocModel(std::unique_ptr<DocModel> model)
{
    m_pDocModel = std::move(model);
    if (m_pDocModel)
        m_pDocModel->SetDocument(this);
}

bool DornelDoc::ChangeDocModel(int kind, int foldType, const PageSize* pageSize, bool portrait, bool force)
{
    std::unique_ptr<DocModel> model = MakeDocModel(kind, foldType);
    if (!model)
        return false;
    if (m_pDocModel && !force && kind == m_nDocModelKind && foldType == m_nFoldType)
        return true;
    CapturedPages pages;
    CapturedPages masters;
    if (m_pDocModel) {
        // Pages first, while the masters they name are still there.
        pages = m_pDocModel->CapturePageContents(false);
        masters = m_pDocModel->CapturePageContents(true);
    }
    m_pDocModel.reset();
    DeleteAllSpreads();
    DeleteAllMasterSpreads();
    m_nDocModelKind = kind;
    m_nFoldType = foldType;
    SetDocModel(std::move(model));
    m_pDocModel->InitFromDefaults(nullptr);
    if (pageSize && pageSize->GetWidth() != 0 && pageSize->GetHeight() != 0) {
        m_pDocModel->SetPageSizeValues(*pageSize);
        m_pDocModel->SetPortraitValue(portrait);
    }
    m_pDocModel->CreateDefaultSpreads();
    m_pDocModel->RestorePageContents(masters, true);
    m_pDocModel->RestorePageContents(pages, false);
    UpdateAllViews(nullptr, kHintArrangementChanged, nullptr);
    return true;
}

void DornelDoc::ClearUndoHistory()
{
    m_pCmdStack->Clear();
}

void DornelDoc::DeleteAllSpreads()
{
    for (INT_PTR i = 0; i < m_pSpreads->GetSize(); ++i) {
        Spread* spread = m_pSpreads->GetAt(i);
        if (!spread)
            continue;
        // The site keeps its other nodes (HTML pages, links) for the pages
        // that come next.
        m_pWebSiteProperties->DeletePageNode(spread->GetPageProperties());
        UpdateAllViews(nullptr, kHintSpreadLeaving, spread);
        spread->NotifyRemovedFromDocument();
    }
    m_pSpreads->DeleteAll();
}

void DornelDoc::DeleteAllMasterSpreads()
{
    for (INT_PTR i = 0; i < m_pMasterSpreads->GetSize(); ++i)
        if (Spread* spread = m_pMasterSpreads->GetAt(i))
            spread->NotifyRemovedFromDocument();
    m_pMasterSpreads->DeleteAll();
}

void DornelDoc::LockForTransaction()
{
    m_lock.Lock();
}

void DornelDoc::UnlockAfterTransaction()
{
    m_lock.Unlock();
}

void DornelDoc::BeginTransaction(const CString& description)
{
    LockForTransaction();
    try {
        m_pCmdStack->Open(description);
    } catch (...) {
        UnlockAfterTransaction();
        throw;
    }
}

namespace {

// Releases the transaction lock however the block ends.
struct TransactionRelease
{
    DornelDoc& document;
    ~TransactionRelease() { document.UnlockAfterTransaction(); }
};

} // namespace

void DornelDoc::EndTransaction()
{
    // Without an open block this thread holds no lock of it to release.
    if (!m_pCmdStack->IsOpen())
        return;
    {
        TransactionRelease release{*this};
        m_pCmdStack->Close();
    }
    m_autoSave.SetModified(IsModified());
}

void DornelDoc::AbandonTransaction()
{
    if (!m_pCmdStack->IsOpen())
        return;
    TransactionRelease release{*this};
    m_pCmdStack->Abandon();
}

void DornelDoc::SuspendBackgroundWork(bool autoSave, bool exportCache, bool stopCache)
{
    m_suspension.Suspend(autoSave, exportCache);
    if (autoSave)
        m_autoSave.Pause();
    // The export cache, once the document has one, is told here too.
    static_cast<void>(stopCache);
}

void DornelDoc::ResumeBackgroundWork()
{
    const BackgroundWorkSuspension::Counts counts = m_suspension.Resume();
    if (counts.autoSave == 0)
        m_autoSave.Resume();
}

void DornelDoc::RememberSavedCmdPosition()
{
    m_lSavedVersion = m_pCmdStack->GetEditVersion();
    SetModifiedFlag(false);
}

void DornelDoc::UpdateModifiedFlag()
{
    m_autoSave.SetModified(IsModified());
}

bool DornelDoc::SuppressModifiedChanges(bool suppress)
{
    const bool previous = m_bSuppressModifiedChanges;
    m_bSuppressModifiedChanges = suppress;
    return previous;
}

CString DornelDoc::GetFrameTitle() const
{
    QString title = m_strTitle.ToQString();
    if (IsModified() && title.size() >= 2 && !title.endsWith(QStringLiteral(" *")))
        title += QStringLiteral(" *");
    return CString(std::move(title));
}

void DornelDoc::SendHintToListeners(LONG hint, CObject* hintObject)
{
    if (HintManager* manager = HintManager::GetMainFrameManager())
        manager->BroadcastHint(static_cast<int>(hint), hintObject);
}

void DornelDoc::ReportSaveLoadException(const CString& path, const CException* exception, bool saving,
                                        UINT defaultMessage)
{
    if (const auto* archive = dynamic_cast<const CArchiveException*>(exception); archive && !saving) {
        qDebug("Load Exception Code %d", archive->m_cause);
        switch (archive->m_cause) {
        case CArchiveException::genericException:
        case CArchiveException::endOfFile:
        case CArchiveException::badIndex:
        case CArchiveException::badClass:
        case CArchiveException::badSchema:
            m_pSignature->ReportLoadFailure(path);
            return;
        default:
            break;
        }
    }
    IResourcePrompts::Show(defaultMessage, VCVersionString(LoadResString(defaultMessage)), MB_ICONWARNING | MB_OK);
}

void DornelDoc::SerializeSignature(CArchive& ar)
{
    try {
        m_pSignature->Serialize(ar);
    } catch (const CArchiveException&) {
        if (ar.IsStoring())
            throw;
        // A record cut short is no signature.
        m_pSignature->m_nSignature = 0;
    }
    if (ar.IsLoading())
        m_pSignature->SetProductFromName(m_pSummary->GetSummaryInfo().GetApplicationName());
    if (!m_pSignature->IsValid() || !m_pSignature->CanOpen())
        throw CArchiveException(CArchiveException::badSchema);
}

namespace {


} // namespace

WebSiteDocPage* DornelDoc::FindSitePage(const Spread* spread)
{
    if (!spread || GetSpreadIndex(spread, false) < 0)
        return nullptr;
    return m_pWebSiteProperties->FindPageNode(spread->GetPageProperties());
}

int DornelDoc::GetPageCount() const
{
    int count = 0;
    for (INT_PTR i = 0; i < m_pSpreads->GetSize(); ++i)
        if (const Spread* spread = m_pSpreads->GetAt(i))
            count += spread->GetPageCount();
    return count;
}

CString DornelDoc::GetPageName(int pageIndex) const
{
    if (pageIndex < 0)
        return CString();
    int first = 0;
    for (INT_PTR i = 0; i < m_pSpreads->GetSize(); ++i) {
        const Spread* spread = m_pSpreads->GetAt(i);
        if (!spread)
            continue;
        first += spread->GetPageCount();
        if (pageIndex >= first)
            continue;
        const WebPageProperties* properties = spread->GetPageProperties();
        const CString name = properties ? properties->GetPageName() : CString();
        return name.IsEmpty() ? GetDefaultPageName(pageIndex) : name;
    }
    return CString();
}

CString DornelDoc::GetPageName(int pageIndex)
{
    return std::as_const(*this).GetPageName(pageIndex);
}


const RSSFeed* DornelDoc::FindRSSFeed(const CString&) const
{
    return nullptr;
}

bool DornelDoc::IsInSiteTree(const Tree* node) const
{
    const Tree* root = m_pWebSiteProperties->GetRoot();
    for (; node; node = node->GetParent())
        if (node == root)
            return true;
    return false;
}

void DornelDoc::ParkSiteNode(Spread* spread)
{
    WebSiteDocPage* node = spread ? m_pWebSiteProperties->FindPageNode(spread->GetPageProperties()) : nullptr;
    if (!node)
        return;
    ParkedSiteNode parked{spread, node, node->GetParent(), node->GetPreviousSibling()};
    // Pages below the node stay in its place, so putting it back after its
    // previous sibling (or first under its parent) puts it before them.
    m_pWebSiteProperties->TakePageNode(spread->GetPageProperties());
    m_ParkedSiteNodes.push_back(parked);
}

void DornelDoc::RestoreSiteNode(const Spread* spread)
{
    const auto found = std::find_if(m_ParkedSiteNodes.rbegin(), m_ParkedSiteNodes.rend(),
                                    [spread](const ParkedSiteNode& parked) { return parked.spread == spread; });
    if (found == m_ParkedSiteNodes.rend())
        return;
    const ParkedSiteNode parked = *found;
    m_ParkedSiteNodes.erase(std::next(found).base());
    if (parked.previous && parked.previous->GetParent() == parked.parent && IsInSiteTree(parked.previous))
        parked.previous->InsertAfter(parked.node);
    else if (IsInSiteTree(parked.parent))
        parked.parent->InsertFirstChild(parked.node);
    else
        m_pWebSiteProperties->InsertFirst(parked.node);
}

void DornelDoc::DropParkedSiteNode(const CObject* spread)
{
    for (auto it = m_ParkedSiteNodes.begin(); it != m_ParkedSiteNodes.end(); ++it) {
        if (it->spread != spread)
            continue;
        // Still listed: the spread is only on its way out (DeleteSpreads).
        for (INT_PTR i = 0; i < m_pSpreads->GetSize(); ++i)
            if (static_cast<const CObject*>(m_pSpreads->GetAt(i)) == spread)
                return;
        delete it->node;
        m_ParkedSiteNodes.erase(it);
        return;
    }
}

void DornelDoc::WriteEmbeddedFonts(IClassProperty* fontsFork)
{
    if (!fontsFork)
        return;
    TypefaceVisitor visitor(1);
    visitor.VisitRoot(*m_pStoryRoot);
    EmbeddedFonts::Write(*fontsFork, visitor.GetUsedTypefaces(), m_nSaveMode);
}

void DornelDoc::ReadEmbeddedFonts(IClassProperty* fontsFork, const CString& extractionFolder)
{
    VCFontMap* map = m_pStoryRoot->GetFontMap();
    if (!fontsFork || !EmbeddedFonts::Read(*fontsFork, *map, extractionFolder))
        return;
    map->UpdateInstallation();
    // Text is measured again with the fonts now installed.
    m_pStoryRoot->OnFontMapChanged();
}

void DornelDoc::MarkEmbeddedFontsUsed()
{
    VCFontMap* map = m_pStoryRoot->GetFontMap();
    if (!map->HasEmbedded())
        return;
    TypefaceVisitor visitor(0);
    visitor.VisitRoot(*m_pStoryRoot);
    map->MarkAsUsed(visitor.GetEmbeddedNames());
}

StoryRoot& DornelDoc::GetTextRoot()
{
    return static_cast<StoryRoot&>(*m_pStoryRoot);
}

void DornelDoc::SetTextLayoutLocked(bool locked)
{
    m_bTextLayoutLocked = locked;
    if (!locked)
        m_pObjectMoveQueue->ApplyAll();
}

bool DornelDoc::TextIdleStep()
{
    if (m_bTextLayoutLocked)
        return false;
    // The engine lays stories out when they are drawn, so no partial update
    // is pending; only the moves wait here.
    m_pObjectMoveQueue->ApplyAll();
    return false;
}
