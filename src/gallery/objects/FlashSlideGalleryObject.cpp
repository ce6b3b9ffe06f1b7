/*
 * Writes the settings, image list and player files a slide-show movie needs, and carries the
 * object in and out of its document. Data runs from the image set and m_paramTemplate through
 * WriteGalleryXml, then WriteParamFiles, then CopyPlayer into the export folder; the Ensure
 * methods repeat a write only when a file is gone. Methods that write parameters put temporary
 * values into the shared template, expand it to disk and put the old values back. The movie's
 * resource list is kept in a set order: image list first, published parameter file second, album
 * audio after. PrepareFlashOutput and FinishFlashOutput bracket the writing of a page and must be
 * called in pairs.
 */
#include "gallery/objects/FlashSlideGalleryObject.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "document/DornelDoc.h"
#include "gallery/objects/CGalleryAlbumData.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashGalleryFiles.h"
#include "gallery/objects/FlashGalleryXml.h"
#include "gallery/objects/GallerySupportFolders.h"
#include "model/AttributeRows.h"
#include "model/ColourScheme.h"
#include "model/Hyperlink.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/ResourceHelpers.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/objects/VideoParamPair.h"

IMPLEMENT_SERIAL(FlashSlideGalleryObject, VideoObject, VERSIONABLE_SCHEMA | 1)

namespace {

// String resource ids. The two message ids also travel with their text to DoMessageBox.
constexpr UINT kDescription = 6986;
constexpr UINT kExportPrefix = 6987;
constexpr UINT kNotSettingsFile = 6988;
constexpr UINT kBadSettingsAttribute = 6990;
// Property names in the stored form: renaming one would stop existing documents from giving back
// their colour links or image link.
const char16_t* const kColourSlotsKey = u"ColArray";
const char16_t* const kImageLinkKey = u"ImageHyperlink";
// Parameter names handed to the template's GetValue and SetValue. They have to match the settings
// text, so the odd spellings must stay as they are.
const CString kImageFile(u"IMAGEFILE");
const CString kStartup(u"STARTUP");
const CString kGalleryAppearance(u"GALLRY_APPRNCE");
const CString kGalleryNavAppearance(u"GALLRY_NAVAPPRNCE");
const CString kAudioAutostart(u"AUDIO_AUTOSTART");
const CString kVolume(u"VOLUME");
const CString kImageFileType(u"IMGFILETYPE");

CString Visibility(bool visible)
{
    return CString(visible ? u"Visible" : u"Hidden");
}

// Without an application object the message is dropped silently, so callers must still report
// failure through their return value.
void Tell(const CString& text, UINT id)
{
    if (CWinApp* app = CWinApp::Get())
        app->DoMessageBox(text, MB_OK, id);
}

} // namespace

TESSARY_KIND_CAPABILITIES(FlashSlideGalleryObject, .CanHaveLayerEffects = No, .CanHaveFill = No,
                          .CanHaveTransparency = No, .CanRotate = No, .CanHaveLineAndBorder = No,
                          .CanHaveBorder = No, .CanHaveLineStyle = No, .CapabilityN = No,
                          .DisablesFillControls = Yes, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(FlashSlideGalleryObject)

const AttributeTable<FlashSlideGalleryObject>& FlashSlideGalleryObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = FlashSlideGalleryObject;
    // The file names are the object's own: a copy makes new ones. The image
    // link and the colour links follow the rows, by hand.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(FlashSlideGalleryObject), &DrawObject::GetAttributeTable(),
        Accessor(&Self::GetConfigCode, &Self::SetConfigCode, u"ConfigCode", String{}, CString(), Property | Copied),
        Field(&Self::m_strTemplateName, u"GalleryType", String{}, CString(), Property | Copied),
        Field(&Self::m_strParamFile, u"ParamFile", String{}, CString(), Property),
        Field(&Self::m_strSilentParamFile, u"SilentParamFile", String{}, CString(), Property),
        Field(&Self::m_strImageFile, u"ImageFile", String{}, CString(), Property),
        Field(&Self::m_nMediaType, u"MediaType", AlwaysInt{}, 0, Property | Copied),
        Field(&Self::m_strMediaUrl, u"MediaUrl", String{}, CString(), Property | Copied));
    return table;
}

// An empty image set is made before anything else, because the other methods use m_pGallery
// without a null check.
FlashSlideGalleryObject::FlashSlideGalleryObject() : m_pGallery(std::make_unique<CGalleryObject>())
{
    InitDefaults();
}

// The base is default-constructed on purpose: InitFrom brings the video part over through
// CopyVideo, once InitDefaults has given every member a defined value.
FlashSlideGalleryObject::FlashSlideGalleryObject(const FlashSlideGalleryObject& source)
    : VideoObject(), m_pGallery(std::make_unique<CGalleryObject>())
{
    InitDefaults();
    InitFrom(source);
}

// The members are still alive in the destructor body, which ReleaseFiles needs: it finds the
// folder through m_pGallery.
FlashSlideGalleryObject::~FlashSlideGalleryObject()
{
    ReleaseFiles();
}

// Run by both constructors. Full screen and the minimum player version are set after the common
// movie defaults, so these values are the ones that stand.
void FlashSlideGalleryObject::InitDefaults()
{
    FlashGalleryFiles::SetMovieDefaults(*this);
    SetAllowFullScreen(true);
    SetMinFlashVer(9);
    m_nRows = kDefaultRows;
    m_nColumns = kDefaultColumns;
    m_pImageLink.reset();
    m_bFilesOwnedByDocument = false;
    m_bSavedInDocument = false;
    m_pCachedBitmap = nullptr;
    m_nMediaType = 0;
    m_strMediaUrl.Empty();
    ClearColourSlots();
}

void FlashSlideGalleryObject::InitFrom(const FlashSlideGalleryObject& source)
{
    // Copying from itself would empty the object's own file names further down and so lose track
    // of the files already written.
    if (&source == this)
        return;
    CopyVideo(source);
    // The set is cloned, so each object owns its own; a source without one gives an empty set,
    // which keeps m_pGallery non-null.
    m_pGallery.reset(source.m_pGallery ? source.m_pGallery->Clone() : new CGalleryObject());
    m_strTemplateName = source.m_strTemplateName;
    m_paramTemplate = source.m_paramTemplate;
    m_nMediaType = source.m_nMediaType;
    m_strMediaUrl = source.m_strMediaUrl;
    m_pImageLink.reset(source.m_pImageLink ? source.m_pImageLink->Clone() : nullptr);
    m_colourSlots = source.m_colourSlots;
    // The names are not copied: ReleaseFiles hands over whatever files an object names, so two
    // objects sharing a name would both give up the same file. New names are made at the next
    // write.
    m_strParamFile.Empty();
    m_strSilentParamFile.Empty();
    m_strImageFile.Empty();
    m_bFilesOwnedByDocument = false;
    m_bSavedInDocument = false;
    m_pCachedBitmap = nullptr;
    // Parameters and resources point at the source's files, so they go as well. LoadTemplate comes
    // last to link the player for this object; it passes false because the parameter text was
    // already copied above.
    ClearParams();
    GetVideoResources().RemoveAllReleasing();
    LoadTemplate(m_strTemplateName, m_pGallery->GetDocument(), false);
}

// Always records the name and, if the template folder is known, links the player. The parameter
// text is replaced only when loadParams is set, and stays as it was if the template cannot be
// read. The name may be m_strTemplateName itself, as InitFrom and ExchangeProperties pass it.
void FlashSlideGalleryObject::LoadTemplate(const CString& name, DornelDoc* document, bool loadParams)
{
    m_strTemplateName = name;
    const CString folder = GetGalleryDir(kTemplateFolder);
    if (!folder.IsEmpty())
        FlashGalleryFiles::LinkPlayer(*this, document, folder + PlayerName());
    if (!loadParams)
        return;
    CString text;
    // The name comes from the document: only a name inside the folder is
    // looked for.
    const bool plain = !FlashGalleryFiles::PlainFileName(name + u".xml").IsEmpty();
    if (!folder.IsEmpty() && plain && FlashGalleryFiles::ReadTemplateText(folder + name + u".xml", text))
        m_paramTemplate.SetText(text);
    else
        VCAssertFailed("Verify failed", "FlashSlideGalleryObject", __FILE__, __LINE__);
}

// Takes ownership and deletes the set held before. Null gives an empty set instead of a null
// pointer, which the rest of the class relies on.
void FlashSlideGalleryObject::SetGallery(CGalleryObject* set)
{
    m_pGallery.reset(set ? set : new CGalleryObject());
}

// The caller owns the returned set. The object goes on with a new empty one, so its export folder
// is from then on worked out from that empty set.
CGalleryObject* FlashSlideGalleryObject::DetachGallery()
{
    CGalleryObject* set = m_pGallery.release();
    m_pGallery = std::make_unique<CGalleryObject>();
    return set;
}

// ---------------------------------------------------------------- settings

bool FlashSlideGalleryObject::ImportSettingsFile(const CString& path)
{
    QFile file(path.ToQString());
    if (path.IsEmpty() || !file.open(QIODevice::ReadOnly)) {
        VCAssertFailed("Verify failed", "FlashSlideGalleryObject", __FILE__, __LINE__);
        return false;
    }
    // The text is converted completely before the template is touched, so both failure branches
    // below leave the present settings in place.
    const SlideShowParams::Conversion converted = SlideShowParams::ConvertSettingsText(file.readAll());
    if (converted.status == SlideShowParams::Conversion::NotSettings) {
        CString text;
        text.Format(LoadResString(kNotSettingsFile), path);
        Tell(text, kNotSettingsFile);
        return false;
    }
    if (converted.status == SlideShowParams::Conversion::BadAttribute) {
        CString text;
        text.Format(LoadResString(kBadSettingsAttribute), path, FlashGalleryFiles::WidenEightBit(converted.attribute));
        Tell(text, kBadSettingsAttribute);
        return false;
    }
    m_paramTemplate.SetText(FlashGalleryFiles::WidenEightBit(converted.text));
    // Links to the scheme would make the next WriteParamFiles overwrite the imported colours, so
    // they are dropped with the old settings.
    ClearColourSlots();
    return true;
}

void FlashSlideGalleryObject::ExportSettingsFile(const CString& path)
{
    // The template is borrowed for the expansion: the current image file and the album visibility
    // go in, the text is written, and the remembered values go back. An early return added between
    // these steps would leave the temporary values in the user's settings.
    const CString oldImageFile = m_paramTemplate.GetValue(kImageFile);
    const CString oldAppearance = m_paramTemplate.GetValue(kGalleryAppearance);
    m_paramTemplate.SetValue(kImageFile, m_strImageFile);
    m_paramTemplate.SetValue(kGalleryAppearance, Visibility(m_pGallery->AreAlbumsEnabled()));
    FlashGalleryXml::WriteFile(path, m_paramTemplate.Expand());
    m_paramTemplate.SetValue(kImageFile, oldImageFile);
    m_paramTemplate.SetValue(kGalleryAppearance, oldAppearance);
}

void FlashSlideGalleryObject::SetMedia(int type, const CString& url)
{
    m_nMediaType = type;
    m_strMediaUrl = url;
}

void FlashSlideGalleryObject::SetRows(int rows)
{
    // A value out of range is not clamped to the nearest limit but replaced by the default: 9 rows
    // gives 4, not 8.
    m_nRows = rows >= 1 && rows <= 8 ? rows : kDefaultRows;
}

void FlashSlideGalleryObject::SetColumns(int columns)
{
    m_nColumns = columns >= 1 && columns <= 5 ? columns : kDefaultColumns;
}

bool FlashSlideGalleryObject::HasMorePages() const
{
    // True when the albums do not fit in one grid. With the default 4 rows by 2 columns, 8 albums
    // fit and give false, while 9 give true.
    return m_nRows * m_nColumns < m_pGallery->GetNumAlbums();
}

void FlashSlideGalleryObject::SetImageLink(Hyperlink* link)
{
    m_pImageLink.reset(link);
}

void FlashSlideGalleryObject::SetColourSlot(int slot, int colour)
{
    // A slot out of range is ignored. The colour number is stored unchecked; WriteParamFiles skips
    // a number for which the scheme has no colour.
    if (slot >= 0 && slot < SlideShowParams::kColourSlots)
        m_colourSlots[std::size_t(slot)] = colour;
}

int FlashSlideGalleryObject::GetColourSlot(int slot) const
{
    // A slot out of range reads as -1, the same answer as a slot that is not linked.
    return slot >= 0 && slot < SlideShowParams::kColourSlots ? m_colourSlots[std::size_t(slot)] : -1;
}

void FlashSlideGalleryObject::ClearColourSlots()
{
    m_colourSlots.fill(-1);
}

bool FlashSlideGalleryObject::HasLinkedColours() const
{
    for (const int slot : m_colourSlots)
        if (slot >= 0)
            return true;
    return false;
}

// ---------------------------------------------------------------- files

CString FlashSlideGalleryObject::ExportFolder() const
{
    return FlashGalleryFiles::ExportFolderOf(*m_pGallery);
}

CString FlashSlideGalleryObject::GetParamFilePath() const
{
    const CString folder = ExportFolder();
    // A folder alone is no file path, so a missing folder or a missing name both give an empty
    // string. GetGalleryFilePath follows the same rule.
    return folder.IsEmpty() || m_strParamFile.IsEmpty() ? CString() : folder + m_strParamFile;
}

CString FlashSlideGalleryObject::GetGalleryFilePath() const
{
    const CString folder = ExportFolder();
    return folder.IsEmpty() || m_strImageFile.IsEmpty() ? CString() : folder + m_strImageFile;
}

CString FlashSlideGalleryObject::GetPlayerPath() const
{
    const CString folder = ExportFolder();
    return folder.IsEmpty() ? CString() : folder + PlayerName();
}

CString FlashSlideGalleryObject::MakeMediaFileName(const CString& name)
{
    return FlashGalleryFiles::Sibling(name, u"_media.xml");
}

// Writes the image list and makes it the first resource. It has to run before WriteParamFiles,
// which copies m_strImageFile into the parameter text; run the other way round, the parameters
// would name the previous list.
void FlashSlideGalleryObject::WriteGalleryXml(bool fixedNames)
{
    const CString folder = ExportFolder();
    if (folder.IsEmpty())
        return;
    // Only entry 0, the previous image list, is taken out; the parameter file and the audio behind
    // it stay until WriteParamFiles replaces them.
    if (!GetVideoResources().IsEmpty())
        RemoveVideoResources(0, 0);
    const CString text = FlashGalleryXml::SlideGalleryText(*m_pGallery, m_pImageLink.get());
    m_strImageFile = fixedNames ? CString(u"images.xml") : FlashGalleryFiles::NewName(folder, u".xml");
    FlashGalleryXml::WriteFile(folder + m_strImageFile, text);
    FlashGalleryFiles::AddResource(*this, folder + m_strImageFile, 0);
}

void FlashSlideGalleryObject::DropFile(DornelDoc*, const CString& path)
{
    if (!path.IsEmpty())
        FlashGalleryFiles::HandOver(*m_pGallery, path, false);
}

// Replaces the published parameter file and its silent twin. With fixedNames the file is called
// params.xml, otherwise it gets a new name in the folder; openGallery counts only together with
// fixedNames and enabled albums.
void FlashSlideGalleryObject::WriteParamFiles(DornelDoc* document, bool fixedNames, bool openGallery)
{
    const CString folder = ExportFolder();
    if (folder.IsEmpty())
        return;
    FileResourceList& resources = GetVideoResources();
    // Entries from 2 on are the album audio copies. They are dropped here, while the list still
    // holds their paths; the entries themselves go just below.
    for (INT_PTR i = 2; i < resources.GetSize(); ++i)
        if (resources[i] && QFileInfo(resources[i]->GetFileName().ToQString()).isFile())
            DropFile(document, resources[i]->GetFileName());
    // Entry 0, the image list, is left alone because WriteGalleryXml looks after it.
    if (resources.GetSize() > 1)
        RemoveVideoResources(1, int(resources.GetSize()) - 1);
    if (!m_strParamFile.IsEmpty())
        DropFile(document, folder + m_strParamFile);
    if (!m_strSilentParamFile.IsEmpty())
        DropFile(document, folder + m_strSilentParamFile);

    // The old values are read before the first SetValue, so that the restoring steps at the end
    // can bring back exactly what the user had.
    const bool albums = m_pGallery->AreAlbumsEnabled();
    const CString oldImageFile = m_paramTemplate.GetValue(kImageFile);
    const CString oldGalleryAppearance = m_paramTemplate.GetValue(kGalleryAppearance);
    const CString oldNavAppearance = m_paramTemplate.GetValue(kGalleryNavAppearance);
    m_paramTemplate.SetValue(kImageFile, m_strImageFile);
    CString oldStartup;
    bool startupSet = false;
    if (fixedNames) {
        oldStartup = m_paramTemplate.GetValue(kStartup);
        // The flag records whether the start-up value was really replaced, so the restore at the
        // end runs only in that case.
        if (openGallery && albums)
            startupSet = m_paramTemplate.SetValue(kStartup, CString(u"Open Gallery"));
    }
    m_paramTemplate.SetValue(kGalleryAppearance, Visibility(albums));
    // Page navigation is shown only when the albums need more than one page of the grid.
    m_paramTemplate.SetValue(kGalleryNavAppearance, Visibility(HasMorePages()));
    // Without a document or a scheme the colours already in the template are used.
    if (ColourScheme* scheme = document ? document->GetColourScheme() : nullptr) {
        for (int slot = 0; slot < SlideShowParams::kColourSlots; ++slot) {
            const int colour = m_colourSlots[std::size_t(slot)];
            // Unlinked slots, and links to a colour the scheme does not have, keep the template's
            // own value. Linked colours are not among the values restored below, so the template
            // goes on holding the last scheme colour written.
            const VorelGDI::CColour* value = colour >= 0 ? scheme->GetColour(UINT(colour)) : nullptr;
            if (!value)
                continue;
            const QColor rgb = value->ToQColor();
            m_paramTemplate.SetValue(CString(SlideShowParams::GetColourKey(slot)),
                                     SlideShowParams::FormatColour(rgb.red(), rgb.green(), rgb.blue()));
        }
    }
    m_strParamFile = fixedNames ? CString(u"params.xml") : FlashGalleryFiles::NewName(folder, u".xml");
    FlashGalleryXml::WriteFile(folder + m_strParamFile, m_paramTemplate.Expand());

    // The published file is on disk by now, so these changes reach the silent twin only. Autostart
    // is always turned off; the volume goes to zero only for generated names, so with fixed names
    // the twin keeps the user's volume.
    const CString oldAutostart = m_paramTemplate.GetValue(kAudioAutostart);
    const CString oldVolume = m_paramTemplate.GetValue(kVolume);
    m_paramTemplate.SetValue(kAudioAutostart, CString(u"Off"));
    if (!fixedNames)
        m_paramTemplate.SetValue(kVolume, CString(u"0.0"));
    m_strSilentParamFile = FlashGalleryFiles::Sibling(m_strParamFile, u"_silent.xml");
    FlashGalleryXml::WriteFile(folder + m_strSilentParamFile, m_paramTemplate.Expand());

    // The stored template keeps the user's values; the roles' values are
    // made again at each write.
    m_paramTemplate.SetValue(kImageFile, oldImageFile);
    m_paramTemplate.SetValue(kGalleryAppearance, oldGalleryAppearance);
    m_paramTemplate.SetValue(kGalleryNavAppearance, oldNavAppearance);
    m_paramTemplate.SetValue(kAudioAutostart, oldAutostart);
    if (!fixedNames)
        m_paramTemplate.SetValue(kVolume, oldVolume);
    if (startupSet)
        m_paramTemplate.SetValue(kStartup, oldStartup);

    // The movie is pointed at the published file, not the twin, and the parameter must be set
    // after the new name exists. UseSilentParamFile is what switches it over.
    FlashGalleryFiles::SetFirstParam(*this, u"paramXMLPath", m_strParamFile);
    RegisterParamResources();
}

// Expects the image list to be in the resource list already, so that the parameter file lands in
// second place and the audio from third place on; WriteParamFiles finds the audio by that
// position.
void FlashSlideGalleryObject::RegisterParamResources()
{
    const CString folder = ExportFolder();
    if (folder.IsEmpty())
        return;
    FlashGalleryFiles::AddResource(*this, folder + m_strParamFile, -1);
    // Audio belongs to albums, so with albums disabled the parameter file is the only resource
    // added.
    if (!m_pGallery->AreAlbumsEnabled())
        return;
    for (int slot = 0; slot < m_pGallery->GetNumAlbums() && slot < CGalleryAlbumData::kSlots; ++slot) {
        const CString audio = m_pGallery->GetAlbum(slot).GetFile();
        if (audio.IsEmpty() || !QFileInfo(audio.ToQString()).isFile())
            continue;
        const CString copy = folder + CString(QFileInfo(audio.ToQString()).fileName());
        // An audio file is listed only if its copy succeeded, and it is listed under the copy's
        // path in the export folder, not under the user's original.
        if (FlashGalleryFiles::CopyReplacing(audio, copy))
            FlashGalleryFiles::AddResource(*this, copy, -1);
    }
}

// Expands the same template for an outside feed: the media address takes the place of the image
// file. Type 1 is written as Media RSS, any other type as Director. Both values are put back
// afterwards.
void FlashSlideGalleryObject::WriteMediaParamFile(const CString& path)
{
    const CString oldImageFile = m_paramTemplate.GetValue(kImageFile);
    const CString oldType = m_paramTemplate.GetValue(kImageFileType);
    // The address is the user's text and lands in an attribute.
    m_paramTemplate.SetValue(kImageFile, FlashGalleryXml::Escape(m_strMediaUrl));
    m_paramTemplate.SetValue(kImageFileType, CString(m_nMediaType == 1 ? u"Media RSS" : u"Director"));
    FlashGalleryXml::WriteFile(path, m_paramTemplate.Expand());
    m_paramTemplate.SetValue(kImageFile, oldImageFile);
    m_paramTemplate.SetValue(kImageFileType, oldType);
}

void FlashSlideGalleryObject::CopyPlayer()
{
    const CString folder = ExportFolder();
    // A player already in the folder is kept, so this is cheap to call before each preview or
    // export.
    if (!folder.IsEmpty() && !FlashGalleryFiles::FileExists(folder, CString(PlayerName())))
        FlashGalleryFiles::WritePlayer(*this, folder + PlayerName());
}

// Brings back audio copies missing from the folder without touching the resource list. Unlike
// RegisterParamResources it keeps a file already there and does not ask whether albums are
// enabled.
void FlashSlideGalleryObject::CopyAlbumAudio()
{
    const CString folder = ExportFolder();
    if (folder.IsEmpty())
        return;
    for (int slot = 0; slot < m_pGallery->GetNumAlbums() && slot < CGalleryAlbumData::kSlots; ++slot) {
        const CString audio = m_pGallery->GetAlbum(slot).GetFile();
        if (audio.IsEmpty() || !QFileInfo(audio.ToQString()).isFile())
            continue;
        const CString name(QFileInfo(audio.ToQString()).fileName());
        if (!FlashGalleryFiles::FileExists(folder, name))
            FlashGalleryFiles::CopyReplacing(audio, folder + name);
    }
}

// Rewrites both kinds of file whether or not they exist; GetPreviewUrl is the variant that writes
// only what is missing. The order matters, as the parameters name the image list.
void FlashSlideGalleryObject::WritePreviewFiles(DornelDoc* document, bool fixedNames, bool openGallery)
{
    WriteGalleryXml(fixedNames);
    WriteParamFiles(document, fixedNames, openGallery);
    CopyPlayer();
}

void FlashSlideGalleryObject::EnsureGalleryFile(bool checkOnlyFiles)
{
    const CString folder = ExportFolder();
    // A missing file is written anew under a new name, even with checkOnlyFiles; that flag only
    // keeps an existing file from being put into an empty resource list.
    if (!FlashGalleryFiles::FileExists(folder, m_strImageFile))
        WriteGalleryXml(false);
    else if (!checkOnlyFiles && GetVideoResources().IsEmpty())
        FlashGalleryFiles::AddResource(*this, folder + m_strImageFile, 0);
}

void FlashSlideGalleryObject::EnsureParamFiles(DornelDoc* document, bool checkOnlyFiles)
{
    const CString folder = ExportFolder();
    // The two files are made as a pair, so if either one is missing both are written again.
    if (!FlashGalleryFiles::FileExists(folder, m_strSilentParamFile) ||
        !FlashGalleryFiles::FileExists(folder, m_strParamFile)) {
        WriteParamFiles(document, false, false);
    } else {
        // Fewer than two entries means that at most the image list is there, so the parameter file
        // and the audio still have to be registered.
        if (!checkOnlyFiles && GetVideoResources().GetSize() < 2)
            RegisterParamResources();
        // A movie read back has no parameters; without the first, a slide
        // show on a feed published no media file and named none.
        if (GetParamCount() == 0)
            FlashGalleryFiles::SetFirstParam(*this, u"paramXMLPath", m_strParamFile);
    }
}

// Has lasting effects besides its result: missing files are written and the resource list is
// filled. The address is the player's path followed by ?paramXMLPath= and the silent file's bare
// name, so a preview does not start the sound by itself. Empty without an export folder.
CString FlashSlideGalleryObject::GetPreviewUrl(DornelDoc* document)
{
    const CString folder = ExportFolder();
    if (folder.IsEmpty())
        return CString();
    EnsureGalleryFile(false);
    EnsureParamFiles(document, false);
    CopyPlayer();
    return folder + PlayerName() + u"?paramXMLPath=" + m_strSilentParamFile;
}

void FlashSlideGalleryObject::PrepareForExport(DornelDoc* document)
{
    if (ExportFolder().IsEmpty())
        return;
    EnsureGalleryFile(true);
    EnsureParamFiles(document, true);
    // Needed as a step of its own: when the parameter files already exist, EnsureParamFiles does
    // not register resources here and so copies no audio.
    CopyAlbumAudio();
    CopyPlayer();
}

void FlashSlideGalleryObject::RefreshPreview(DornelDoc*, bool)
{
    // The checks of a player reload end here: this kind has no player
    // window.
}

void FlashSlideGalleryObject::UsePublishedParamFile()
{
    FlashGalleryFiles::UseParamFile(*this, m_strParamFile);
}

void FlashSlideGalleryObject::UseSilentParamFile()
{
    FlashGalleryFiles::UseParamFile(*this, m_strSilentParamFile);
}

void FlashSlideGalleryObject::ReleaseFiles()
{
    const CString folder = ExportFolder();
    if (folder.IsEmpty())
        return;
    // One decision, taken from the two document flags, applies to the player and all three written
    // files.
    const bool keep = FlashGalleryFiles::KeepsFiles(m_bSavedInDocument, m_bFilesOwnedByDocument);
    const CString names[] = {CString(PlayerName()), m_strParamFile, m_strSilentParamFile, m_strImageFile};
    for (const CString& name : names)
        if (!name.IsEmpty())
            FlashGalleryFiles::HandOver(*m_pGallery, folder + name, keep);
}

void FlashSlideGalleryObject::AssignKeepingLink(const DrawObject* source)
{
    FlashGalleryFiles::CopyDrawableKeepingLink(*this, source);
}

void FlashSlideGalleryObject::PrepareFlashOutput(HTMLExport& exporter)
{
    // Must come first: for an outside feed the media file's name is derived below from the value
    // of the first parameter, which has to be the published file's name by then.
    UsePublishedParamFile();
    if (Hyperlink* link = GetHyperlink())
        link->SetOutputFolderPath(exporter.GetCurrentPath(HTMLExport::PathImagesWeb));
    PrepareForExport(exporter.GetDocument());
    if (IsUsingOwnImages()) {
        FlashGalleryFiles::ExportBesideMovie(*this, *m_pGallery, exporter);
        UsePublishedParamFile();
        return;
    }
    // An outside feed: only the player and the media parameter file, which
    // the movie names, are published.
    const CString folder = ExportFolder();
    // Without parameters the name is built from an empty string, and the test below skips writing
    // when no name results.
    const CString name = MakeMediaFileName(GetParamCount() > 0 ? GetParam(0)->GetValue() : CString());
    if (!folder.IsEmpty() && !name.IsEmpty()) {
        WriteMediaParamFile(folder + name);
        const QString output = exporter.GetCurrentPath(HTMLExport::PathImagesAbsolute).ToQString();
        QDir().mkpath(output);
        const CString target(QDir(output).filePath(name.ToQString()));
        if (FlashGalleryFiles::CopyReplacing(folder + name, target))
            exporter.AddWrittenFile(target);
    }
    // The image list, parameters and audio are of no use to an outside feed, so the movie's list
    // is set aside and emptied while the page is written. A second call before FinishFlashOutput
    // would overwrite the held list with the emptied one.
    m_heldResources = GetVideoResources();
    GetVideoResources().RemoveAll();
    m_bResourcesHeld = true;
    FlashGalleryFiles::SetFirstParam(*this, u"paramXMLPath", name);
}

// Gives back a list set aside for an outside feed; with the object's own images nothing is held.
// In both cases the movie returns to the silent file for previews.
void FlashSlideGalleryObject::FinishFlashOutput()
{
    if (m_bResourcesHeld) {
        GetVideoResources() = m_heldResources;
        m_heldResources.RemoveAll();
        m_bResourcesHeld = false;
    }
    UseSilentParamFile();
}

// ---------------------------------------------------------------- drawable

CString FlashSlideGalleryObject::GetDescription() const
{
    return LoadResString(kDescription);
}

void FlashSlideGalleryObject::CopyFrom(const DrawObject* other)
{
    // Only another slide-show object brings its image set, template and links; any other drawable
    // gives just what the base class can take.
    if (const auto* gallery = dynamic_cast<const FlashSlideGalleryObject*>(other))
        InitFrom(*gallery);
    else
        VideoObject::CopyFrom(other);
}

DrawObject* FlashSlideGalleryObject::Clone() const
{
    return new FlashSlideGalleryObject(*this);
}

int FlashSlideGalleryObject::Render(VorelGDI::CRenderContextStack& context)
{
    return FlashGalleryFiles::RenderGallery(*this, m_pCachedBitmap.get(), context);
}

// ---------------------------------------------------------------- stored form

bool FlashSlideGalleryObject::ExchangeColourSlots(PropertyExchange& ex)
{
    // A longer stored list gives its first 33; a shorter one leaves the
    // rest unlinked.
    return Kernel::Props::ExchangeText(
        ex, kColourSlotsKey, m_colourSlots, true,
        [](const std::array<int, SlideShowParams::kColourSlots>& links) {
            QStringList parts;
            for (const int slot : links)
                parts << QString::number(slot);
            return CString(parts.join(u','));
        },
        [](const CString& text, std::array<int, SlideShowParams::kColourSlots>& links) {
            // Parsed into a local array, so a part that is not a number leaves the target
            // untouched. For example, "-1,3" leaves slot 0 unlinked, links slot 1 to colour 3 and
            // sets the rest to -1. Empty parts are skipped, so "1,,2" fills slots 0 and 1.
            std::array<int, SlideShowParams::kColourSlots> read;
            read.fill(-1);
            const QStringList parts = text.ToQString().split(u',', Qt::SkipEmptyParts);
            for (qsizetype i = 0; i < parts.size() && i < SlideShowParams::kColourSlots; ++i) {
                bool ok = false;
                const int value = parts[i].trimmed().toInt(&ok);
                if (!ok)
                    return false;
                read[std::size_t(i)] = value;
            }
            links = read;
            return true;
        });
}

// Builds on DrawObject's exchange, not VideoObject's. The movie's parameters and resources are
// therefore not read here but rebuilt at the end of a read.
bool FlashSlideGalleryObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    bool ok = m_pGallery->ExchangeProperties(ex);
    // The exchange stands left of the && so that it runs even after an earlier failure; the other
    // way round, one failed part would skip all those after it.
    ok = Attributes::Exchange(GetAttributeTable(), ex, *this) && ok;
    if (ex.IsStoring()) {
        if (m_pImageLink)
            Kernel::Props::WriteObject(ex.GetNode(), kImageLinkKey, m_pImageLink.get());
        ok = ExchangeColourSlots(ex) && ok;
        FlashGalleryFiles::WriteCachedBitmap(ex, m_pCachedBitmap.get());
        // Only a document save marks the object as saved; ReleaseFiles later uses the flag in
        // deciding whether its files are kept.
        if (CGalleryObject::IsDocumentSave(ex))
            m_bSavedInDocument = true;
        return ok;
    }
    // Names from a document become paths in the export folder: one that
    // is not a plain name counts as none and is made anew.
    m_strParamFile = FlashGalleryFiles::PlainFileName(m_strParamFile);
    m_strSilentParamFile = FlashGalleryFiles::PlainFileName(m_strSilentParamFile);
    m_strImageFile = FlashGalleryFiles::PlainFileName(m_strImageFile);
    bool found = false;
    m_pImageLink = Kernel::Props::ReadOwnedObject<Hyperlink>(ex.GetNode(), kImageLinkKey, found);
    // Cleared before reading, so stored text that is missing or cannot be parsed leaves all slots
    // unlinked instead of keeping earlier links.
    ClearColourSlots();
    ok = ExchangeColourSlots(ex) && ok;
    m_pCachedBitmap = FlashGalleryFiles::ReadCachedBitmap(ex);
    m_nRows = kDefaultRows;
    m_nColumns = kDefaultColumns;
    ClearParams();
    GetVideoResources().RemoveAllReleasing();
    if (FlashGalleryFiles::FilesOwnedAfterRead(*m_pGallery, ex))
        m_bFilesOwnedByDocument = true;
    if (DornelDoc* document = FlashGalleryFiles::DocumentOfRead(ex)) {
        // The parameters have already come in through the ConfigCode row, so only the player is
        // linked; loading the template's text would overwrite the user's settings.
        LoadTemplate(m_strTemplateName, document, false);
        // Called for its effects, not its address: it writes files that are missing, refills the
        // resource list and sets the first parameter. It must follow the clearing above and the
        // cleaning of the file names.
        GetPreviewUrl(document);
    }
    return ok;
}
