#include "document/DornelDoc.h"
#include "document/DornelDocPackageParts.h"
#include "model/links/ECommConfigInfo.h"
#include "document/web/CRSSFeeds.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "document/print/BrevantPrintInfo.h"
#include "document/print/DNDocPrintInfo.h"
#include "document/DocFillTableSolid.h"
#include "document/TableFormats.h"
#include "document/web/DocAssetManager.h"
#include "document/gallery/CExportCache.h"
#include "document/gallery/CacheFolder.h"
#include "document/text/SpellChecker.h"
#include "document/text/StoryRoot.h"
#include "settings/DocAttributesMgr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <span>
#include <functional>
#include <variant>

#include "document/DocSignature.h"
#include "document/DocSummary.h"
#include "document/DornelBinaryMarshall.h"
#include "document/gallery/CGalleryManager.h"
#include "document/IDocumentHost.h"
#include "document/IPackageExtraction.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "document/web/SiteFolderTree.h"
#include "model/BookmarkManager.h"
#include "model/ColourScheme.h"
#include "model/ModelServices.h"
#include "model/ObjectNesting.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModel.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourcePrompts.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/site/WebSiteDocPage.h"
#include "model/styles/ObStyleSheet.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/visitors/BorderToDecorationVisitor.h"
#include "model/visitors/ConnectorValidateVisitor.h"
#include "model/visitors/InfoVisitor.h"
#include "platform/story/atts/CIndexAtts.h"
#include "platform/story/atts/CTocAtts.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/visitors/CVisitorLogical.h"
#include "model/visitors/ObjectStyleArchiveVisitor.h"
#include "model/visitors/ObjectStyleIdResolver.h"
#include "model/visitors/PictureFrameUpdateVisitor.h"
#include "model/visitors/TableFormatVisitor.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/threads/DeferredRelease.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/strings/VCFormatString.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/common/VCVersionString.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/VCSideStore.h"
#include "platform/kernel/DocumentLimitException.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/story/text/NoteNesting.h"

namespace {

// The objects standing in the root's text take the document they now
// belong to (their glyphs reach its move queue through it).
void RehomeGlyphObjects(Story::CRoot* root, IDornelDoc* document)
{
    for (int i = 0; root && i < root->GetStoryCount(); ++i) {
        Story::CStory* story = root->GetStory(i);
        for (int offset = 0; story && offset < story->size(); ++offset)
            if (auto* glyph = dynamic_cast<const GlyphObject*>(story->GetState(offset).GetGlyph()))
                const_cast<GlyphObject*>(glyph)->SetDocument(document);
    }
}

// The site tree's pages read copies of their spreads' page settings in
// this form: each node takes its own spread's settings back, matched in
// order by file and page name, so that the tree and the pages stay one.
void RelinkSitePageNodes(Tree* node, std::vector<WebPageProperties*>& unclaimed)
{
    for (; node; node = node->GetNextSibling()) {
        if (auto* page = dynamic_cast<WebSiteDocPage*>(node); page && page->GetPageProperties()) {
            const WebPageProperties* copy = page->GetPageProperties();
            const auto match = std::find_if(unclaimed.begin(), unclaimed.end(), [copy](const WebPageProperties* own) {
                return own == copy ||
                       (own->GetFileName() == copy->GetFileName() && own->GetPageName() == copy->GetPageName());
            });
            if (match != unclaimed.end()) {
                page->SetPageProperties(*match);
                unclaimed.erase(match);
            }
        }
        RelinkSitePageNodes(node->GetFirstChild(), unclaimed);
    }
}

} // namespace

void PackageParts::RelinkSitePages(DornelDoc& document)
{
    WebSiteProperties* site = document.GetWebSiteProperties();
    if (!site)
        return;
    std::vector<WebPageProperties*> unclaimed;
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        if (WebPageProperties* own = document.GetSpread(i)->GetPageProperties())
            unclaimed.push_back(own);
    RelinkSitePageNodes(site->GetRoot()->GetFirstChild(), unclaimed);
}


namespace {

constexpr UINT IdsSaveFailed = 2394;
constexpr UINT IdsLoadProblems = 2334;
constexpr UINT IdsFewerObjects = 2336;
constexpr UINT IdsMissingResources = 3774;
constexpr UINT IdsExtractFolderTitle = 5418;
constexpr UINT IdsFailedToOpen = 61697;
constexpr LONG kHintDocumentReplaced = 15;
constexpr int kWizardSubDocument = 4;
// Save-mode bits of a package.
constexpr int kSaveLinkedResources = 1;
constexpr int kSaveFonts = 2;

const char16_t* const kAutoSaveStatus = u"AutoSaveStatus";
const char16_t* const kDocumentFork = u"document";
const char16_t* const kSummaryFork = u"summary";
const char16_t* const kWizardBase = u"wizard";

// The forks in the order the package holds them.
const char16_t* const kForkOrder[] = {u"document", u"summary", u"rss", u"fonts", u"story", u"schemetable",
                                      u"stylesheet", u"masterspreads", u"typedspreads", u"spreads"};


qint64 g_maxLoadItems = VCClassPropertySession::kDefaultMaxItems;

// A zip file's first local header.
bool StartsAsPackage(const CString& path)
{
    QFile file(path.ToQString());
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("PK\x03\x04");
}

CString Message(UINT id)
{
    return VCVersionString(LoadResString(id));
}

// Restores a flag or pointer when a pass ends, also by an exception.
template <typename T> class ScopedValue
{
public:
    ScopedValue(T& target, T value) : m_target(target), m_old(target) { m_target = value; }
    ~ScopedValue() { m_target = m_old; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_target;
    T m_old;
};

class ScopedBasePath
{
public:
    ScopedBasePath(VCCompressionArchive& archive, const CString& prefix)
        : m_archive(archive), m_old(archive.GetBasePath())
    {
        m_archive.SetBasePath(prefix);
    }
    ~ScopedBasePath() { m_archive.SetBasePath(m_old); }
    ScopedBasePath(const ScopedBasePath&) = delete;
    ScopedBasePath& operator=(const ScopedBasePath&) = delete;

private:
    VCCompressionArchive& m_archive;
    CString m_old;
};

// The objects standing in text that no frame holds in the tree: a site read
// back keeps them in its stories until its text is first laid out.
class UnplacedInlineObjects : public Story::CVisitorLogical
{
public:
    explicit UnplacedInlineObjects(InfoVisitor& info) : m_info(info) {}
    using Story::CVisitorLogical::VisitParagraph;
    void VisitParagraph(Story::CParagraph& paragraph, int first, int last) override
    {
        const int end = std::min(last, paragraph.size());
        for (int i = std::max(first, 0); i < end; ++i) {
            const auto* glyph = dynamic_cast<const GlyphObject*>(paragraph[i].GetGlyph());
            DrawObject* object = glyph ? glyph->GetDrawObject() : nullptr;
            if (object && !object->GetParent())
                object->WalkVisitor(&m_info, true);
        }
    }

private:
    InfoVisitor& m_info;
};

} // namespace

int PackageParts::CountObjects(DornelDoc& document)
{
    InfoVisitor info(&document, true, false);
    info.VisitDocument(&document);
    if (Story::CRoot* root = document.GetStoryRoot())
        UnplacedInlineObjects(info).VisitRoot(*root);
    return info.ObjectCount + info.SpreadCount + info.PasteboardCount;
}

namespace {

// The package is read back whole: every member must read through (CRC,
// size), in pieces that are not kept, and the document fork must be there.
bool VerifyPackageFile(const QString& path)
{
    VCCompressionArchive check;
    if (check.OpenArchive(CString(path)) != VCCompressionArchive::kOk)
        return false;
    bool good = check.FileExists(VCPropertyForkStore::GetMemberName(kDocumentFork));
    for (const QString& member : check.GetMemberNames())
        good = good && check.Check(CString(member));
    check.CloseArchive(true);
    return good;
}

} // namespace

CString PackageParts::FormatCountProblem(int expected, int loaded)
{
    QString text = LoadResString(IdsFewerObjects).ToQString();
    text.replace(QStringLiteral("%1!d!"), QString::number(expected));
    text.replace(QStringLiteral("%2!d!"), QString::number(loaded));
    text.remove(QStringLiteral("%0"));
    return VCVersionString(CString(text));
}


using PackageParts::CountObjects;
using PackageParts::FormatCountProblem;
using PackageParts::RelinkSitePages;

// --- saving

namespace {

// Why the last package save on this thread was refused for a limit, for
// its message; empty after any other outcome.
thread_local CString t_saveRefusal;

// Throws Kernel::DocumentLimitException for a document its reader would
// refuse: drawables or notes nested deeper than a file holds.
void CheckNesting(DornelDoc& document)
{
    for (SpreadArray* spreads : {&document.GetSpreads(), &document.GetMasterSpreads()})
        for (INT_PTR i = 0; i < spreads->GetSize(); ++i)
            ObjectNesting::CheckFits(0, ObjectNesting::DeepestLevel(spreads->GetAt(i)));
    if (Story::CRoot* root = document.GetStoryRoot())
        for (int i = 0; i < root->GetStoryCount(); ++i) {
            const Story::CStory* story = root->GetStory(i);
            if (Story::NoteNesting::LevelOf(story) + Story::NoteNesting::HeightOf(story) >
                Story::CGlyphNote::kMaxArchiveDepth)
                throw Kernel::DocumentLimitException(Kernel::DocumentLimit::NoteNesting);
        }
}

} // namespace

int DornelDoc::SavePackage(VCCompressionArchive& archive, DornelBinaryMarshall* marshall, bool ownsMarshall)
{
    t_saveRefusal = CString();
    try {
        CheckNesting(*this);
    } catch (const Kernel::DocumentLimitException& refusal) {
        refusal.GetErrorMessage(t_saveRefusal);
        archive.SetLastIfError(VCCompressionArchive::kOverLimit);
        return archive.GetLastError();
    }
    GetTextRoot().PurgeOrphanStories();
    const bool withWizard = m_pWizardDocument && m_pWizardDocument->GetDocumentMode() == kWizardSubDocument;
    std::unique_ptr<DornelBinaryMarshall> madeHere;
    if (!marshall) {
        madeHere = std::make_unique<DornelBinaryMarshall>();
        // A package in memory goes to another document: the files travel in it.
        madeHere->SetCloakroomSaveMode(archive.GetFilePath().IsEmpty() ? VCCloakroom::kSaveToOtherDocument
                                                                        : VCCloakroom::kSaveKeepSource);
        madeHere->Prepare(GetCloakroom(), &archive, true);
        marshall = madeHere.get();
    }

    {
        VCClassPropertySession session(this, false, false);
        // The budget the load will read the package with.
        session.SetMaxItems(g_maxLoadItems);
        VCPropertyForkStore store(&session);
        store.SetMarshall(marshall);
        store.SetCloakroom(marshall->GetCloakroom());
        ScopedValue<VCPropertyForkStore*> storeInUse(m_pForkStore, &store);
        ScopedValue<VCSideStore*> sideStore(m_pSideStore, &marshall->GetSideStore());
        for (const char16_t* name : kForkOrder)
            if (CString(name) != CString(u"fonts") || (m_nSaveMode & kSaveFonts))
                store.GetFork(name);
        store.SetNamedValue(kAutoSaveStatus, CVariant(m_bAutoSaving));
        IClassProperty* document = store.GetFork(kDocumentFork);
        if (m_KeyValues.m_bPackage) {
            store.SetSaveMode(m_nSaveMode);
            Kernel::Props::WriteBool(document, u"Package", true, false);
            WriteIntPropertyDefault(document, u"SaveMode", m_nSaveMode, 0);
        }
        const int count = CountObjects(*this);
        // The summary carries the thumbnail of what is saved, not of the last
        // save. It is drawn first, so that its PNG and JPEG are made on their
        // own threads while the tree is built.
        if (!m_bAutoSaving)
            m_pSummary->UpdateThumbnails();
        try {
            WriteDocumentProperties(document, count);
        } catch (CException&) {
            archive.SetLastIfError(VCCompressionArchive::kFailed);
        }
        if (archive.GetLastError() >= 0) {
            // An auto-save is no revision of the user's file.
            if (!m_bAutoSaving)
                m_pSummary->UpdateSummaryForSave();
            m_pSummary->WriteSummaryFork(*store.GetFork(kSummaryFork), count);
            if (m_nSaveMode & kSaveFonts)
                WriteEmbeddedFonts(store.GetFork(u"fonts"));
            try {
                if (XMLSaveAllUsedForksToArchive(store, archive) < 4)
                    archive.SetLastIfError(VCCompressionArchive::kFailed);
            } catch (const Kernel::DocumentLimitException& refusal) {
                refusal.GetErrorMessage(t_saveRefusal);
                archive.SetLastIfError(VCCompressionArchive::kOverLimit);
            }
        }
        if (archive.GetLastError() >= 0)
            archive.SetLastIfError(marshall->Flush());
    }

    if (archive.GetLastError() >= 0) {
        if (withWizard) {
            ScopedBasePath base(archive, kWizardBase);
            m_pWizardDocument->m_bAutoSaving = m_bAutoSaving;
            archive.SetLastIfError(m_pWizardDocument->SavePackage(archive, nullptr, false));
        }
        if (!m_bAutoSaving && GetSpreadCount() > 0 && m_pSummary->WritePreviewJpeg(archive, false) < 0)
            archive.SetLastIfError(VCCompressionArchive::kFailed);
    }
    if (madeHere)
        madeHere->Finish(archive.GetLastError() >= 0, false, CString());
    (void)ownsMarshall;
    return archive.GetLastError();
}

int DornelDoc::SavePackageToFile(const CString& path, DornelBinaryMarshall* marshall, bool verify)
{
    // The save's property trees are freed on another thread while the
    // package is closed, written and synced; the save returns once they are.
    DeferredRelease released;
    DeferredRelease::Scope releaseScope(released);
    // The package is made whole in memory, then replaces the file in one rename.
    CMemFile file(64 * 1024);
    VCCompressionArchive archive;
    int status = archive.NewArchive(&file);
    if (status < 0)
        return status;
    if (marshall)
        marshall->Prepare(GetCloakroom(), &archive, true);
    status = SavePackage(archive, marshall, false);
    released.Start();
    if (!archive.CloseArchive(status < 0) && status >= 0)
        status = archive.GetLastError() < 0 ? archive.GetLastError() : int(VCCompressionArchive::kWriteFailed);
    if (status < 0)
        return status;
    // A package its reader would not open is not written.
    if (static_cast<qint64>(file.GetLength()) > VCCompressionArchive::kMaxArchiveSize) {
        t_saveRefusal = Kernel::OverLimitReason(Kernel::DocumentLimit::PackageFileSize);
        return VCCompressionArchive::kOverLimit;
    }

    AtomicReplace::Options options;
    options.backupPath = m_strPendingBackupPath.ToQString();
    options.removeLeftovers = true;
    if (verify)
        options.verify = &VerifyPackageFile;
    QString error;
    if (!AtomicReplace::Write(path.ToQString(), file.GetBuffer(), options, &error)) {
        qWarning("%s", qPrintable(error));
        return VCCompressionArchive::kWriteFailed;
    }
    return VCCompressionArchive::kOk;
}

bool DornelDoc::SavePackageFile(const CString& path)
{
    GetResourceManager()->SetDocumentPath(path);
    const bool firstSave = m_pSummary->IsFirstSave();
    if (firstSave) {
        m_pSummary->GetSummaryInfo().SetTitle(VCFileName::GetFileTitle(path));
        m_pSummary->GetSummaryInfo().SetRevisionNumber(0);
    }

    DornelBinaryMarshall marshall;
    marshall.SetCloakroomSaveMode(m_bAutoSaving                      ? VCCloakroom::kSaveKeepSource
                                  : (m_nSaveMode & kSaveLinkedResources) ? VCCloakroom::kSaveLinked
                                                                         : VCCloakroom::kSaveNormal);
    const bool sameFile = VCFileName::IsSameFile(GetPathName(), path);
    CString backup;
    if (!VCFileName::Exists(path) || m_bAutoSaving) {
        m_bSaveOriginalOnSave = m_bSaveOriginalOnSave && !sameFile;
    } else {
        bool preserve = false;
        if (VCAttributesMgr* settings = ModelServices::GetAppAttributes())
            settings->Get(u"Save Preserves Backups", preserve);
        if (preserve && (m_bSaveOriginalOnSave || !sameFile))
            backup = VCFileName::MakeBackupName(path);
        m_bSaveOriginalOnSave = m_bSaveOriginalOnSave && !sameFile;
    }

    int status;
    {
        ScopedValue<CString> pendingBackup(m_strPendingBackupPath, backup);
        status = SavePackageToFile(path, &marshall, m_bVerifySaves);
    }
    if (status < 0) {
        const CString text = VCFormatString(Message(IdsSaveFailed), {path});
        // A limit's refusal is the reason: the status's sentence is an open's.
        if (!t_saveRefusal.IsEmpty())
            VCCompressionArchive::Report(text + u"\n" + t_saveRefusal);
        else
            VCCompressionArchive::ReportError(status, text);
    } else {
        RefreshThemeGraphicStore();
        if (firstSave)
            m_pSummary->SetFirstSave(false);
        if (m_bRememberSavedPath) {
            SetPathName(path, false);
            m_strLastSavedPath = path;
            m_pSignature->RefreshForSave();
            RememberSavedCmdPosition();
            SetModifiedFlag(false);
            m_autoSave.SetModified(false);
        }
    }
    marshall.Finish(status >= 0, m_bRememberSavedPath, status >= 0 && m_bRememberSavedPath ? path : CString());
    return status >= 0;
}

bool DornelDoc::SaveDocumentFile(const CString& path, int)
{
    SuspendBackgroundWork(false, true, false);
    const bool saved = SavePackageFile(path);
    ResumeBackgroundWork();
    return saved;
}

bool DornelDoc::LoadDocumentFile(const CString& path)
{
    // A package cut short or over a limit is still a package: its own
    // reader says what is wrong with it.
    if (VCCompressionArchive::IsArchiveFile(path) || StartsAsPackage(path))
        return OpenPackage(path);
    if (GetDocumentFileKind(path) == 2) {
        // Built in a document of its own, so a failed import leaves this
        // one as it was.
        auto imported = std::make_unique<DornelDoc>();
        imported->SetQuiet(true);
        // The import starts from what a new site starts from.
        if (!imported->OnNewDocument() || !imported->ImportOldDocument(path, 2))
            return false;
        TakeLoadedContents(*imported);
        RefreshThemeGraphicStore();
        m_nFileKind = 2;
        m_strLastSavedPath = path;
        return true;
    }
    std::unique_ptr<DornelDoc> loaded = LoadCompoundFile(path);
    if (!loaded)
        return false;
    TakeLoadedContents(*loaded);
    RefreshThemeGraphicStore();
    SetPathName(path, false);
    return true;
}

void DornelDoc::SetWizardDocument(std::unique_ptr<DornelDoc> document)
{
    m_pWizardDocument = std::move(document);
    if (m_pWizardDocument)
        m_pWizardDocument->m_pWizardOwner = this;
}

DornelDoc* DornelDoc::CreateWizardDocument()
{
    // A window still showing the old sub-document must not outlive it.
    if (m_pWizardDocument)
        if (CDocTemplate::IFrames* frames = CDocTemplate::GetFrames())
            frames->SwapViews(*m_pWizardDocument, *this, true);
    auto wizard = std::make_unique<DornelDoc>();
    wizard->SetDocumentMode(kWizardSubDocument);
    wizard->SetDocTemplate(GetDocTemplate());
    wizard->SetTitle(GetTitle() + CString(u" (Wizard)"));
    SetWizardDocument(std::move(wizard));
    return m_pWizardDocument.get();
}

void DornelDoc::SwapViewsWithWizard()
{
    DornelDoc* other = m_nDocumentMode == kWizardSubDocument ? m_pWizardOwner : m_pWizardDocument.get();
    if (CDocTemplate::IFrames* frames = CDocTemplate::GetFrames(); frames && other)
        frames->SwapViews(*this, *other, false);
}

// --- loading

bool DornelDoc::LoadPackage(VCCompressionArchive& archive, bool silent)
{
    struct Pass
    {
        DornelDoc& document;
        explicit Pass(DornelDoc& d) : document(d)
        {
            document.m_bLoading = true;
            document.m_bSaveOriginalOnSave = false;
            document.m_pLoadingFrameLayouts = std::make_unique<std::map<CString, Kernel::CPtr<FrameLayout>>>();
            document.SuspendBackgroundWork(true, true, false);
        }
        ~Pass()
        {
            document.m_bLoading = false;
            document.m_pLoadingFrameLayouts.reset();
            document.ResumeBackgroundWork();
        }
    } pass(*this);

    // A file is read over the built-in and the user's formats (its own take
    // the places of theirs of the same GUID); navigation-bar documents keep
    // none of their own.
    if (m_nDocumentMode != 5) {
        auto formats = std::make_unique<TableFormats>();
        formats->InitFormats();
        m_pTableFormats = std::move(formats);
    }

    const bool hasWizard = archive.FileExists(CString(u"wizard/document.xml"));
    DornelBinaryMarshall marshall;
    marshall.Prepare(nullptr, &archive, false);
    // The embedded files a load finds always go to the cloakroom.
    SetUseCloakroom(true);
    VCCloakroom* cloakroom = GetCloakroom();
    cloakroom->StartLoad(&archive, silent ? VCCloakroom::kLoadQuiet : VCCloakroom::kLoadAsking, &marshall);
    struct EndLoadOnThrow
    {
        VCCloakroom* cloakroom;
        bool ended = false;
        ~EndLoadOnThrow()
        {
            if (!ended)
                cloakroom->EndLoad();
        }
    } endLoad{cloakroom};

    VCClassPropertySession session(this, false, false);
    session.SetMaxItems(g_maxLoadItems);
    VCPropertyForkStore store(&session);
    store.SetFilePath(archive.GetFilePath());
    store.SetCloakroom(cloakroom);
    store.SetMarshall(&marshall);
    ScopedValue<VCPropertyForkStore*> storeInUse(m_pForkStore, &store);
    ScopedValue<VCSideStore*> sideStore(m_pSideStore, &marshall.GetSideStore());

    XMLLoadAllForksFromArchive(store, archive);

    // The summary decides first whether this program may open the file.
    VCClassProperty emptySummary(&session);
    VCClassProperty* summary = store.FindFork(kSummaryFork);
    const int expected = m_pSummary->ReadSummaryFork(summary ? *summary : emptySummary);

    VCClassProperty emptyDocument(&session);
    IClassProperty* document = store.FindFork(kDocumentFork);
    if (!document)
        document = &emptyDocument;
    ReadBoolProperty(document, u"Package", m_KeyValues.m_bPackage, false);
    ReadIntProperty(document, u"SaveMode", m_nSaveMode, 0);

    CString extractionFolder;
    if (m_KeyValues.m_bPackage && !m_bQuiet && !silent) {
        IPackageExtraction* extraction = IPackageExtraction::Get();
        if (extraction && extraction->OfferExtraction(archive.GetFilePath())) {
            const CString start(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
            const CString chosen = extraction->ChooseFolder(Message(IdsExtractFolderTitle), start);
            // The package's own name is one component inside the chosen folder.
            QString name = VCFileName::MakeSafeComponent(VCFileName::GetFileTitle(archive.GetFilePath())).ToQString();
            if (name.isEmpty())
                name = QStringLiteral("package");
            if (!chosen.IsEmpty()) {
                const QString target = QDir(chosen.ToQString()).filePath(name);
                if (QDir().mkpath(target)) {
                    extractionFolder = CString(target);
                    store.SetExtraction(extractionFolder, 1);
                    cloakroom->SetExtractionFolder(extractionFolder);
                    m_nSaveMode = 0;
                    m_KeyValues.m_bPackage = false;
                }
            }
        }
    }

    ReadDocumentProperties(document, expected);
    // A foreign file may nest deeper than the program makes; what it could
    // not save again is refused here, as the other readers refuse it.
    CheckNesting(*this);
    m_pSummary->FinishReading();
    cloakroom->SetExtractionFolder(CString());
    if (IClassProperty* fonts = store.FindFork(u"fonts"))
        ReadEmbeddedFonts(fonts, extractionFolder);

    if (m_nDocumentMode != kWizardSubDocument && hasWizard) {
        auto wizard = std::make_unique<DornelDoc>();
        wizard->SetDocumentMode(kWizardSubDocument);
        wizard->m_bQuiet = true;
        ScopedBasePath base(archive, kWizardBase);
        wizard->LoadPackage(archive, true);
        SetWizardDocument(std::move(wizard));
    }

    RefreshThemeGraphicStore();
    endLoad.ended = true;
    if (!cloakroom->EndLoad())
        store.AddLoadProblem(Message(IdsMissingResources));

    const std::vector<CString> problems = store.GetLoadProblems();
    m_bSaveOriginalOnSave = problems.empty();
    if (!problems.empty() && !m_bQuiet) {
        store.ClearLoadProblems();
        QString text;
        for (const CString& problem : problems)
            text += problem.ToQString() + QLatin1Char('\n');
        IResourcePrompts::Show(IdsLoadProblems, VCFormatString(Message(IdsLoadProblems), {CString(text)}),
                               MB_ICONERROR | MB_OK);
    }
    return true;
}

Story::CRoot* DornelDoc::GetLoadingStoryRoot()
{
    return m_bLoading || m_nCopyReads > 0 ? m_pStoryRoot.get() : nullptr;
}

void DornelDoc::AddLoadWarning(const CString& text)
{
    if (!m_pForkStore)
        return;
    // One line for each kind of problem, however often it came up.
    const std::vector<CString>& problems = m_pForkStore->GetLoadProblems();
    if (std::find(problems.begin(), problems.end(), text) == problems.end())
        m_pForkStore->AddLoadProblem(text);
}

std::map<CString, Kernel::CPtr<FrameLayout>>* DornelDoc::GetLoadingFrameLayouts()
{
    return m_pLoadingFrameLayouts.get();
}

bool DornelDoc::OpenPackage(const CString& path)
{
    VCCompressionArchive archive;
    const int status = archive.OpenArchive(path, false, false);
    if (status != VCCompressionArchive::kOk) {
        // The file begins as a package does, so a directory that cannot be
        // found means one cut short.
        const CString reason = status == VCCompressionArchive::kNotArchive
                                   ? CString(u"the package is cut short or damaged: its list of parts cannot be read")
                                   : VCCompressionArchive::GetErrorText(status);
        ReportSaveLoadException(path, nullptr, false, IdsFailedToOpen, reason);
        return false;
    }
    // The file is read into a fresh document: a failure leaves this one as it was.
    auto loaded = std::make_unique<DornelDoc>();
    loaded->SetDocumentMode(m_nDocumentMode);
    loaded->m_bQuiet = m_bQuiet;
    try {
        if (!loaded->LoadPackage(archive, false))
            return false;
    } catch (CException& exception) {
        loaded->ReportSaveLoadException(path, &exception, false, IdsFailedToOpen);
        return false;
    }
    TakeLoadedContents(*loaded);
    SetPathName(path, false);
    return true;
}

void DornelDoc::CopyFromDocument(DornelDoc& source)
{
    CMemFile file(4096);
    {
        VCCompressionArchive out;
        if (out.NewArchive(&file) < 0)
            return;
        ScopedValue<bool> quiet(source.m_bQuiet, true);
        source.SavePackage(out, nullptr, true);
        if (!out.CloseArchive())
            return;
    }
    file.SeekToBegin();
    VCCompressionArchive in;
    if (in.OpenArchive(&file) < 0)
        return;
    auto loaded = std::make_unique<DornelDoc>();
    loaded->SetDocumentMode(m_nDocumentMode);
    loaded->m_bQuiet = true;
    try {
        loaded->LoadPackage(in, true);
    } catch (CException&) {
        return;
    }
    TakeLoadedContents(*loaded);
    UpdateAllViews(nullptr, kHintDocumentReplaced, nullptr);
}

void DornelDoc::TakeLoadedContents(DornelDoc& loaded)
{
    // Commands of the old contents cannot apply to the new ones.
    ClearUndoHistory();
    for (const ParkedSiteNode& parked : m_ParkedSiteNodes)
        delete parked.node;
    m_ParkedSiteNodes.clear();

    std::swap(m_pSpreads, loaded.m_pSpreads);
    // The galleries read name the reading document: they follow their
    // spreads, and the old contents' galleries the other way.
    if (m_pGalleryManager || loaded.m_pGalleryManager)
        CGalleryManager::SwapSets(GetGalleryManager(), loaded.GetGalleryManager());
    std::swap(m_pMasterSpreads, loaded.m_pMasterSpreads);
    std::swap(m_pSpecialSpreads, loaded.m_pSpecialSpreads);
    for (SpreadArray* spreads : {m_pSpreads.get(), m_pMasterSpreads.get(), m_pSpecialSpreads.get()}) {
        spreads->SetDocument(this);
        spreads->Renumber(0);
    }
    for (SpreadArray* spreads : {loaded.m_pSpreads.get(), loaded.m_pMasterSpreads.get(), loaded.m_pSpecialSpreads.get()}) {
        spreads->SetDocument(&loaded);
        spreads->Renumber(0);
    }
    std::swap(m_pDocModel, loaded.m_pDocModel);
    if (m_pDocModel)
        m_pDocModel->SetDocument(this);
    if (loaded.m_pDocModel)
        loaded.m_pDocModel->SetDocument(&loaded);
    std::swap(m_pObjectStyleSheet, loaded.m_pObjectStyleSheet);
    std::swap(m_pWebSiteProperties, loaded.m_pWebSiteProperties);
    std::swap(m_pWebPictureOptions, loaded.m_pWebPictureOptions);
    std::swap(m_pECommConfig, loaded.m_pECommConfig);
    // Copied, not swapped: the settings stay this document's.
    m_pAttributes->CopyFrom(*loaded.m_pAttributes);
    std::swap(m_pBookmarks, loaded.m_pBookmarks);
    std::swap(m_pPrintServiceInfo, loaded.m_pPrintServiceInfo);
    std::swap(m_pPDFPageSettings, loaded.m_pPDFPageSettings);
    std::swap(m_pThemeGraphics, loaded.m_pThemeGraphics);
    if (m_pThemeGraphics)
        m_pThemeGraphics->SetDocument(this);
    if (loaded.m_pThemeGraphics)
        loaded.m_pThemeGraphics->SetDocument(&loaded);
    std::swap(m_pTableFormats, loaded.m_pTableFormats);
    std::swap(m_pColourTable, loaded.m_pColourTable);
    // The palette tells its own document's views.
    if (m_pColourTable)
        m_pColourTable->SetDocument(this);
    if (loaded.m_pColourTable)
        loaded.m_pColourTable->SetDocument(&loaded);
    std::swap(m_pAssetManager, loaded.m_pAssetManager);
    std::swap(m_pTocAtts, loaded.m_pTocAtts);
    std::swap(m_pIndexAtts, loaded.m_pIndexAtts);
    if (m_pAssetManager)
        m_pAssetManager->SetDocument(this);
    if (loaded.m_pAssetManager)
        loaded.m_pAssetManager->SetDocument(&loaded);
    std::swap(m_pRootStorage, loaded.m_pRootStorage);
    std::swap(m_pSiteResources, loaded.m_pSiteResources);
    std::swap(m_pFavIcon, loaded.m_pFavIcon);
    // Each document's three folders stay one tree: the two inner ones are
    // folders of its own root.
    std::swap(m_pWebRootDir, loaded.m_pWebRootDir);
    std::swap(m_pWebGeneratedDir, loaded.m_pWebGeneratedDir);
    std::swap(m_pWebScriptsDir, loaded.m_pWebScriptsDir);
    std::swap(m_pSitemapFile, loaded.m_pSitemapFile);
    std::swap(m_pRSSFeeds, loaded.m_pRSSFeeds);
    std::swap(m_pGlobalNavTreeFile, loaded.m_pGlobalNavTreeFile);
    std::swap(m_pStoryRoot, loaded.m_pStoryRoot);
    // The recommended styles point at the root they were read with.
    std::swap(m_pRecommendedStyles, loaded.m_pRecommendedStyles);
    // The spelling checker goes with its root and the words it was read with.
    std::swap(m_spellChecker, loaded.m_spellChecker);
    std::swap(m_pLanguageList, loaded.m_pLanguageList);
    GetTextRoot().SetDocument(this);
    loaded.GetTextRoot().SetDocument(&loaded);
    RehomeGlyphObjects(m_pStoryRoot.get(), this);
    RehomeGlyphObjects(loaded.m_pStoryRoot.get(), &loaded);
    std::swap(m_pColourScheme, loaded.m_pColourScheme);
    std::swap(m_schemes, loaded.m_schemes);
    std::swap(m_nColourSchemeState, loaded.m_nColourSchemeState);
    std::swap(m_pCloakroom, loaded.m_pCloakroom);
    std::swap(m_pWizardDocument, loaded.m_pWizardDocument);
    if (m_pWizardDocument)
        m_pWizardDocument->m_pWizardOwner = this;

    // Resources belong to their manager's document: they change lists one by
    // one; the old ones go with the old contents.
    std::vector<VorelGDI::DocResource*> outgoing, incoming;
    for (int i = 0; i < m_pResources->GetCount(); ++i)
        outgoing.push_back(m_pResources->GetAt(i));
    for (int i = 0; i < loaded.m_pResources->GetCount(); ++i)
        incoming.push_back(loaded.m_pResources->GetAt(i));
    for (VorelGDI::DocResource* resource : outgoing) {
        m_pResources->RemoveResource(resource);
        loaded.m_pResources->AddResource(resource);
    }
    for (VorelGDI::DocResource* resource : incoming) {
        loaded.m_pResources->RemoveResource(resource);
        m_pResources->AddResource(resource);
    }

    m_KeyValues = loaded.m_KeyValues;
    m_ftpInfo = loaded.m_ftpInfo;
    if (loaded.m_pExportCache)
        SetExportCacheFolder(loaded.m_pExportCache->GetFolder());
    else
        m_pExportCache.reset();
    m_strPageFileExtension = loaded.m_strPageFileExtension;
    m_nTableNameId = loaded.m_nTableNameId;
    m_nSaveMode = loaded.m_nSaveMode;
    m_bSaveOriginalOnSave = loaded.m_bSaveOriginalOnSave;
    m_bContentReady = loaded.m_bContentReady;
    m_pSummary->GetSummaryInfo() = loaded.m_pSummary->GetSummaryInfo();
    m_pSummary->GetPageNumberFormat() = loaded.m_pSummary->GetPageNumberFormat();
    *m_pSignature = *loaded.m_pSignature;
    // The ids the opened site holds are in use: they were recorded with the
    // reading document's registry.
    if (m_pHtmlIds)
        m_pHtmlIds->RecordDocumentNames(this);
    RememberSavedCmdPosition();
    SetModifiedFlag(false);
}

// --- the export cache folder

CString DornelDoc::GetExportCacheRoot()
{
    return CacheFolder::GetRoot();
}

CString DornelDoc::CheckExportCachePath(const CString& stored)
{
    if (stored.IsEmpty())
        return CString();
    const QString root = QDir::cleanPath(GetExportCacheRoot().ToQString());
    // Documents name the folder under the root; older ones gave its whole
    // path.
    const QString given = stored.ToQString();
    const QString path = QDir::isRelativePath(given) && !given.contains(QLatin1Char('/'))
                             ? root + QLatin1Char('/') + given
                             : QDir::cleanPath(given);
    if (!QDir::isAbsolutePath(path) || !path.startsWith(root + QLatin1Char('/')))
        return CString();
    // One folder directly under the root, named as one safe component.
    const QString name = path.mid(root.size() + 1);
    if (name.contains(QLatin1Char('/')) || VCFileName::MakeSafeComponent(CString(name)) != CString(name))
        return CString();
    return CString(path);
}

void DornelDoc::SetMaxLoadItems(qint64 items)
{
    g_maxLoadItems = items;
}

VCCloakroom* DornelDoc::GetCloakroom()
{
    if (!m_pCloakroom && m_bUseCloakroom)
        m_pCloakroom = new VCCloakroom();
    return m_pCloakroom.get();
}
