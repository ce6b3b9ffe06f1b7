#include "document/DornelDoc.h"

#include <algorithm>

#include "document/EmbeddedFonts.h"
#include "document/IDornelDocListener.h"
#include "document/TypefaceVisitor.h"
#include "model/ColourScheme.h"
#include "model/LogoSpread.h"
#include "model/PasteboardSpread.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/resources/ResourceManager.h"
#include "model/site/SiteNavigation.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/VCFontMap.h"
#include "platform/story/text/CRoot.h"

IMPLEMENT_DYNCREATE(DornelDoc, CDocument)

namespace {

const char16_t* const kUndoLevels = u"Undo/Redo Levels";
constexpr int kDefaultUndoLevels = 99;
constexpr LONG kHintTextWrap = 17;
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
    : m_pAttributes(std::make_unique<VCAttributesMgr>()),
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
    m_pStoryRoot = std::make_unique<Story::CRoot>();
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
    return m_pSpreads->InsertSpread(spread, index);
}

bool DornelDoc::InsertMasterSpread(Spread* spread, int index)
{
    return m_pMasterSpreads->InsertSpread(spread, index);
}

void DornelDoc::DeleteSpreads(int first, int count)
{
    if (!m_pSpreads->HoldsRun(first, count))
        return;
    for (int i = first; i < first + count; ++i)
        UpdateAllViews(nullptr, kHintSpreadLeaving, m_pSpreads->GetAt(i));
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

void DornelDoc::OpenUndoBlock(const CString& description)
{
    m_Lock.lock();
    try {
        m_pCmdStack->Open(description);
    } catch (...) {
        m_Lock.unlock();
        throw;
    }
}

namespace {

// Releases the document lock however the block ends.
struct LockRelease
{
    std::recursive_mutex& lock;
    ~LockRelease() { lock.unlock(); }
};

} // namespace

void DornelDoc::CloseUndoBlock()
{
    // Without an open block this thread holds no lock of it to release.
    if (!m_pCmdStack->IsOpen())
        return;
    LockRelease release{m_Lock};
    m_pCmdStack->Close();
}

void DornelDoc::AbandonUndoBlock()
{
    if (!m_pCmdStack->IsOpen())
        return;
    LockRelease release{m_Lock};
    m_pCmdStack->Abandon();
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
    return m_bMarkedModified || m_pCmdStack->GetEditVersion() != m_lSavedVersion;
}

void DornelDoc::SetModifiedFlag(bool modified)
{
    if (modified) {
        m_bMarkedModified = true;
        return;
    }
    m_bMarkedModified = false;
    m_lSavedVersion = m_pCmdStack->GetEditVersion();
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

bool DornelDoc::FindHtmlPageItem(int number, CString& name)
{
    const WebTreeHtmlPage* page = FindHtmlPageNode(this, number);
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
