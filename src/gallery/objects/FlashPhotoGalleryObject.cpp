/*
 * Keeps a Flash photo gallery together as a page object: image set, player template, music and the
 * generated files in the set's export folder. LoadTemplate links the player and fills in the music
 * name; WriteDataFiles, CopyPlayer and CopyMusic produce the files; the stored-form methods
 * rebuild this state after a read. With an empty export folder the file methods do nothing.
 * Generated names are held without a path, and an empty one means the file has yet to be made. For
 * publishing, the movie is switched to the published data file and afterwards back to the silent
 * one.
 */
#include "gallery/objects/FlashPhotoGalleryObject.h"

#include <QDir>
#include <QFileInfo>

#include "document/DornelDoc.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashGalleryFiles.h"
#include "gallery/objects/FlashGalleryXml.h"
#include "gallery/objects/LegacyGalleryImages.h"
#include "gallery/objects/GallerySupportFolders.h"
#include "model/AttributeRows.h"
#include "model/Hyperlink.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/ResourceHelpers.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"

IMPLEMENT_SERIAL(FlashPhotoGalleryObject, VideoObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr UINT kDescription = 6984;
constexpr UINT kExportPrefix = 6985;
const char16_t* const kMusicPlayer = u"Music.swf";

} // namespace

TESSARY_KIND_CAPABILITIES(FlashPhotoGalleryObject, .CanHaveLayerEffects = No, .CanHaveFill = No,
                          .CanHaveTransparency = No, .CanRotate = No, .CanHaveLineAndBorder = No,
                          .CanHaveBorder = No, .CanHaveLineStyle = No, .CapabilityN = No,
                          .DisablesFillControls = Yes, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(FlashPhotoGalleryObject)

const AttributeTable<FlashPhotoGalleryObject>& FlashPhotoGalleryObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = FlashPhotoGalleryObject;
    // The file names are the object's own: a copy makes new ones.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(FlashPhotoGalleryObject), &DrawObject::GetAttributeTable(),
        Accessor(&Self::GetConfigCode, &Self::SetConfigCode, u"ConfigCode", String{}, CString(), Property | Copied),
        Field(&Self::m_strTemplateName, u"GalleryType", String{}, CString(), Property | Copied),
        Field(&Self::m_strSwfFile, u"SwfFile", String{}, CString(), Property),
        Field(&Self::m_strParamFile, u"ParamFile", String{}, CString(), Property),
        Field(&Self::m_strSilentParamFile, u"SilentParamFile", String{}, CString(), Property),
        Field(&Self::m_strMusicFile, u"MP3MusicFile", String{}, CString(), Property | Copied));
    // ConvertLegacy picks rows by index, 0 for ConfigCode and 1 for GalleryType, so the order of
    // these first two rows matters. The table builds on that of DrawObject, not of VideoObject.
    return table;
}

FlashPhotoGalleryObject::FlashPhotoGalleryObject() : m_pGallery(std::make_unique<CGalleryObject>())
{
    InitDefaults();
}

FlashPhotoGalleryObject::FlashPhotoGalleryObject(const FlashPhotoGalleryObject& source)
    : VideoObject(), m_pGallery(std::make_unique<CGalleryObject>())
{
    // The base part is default-constructed here; the source's movie comes over through CopyVideo
    // inside InitFrom.
    InitDefaults();
    InitFrom(source);
}

FlashPhotoGalleryObject::~FlashPhotoGalleryObject()
{
    // Members are still alive in the destructor body, and ReleaseFiles needs the image set to find
    // the folder.
    ReleaseFiles();
}

void FlashPhotoGalleryObject::InitDefaults()
{
    FlashGalleryFiles::SetMovieDefaults(*this);
    m_bFilesOwnedByDocument = false;
    m_bConvertedFromLegacy = false;
    m_bSavedInDocument = false;
    m_pCachedBitmap = nullptr;
}

void FlashPhotoGalleryObject::InitFrom(const FlashPhotoGalleryObject& source)
{
    // A self-copy would empty the object's own file names and drop its movie files.
    if (&source == this)
        return;
    CopyVideo(source);
    m_pGallery.reset(source.m_pGallery ? source.m_pGallery->Clone() : new CGalleryObject());
    m_strTemplateName = source.m_strTemplateName;
    m_paramTemplate = source.m_paramTemplate;
    m_strMusicFile = source.m_strMusicFile;
    // With shared names, one object's ReleaseFiles could dispose of files the other still uses.
    // The copy has none until CopyPlayer and WriteDataFiles make them.
    m_strSwfFile.Empty();
    m_strParamFile.Empty();
    m_strSilentParamFile.Empty();
    m_bFilesOwnedByDocument = false;
    m_bConvertedFromLegacy = false;
    m_bSavedInDocument = false;
    m_pCachedBitmap = nullptr;
    m_bPreviewFromCache = false;
    ClearParams();
    GetVideoResources().RemoveAllReleasing();
    // Runs last because it puts the copied music name into the copied settings; false keeps those
    // settings instead of reading the template's own.
    LoadTemplate(m_strTemplateName, m_pGallery->GetDocument(), false);
}

CString FlashPhotoGalleryObject::GetDefaultTemplate()
{
    return GetFirstGalleryStyle(kTemplateFolder);
}

void FlashPhotoGalleryObject::LoadTemplate(const CString& name, DornelDoc* document, bool loadParams)
{
    m_strTemplateName = name;
    const CString folder = GetGalleryDir(kTemplateFolder);
    // The name comes from the document: only a name inside the folder is
    // looked for.
    const bool found = !folder.IsEmpty() && !FlashGalleryFiles::PlainFileName(name + u".swf").IsEmpty();
    // Here found says that the folder is known and the name is plain, not that the player file
    // exists.
    if (found)
        FlashGalleryFiles::LinkPlayer(*this, document, folder + name + u".swf");
    if (loadParams) {
        CString text;
        // When the settings cannot be read, the assertion is raised and the earlier ones stay in
        // place.
        if (found && FlashGalleryFiles::ReadTemplateText(folder + name + u".xml", text))
            m_paramTemplate.SetText(text);
        else
            VCAssertFailed("Verify failed", "FlashPhotoGalleryObject", __FILE__, __LINE__);
    }
    // Just the bare name, because CopyMusic puts the file into the export folder under this same
    // name. Without a music file the setting becomes empty.
    const CString music = m_strMusicFile.IsEmpty() ? CString() : CString(QFileInfo(m_strMusicFile.ToQString()).fileName());
    // The music setting is named by its key or, in the editor's form of a
    // template, by its kind.
    const CString key(u"MUSIC");
    const auto& params = m_paramTemplate.GetParams();
    for (std::size_t i = 0; i < params.size(); ++i)
        if (params[i].key == key || params[i].name == key)
            m_paramTemplate.SetParamValue(i, music);
}

void FlashPhotoGalleryObject::SetGallery(CGalleryObject* set)
{
    // Null gives an empty set, because other methods dereference m_pGallery without a test.
    m_pGallery.reset(set ? set : new CGalleryObject());
}

CGalleryObject* FlashPhotoGalleryObject::DetachGallery()
{
    CGalleryObject* set = m_pGallery.release();
    // The image set is never missing: an empty one stands in.
    m_pGallery = std::make_unique<CGalleryObject>();
    return set;
}

CString FlashPhotoGalleryObject::ExportFolder() const
{
    return FlashGalleryFiles::ExportFolderOf(*m_pGallery);
}

CString FlashPhotoGalleryObject::GetPlayerPath() const
{
    const CString folder = ExportFolder();
    // Folder and name are joined as they are, so the folder has to end in a separator.
    return folder.IsEmpty() || m_strSwfFile.IsEmpty() ? CString() : folder + m_strSwfFile;
}

CString FlashPhotoGalleryObject::GetParamFilePath() const
{
    const CString folder = ExportFolder();
    return folder.IsEmpty() || m_strParamFile.IsEmpty() ? CString() : folder + m_strParamFile;
}

// ---------------------------------------------------------------- files

void FlashPhotoGalleryObject::WriteDataFiles(bool fixedNames)
{
    const CString folder = ExportFolder();
    if (folder.IsEmpty())
        return;
    // Registered files are dropped first, or a second call would list old data files beside the
    // new ones.
    GetVideoResources().RemoveAllReleasing();
    const CString text = FlashGalleryXml::PhotoGalleryText(*m_pGallery, m_paramTemplate.Expand());
    // Unless the name is fixed, NewName is asked on each call, so the movie's parameter has to be
    // set again below and by PrepareFlashOutput.
    m_strParamFile = fixedNames ? CString(u"params.xml") : FlashGalleryFiles::NewName(folder, u".xml");
    FlashGalleryXml::WriteFile(folder + m_strParamFile, text);
    m_strSilentParamFile = FlashGalleryFiles::Sibling(m_strParamFile, u"_silent.xml");
    FlashGalleryXml::WriteFile(folder + m_strSilentParamFile, FlashGalleryXml::SilentPhotoGalleryText(text));
    FlashGalleryFiles::SetFirstParam(*this, u"flashvar1", m_strParamFile);
    // The silent file is not registered here: it serves the preview, while the registered files
    // are copied with the page.
    FlashGalleryFiles::AddResource(*this, folder + m_strParamFile, -1);
    CopyMusic(true);
}

void FlashPhotoGalleryObject::CopyMusic(bool registerCopies)
{
    const CString folder = ExportFolder();
    // Without an existing music source nothing is copied, not even the music player.
    if (folder.IsEmpty() || m_strMusicFile.IsEmpty() || !QFileInfo(m_strMusicFile.ToQString()).isFile())
        return;
    const CString copy = folder + CString(QFileInfo(m_strMusicFile.ToQString()).fileName());
    // The copy is made whatever the flag says; registration needs both a successful copy and the
    // flag.
    if (FlashGalleryFiles::CopyReplacing(m_strMusicFile, copy) && registerCopies)
        FlashGalleryFiles::AddResource(*this, copy, -1);
    const CString player = GetGalleryDir(kTemplateFolder);
    if (!player.IsEmpty() && QFileInfo((player + kMusicPlayer).ToQString()).isFile() &&
        FlashGalleryFiles::CopyReplacing(player + kMusicPlayer, folder + kMusicPlayer) && registerCopies)
        FlashGalleryFiles::AddResource(*this, folder + kMusicPlayer, -1);
}

void FlashPhotoGalleryObject::CopyPlayer()
{
    const CString folder = ExportFolder();
    if (folder.IsEmpty())
        return;
    // A name is made once and then kept, so later calls write to the same player copy.
    if (m_strSwfFile.IsEmpty())
        m_strSwfFile = FlashGalleryFiles::NewName(folder, u".swf");
    FlashGalleryFiles::WritePlayer(*this, folder + m_strSwfFile);
}

void FlashPhotoGalleryObject::WriteFilesAndPlayer(bool fixedNames)
{
    WriteDataFiles(fixedNames);
    CopyPlayer();
}

void FlashPhotoGalleryObject::EnsureExportFiles()
{
    const CString folder = ExportFolder();
    if (folder.IsEmpty())
        return;
    // The data files are rewritten as a pair when either is missing. An empty resource list counts
    // as missing too, since publishing relies on registered files.
    if (!FlashGalleryFiles::FileExists(folder, m_strParamFile) ||
        !FlashGalleryFiles::FileExists(folder, m_strSilentParamFile) || GetVideoResources().IsEmpty())
        WriteDataFiles(false);
    if (!FlashGalleryFiles::FileExists(folder, m_strSwfFile))
        CopyPlayer();
    // Covers music copies that went missing while the data files stayed. Passing false keeps them
    // from being registered a second time.
    if (!m_strMusicFile.IsEmpty() &&
        (!FlashGalleryFiles::FileExists(folder, CString(QFileInfo(m_strMusicFile.ToQString()).fileName())) ||
         !FlashGalleryFiles::FileExists(folder, CString(kMusicPlayer))))
        CopyMusic(false);
}

CString FlashPhotoGalleryObject::GetPreviewUrl()
{
    const CString folder = ExportFolder();
    if (folder.IsEmpty())
        return CString();
    if (!FlashGalleryFiles::FileExists(folder, m_strSwfFile))
        CopyPlayer();
    if (!FlashGalleryFiles::FileExists(folder, m_strSilentParamFile) ||
        !FlashGalleryFiles::FileExists(folder, m_strParamFile) || GetVideoResources().IsEmpty())
        WriteDataFiles(false);
    // With player "a.swf" and silent file "b_silent.xml" the address ends in
    // "a.swf?flashvar1=b_silent.xml". LoadProperties and ConvertLegacy ignore this result and call
    // the method for the files it makes.
    return folder + m_strSwfFile + u"?flashvar1=" + m_strSilentParamFile;
}

void FlashPhotoGalleryObject::UsePublishedParamFile()
{
    FlashGalleryFiles::UseParamFile(*this, m_strParamFile);
}

void FlashPhotoGalleryObject::UseSilentParamFile()
{
    FlashGalleryFiles::UseParamFile(*this, m_strSilentParamFile);
}

void FlashPhotoGalleryObject::ReleaseFiles()
{
    const CString folder = ExportFolder();
    if (folder.IsEmpty())
        return;
    const bool keep = FlashGalleryFiles::KeepsFiles(m_bSavedInDocument, m_bFilesOwnedByDocument);
    const CString music =
        m_strMusicFile.IsEmpty() ? CString() : CString(QFileInfo(m_strMusicFile.ToQString()).fileName());
    const CString names[] = {m_strSwfFile, m_strParamFile, m_strSilentParamFile, music, CString(kMusicPlayer)};
    // Empty names have to be skipped: the folder plus an empty name would hand over the folder
    // itself.
    for (const CString& name : names)
        if (!name.IsEmpty())
            FlashGalleryFiles::HandOver(*m_pGallery, folder + name, keep);
}

void FlashPhotoGalleryObject::ForcePreviewFromCache()
{
    m_bPreviewFromCache = true;
    ReleasePreviewWindow();
    CreatePreviewWindow();
}

void FlashPhotoGalleryObject::AssignKeepingLink(const DrawObject* source)
{
    FlashGalleryFiles::CopyDrawableKeepingLink(*this, source);
}

void FlashPhotoGalleryObject::PrepareFlashOutput(HTMLExport& exporter)
{
    UsePublishedParamFile();
    FlashGalleryFiles::ExportBesideMovie(*this, *m_pGallery, exporter);
    EnsureExportFiles();
    // EnsureExportFiles may have written the data file under a new name, so the movie has to be
    // pointed at it again.
    UsePublishedParamFile();
}

void FlashPhotoGalleryObject::FinishFlashOutput()
{
    // Undoes the switch made by PrepareFlashOutput, so the two calls belong together.
    UseSilentParamFile();
}

// ---------------------------------------------------------------- drawable

CString FlashPhotoGalleryObject::GetDescription() const
{
    return LoadResString(kDescription);
}

void FlashPhotoGalleryObject::CopyFrom(const DrawObject* other)
{
    // Another kind of object has no image set or template to offer, so just the VideoObject part
    // is copied.
    if (const auto* gallery = dynamic_cast<const FlashPhotoGalleryObject*>(other))
        InitFrom(*gallery);
    else
        VideoObject::CopyFrom(other);
}

DrawObject* FlashPhotoGalleryObject::Clone() const
{
    return new FlashPhotoGalleryObject(*this);
}

int FlashPhotoGalleryObject::Render(VorelGDI::CRenderContextStack& context)
{
    return FlashGalleryFiles::RenderGallery(*this, m_pCachedBitmap.get(), context);
}

// ---------------------------------------------------------------- stored form

bool FlashPhotoGalleryObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!ex.IsStoring())
        return LoadProperties(ex);
    // This calls DrawObject directly and so steps over VideoObject, whose settings are not stored.
    // LoadProperties follows the same order: drawable, image set, table, cached picture.
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    bool ok = m_pGallery->ExchangeProperties(ex);
    // The call stands before "&& ok", so the table is exchanged even after the image set has
    // failed.
    ok = Attributes::Exchange(GetAttributeTable(), ex, *this) && ok;
    FlashGalleryFiles::WriteCachedBitmap(ex, m_pCachedBitmap.get());
    // ReleaseFiles consults this flag later when it decides whether the files are kept.
    if (CGalleryObject::IsDocumentSave(ex))
        m_bSavedInDocument = true;
    return ok;
}

bool FlashPhotoGalleryObject::LoadProperties(PropertyExchange& ex)
{
    // An "image" child marks the older form, which is read by a separate path.
    if (ex.GetNode()->FindChild(u"image"))
        return ConvertLegacy(ex);
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    bool ok = m_pGallery->ExchangeProperties(ex);
    ok = Attributes::Exchange(GetAttributeTable(), ex, *this) && ok;
    // Names from a document become paths in the export folder: one that
    // is not a plain name counts as none and is made anew.
    m_strSwfFile = FlashGalleryFiles::PlainFileName(m_strSwfFile);
    m_strParamFile = FlashGalleryFiles::PlainFileName(m_strParamFile);
    m_strSilentParamFile = FlashGalleryFiles::PlainFileName(m_strSilentParamFile);
    m_pCachedBitmap = FlashGalleryFiles::ReadCachedBitmap(ex);
    // After a read the movie has no files: they are written anew.
    ClearParams();
    GetVideoResources().RemoveAllReleasing();
    if (FlashGalleryFiles::FilesOwnedAfterRead(*m_pGallery, ex))
        m_bFilesOwnedByDocument = true;
    // Needs the template name and music file just read. It passes false because the settings have
    // already come in through ConfigCode.
    if (DornelDoc* document = FlashGalleryFiles::DocumentOfRead(ex))
        LoadTemplate(m_strTemplateName, document, false);
    GetPreviewUrl();
    return ok;
}

bool FlashPhotoGalleryObject::ConvertLegacy(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    DornelDoc* document = FlashGalleryFiles::DocumentOfRead(ex);
    LegacyGalleryImages::Read(ex, u"image", *m_pGallery, document);
    // Taking the keys from the table keeps these property names the same in both stored forms.
    const auto& table = GetAttributeTable();
    CString config;
    ::Exchange(ex, table.GetKey(0), config);
    SetConfigCode(config);
    m_strTemplateName.Empty();
    ::Exchange(ex, table.GetKey(1), m_strTemplateName);
    ClearParams();
    GetVideoResources().RemoveAllReleasing();
    if (document)
        LoadTemplate(m_strTemplateName, document, false);
    const CString folder = ExportFolder();
    if (!folder.IsEmpty()) {
        // CopyPlayer keeps a name that is already set, so GetPreviewUrl below has the player
        // written under this one.
        m_strSwfFile = FlashGalleryFiles::NewName(folder, u".swf");
        m_strParamFile = FlashGalleryFiles::NewName(folder, u".xml");
        m_strSilentParamFile = FlashGalleryFiles::Sibling(m_strParamFile, u"_silent.xml");
    }
    GetPreviewUrl();
    m_bFilesOwnedByDocument = true;
    m_bConvertedFromLegacy = true;
    return true;
}
