// Helpers and look-ups the document offers its subsystems: services made
// on first use, the export cache's notices, feeds, the site icon, the
// site's output files and the page model's kind.
#include "document/DornelDoc.h"

#include "document/gallery/CBitmapSubsampleThread.h"
#include "platform/gdi/bitmaps/VCMemoryManager.h"
#include "document/gallery/CExportCache.h"
#include "document/tables/TableAutoFormatManager.h"
#include "document/web/CRSSFeeds.h"
#include "document/web/HtmlTempExportData.h"
#include "platform/common/VCCmdStack.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/docmodel/DocModelFolding.h"
#include "model/docmodel/DocModelSpecialFolding.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/story/text/CRoot.h"
#include "platform/mfc/CArchive.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/resources/ResourceManager.h"
#include "settings/AppAttributesMgr.h"

namespace {

constexpr UINT kGlobalNavTreeFileName = 6301;
// One of the two notice numbers that NotifyExportCache lets through unchanged.
constexpr int kNoticePictureOptions = 2;

// One function for all documents of the process; until it is set, ReplaceWithPicture returns null.
DornelDoc::PictureReplacerFn g_pictureReplacer = nullptr;

} // namespace

void DornelDoc::SetPictureReplacer(PictureReplacerFn replacer)
{
    g_pictureReplacer = replacer;
}

DrawObject* DornelDoc::ReplaceWithPicture(DrawObject* object)
{
    return g_pictureReplacer && object ? g_pictureReplacer(*this, object) : nullptr;
}

// On false the temporary export is left as it was. True is also returned when there is no export
// data yet, and none is created for it.
bool DornelDoc::ResetTempExport()
{
    // Linked files changed on disk make what was published locally stale.
    if (!m_pResources->UpdateChangedLinks())
        return false;
    if (m_pHtmlTempExport)
        m_pHtmlTempExport->Reset();
    return true;
}

// As in MFC, mapping gives the object a place in the archive's object table without writing it, so
// later references to the scheme resolve to it. Reading and writing must therefore map it at the
// same point.
void DornelDoc::MapCurrentSchemeInArchive(CArchive& ar)
{
    if (ColourScheme* scheme = GetColourScheme())
        ar.MapObject(scheme);
}

// The casts run from 4 down to 2 and the first match wins, so their order matters for a model that
// passes more than one. A null model gives 0.
int DornelDoc::GetDocModelKind(const DocModel* model)
{
    if (dynamic_cast<const DocModelSpecialFolding*>(model))
        return 4;
    if (dynamic_cast<const DocModelFolding*>(model))
        return 3;
    if (dynamic_cast<const DocModelMultiple*>(model))
        return 2;
    return 0;
}

int DornelDoc::GetDocModelFoldType(const DocModel* model)
{
    if (const auto* special = dynamic_cast<const DocModelSpecialFolding*>(model))
        return special->GetFoldType();
    if (const auto* folding = dynamic_cast<const DocModelFolding*>(model))
        return folding->GetFoldType();
    return 0;
}

// For the text width="20" height="30" and the name height, the opening is found at 11 and is 8
// characters long, so the value runs from 19 up to the quote at 21: 30. A missing attribute or
// closing quote gives an empty string, just as an empty value does.
CString DornelDoc::GetQuotedAttribute(const CString& text, const CString& name)
{
    const QString source = text.ToQString();
    const QString opening = name.ToQString() + QStringLiteral("=\"");
    const qsizetype at = source.indexOf(opening);
    // An empty name would search for the bare equals sign and quote and so hit the first attribute
    // of whatever name.
    if (name.IsEmpty() || at < 0)
        return CString();
    const qsizetype start = at + opening.size();
    const qsizetype end = source.indexOf(u'"', start);
    if (end < 0)
        return CString();
    return CString(source.mid(start, end - start));
}

HtmlTempExportData& DornelDoc::GetHtmlTempExportData()
{
    if (!m_pHtmlTempExport)
        m_pHtmlTempExport = std::make_unique<HtmlTempExportData>();
    return *m_pHtmlTempExport;
}

long DornelDoc::GetSiteChangeCount() const
{
    return m_pCmdStack->GetEditVersion();
}

// Any difference between the counts resets the folder, not just a higher one: 12 stored against 15
// now resets it, 12 against 12 keeps it. A stored count of -1 is left alone.
void DornelDoc::ResetStaleLocalExport()
{
    // The local publish folder is stale once the site changed since it was
    // written there; it then starts again empty, so no file of an older
    // state is left to be previewed or uploaded.
    if (m_pHtmlTempExport && m_pHtmlTempExport->GetChangeCount() != -1
        && m_pHtmlTempExport->GetChangeCount() != GetSiteChangeCount())
        m_pHtmlTempExport->Reset();
}

TableAutoFormatManager& DornelDoc::GetTableAutoFormatManager()
{
    if (!m_pTableAutoFormats)
        m_pTableAutoFormats = std::make_unique<TableAutoFormatManager>(this);
    return *m_pTableAutoFormats;
}

void DornelDoc::SetWebPictureOptions(const WebPictureOptions& options)
{
    *m_pWebPictureOptions = options;
    // Told after the options are copied, so a cache that reads them during the notice finds the
    // new ones.
    if (m_pExportCache)
        m_pExportCache->Notify(kNoticePictureOptions, nullptr);
}

VCFontMap* DornelDoc::GetFontMap() const
{
    return m_pStoryRoot->GetFontMap();
}

void DornelDoc::SetFontMap(VCFontMap* map)
{
    m_pStoryRoot->SetFontMap(map);
    // The map is read back from the root and dereferenced, so the root must hold one by now.
    AppAttributesMgr::SetDefaultFontMap(*m_pAttributes, *m_pStoryRoot->GetFontMap());
}

// The swap hands the former feeds to the caller, who then owns them and can put them back with a
// second call. Passing null leaves the document without feeds.
std::unique_ptr<CRSSFeeds> DornelDoc::SetRSSFeeds(std::unique_ptr<CRSSFeeds> feeds)
{
    std::swap(m_pRSSFeeds, feeds);
    return feeds;
}

void DornelDoc::SetFavIcon(const ResourceOutputPair& pair)
{
    if (!m_pFavIcon)
        m_pFavIcon = std::make_unique<ResourceOutputPair>();
    *m_pFavIcon = pair;
}

CString DornelDoc::GetSitemapFileName() const
{
    return m_pSitemapFile->GetName();
}

void DornelDoc::SetSitemapFileName(const CString& name)
{
    m_pSitemapFile->SetName(name);
}

CString DornelDoc::GetGlobalNavTreeFileName() const
{
    const CString& name = m_pGlobalNavTreeFile->GetName();
    // Path and name are joined without a separator, so the saved path has to end with its own.
    return m_pGlobalNavTreeFile->GetSavedPath() + (name.IsEmpty() ? LoadResString(kGlobalNavTreeFileName) : name);
}

void DornelDoc::SetGlobalNavTreeFileName(const CString& name)
{
    m_pGlobalNavTreeFile->SetFileName(LoadResString(kGlobalNavTreeFileName), name);
}

void DornelDoc::NotifyExportCache(int notice, CObject* object)
{
    // Notices other than 1 and 2 arrive as 0, so 5 is passed on as 0. Without a cache the notice
    // is dropped.
    if (m_pExportCache)
        m_pExportCache->Notify(notice == 1 || notice == 2 ? notice : 0, object);
}

void DornelDoc::GetExportCachePath(CString& name, bool second)
{
    const CExportCache& cache = UseExportCache();
    name = second ? cache.GetSecondPath() : cache.GetFolder();
}

// The first request creates the worker with its callback. Each request suspends background work
// once and adds one hold; the answer gives both back.
void DornelDoc::QueueBitmapSubsample(CObject* object, VorelGDI::BitmapResource* resource, int level)
{
    if (!object || !resource)
        return;
    if (!m_pBitmapSubsampler)
        m_pBitmapSubsampler = std::make_unique<CBitmapSubsampleThread>(
            nullptr, [this](const CBitmapSubsampleThread::Request& request, Kernel::CPtr<VorelGDI::CBitmap> bitmap) {
                // A level of an image no longer shown is dropped.
                if (bitmap && request.resource->TakeSubsample(request.value, request.selection, std::move(bitmap)))
                    UpdateAllViews(nullptr, 8, request.bitmapObject);
                // Released whether or not the bitmap was taken; otherwise a failed or dropped
                // level would keep background work suspended.
                --m_nSubsampleHolds;
                ResumeBackgroundWork();
                // A finer level came in: older pictures give back memory.
                VorelGDI::VCMemoryManager::GetInstance().ManageMemory();
            });
    // Held until the level is taken; each request is answered once.
    SuspendBackgroundWork(true, true, false);
    // Counted before the request is queued, so an answer never finds its hold missing from the
    // count.
    ++m_nSubsampleHolds;
    m_pBitmapSubsampler->Queue({object, Kernel::CPtr<VorelGDI::BitmapResource>(resource), level});
}

// The worker goes first, so that no answer can lower the count while the loop does. With three
// requests queued and one answered, two holds remain and background work is resumed twice.
void DornelDoc::DropBitmapSubsampler()
{
    // Answers still on their way die with the thread: their holds end here.
    m_pBitmapSubsampler.reset();
    for (; m_nSubsampleHolds > 0; --m_nSubsampleHolds)
        ResumeBackgroundWork();
}

// Cancels the requests but keeps the worker for the next one. The hold count is not touched here;
// only the callback and DropBitmapSubsampler lower it.
void DornelDoc::StopBitmapSubsampling()
{
    if (m_pBitmapSubsampler)
        m_pBitmapSubsampler->CancelAll();
}

CString DornelDoc::GetExportCacheFolder()
{
    return UseExportCache().GetFolder();
}

void DornelDoc::UpdateExportCache(CObject* object, Spread* spread)
{
    CacheExportImage(object, spread, true);
}

void DornelDoc::CacheExportImage(CObject* object, Spread* page, bool flag)
{
    UseExportCache().AddObject(object, page, flag);
}

// The objects are cached one by one with no page given.
void DornelDoc::CacheExportImages(const Selection& selection)
{
    for (int i = 0; i < selection.GetCount(); ++i)
        CacheExportImage(selection.GetAt(i), nullptr, true);
}
