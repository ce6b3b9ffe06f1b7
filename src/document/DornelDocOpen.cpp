// Opening, closing, the idle step and the set-up after a document is made
// or read.
#include "document/DornelDoc.h"
#include "document/DocumentSavePrompt.h"
#include "document/web/HtmlPreviewManager.h"
#include "document/web/WebDirectoryFixVisitor.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/files/VCFFStorage.h"
#include "document/DocSignature.h"

#include <QFileInfo>

#include <algorithm>

#include "document/DocSignature.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentHost.h"
#include "document/IDocumentReadStep.h"
#include "document/DNProgress.h"
#include "document/IOldDocumentImport.h"
#include "document/ShortcutContexts.h"
#include "document/TypefaceVisitor.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourcePrompts.h"
#include "model/visitors/ObjectLabelVisitor.h"
#include "model/visitors/ResourceFixVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "settings/AppAttributesMgr.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCVersionString.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/text/CRoot.h"

namespace {

constexpr LONG kHintDocumentReplaced = 1;
constexpr LONG kHintPreviewMade = 8;
constexpr LONG kHintReloaded = 15;
constexpr LONG kHintSchemeColours = 21;
constexpr LONG kHintLoadDone = 80;
constexpr UINT kPhotoLabel = 3991;
constexpr UINT kLoadingOldDocument = 3664;
constexpr UINT kOldImportFailed = 2393;

} // namespace

bool DornelDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    m_fileLock.Release();
    m_nFileKind = 0;
    m_strLastSavedPath.Empty();
    m_strPathName.Empty();
    RefreshFileTime();
    // A new site starts with its page model's first master page and page.
    if (GetSpreadCount() == 0 && m_pDocModel) {
        m_pDocModel->CreateDefaultSpreads();
        ClearUndoHistory();
        SetModifiedFlag(false);
    }
    PostLoadSetup(false);
    // The storage lives in a temporary file until the first save.
    m_bInTempStorage = true;
    m_bContentReady = true;
    m_bSaveOriginalOnSave = false;
    return true;
}

bool DornelDoc::OnOpenDocument(const CString& path)
{
    m_fileLock.Release();
    // The file form reads into a fresh document and moves the contents
    // over only when it read the whole file, so a failure leaves this
    // document as it was (a reused empty window stays empty, a revert keeps
    // what the user had).
    // Only an import marks the document as made from an old one.
    const int kindBefore = m_nFileKind;
    if (m_nFileKind == 2)
        m_nFileKind = 0;
    const bool read = LoadDocumentFile(path);
    if (!read) {
        m_nFileKind = kindBefore;
        if (m_bOpening) {
            UpdateAllViews(nullptr, kHintLoadDone, nullptr);
            UpdateAllViews(nullptr, kHintReloaded, nullptr);
            m_bOpening = false;
        }
        // The document keeps its own file, and the hold on it.
        if (!m_strPathName.IsEmpty())
            m_fileLock.SetPath(m_strPathName);
        return false;
    }
    if (m_nFileKind == 2) {
        // An imported old document is a new site: saving asks for a name
        // and never writes over the old file.
        m_strPathName.Empty();
        SetTitle(CString(QFileInfo(path.ToQString()).completeBaseName()));
        m_bInTempStorage = true;
        m_bSaveOriginalOnSave = true;
        RefreshFileTime();
        OnDocumentOpened(path);
        return true;
    }
    m_strPathName = CString(QFileInfo(path.ToQString()).absoluteFilePath());
    m_bInTempStorage = false;
    m_bSaveOriginalOnSave = true;
    RefreshFileTime();
    OnDocumentOpened(path);
    m_fileLock.SetPath(m_strPathName);
    return true;
}

int DornelDoc::GetDocumentFileKind(const CString& path)
{
    if (path.IsEmpty() || !VCFileName::Exists(path))
        return 4;
    if (StgIsStorageFile(path)) {
        std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(path);
        if (!storage)
            return 4;
        if (DocSignature::ProbeSignature(*storage, VCFFStorage::kModeRead))
            return 1;
    }
    IOldDocumentImport* old = IOldDocumentImport::Get();
    if (old && old->IsOldDocument(path))
        return 2;
    if (old)
        old->Unload();
    return 4;
}

bool DornelDoc::ImportOldDocument(const CString& path, int kind)
{
    UpdateAllViews(nullptr, kHintDocumentReplaced, nullptr);
    if (kind != 2)
        return false;
    GetSignature().SetImportedVersion(600);
    IOldDocumentImport* old = IOldDocumentImport::Get();
    bool imported = false;
    if (old) {
        DNProgress progress;
        progress.SetStatusBar(LoadResStringWithPlaceholders(kLoadingOldDocument));
        progress.SetText(LoadResStringWithPlaceholders(kLoadingOldDocument));
        progress.Start();
        imported = old->Import(*this, path, progress);
        progress.Finish();
        old->Unload();
    }
    if (!imported) {
        IResourcePrompts::Show(kOldImportFailed, LoadResStringWithPlaceholders(kOldImportFailed), MB_OK);
        return false;
    }
    m_bInTempStorage = true;
    m_strLastSavedPath = path;
    m_nFileKind = 2;
    return true;
}

void DornelDoc::OnDocumentOpened(const CString& path)
{
    m_bOpening = true;
    m_strLastSavedPath = path;
    ResourceFixVisitor fix;
    fix.VisitDocument(this);
    PostLoadSetup(true);
    m_bContentReady = true;
    UpdateAllViews(nullptr, kHintDocumentReplaced, nullptr);
    m_bOpening = false;
}

void DornelDoc::PostLoadSetup(bool opened)
{
    if (!m_pStoryRoot->GetFontMap())
        m_pStoryRoot->SetFontMap(new VCFontMap());
    const int mode = GetDocumentMode();
    // Folder references the document's folder tree no longer holds fall
    // back to the site root.
    if (opened)
        WebDirectoryFixVisitor(*this).Run();
    if (opened && !m_bSkipOpenChecks) {
        // The merge objects' data sources, found again where they moved.
        if (const CRuntimeClass* step = CRuntimeClass::FromName("DatabaseReopenStep")) {
            std::unique_ptr<CObject> made(step->CreateObject());
            if (auto* reopen = dynamic_cast<IDocumentReadStep*>(made.get()))
                reopen->Run(this);
        }
        // Linked files that changed while the document was closed.
        m_pResources->UpdateChangedLinks();
        m_pCmdStack->OnExternalEdit();
    }
    if (opened && !m_KeyValues.m_bWizardSavedPrevious && !m_bSkipOpenChecks && !IDocumentHost::WizardMode()) {
        // Picture objects named "photo" whose picture never arrived give
        // way to their empty replacement.
        Selection photos(this);
        ObjectLabelVisitor labels(LoadResString(kPhotoLabel), &photos, 1);
        labels.VisitDocument(this);
        if (m_pWizardDocument)
            labels.VisitDocument(m_pWizardDocument.get());
    }
    RememberSavedCmdPosition();
    InitDocumentSettings(opened);
    // Every default-object key the document lacks takes its built-in value.
    AppAttributesMgr::AddObjectDefaults(*m_pAttributes, m_pAttributes.get(), m_pStoryRoot->GetStyleSheet());
    if (mode != 5) {
        if (const Story::CStyleSheet* styles = m_pStoryRoot->GetStyleSheet())
            RebuildStyleShortcuts(*styles);
        UpdateAllViews(nullptr, kHintLoadDone, nullptr);
        UpdateAllViews(nullptr, kHintReloaded, nullptr);
        UpdateAllViews(nullptr, kHintSchemeColours, nullptr);
    }
    if (!opened)
        return;
    if (!m_bSkipOpenChecks) {
        if (mode != 0)
            return;
        if (!m_bQuiet)
            CheckFonts();
    }
    if (mode == 0)
        GetSignature().WarnIfNewer();
}

void DornelDoc::CheckFonts()
{
    TypefaceVisitor visitor(1);
    visitor.VisitRoot(*m_pStoryRoot);
    std::vector<TypefaceVisitor::UsedTypeface> missing;
    for (const TypefaceVisitor::UsedTypeface& typeface : visitor.GetUsedTypefaces())
        if (!typeface.embedded && !VCFontMap::IsAvailable(typeface.name))
            missing.push_back(typeface);
    if (missing.empty() || m_nFileKind == 3)
        return;
    bool changed = false;
    IDocumentDialogs* dialogs = IDocumentDialogs::Get();
    const int result = dialogs ? dialogs->ShowMissingFonts(missing, changed) : 0;
    // Substituted faces measure differently: every story is laid out anew.
    if (result == 2 && changed)
        m_pStoryRoot->OnFontMapChanged();
}

void DornelDoc::OnCloseDocument()
{
    if (m_bCloseBlocked)
        return;
    // A design-template sub-document is closed with its owner.
    if (GetDocumentMode() == 4 && m_pWizardOwner) {
        // Its windows go back to the owner, which closes them with itself.
        if (CDocTemplate::IFrames* frames = CDocTemplate::GetFrames())
            frames->SwapViews(*this, *m_pWizardOwner, true);
        m_pWizardOwner->OnCloseDocument();
        return;
    }
    m_fileLock.Release();
    // The preview window goes before the document's own windows.
    if (m_pHtmlPreview)
        m_pHtmlPreview->ClosePreview();
    CDocument::OnCloseDocument();
}

bool DornelDoc::CanCloseFrame(CFrameWnd* frame)
{
    if (IsCloseAnswered())
        return true;
    // A sub-document is saved with its owner, and closes with it.
    if (GetDocumentMode() == 4 && m_pWizardOwner) {
        if (IsModified())
            m_pWizardOwner->SetModifiedFlag(true);
        return m_pWizardOwner->SaveModified();
    }
    CDocTemplate::IFrames* frames = CDocTemplate::GetFrames();
    if (!frames || frames->IsStoryFrame(frame))
        return CDocument::CanCloseFrame(frame);
    for (;;) {
        const std::vector<CFrameWnd*> viewFrames = frames->GetViewFrames(*this);
        CFrameWnd* story = nullptr;
        for (CFrameWnd* each : viewFrames)
            if (!story && frames->IsStoryFrame(each))
                story = each;
        if (!story)
            break;
        for (CFrameWnd* each : viewFrames)
            if (each != frame && !frames->IsStoryFrame(each))
                return CDocument::CanCloseFrame(frame);
        frames->CloseFrame(story);
    }
    return SaveModified();
}

bool DornelDoc::SaveModified()
{
    return DocumentSavePrompt::AskToSaveModified(*this);
}

bool DornelDoc::IdleStep()
{
    if (m_bDeferObjectMoves)
        return false;
    if (TextIdleStep())
        return true;
    if (m_bAllPreviewsMade)
        return false;
    // Stale object previews (effects, decorations) are rebuilt here, one
    // object a step, so that a change never waits for them while drawing.
    // One stale object a step: the search goes on where the last step found
    // its spread, so a large site is not walked from its start at each step;
    // the spreads before that place are looked at again before all is done.
    Spread* pending = nullptr;
    const int count = GetSpreadCount();
    const int from = std::min(m_nPreviewScanFrom, count);
    for (int k = 0; k < count && !pending; ++k) {
        const int i = (from + k) % count;
        if (Spread* spread = GetSpread(i); spread && !spread->IsPreviewUpToDate()) {
            pending = spread;
            m_nPreviewScanFrom = i;
        }
    }
    for (int i = 0; i < GetMasterSpreadCount() && !pending; ++i)
        if (Spread* spread = GetMasterSpread(i); spread && !spread->IsPreviewUpToDate())
            pending = spread;
    if (Spread* pasteboard = GetSpecialSpread(0); !pending && pasteboard && !pasteboard->IsPreviewUpToDate())
        pending = pasteboard;
    if (!pending) {
        m_bAllPreviewsMade = true;
        m_nPreviewScanFrom = 0;
        return false;
    }
    if (DrawObject* updated = pending->UpdatePreview(GetEffectScreenDpi(), false))
        UpdateAllViews(nullptr, kHintPreviewMade, updated);
    return true;
}

void DornelDoc::RefreshFileTime()
{
    qint64 time = 0;
    if (m_strPathName.IsEmpty() || !VCFileName::GetModificationTime(m_strPathName, time))
        time = 0;
    m_fileTime = time;
}

