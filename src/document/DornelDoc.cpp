/*
 * Holds a document together: its page, master and special spreads, the site tree, the text root,
 * the command stack and the resources. Changes are announced through UpdateAllViews, which brings
 * the document's own parts up to date and then calls the listeners. Taking a page spread out parks
 * its site node, and inserting the same spread again puts the node back where it was. Edits run
 * between BeginTransaction and EndTransaction or AbandonTransaction, with the document's lock held
 * in between. Whether the document counts as modified follows mainly from the command stack's edit
 * version, compared with the one remembered at the last save.
 */
#include "document/DornelDoc.h"

#include "platform/story/atts/CIndexAtts.h"
#include "platform/story/atts/CTocAtts.h"
#include "platform/inet/FTPAccountManager.h"
#include "document/LoadFailureReason.h"

#include "document/text/DNObjectFactory.h"
#include "document/text/ObjectMoveQueue.h"
#include "document/text/StoryRoot.h"

#include <QDebug>

#include <algorithm>
#include <iterator>
#include <utility>

#include "document/DocFillTableSolid.h"
#include "document/DocSignature.h"
#include "document/IDocumentHost.h"
#include "document/gallery/CBitmapSubsampleThread.h"
#include "document/gallery/CExportCache.h"
#include "document/gallery/CGalleryManager.h"
#include "document/gallery/GallerySchemeColours.h"
#include "document/print/BrevantPrintInfo.h"
#include "document/print/DNDocPrintInfo.h"
#include "document/print/PDFPageSettings.h"
#include "model/docmodel/PagesHint.h"
#include "document/tables/TableAutoFormatManager.h"
#include "document/text/LanguageList.h"
#include "document/text/SpellChecker.h"
#include "document/text/TextUiClient.h"
#include "document/web/CRSSFeeds.h"
#include "document/web/DocAssetManager.h"
#include "model/links/ECommConfigInfo.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "document/web/HtmlPreviewManager.h"
#include "document/web/HtmlTempExportData.h"
#include "model/CSnapGrid.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/gdi/DocResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "document/web/ThemeGraphicRolloverTargets.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCloakroom.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "document/TableFormats.h"
#include "settings/AppColourSchemeTable.h"
#include "settings/AppFillTables.h"
#include "settings/DocAttributesMgr.h"
#include "settings/PaletteFile.h"
#include "document/DocSummary.h"
#include "document/HintManager.h"
#include "document/IDornelDocListener.h"
#include "model/BookmarkManager.h"
#include "document/EmbeddedFonts.h"
#include "document/TypefaceVisitor.h"
#include "model/ColourScheme.h"
#include "model/visitors/EffectsVisitor.h"
#include "model/resources/ResourcePrompts.h"
#include "model/LogoSpread.h"
#include "model/PasteboardSpread.h"
#include "model/docmodel/DocModelFolding.h"
#include "model/docmodel/DocModelSingle.h"
#include "model/docmodel/DocModelSpecialFolding.h"
#include "model/settings/PageSize.h"
#include "model/Selection.h"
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
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/VCVersionString.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/story/text/CRoot.h"

IMPLEMENT_DYNCREATE(DornelDoc, COleDocument)

namespace {

// The scheme state in which the pages are drawn in the site's scheme: a
// site that holds a scheme (read with it, or given one) has it in force.
constexpr int kColourSchemeInForce = 1;

// One key serves two stores: the application settings, read once for the starting value, and the
// document's own attributes, where SetUndoLevels writes later changes.
const char16_t* const kUndoLevels = u"Undo/Redo Levels";
constexpr int kDefaultUndoLevels = 99;
constexpr LONG kHintTextWrap = 17;
constexpr LONG kHintRelayText = 34;
constexpr LONG kHintSchemeColours = 21;
// Pages inserted and deleted.
constexpr LONG kHintPageInserted = 11;
constexpr LONG kHintPageDeleted = 12;
// Valid kinds run from 0 to 4; GetSpecialSpread answers null for a number outside that range.
constexpr int kSpecialSpreadKinds = 5;
// Sent with the spread as hint object while the spread is still in the page array, so a listener
// can still look it up there.
constexpr LONG kHintSpreadLeaving = 64;
constexpr LONG kHintReset = 0;
constexpr LONG kHintSpreadChanged = 14;
constexpr LONG kHintDocumentReloaded = 15;
constexpr LONG kHintSiteTree = 34;
constexpr LONG kPaletteChangedHint = 49;
constexpr LONG kHintPageNames = 60;
constexpr LONG kHintLoadDone = 80;

std::unique_ptr<VCCmdStack> MakePlainStack(unsigned maxSteps)
{
    return std::make_unique<VCCmdStack>(maxSteps);
}

// Shared by the whole process and read only in the constructor, so a new factory affects documents
// made afterwards; those already open keep the stack they have.
DornelDoc::CmdStackFactory g_stackFactory = &MakePlainStack;

} // namespace

namespace {

constexpr LONG kHintArrangementChanged = 1;
// Sent before the page and master spreads are replaced.
constexpr LONG kHintPagesChanging = 5;
constexpr LONG kHintMastersChanging = 35;

std::unique_ptr<DocModel> MakeDocModel(int kind, int foldType)
{
    // Kinds 1 and 2 have no use for foldType. An unknown kind gives null, which SetDocModel takes
    // as a refusal before it touches the pages.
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

// Settings read when a document is made, with the fallbacks that hold when
// the application has none.
template <typename Value>
Value Setting(const VCAttributesMgr* settings, const CString& key, Value fallback)
{
    // The fallback is returned by itself when Get fails, so whatever a failed Get may have left in
    // value is not used.
    Value value = fallback;
    if (settings && settings->Get(key, value))
        return value;
    return fallback;
}

constexpr UINT kPageFileExtensions = 3205;

// The scheme the settings name, else the library's first, else the built-in.
Kernel::CPtr<ColourScheme> StartingColourScheme(const VCAttributesMgr* settings)
{
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    const int named = table.FindByName(Setting<CString>(settings, CString(u"Colour Scheme"), CString()));
    ColourScheme* found = table.GetAt(named >= 0 ? named : 0);
    // The document gets a clone because ApplyColourScheme copies parts into the scheme it holds;
    // with the table's own object, a change to one site would change the library.
    return found ? Kernel::CPtr<ColourScheme>(found->Clone()) : MakeDefaultColourScheme();
}

// The first of the page-file extensions the program offers.
CString DefaultPageFileExtension()
{
    // A resource of "htm, html" gives "htm": the text before the first comma, without blanks
    // around it. An empty first entry falls back to "html".
    const QString extensions = LoadResString(kPageFileExtensions).ToQString();
    const QString first = extensions.section(u',', 0, 0).trimmed();
    return CString(first.isEmpty() ? QStringLiteral("html") : first);
}

} // namespace

void DornelDoc::SetCmdStackFactory(CmdStackFactory factory)
{
    // A null factory brings back the plain stack, so the constructor can call g_stackFactory
    // without a test.
    g_stackFactory = factory ? factory : &MakePlainStack;
}

// The order follows what each part takes from the ones before: the language list comes before the
// spell checker, the text root before the attributes (which use its style sheet), the attributes
// before the command stack (whose size is read from them), and the stack before the saved version.
// Moving a line up can hand a null pointer to the part it builds.
DornelDoc::DornelDoc(const VCAttributesMgr* settings, int mode)
    : m_nDocumentMode(mode),
      m_pSpreads(std::make_unique<SpreadArray>(this, false)),
      m_pMasterSpreads(std::make_unique<SpreadArray>(this, false)),
      m_pSpecialSpreads(std::make_unique<SpreadArray>(this, true)),
      m_pWebSiteProperties(std::make_unique<WebSiteProperties>())
{
    AddDocumentCommands();
    // Settings passed in win over the application's. If both are null, the reads through Setting
    // give their fallbacks.
    const VCAttributesMgr* application = settings ? settings : GetAppAttributes();
    m_pSignature = std::make_unique<DocSignature>();
    m_pSummary = std::make_unique<DocSummary>(*this);
    m_pHtmlPreview = std::make_unique<HtmlPreviewManager>(this);
    m_pThemeGraphics = std::make_unique<ThemeGraphicMgr>(this, -1);
    ThemeGraphicRolloverTargets::Install();
    m_pGeneratedObjects = std::make_unique<GeneratedObjectUpdateMgr>(this);

    m_pTableFormats = std::make_unique<TableFormats>();
    m_pRSSFeeds = std::make_unique<CRSSFeeds>();
    m_pPrintInfo = std::make_unique<DNDocPrintInfo>(1);
    m_pSnapGrid = NewSnapGrid(application);
    m_pLanguageList = std::make_unique<LanguageList>();
    // The checker is given a bare pointer to the language list, so the list is made first here and
    // the destructor lets go of the checker first.
    m_spellChecker = new SpellChecker(m_pLanguageList.get());
    m_pObjectMoveQueue = std::make_unique<ObjectMoveQueue>(this);
    // The move queue hears document updates just as a view does, and its IsIdle counts in
    // AreViewsIdle too.
    AddListener(m_pObjectMoveQueue.get());
    // Without a scheme of its own a new site would publish white links on
    // its white pages.
    m_pColourScheme = StartingColourScheme(application);
    m_nColourSchemeState = kColourSchemeInForce;
    // Navigation-bar documents take their formats from the site they belong
    // to; every other one starts as a reset one does, so that a document
    // made in code and one read from a file offer the same formats.
    if (mode != 5)
        static_cast<TableFormats&>(*m_pTableFormats).InitFormats();

    m_pObjectFactory = std::make_unique<DNObjectFactory>(this);
    // Kept in a local of the derived type until its spell-checking settings are made; the member
    // it moves into is of a base type. The move leaves the object at its address, so the pointer
    // given to the recommended styles stays good.
    auto root = std::make_unique<StoryRoot>(this);
    root->SetSpellChecker(m_spellChecker.get());
    root->SetSpellCheckEnabled(Setting<bool>(application, CString(u"AutoSpell Enabled"), false));
    m_pRecommendedStyles = std::make_unique<Story::RecommendedTextStyles>(root.get());
    m_pStoryRoot = std::move(root);

    m_textNotify = new TextUiClient(this);
    auto attributes = std::make_unique<DocAttributesMgr>(this, m_pStoryRoot->GetStyleSheet());
    attributes->SetSessionDocument(this);
    m_pAttributes = std::move(attributes);
    m_pAttributes->Register(kUndoLevels, kDefaultUndoLevels);
    // The stored value is never negative: a setting of -5 becomes 0. GetUndoLevels reads it back
    // on the next line to size the stack.
    m_pAttributes->Set(kUndoLevels, std::max(Setting<int>(application, CString(kUndoLevels), kDefaultUndoLevels), 0));
    m_pCmdStack = g_stackFactory(static_cast<unsigned>(GetUndoLevels()));
    // While such a scope lives, wrap requests are collected instead of carried out, so a step that
    // touches one spread many times wraps it once at the end. The lambda keeps a pointer to the
    // document, which the stack does not outlive.
    m_pCmdStack->SetReplayScope([this] { return std::make_shared<TextWrapDeferral>(*this); });
    // IsModified compares against this version, so the document starts out unmodified as far as
    // the stack is concerned.
    m_lSavedVersion = m_pCmdStack->GetEditVersion();
    m_pResources = std::make_unique<ResourceManager>(this);
    m_pAssetManager = std::make_unique<DocAssetManager>(this);
    m_pPDFPageSettings = std::make_unique<PDFPageSettings>();

    m_nSnappingDistance = Setting<int>(application, CString(u"Snapping Distance"), 5);
    m_nNudgeDistance = Setting<int>(application, CString(u"Nudge Distance"), 750);
    m_pStoryRoot->SetEventRouter(m_textNotify.get());
    m_KeyValues.m_nModelType = 0;
    m_KeyValues.m_nModelSubType = -1;

    MakeOutputFolders();
    // The Multiple model starts without pages: a new site gets its first
    // page when it is made (OnNewDocument), an opened one from its file.
    m_KeyValues.m_nModelType = 2;
    // ResetDocModel builds the model from the type and subtype in m_KeyValues, so they have to be
    // set before this call. The print and PDF settings are sized after it, from the page count
    // that then holds.
    ResetDocModel();
    m_pPrintInfo->Reinit(GetNumPages());
    m_pPDFPageSettings->Reset(GetNumPages());

    m_autoSave.SetInterval(Setting<int>(application, CString(u"AutoSave Interval"), 60000));
    m_autoSave.SetEnabled(Setting<bool>(application, CString(u"AutoSave Enabled"), true));

    // SetPalette later reads palette files into this table, which belongs to the document, and
    // leaves the application's table out of it.
    m_pColourTable = DocFillTableSolid::CreateDocTable(GetAppFillTableSolid(), this);
    m_strPageFileExtension = DefaultPageFileExtension();

    m_pObjectStyleSheet = std::make_unique<ObStyleSheet>();
    m_pBookmarks = std::make_unique<BookmarkManager>();
    m_pPrintServiceInfo = std::make_unique<BrevantPrintInfo>();

    m_pWebPictureOptions = std::make_unique<WebPictureOptions>(1);
    MakeOutputFiles();
    m_pECommConfig = std::make_unique<ECommConfigInfo>();
    m_pHtmlIds = std::make_unique<HtmlIdAllocator>(this);
    m_pFavIcon = std::make_unique<ResourceOutputPair>();
    m_KeyValues.m_bIsWizardDocument = IDocumentHost::WizardMode();
}

ObStyleSheet& DornelDoc::GetObjectStyleSheet()
{
    // Made on demand, so the returned reference is good even when the document holds no sheet.
    if (!m_pObjectStyleSheet)
        m_pObjectStyleSheet = std::make_unique<ObStyleSheet>();
    return *m_pObjectStyleSheet;
}

// The parts are released by hand because the order matters: an object goes before whatever it
// points at. When adding a member, place its reset before those of the parts it uses.
DornelDoc::~DornelDoc()
{
    // The account manager never keeps a closed document as its container.
    FTPAccountManager* accounts = FTPAccountManager::Instance();
    if (accounts->GetFTPInfoContainer() == this)
        accounts->SetFTPInfoContainer(nullptr);
    // Listeners may go before the document; what it takes apart now is
    // no news to anyone.
    m_Listeners.clear();
    // Commands may hold objects taken out of the spreads: they go first.
    m_pCmdStack.reset();
    m_pMergeProvider.reset();
    // Page nodes point at page properties the spreads own.
    m_pWebSiteProperties.reset();
    // Parked nodes are out of the site tree, so releasing the site properties did not free them;
    // this list is their owner.
    for (const ParkedSiteNode& parked : m_ParkedSiteNodes)
        delete parked.node;
    m_ParkedSiteNodes.clear();
    m_pSpecialSpreads.reset();
    m_pSpreads.reset();
    m_pMasterSpreads.reset();
    m_pPDFPageSettings.reset();
    m_pSitemapFile.reset();
    m_pGlobalNavTreeFile.reset();
    m_pSiteResources.reset();
    m_pTableAutoFormats.reset();
    m_pRSSFeeds.reset();
    m_pExportCache.reset();
    m_pGalleryManager.reset();
    m_pBitmapSubsampler.reset();
    m_pSnapGrid.reset();
    m_pTableFormats.reset();
    m_pRecommendedStyles.reset();
    m_pStoryRoot.reset();
    m_pObjectFactory.reset();
    m_pDocModel.reset();
    m_pPrintInfo.reset();
    m_pAttributes.reset();
    m_pAssetManager.reset();
    m_pObjectStyleSheet.reset();
    m_pBookmarks.reset();
    m_pPrintServiceInfo.reset();
    // The checker holds a pointer to the language list, so the document's reference to it is
    // dropped before the list goes.
    m_spellChecker = nullptr;
    m_pLanguageList.reset();
    m_pColourTable.reset();
    m_pHtmlTempExport.reset();
    m_pHtmlPreview.reset();
    m_pThemeGraphics.reset();
    m_pGeneratedObjects.reset();
    m_pWebPictureOptions.reset();
    // Children first: each leaves its parent's list as it goes.
    m_pWebScriptsDir.reset();
    m_pWebGeneratedDir.reset();
    m_pWebRootDir.reset();
    m_pECommConfig.reset();
    m_pHtmlIds.reset();
    m_pFavIcon.reset();
    m_pProgress = nullptr;
    m_pSignature.reset();
    m_pObjectMoveQueue.reset();
    // A sub-document leaves its owner alone; an owner takes its
    // sub-document with it.
    m_pWizardDocument.reset();
    if (m_pCloakroom)
        m_pCloakroom->ForceRelease();
    ReleaseRootStorage();
    // Last: the objects above let go of their resources first.
    m_pResources.reset();
}

void DornelDoc::UpdateTextWrap(Selection* selection)
{
    // With a deferral open, the spreads are only noted, each one once: three requests for the same
    // spread leave one entry and lead to one wrap when the last deferral ends.
    if (m_nTextWrapDeferrals > 0) {
        const auto defer = [this](Spread* spread) {
            if (spread && std::find(m_DeferredWrapSpreads.begin(), m_DeferredWrapSpreads.end(), spread) ==
                              m_DeferredWrapSpreads.end())
                m_DeferredWrapSpreads.push_back(spread);
        };
        // A null selection stands for the page spreads; masters are noted only when a selection
        // names them.
        if (!selection)
            for (int i = 0; i < GetSpreadCount(); ++i)
                defer(GetSpread(i));
        else
            for (const auto& entry : selection->GetWrapSpreads())
                defer(entry.first);
        return;
    }
    if (!selection) {
        for (int i = 0; i < GetSpreadCount(); ++i)
            if (Spread* spread = GetSpread(i))
                spread->UpdateTextWrap(nullptr);
        return;
    }
    selection->UpdateTextWrap();
}

DornelDoc::TextWrapDeferral::TextWrapDeferral(DornelDoc& document) : m_document(document)
{
    // Deferrals nest by counting, so a scope opened inside another adds to the same list and does
    // not end the outer one.
    ++m_document.m_nTextWrapDeferrals;
}

DornelDoc::TextWrapDeferral::~TextWrapDeferral()
{
    // With two scopes open, the first to end takes the count from 2 to 1 and does nothing; the
    // second reaches 0 and starts the wraps. The count is already 0 by then, so a wrap requested
    // during that pass runs at once.
    if (--m_document.m_nTextWrapDeferrals == 0)
        m_document.UpdateDeferredTextWrap();
}

void DornelDoc::UpdateDeferredTextWrap()
{
    // The list is emptied before the walk, so requests made meanwhile cannot change the vector
    // being walked, and nothing is left over for the next deferral.
    const std::vector<Spread*> spreads = std::exchange(m_DeferredWrapSpreads, {});
    // A spread the step took out of the document may be gone by now: only
    // those still in it are touched. One put back gets its wrap when it is.
    const auto inDocument = [this](const Spread* spread) {
        // Only addresses are compared here; the spread is not read until it is known to be in one
        // of the two arrays.
        for (int i = 0; i < GetSpreadCount(); ++i)
            if (GetSpread(i) == spread)
                return true;
        for (int i = 0; i < GetMasterSpreadCount(); ++i)
            if (GetMasterSpread(i) == spread)
                return true;
        return false;
    };
    // Any of the spread's objects may have changed: a master's pages follow.
    for (Spread* spread : spreads)
        if (inDocument(spread))
            spread->UpdateTextWrap(nullptr);
}

// The document's parts are updated before the listeners are called, so a listener that asks for a
// page name, the page count or a slide sees the new state. A new step that listeners depend on
// belongs above the loop at the end.
void DornelDoc::UpdateAllViews(CView* sender, LONG hint, CObject* hintObject)
{
    // Hints that may rename, add, remove or reorder pages or site folders.
    static constexpr LONG kNamingHints[] = {kHintReset,       kHintArrangementChanged, kHintPageInserted,
                                            kHintPageDeleted, kHintSpreadChanged,      kHintDocumentReloaded,
                                            kHintSiteTree,    kHintPageNames,          kHintSpreadLeaving,
                                            kHintLoadDone};
    // The destructor releases the site properties before the spreads; the null test covers a hint
    // that arrives in between.
    if (m_pWebSiteProperties &&
        std::find(std::begin(kNamingHints), std::end(kNamingHints), hint) != std::end(kNamingHints))
        m_pWebSiteProperties->GetKeptPageFileNames().Forget();
    // The generated objects count what they depend on, and rebuild at once
    // on a regeneration hint. That hint still reaches the views: the
    // scheme and site commands that send it need them redrawn.
    if (m_pGeneratedObjects)
        m_pGeneratedObjects->OnHint(hint, hintObject);

    // Text wrap is the document's own business and never reaches the views.
    if (hint == kHintTextWrap) {
        // A hint object that is not a Selection casts to null, and UpdateTextWrap then covers the
        // page spreads as a whole.
        UpdateTextWrap(dynamic_cast<Selection*>(hintObject));
        return;
    }
    // Re-laying the text is the stories' own business too.
    if (hint == kHintRelayText) {
        m_pStoryRoot->OnFontMapChanged();
        return;
    }
    // Effects and 3-D objects are drawn from pictures made in the old
    // scheme's colours.
    if (hint == kHintSchemeColours) {
        // Done before the listeners are called, so that views redraw with pictures already made in
        // the new colours.
        EffectsVisitor::RefreshColours(this);
        GallerySchemeColours::Apply(*this);
    }
    if (hint == kHintPageInserted || hint == kHintPageDeleted)
        m_pSummary->UpdatePageCount();
    // The slides follow the pages; each removal already moves the later
    // slides down.
    if (const auto* pages = dynamic_cast<const PagesHint*>(hintObject);
        pages && !pages->m_bMaster && m_pPDFPageSettings &&
        (hint == kHintPageInserted || hint == kHintPageDeleted))
        for (int i = 0; i < pages->m_nPageCount; ++i) {
            // For two pages from index 3, insertion adds slides at 3 and 4, while removal takes
            // index 3 twice, because the old slide 4 has moved to 3 after the first removal.
            // Master pages have no slides and are left out by the test above.
            if (hint == kHintPageInserted)
                m_pPDFPageSettings->InsertPage(pages->m_nFirstPage + i);
            else
                m_pPDFPageSettings->RemovePage(pages->m_nFirstPage);
        }
    if (hint == kHintSpreadLeaving)
        DropParkedSiteNode(hintObject);
    // The loop walks a copy, so a listener may add or remove listeners from within its call. One
    // removed meanwhile is skipped by the search in m_Listeners; one added meanwhile first hears
    // the next hint.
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
    // Special spreads are made when first asked for and then kept, so repeated calls with one kind
    // give the same object.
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
    // SetAtGrow makes room up to the kind asked for. Asking for kind 3 first leaves 0 to 2 null,
    // and a null entry means that the spread has not been made yet.
    m_pSpecialSpreads->SetAtGrow(kind, spread);
    return spread;
}

bool DornelDoc::InsertSpread(Spread* spread, int index)
{
    // If the array refuses the spread, its site node stays parked for a later try. For a spread
    // that has no parked node, such as a new one, RestoreSiteNode does nothing.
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
    // The whole run is checked before anything changes, so a range that is partly outside the
    // array removes nothing.
    if (!m_pSpreads->HoldsRun(first, count))
        return;
    // The spreads leave the array together after the loop. Until then each is still listed when
    // its hint goes out, which is how DropParkedSiteNode knows to keep the node that was parked a
    // moment before.
    for (int i = first; i < first + count; ++i) {
        ParkSiteNode(m_pSpreads->GetAt(i));
        // The way back runs in reverse, so each node meets the neighbours it had when it was
        // taken. If the hint fails at spread 4 of a run from 2, the nodes return in the order 4,
        // 3, 2.
        try {
            UpdateAllViews(nullptr, kHintSpreadLeaving, m_pSpreads->GetAt(i));
        } catch (...) {
            // The spreads stay: their nodes go back into the site.
            for (int j = i; j >= first; --j)
                RestoreSiteNode(m_pSpreads->GetAt(j));
            throw;
        }
    }
    m_pSpreads->RemoveAt(first, count);
}

void DornelDoc::DeleteMasterSpreads(int first, int count)
{
    // Unlike DeleteSpreads, this parks no site nodes and sends no leaving hint; a bad range is
    // ignored in the same way.
    if (m_pMasterSpreads->HoldsRun(first, count))
        m_pMasterSpreads->RemoveAt(first, count);
}

ColourScheme* DornelDoc::GetColourScheme()
{
    return m_pColourScheme.get();
}

void DornelDoc::SetColourScheme(ColourScheme* scheme, int state)
{
    // Replaces the scheme object itself and takes the state from the caller, whereas
    // ApplyColourScheme copies into the object already held and puts the scheme in force.
    m_pColourScheme = scheme;
    m_nColourSchemeState = state;
}

void DornelDoc::ApplyColourScheme(const ColourScheme& scheme, UINT parts)
{
    // Applying the document's own scheme to itself ends here, which also leaves the scheme state
    // as it was.
    if (m_pColourScheme.get() == &scheme)
        return;
    if (!m_pColourScheme)
        m_pColourScheme = new ColourScheme;
    // A site given a scheme draws its pages in it, the one it started with
    // included.
    m_nColourSchemeState = kColourSchemeInForce;
    // Parts not named in the mask keep their present colours, or those of a new ColourScheme when
    // the document had none.
    m_pColourScheme->CopyParts(scheme, parts);
}

bool DornelDoc::IsSiteCentred()
{
    // The result of Get is not looked at: true is the value for a document that has no such
    // attribute.
    bool centred = true;
    m_pAttributes->Get(CString(u"WebSiteCentre"), centred);
    return centred;
}

void DornelDoc::SchedulePreviewRefresh(std::uint64_t due)
{
    m_bPreviewRefreshPending = false;
    // A new call replaces the due time of an earlier one; the times do not queue up.
    m_nPreviewRefreshDue = due;
    // A stale preview is the idle step's work again, wherever it is.
    m_bAllPreviewsMade = false;
    m_nPreviewScanFrom = 0;
}

int DornelDoc::GetSpreadIndex(const Spread* spread, bool master) const
{
    const SpreadArray& spreads = master ? *m_pMasterSpreads : *m_pSpreads;
    // Negative for a spread that is not in the chosen array, which FindSitePage relies on to turn
    // away masters and spreads taken out.
    return static_cast<int>(spreads.Find(spread));
}

void DornelDoc::AddListener(IDornelDocListener* listener)
{
    // Null and repeated listeners are ignored, so a listener hears each hint once and a single
    // RemoveListener is enough. The list does not own what it points to.
    if (listener && std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
        m_Listeners.push_back(listener);
}

void DornelDoc::RemoveListener(IDornelDocListener* listener)
{
    m_Listeners.erase(std::remove(m_Listeners.begin(), m_Listeners.end(), listener), m_Listeners.end());
}

void DornelDoc::SetUndoLevels(int levels)
{
    // The attribute and the stack are changed together and with the same clamped number; writing
    // the attribute alone would leave the stack at its old size.
    levels = std::max(levels, 0);
    m_pAttributes->Set(kUndoLevels, levels);
    m_pCmdStack->SetStackSize(static_cast<unsigned>(levels));
}

int DornelDoc::GetUndoLevels() const
{
    int levels = kDefaultUndoLevels;
    m_pAttributes->Get(kUndoLevels, levels);
    // Clamped again on reading, because the attribute can hold a value that did not come through
    // SetUndoLevels; the constructor casts the result to unsigned, where -1 would become a huge
    // stack.
    return std::max(levels, 0);
}

bool DornelDoc::IsModified() const
{
    // The mark stands for changes the command stack knows nothing of, and mail being sent counts
    // as modified by itself. Any one of the four is enough.
    return GetFTPInfoChanged() || m_bSendMailInProgress || m_bMarkedModified ||
           m_pCmdStack->GetEditVersion() != m_lSavedVersion;
}

void DornelDoc::SetModifiedFlag(bool modified)
{
    // While changes are suppressed the auto-save is not told either, since this returns before
    // both steps.
    if (m_bSuppressModifiedChanges)
        return;
    m_autoSave.SetModified(modified);
    // The mark is written only when the present answer differs from the one wanted. Setting true
    // after an edit leaves the mark alone, as the edit version already says so. Setting false
    // clears the mark but not a differing edit version; for that, RememberSavedCmdPosition has to
    // move the saved version.
    if (modified != IsModified())
        m_bMarkedModified = modified;
}

WebTree* DornelDoc::GetFirstSiteNode()
{
    // Documents in mode 2 offer no site nodes, and BuildSiteHyperlinkTree makes the same test
    // before it starts.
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
    // On this path firstItem and focusItem are left as the caller set them.
    if (m_nDocumentMode == 2)
        return nullptr;
    // The leading :: reaches the free function, which the method of the same name hides.
    return ::BuildSiteHyperlinkTree(GetFirstSiteNode(), this, respectNavigation, focusNode, firstItem, focusItem,
                                    withChildren, withAnchors);
}

bool DornelDoc::FindHtmlPageItem(int number, CString& name) const
{
    // The lookup changes nothing; it only walks the site tree.
    const WebTreeHtmlPage* page = FindHtmlPageNode(const_cast<DornelDoc*>(this), number);
    // The name is written either way and is empty when nothing is found. A page may also have an
    // empty title, so go by the result and not by the name.
    name = page ? page->GetTitle() : CString();
    return page != nullptr;
}

void* DornelDoc::QueryService(int number)
{
    // Objects read from a file record their ids, so that ids handed out
    // later pass over them.
    if (number == ExportNameRegistry)
        return m_pHtmlIds.get();
    // Cast to the interface before it becomes void*: the caller turns the pointer back into an
    // IResManager, and with several bases that address can differ from the one of the
    // ResourceManager.
    if (number == ResourceRegistry)
        return static_cast<VorelGDI::IResManager*>(m_pResources.get());
    if (number == SideStore)
        return m_pSideStore;
    if (number == DocAssetManager::kService)
        return m_pAssetManager.get();
    // An unknown service number gives null, so callers have to test the result.
    return nullptr;
}


void DornelDoc::SetDocModel(std::unique_ptr<DocModel> model)
{
    // Takes ownership and frees the model held before. A model gets its document here, so it goes
    // through this method before InitFromDefaults is called on it. Null is allowed and leaves the
    // document without a model.
    m_pDocModel = std::move(model);
    if (m_pDocModel)
        m_pDocModel->SetDocument(this);
}

bool DornelDoc::ChangeDocModel(int kind, int foldType, const PageSize* pageSize, bool portrait, bool force)
{
    return SetDocModel(kind, foldType, pageSize, portrait, force);
}

void DornelDoc::ResetDocModel()
{
    // Replaces only the model, with the kind and subtype in m_KeyValues; the spreads are not
    // touched. The other SetDocModel is the one that carries the pages over into a new
    // arrangement.
    SetDocModel(MakeDocModel(m_KeyValues.m_nModelType, m_KeyValues.m_nModelSubType));
    if (m_pDocModel)
        m_pDocModel->InitFromDefaults(nullptr);
}

bool DornelDoc::SetDocModel(int type, int subType, const PageSize* pageSize, bool pageSizeFlag, bool force)
{
    // With the same kind and subtype there is nothing to rebuild, and the page size passed in is
    // then ignored. A caller that wants just a new size has to set force.
    if (m_pDocModel && !force && type == m_KeyValues.m_nModelType && subType == m_KeyValues.m_nModelSubType)
        return true;
    // Made before anything is taken apart, so an unknown kind returns false with the pages, the
    // model and m_KeyValues as they were.
    std::unique_ptr<DocModel> model = MakeDocModel(type, subType);
    if (!model)
        return false;
    // Both hints go out while the old spreads still exist, which gives listeners the chance to let
    // go of their pointers.
    UpdateAllViews(nullptr, kHintPagesChanging, nullptr);
    UpdateAllViews(nullptr, kHintMastersChanging, nullptr);
    CapturedPages pages;
    CapturedPages masters;
    if (m_pDocModel) {
        // Pages first, while the masters they name are still there.
        pages = m_pDocModel->CapturePageContents(false);
        masters = m_pDocModel->CapturePageContents(true);
    }
    m_pDocModel.reset();
    RemoveAllPages();
    DeleteAllMasterSpreads();
    m_KeyValues.m_nModelType = type;
    m_KeyValues.m_nModelSubType = subType;
    SetDocModel(std::move(model));
    // Defaults come first, then the size given, since the other way round the defaults would
    // overwrite it. A size with zero width or height counts as none, and the orientation is then
    // ignored as well.
    m_pDocModel->InitFromDefaults(nullptr);
    if (pageSize && pageSize->GetWidth() != 0 && pageSize->GetHeight() != 0) {
        m_pDocModel->SetPageSizeValues(*pageSize);
        m_pDocModel->SetPortraitValue(pageSizeFlag);
    }
    m_pDocModel->CreateDefaultSpreads();
    // Masters come back before pages, the reverse of the capture order, so that a page finds the
    // master it names.
    m_pDocModel->RestorePageContents(masters, true);
    m_pDocModel->RestorePageContents(pages, false);
    // Only after the pages are restored does the page count hold; the print and PDF settings take
    // it here, before listeners hear of the new arrangement.
    m_pPrintInfo->Reinit(GetNumPages());
    m_pPDFPageSettings->Reset(GetNumPages());
    UpdateAllViews(nullptr, kHintArrangementChanged, nullptr);
    return true;
}

void DornelDoc::ClearUndoHistory()
{
    m_pCmdStack->Clear();
}

void DornelDoc::DeleteAllSpreads()
{
    // Unlike DeleteSpreads, this deletes the page nodes instead of parking them, so putting a
    // spread back later would not bring its place in the site back. Null entries are skipped.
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
    // Each master is told that it is leaving while the others are still there; DeleteAll then
    // clears the array in one step.
    for (INT_PTR i = 0; i < m_pMasterSpreads->GetSize(); ++i)
        if (Spread* spread = m_pMasterSpreads->GetAt(i))
            spread->NotifyRemovedFromDocument();
    m_pMasterSpreads->DeleteAll();
}

void DornelDoc::LockForTransaction()
{
    // A BeginTransaction that returns normally leaves this lock taken, and one EndTransaction or
    // AbandonTransaction has to give it back.
    m_lock.Lock();
}

void DornelDoc::UnlockAfterTransaction()
{
    m_lock.Unlock();
}

void DornelDoc::BeginTransaction(const CString& description)
{
    LockForTransaction();
    // If Open throws, no block of this call is there for EndTransaction to close, so the lock is
    // given back here.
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
        // Created only after the IsOpen test, so it releases a lock that is really held, even if
        // Close throws. The inner block ends before the auto-save is told, so the lock is already
        // free by then.
        TransactionRelease release{*this};
        m_pCmdStack->Close();
    }
    m_autoSave.SetModified(IsModified());
}

void DornelDoc::AbandonTransaction()
{
    if (!m_pCmdStack->IsOpen())
        return;
    // The lock stays held until the stack has finished abandoning the block. In contrast to
    // EndTransaction, the auto-save is not told of the modified state afterwards.
    TransactionRelease release{*this};
    m_pCmdStack->Abandon();
}

void DornelDoc::SuspendBackgroundWork(bool autoSave, bool exportCache, bool stopCache)
{
    // Recorded before the test for an export cache, so the matching ResumeBackgroundWork finds its
    // entry whether or not there is a cache. Each call needs one resume.
    m_suspension.Suspend(autoSave, exportCache);
    if (autoSave)
        m_autoSave.Pause();
    if (!m_pExportCache)
        return;
    if (exportCache)
        m_pExportCache->Suspend();
    if (stopCache) {
        // Tells ResumeBackgroundWork that the export was broken off, not just paused, and has to
        // be started again.
        m_bExportCacheHeld = true;
        m_pExportCache->AbortAll();
    }
}

void DornelDoc::ResumeBackgroundWork()
{
    const BackgroundWorkSuspension::Counts counts = m_suspension.Resume();
    // Work goes on only when no suspension of its kind is left, so an inner caller cannot restart
    // what an outer one still holds back.
    if (counts.autoSave == 0)
        m_autoSave.Resume();
    if (!m_pExportCache)
        return;
    // The flag is not counted: the first resume after a stop asks for the restart, while the cache
    // itself resumes only when its own count reaches 0.
    if (m_bExportCacheHeld) {
        m_bExportCacheHeld = false;
        m_pExportCache->RestartExport();
    }
    if (counts.exportCache == 0)
        m_pExportCache->Resume();
}

void DornelDoc::RememberSavedCmdPosition()
{
    // Settles three of the causes IsModified looks at: the edit version, the FTP info and the
    // mark. Mail being sent still counts, and while changes are suppressed the mark stays, because
    // SetModifiedFlag returns early.
    m_lSavedVersion = m_pCmdStack->GetEditVersion();
    ClearFTPInfoChanged();
    SetModifiedFlag(false);
}

void DornelDoc::UpdateModifiedFlag()
{
    m_autoSave.SetModified(IsModified());
}

bool DornelDoc::SuppressModifiedChanges(bool suppress)
{
    // The old value is returned so that a caller can put it back afterwards; passing false instead
    // would end the suppression of an outer caller.
    const bool previous = m_bSuppressModifiedChanges;
    m_bSuppressModifiedChanges = suppress;
    return previous;
}

CString DornelDoc::GetFrameTitle() const
{
    QString title = m_strTitle.ToQString();
    // A modified "Site" shows as "Site *", and a title that already ends that way gets no second
    // star. Titles shorter than two characters are left as they are.
    if (IsModified() && title.size() >= 2 && !title.endsWith(QStringLiteral(" *")))
        title += QStringLiteral(" *");
    return CString(std::move(title));
}

void DornelDoc::SendHintToListeners(LONG hint, CObject* hintObject)
{
    // Goes to the main frame's HintManager and not to m_Listeners, which UpdateAllViews serves.
    // Without a main frame manager the hint is dropped.
    if (HintManager* manager = HintManager::GetMainFrameManager())
        manager->BroadcastHint(static_cast<int>(hint), hintObject);
}

void DornelDoc::ReportSaveLoadException(const CString& path, const CException* exception, bool saving,
                                        UINT defaultMessage, const CString& givenReason)
{
    const CString carried = LoadFailureReason::Of(exception);
    // The reason carried by the exception wins, as it was set where the failure happened; the
    // caller's reason fills in when there is none.
    const CString reason = carried.IsEmpty() ? givenReason : carried;
    if (const auto* archive = dynamic_cast<const CArchiveException*>(exception); archive && !saving) {
        qDebug("Load Exception Code %d", archive->m_cause);
        // These causes mean that the content could not be read as a document, so the signature
        // words the message. Other causes, and failures while saving, go to the prompt below with
        // the caller's message.
        switch (archive->m_cause) {
        case CArchiveException::genericException:
        case CArchiveException::endOfFile:
        case CArchiveException::badIndex:
        case CArchiveException::badClass:
        case CArchiveException::badSchema:
            m_pSignature->ReportLoadFailure(path, reason);
            return;
        default:
            break;
        }
    }
    IResourcePrompts::Show(defaultMessage,
                           LoadFailureReason::AddTo(VCVersionString(LoadResString(defaultMessage)), reason),
                           MB_ICONWARNING | MB_OK);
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
    // The product comes from the application name in the summary, so when loading, the summary has
    // to be read before the signature.
    if (ar.IsLoading())
        m_pSignature->SetProductFromName(m_pSummary->GetSummaryInfo().GetApplicationName());
    // badSchema is among the causes that ReportSaveLoadException passes to the signature's own
    // report, and the refusal reason travels along as its text. The test holds for storing as well
    // as loading.
    if (!m_pSignature->IsValid() || !m_pSignature->CanOpen())
        throw CArchiveException(CArchiveException::badSchema, CString(), m_pSignature->GetRefusalReason());
}

WebSiteDocPage* DornelDoc::FindSitePage(const Spread* spread)
{
    // A spread that has been taken out gives null even while its node is parked.
    if (!spread || GetSpreadIndex(spread, false) < 0)
        return nullptr;
    return m_pWebSiteProperties->FindPageNode(spread->GetPageProperties());
}

IDornelDoc::PageNumberSettings DornelDoc::GetPageNumberSettings()
{
    const PageNumberFormat& numbers = m_pSummary->GetPageNumberFormat();
    // The last value is the least number of digits: 1 without padding, and at least 1 with it, so
    // padding switched on with 0 digits still gives 1, while 3 gives 3.
    return {numbers.m_nFormat, numbers.m_nFirst, numbers.m_bPad ? std::max(numbers.m_nPadDigits, 1) : 1};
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
        // first counts the pages up to and including this spread. With spreads of 1, 2 and 2
        // pages, index 2 passes the first (1) and stops at the second (3). Pages of one spread
        // share its name; without one, the default is made from the page index. An index past the
        // last page gives an empty string.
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
    // as_const picks the const overload; a plain call would come back to this method without end.
    return std::as_const(*this).GetPageName(pageIndex);
}


const RSSFeed* DornelDoc::FindRSSFeed(const CString& hash) const
{
    return m_pRSSFeeds ? m_pRSSFeeds->FindFeed(hash) : nullptr;
}

bool DornelDoc::IsInSiteTree(const Tree* node) const
{
    const Tree* root = m_pWebSiteProperties->GetRoot();
    // Climbs from the node to the top of whatever tree it is in. The root itself counts as inside;
    // a null node, or one whose topmost parent is not the site's root, does not.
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
    // The neighbours and children are noted before TakePageNode, which changes those links.
    ParkedSiteNode parked{spread, node, node->GetParent(), node->GetPreviousSibling(), {}};
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        parked.children.push_back(child);
    // Pages below the node stay in its place, so putting it back after its
    // previous sibling (or first under its parent) puts it before them.
    m_pWebSiteProperties->TakePageNode(spread->GetPageProperties());
    // From here the list owns the node, until RestoreSiteNode returns it to the tree, or
    // DropParkedSiteNode or the destructor deletes it.
    m_ParkedSiteNodes.push_back(parked);
}

void DornelDoc::RestoreSiteNode(const Spread* spread)
{
    // Searched from the back, so the latest parking of a spread is the one undone.
    const auto found = std::find_if(m_ParkedSiteNodes.rbegin(), m_ParkedSiteNodes.rend(),
                                    [spread](const ParkedSiteNode& parked) { return parked.spread == spread; });
    if (found == m_ParkedSiteNodes.rend())
        return;
    const ParkedSiteNode parked = *found;
    // A reverse iterator's base() points one element further on, so it is advanced first: for the
    // last entry base() would be end(), while next(found).base() is the entry itself. The copy
    // above is needed because this erases the original.
    m_ParkedSiteNodes.erase(std::next(found).base());
    // Three places are tried: after the old previous sibling if it is still under the same parent,
    // else first under the old parent, else first in the site. The last keeps the node in the site
    // when its old surroundings are gone.
    if (parked.previous && parked.previous->GetParent() == parked.parent && IsInSiteTree(parked.previous))
        parked.previous->InsertAfter(parked.node);
    else if (IsInSiteTree(parked.parent))
        parked.parent->InsertFirstChild(parked.node);
    else
        m_pWebSiteProperties->InsertFirst(parked.node);
    // Only the pages still where the take left them; one moved since has
    // a place of its own.
    for (Tree* child : parked.children) {
        // Children were left beside the node's old place, so one that still belongs there has the
        // same parent as the node just put back.
        if (child->GetParent() != parked.node->GetParent() || !IsInSiteTree(child))
            continue;
        child->Unlink();
        // Appending in the recorded order gives the children their old sequence again.
        parked.node->AppendChild(child);
    }
}

void DornelDoc::DropParkedSiteNode(const CObject* spread)
{
    for (auto it = m_ParkedSiteNodes.begin(); it != m_ParkedSiteNodes.end(); ++it) {
        if (it->spread != spread)
            continue;
        // Still listed: the spread is only on its way out (DeleteSpreads).
        if (m_pSpreads->Find(it->spread) >= 0)
            return;
        // The spread is in no page array now and is going for good, so no InsertSpread can ask for
        // this node again. The destructor empties the list before it releases the spread array, so
        // a late hint finds no entry here.
        delete it->node;
        m_ParkedSiteNodes.erase(it);
        return;
    }
}

void DornelDoc::WriteEmbeddedFonts(IClassProperty* fontsFork)
{
    if (!fontsFork)
        return;
    // The visitor walks all stories under the text root, so the fonts written are those it found
    // in use there.
    TypefaceVisitor visitor(1);
    visitor.VisitRoot(*m_pStoryRoot);
    EmbeddedFonts::Write(*fontsFork, visitor.GetUsedTypefaces(), m_nSaveMode);
}

void DornelDoc::ReadEmbeddedFonts(IClassProperty* fontsFork, const CString& extractionFolder)
{
    VCFontMap* map = m_pStoryRoot->GetFontMap();
    if (!fontsFork || !EmbeddedFonts::Read(*fontsFork, *map, extractionFolder))
        return;
    // Comes before the text is measured again, because measuring has to find the new fonts
    // installed.
    map->UpdateInstallation();
    // Text is measured again with the fonts now installed.
    m_pStoryRoot->OnFontMapChanged();
}

void DornelDoc::MarkEmbeddedFontsUsed()
{
    VCFontMap* map = m_pStoryRoot->GetFontMap();
    // Without embedded fonts there is nothing to mark, and the walk through the text is spared.
    if (!map->HasEmbedded())
        return;
    TypefaceVisitor visitor(0);
    visitor.VisitRoot(*m_pStoryRoot);
    map->MarkAsUsed(visitor.GetEmbeddedNames());
}

IObjectMoveQueue* DornelDoc::GetMoveQueue()
{
    return m_pObjectMoveQueue.get();
}

StoryRoot& DornelDoc::GetTextRoot()
{
    // The cast holds because the constructor puts a StoryRoot into this member.
    return static_cast<StoryRoot&>(*m_pStoryRoot);
}

void DornelDoc::SetTextLayoutLocked(bool locked)
{
    m_bTextLayoutLocked = locked;
    // Moves that waited during the lock are applied at once, without asking whether the views are
    // idle; TextIdleStep does ask.
    if (!locked)
        m_pObjectMoveQueue->ApplyAll();
}

bool DornelDoc::AreViewsIdle() const
{
    // One busy listener is enough to hold the moves back, and with no listeners the document
    // counts as idle.
    for (const IDornelDocListener* listener : m_Listeners)
        if (!listener->IsIdle())
            return false;
    return true;
}

bool DornelDoc::TextIdleStep()
{
    if (m_bTextLayoutLocked)
        return false;
    // The engine lays stories out when they are drawn, so no partial update
    // is pending; only the moves wait here.
    if (AreViewsIdle())
        m_pObjectMoveQueue->ApplyAll();
    // False on both paths, so the step never asks to be called again for unfinished work; moves
    // still waiting are tried at the next call.
    return false;
}

bool DornelDoc::SetPalette(const CString& path)
{
    if (!m_pColourTable || !PaletteFile::Read(path, *m_pColourTable))
        return false;
    // The path is kept and the listeners are told only after the file was read, so a failed read
    // does not leave the document naming a palette it could not load.
    m_KeyValues.m_strPalette = path;
    UpdateAllViews(nullptr, kPaletteChangedHint, nullptr);
    return true;
}

std::unique_ptr<CSnapGrid> DornelDoc::NewSnapGrid(const VCAttributesMgr* settings)
{
    // With null settings the grid gets the fallbacks given in each line, as Setting accepts a null
    // pointer.
    auto grid = std::make_unique<CSnapGrid>(1);
    grid->m_bVisible = Setting<bool>(settings, CString(u"Grid Dots Visible"), false);
    grid->m_dGap = Setting<double>(settings, CString(u"Grid Dots Value"), 15000.0);
    grid->m_nSubdivisions = Setting<int>(settings, CString(u"Grid Dots Subdivisions"), 1);
    grid->m_nStyle = Setting<int>(settings, CString(u"Grid Dots Style"), 1);
    grid->m_nColour = Setting<int>(settings, CString(u"Grid Dots Colour"), 12498100);
    grid->m_bToBack = Setting<bool>(settings, CString(u"Grid Dots To Back"), false);
    return grid;
}

void DornelDoc::RefreshThemeGraphicStore()
{
    if (!m_pThemeGraphics)
        return;
    // Pending graphics are purged first, so the uses are counted on what is left.
    m_pThemeGraphics->PurgePending();
    m_pThemeGraphics->RecountUses();
}
