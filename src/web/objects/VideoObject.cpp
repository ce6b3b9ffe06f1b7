/*
 * Keeps the state of a video or Flash movie on a web page and moves it through two stored forms,
 * the archive and the property form. One attribute table drives copying, resetting and both forms,
 * while the picture, the parameters and the companion files need code of their own around it.
 * Loading resets the settings, reads the stored ones over them and then recalculates what depends
 * on them. Drawing takes the held picture or, for most displays, a built-in one.
 */
#include "web/objects/VideoObject.h"

#include <QVector>

#include <algorithm>

#include "model/Hyperlink.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/VideoResource.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CObArray.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/BaseSquare.h"
#include "web/objects/MediaObjectLink.h"
#include "web/objects/WebObjectResourceProperties.h"
#include "web/objects/WebObjectRows.h"

// The class schema given here is not the one the loading code branches on: that is kSchema,
// handled at the start of Serialize.
IMPLEMENT_SERIAL(VideoObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kFlashDescription = 1984;
constexpr UINT kVideoDescription = 1990;
constexpr UINT kExportPrefix = 3318;
constexpr int kPlayerPlacements[] = {9792, 9793, 9794, 9795};
constexpr const char16_t* kParamsKey = u"VideoParams";
constexpr const char16_t* kParamItemKey = u"Item";

constexpr Kernel::EnumName kDisplayTypeNames[] = {
    {MediaIcon1, u"Icon1"},   {MediaIcon2, u"Icon2"},   {MediaIcon3, u"Icon3"},
    {MediaPicture, u"Pic"},   {MediaInline, u"Inline"}, {MediaInlineStartOnLoad, u"InlineStartOnLoad"},
    {MediaUrl, u"VideoDisplayUrl"},
};
constexpr Kernel::EnumName kQualityNames[] = {
    {VideoObject::QualityLow, u"Low"},       {VideoObject::QualityAutoLow, u"AutoLow"},
    {VideoObject::QualityAutoHigh, u"AutoHigh"}, {VideoObject::QualityMedium, u"Medium"},
    {VideoObject::QualityHigh, u"High"},     {VideoObject::QualityBest, u"Best"},
};
constexpr Kernel::EnumName kAlignmentNames[] = {
    {VideoObject::AlignCenter, u"Center"},         {VideoObject::AlignLeft, u"Left"},
    {VideoObject::AlignRight, u"Right"},           {VideoObject::AlignTop, u"Top"},
    {VideoObject::AlignBottom, u"Bottom"},         {VideoObject::AlignTopLeft, u"TopLeft"},
    {VideoObject::AlignTopRight, u"TopRight"},     {VideoObject::AlignBottomLeft, u"BottomLeft"},
    {VideoObject::AlignBottomRight, u"BottomRight"},
};
constexpr Kernel::EnumName kScaleModeNames[] = {
    {VideoObject::ScaleShowAll, u"ShowAll"},
    {VideoObject::ScaleNoBorder, u"NoBorder"},
    {VideoObject::ScaleExactFit, u"ExactFit"},
};
} // namespace

TESSARY_KIND_CAPABILITIES(VideoObject, .CanHaveLayerEffects = No, .CanHaveFill = No,
                          .CanHaveTransparency = No, .CanRotate = No, .CanHaveLineAndBorder = No,
                          .CanHaveBorder = No, .CanHaveLineStyle = No, .CapabilityN = No,
                          .DisablesFillControls = Yes, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(VideoObject)

std::span<const Kernel::EnumName> VideoObject::GetDisplayTypeNames()
{
    return kDisplayTypeNames;
}

std::span<const Kernel::EnumName> VideoObject::GetQualityNames()
{
    return kQualityNames;
}

std::span<const Kernel::EnumName> VideoObject::GetAlignmentNames()
{
    return kAlignmentNames;
}

std::span<const Kernel::EnumName> VideoObject::GetScaleModeNames()
{
    return kScaleModeNames;
}

// The other two constructors delegate here, so the empty fill and the player placements are in
// place before a link, a picture or copied settings arrive.
VideoObject::VideoObject()
{
    const VorelGDI::CFillNone none;
    SetBrushFill(&none);
    ResetVideoAnnotations();
}

VideoObject::VideoObject(FileResource* media, VorelGDI::DocResource* picture) : VideoObject()
{
    if (media)
        MediaObjectLink::LinkToFile(*this, media);
    SetIconResource(picture);
}

VideoObject::VideoObject(const VideoObject& other) : VideoObject()
{
    // During construction this virtual call runs this class's CopyVideo even if a derived class
    // overrides it, so a derived copy constructor has to copy its own part.
    CopyVideo(other);
}

VideoObject::~VideoObject() = default;

const AttributeTable<VideoObject>& VideoObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = VideoObject;
    // The four choices share one setup and differ only in their names: the other three start as
    // copies of display, so a change to its form or its handling of missing values must come
    // before those copies to reach them.
    Enum display;
    display.names = kDisplayTypeNames;
    display.missingIsDefault = true;
    display.form = Enum::AsWord;
    Enum quality = display;
    quality.names = kQualityNames;
    Enum alignment = display;
    alignment.names = kAlignmentNames;
    Enum scaling = display;
    scaling.names = kScaleModeNames;
    // In the order of the property form, which writes the picture before
    // the rows and the parameters and files after the stored size; the
    // archive grew by schemas. A copy takes its size from its transform.
    constexpr unsigned kStoredNotCopied = Property | Archive;
    // Stored gives the schema a row came with and ArchivedAt its place in the archive. Rows marked
    // Property and Copied, such as m_nMinFlashVer, are not in the archive, so an archive load
    // leaves them at the default given here. An archive of schema 6 likewise ends before
    // m_bIsTransparentBackground, which then loads as false. ExchangeProperties splits the rows at
    // NoParamTranslation, so moving a row across that one changes the order of the property form.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(VideoObject), &DrawObject::GetAttributeTable(), ArchiveByPlace{},
        Field(&Self::m_nDisplayType, u"DisplayType", display, int(MediaIcon1), Stored).ArchivedAt(0),
        Step<Self>(u"Picture", 0, &Self::SerializePicture).ArchivedAt(1),
        Field(&Self::m_bIsShockwaveFile, u"IsShockwaveFile", Bool{}, false, Stored).Stored(3).ArchivedAt(2),
        Field(&Self::m_bIsLoop, u"IsLoop", Bool{}, false, Stored).Stored(3).ArchivedAt(3),
        Field(&Self::m_bIsVideoUrl, u"IsVideoUrl", Bool{}, false, Property | Copied),
        Field(&Self::m_strVideoUrl, u"VideoUrl", String{}, CString(), Property | Copied),
        Field(&Self::m_DefaultSize, u"DefaultSize", Size{}, CSize(0, 0), kStoredNotCopied).Stored(4).ArchivedAt(4),
        Step<Self>(u"ParamsAndFiles", 5, &Self::SerializeParamsAndFiles).ArchivedAt(5),
        Field(&Self::m_bNoParamTranslation, u"NoParamTranslation", Bool{}, false, Stored).Stored(6).ArchivedAt(6),
        Field(&Self::m_bIsTransparentBackground, u"IsTransparentBackground", Bool{}, false, Stored)
            .Stored(7)
            .ArchivedAt(7),
        Field(&Self::m_bIsLiveConnect, u"IsLiveConnect", Bool{}, true, Stored).Stored(8).ArchivedAt(8),
        Field(&Self::m_nShockQuality, u"ShockQuality", quality, int(QualityHigh), Stored).Stored(8).ArchivedAt(9),
        Field(&Self::m_nShockAlignment, u"ShockAlignment", alignment, int(AlignCenter), Stored).Stored(8).ArchivedAt(10),
        Field(&Self::m_nShockScaleMode, u"ShockScaleMode", scaling, int(ScaleShowAll), Stored).Stored(8).ArchivedAt(11),
        Field(&Self::m_bAllowFullScreen, u"AllowFullScreen", Bool{}, false, Property | Copied),
        Field(&Self::m_nMinFlashVer, u"MinFlashVer", Int{}, 8, Property | Copied));
    return table;
}

// Reads three layouts. From schema 2 on there is the picture's reference alone; schema 1 has a
// reference to the media before it; schema 0 holds both resources in place, media first. In the
// two older ones the media becomes the object's file link.
void VideoObject::SerializePicture(CArchive& ar, VideoObject& video, int schema)
{
    if (ar.IsStoring()) {
        MediaObjectLink::DropLeadingHash(video.m_pResource.get());
        ar.WriteObject(video.m_pResource.get());
        return;
    }
    video.m_pResource = nullptr;
    if (schema >= 2) {
        ReadResourceRef(ar, video.m_pResource);
    } else if (schema == 1) {
        // The media stands before the picture in the archive, so it has to be read first even when
        // it turns out null, or the picture would be read from the wrong place.
        Kernel::CPtr<VorelGDI::DocResource> media;
        ReadResourceRef(ar, media, RUNTIME_CLASS(FileResource));
        if (media)
            MediaObjectLink::LinkToFile(video, media.get());
        ReadResourceRef(ar, video.m_pResource);
    } else {
        // Without a reference to create the objects, both are made here with the archive's
        // resource manager and then filled straight from the archive.
        Kernel::CPtr<VideoResource> media(new VideoResource(GetArchiveResourceManager(ar)));
        media->Serialize(ar);
        MediaObjectLink::LinkToFile(video, media.get());
        Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource(GetArchiveResourceManager(ar)));
        picture->Serialize(ar);
        video.m_pResource = Kernel::CPtr<VorelGDI::DocResource>(picture.get());
    }
}

void VideoObject::SerializeParamsAndFiles(CArchive& ar, VideoObject& video, int)
{
    if (ar.IsStoring()) {
        // The parameters travel in the property form alone.
        OwnedObjectArray<VideoParamPair> none;
        // The empty array still has to be written, because loading reads an array before the file
        // list.
        none.Serialize(ar);
        video.m_VideoResources.Serialize(ar);
        return;
    }
    OwnedObjectArray<VideoParamPair> read;
    read.Serialize(ar);
    // Loading replaces the parameters; without this the stored ones would be added to those
    // already held.
    video.ClearParams();
    // The array gives its objects up to the list.
    for (int i = 0; i < read.GetSize(); ++i)
        video.m_VideoParams.Append(read.At(i));
    // False drops the pointers without deleting the pairs, which m_VideoParams now owns and
    // deletes in ClearParams.
    read.Clear(false);
    video.m_VideoResources.Serialize(ar);
}

void VideoObject::ResetVideoAnnotations()
{
    // A placement is added only when it is not found, so CopyVideo can call this again on an
    // object whose constructor already did, without doubling entries.
    for (int placement : kPlayerPlacements)
        if (!GetAnnotationPart().FindAnnotation(placement))
            GetAnnotationPart().AddAnnotation(placement);
}

void VideoObject::CopyVideo(const VideoObject& other)
{
    // Copying an object onto itself must stop here, since ClearParams below would empty the list
    // that is about to be read.
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    ResetVideoAnnotations();
    // The rows leave out m_DefaultSize, so this object keeps its own stored size. The picture, the
    // parameters and the files are not plain rows and are copied one by one below.
    Attributes::Copy(GetAttributeTable(), *this, other);
    m_pResource = other.m_pResource;
    ClearParams();
    // Each pair is duplicated because each object deletes its own parameters; sharing the pointers
    // would delete them twice. The picture, in contrast, is shared.
    for (int i = 0; i < other.GetParamCount(); ++i)
        m_VideoParams.Append(new VideoParamPair(*other.GetParam(i)));
    m_VideoResources = other.m_VideoResources;
}

void VideoObject::RemoveVideoResources(int first, int last)
{
    first = std::max(first, 0);
    if (last >= m_VideoResources.GetSize())
        return;
    // Going down keeps the indexes still to be removed valid. With first 1 and last 3, entries 3,
    // 2 and 1 go in turn; going up, removing 1 would move the old entry 2 into its place and the
    // next step would miss it.
    for (int i = last; i >= first; --i)
        m_VideoResources.RemoveAt(i);
}

void VideoObject::SetVideoResource(int index, FileResource* resource)
{
    if (index >= 0 && index < m_VideoResources.GetSize())
        m_VideoResources[index] = Kernel::CPtr<FileResource>(resource);
}

void VideoObject::SetIconResource(VorelGDI::DocResource* resource)
{
    m_pResource = Kernel::CPtr<VorelGDI::DocResource>(resource);
    if (resource)
        CreateResourcePreview(resource);
    // This runs for a null resource too, which clears the picture and makes no preview.
    InvalidateBounds(InvalidateDelay);
}

bool VideoObject::IsInline() const
{
    return m_nDisplayType == MediaInline || m_nDisplayType == MediaInlineStartOnLoad;
}

VorelGDI::DocResource* VideoObject::GetMediaFile() const
{
    return MediaObjectLink::GetLinkedFile(*this);
}

// A Flash movie has one placeholder whatever its display type, while a video's placeholder is
// chosen by m_nDisplayType.
Kernel::CPtr<VorelGDI::DocResource> VideoObject::GetBuiltInPicture() const
{
    if (m_bIsShockwaveFile)
        return Kernel::CPtr<VorelGDI::DocResource>(GetSwfPlaceholderBitmap().get());
    return Kernel::CPtr<VorelGDI::DocResource>(GetVideoPlaceholderBitmap(m_nDisplayType).get());
}

void VideoObject::FitToRect(const CRect& rect, bool)
{
    BaseSquare::FitToRect(*this, rect);
}

CSize VideoObject::GetDefaultSize() const
{
    // A stored size of 0 by 0 counts as not set. The picture's size is asked next and the
    // drawable's default last: with nothing stored and a picture of 120 by 90 the answer is 120 by
    // 90, and with no picture it is what DrawObject gives.
    if (m_DefaultSize.cx != 0 || m_DefaultSize.cy != 0)
        return m_DefaultSize;
    CSize size;
    if (m_pResource && GetResourceSize(m_pResource.get(), false, size) && size.cx > 0 && size.cy > 0)
        return size;
    return DrawObject::GetDefaultSize();
}

bool VideoObject::SuitsFixedGraphic() const
{
    return !IsInline();
}

bool VideoObject::CapabilityC() const
{
    return !IsInline();
}

CString VideoObject::GetDescription() const
{
    const UINT format = m_bIsShockwaveFile ? kFlashDescription : kVideoDescription;
    return CString(
        FormatChecked(LoadResString(format).GetString(), {FormatArg(MediaObjectLink::GetLinkTitle(*this))}));
}

// The type of the resource decides its use: a bitmap becomes the picture and a file becomes the
// link. Anything else, null included, fails both casts and leaves the object as it was.
bool VideoObject::TakeResource(VorelGDI::DocResource* resource)
{
    if (dynamic_cast<VorelGDI::BitmapResource*>(resource)) {
        SetIconResource(resource);
        return true;
    }
    if (dynamic_cast<FileResource*>(resource)) {
        MediaObjectLink::LinkToFile(*this, resource);
        return true;
    }
    return false;
}

DrawObject* VideoObject::ReplaceResource(VorelGDI::DocResource* resource)
{
    // The resource is taken in place, so the replacement is this same object; null tells the
    // caller that the resource was refused.
    return TakeResource(resource) ? this : nullptr;
}

void VideoObject::CopyFrom(const DrawObject* other)
{
    // A source of another kind has no video settings to give, so only the drawable part is copied
    // and the settings here stay.
    if (const auto* video = dynamic_cast<const VideoObject*>(other))
        CopyVideo(*video);
    else
        DrawObject::CopyFrom(other);
}

void VideoObject::Transform(const V2DLtGeneral& transform)
{
    BaseSquare::Scale(*this, transform);
}

int VideoObject::Render(VorelGDI::CRenderContextStack& context)
{
    // No movie plays here: the picture stands for it.
    if (GetBBox(true).IsRectEmpty())
        return 0;
    VorelGDI::DocResource* picture = m_pResource.get();
    // Holds the placeholder until the drawing is done, since picture is a bare pointer and keeps
    // nothing alive.
    Kernel::CPtr<VorelGDI::DocResource> builtIn;
    // A plain video set to MediaPicture gets no placeholder when it has no picture; DrawPicture is
    // then handed null. Flash movies and the other display types fall back to the built-in one.
    if (!picture && (m_bIsShockwaveFile || m_nDisplayType != MediaPicture)) {
        builtIn = GetBuiltInPicture();
        picture = builtIn.get();
    }
    MediaObjectLink::DrawPicture(context, *this, picture);
    return 0;
}

const CRuntimeClass* VideoObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::WebObjectEditTool);
}

DrawObject* VideoObject::Clone() const
{
    return new VideoObject(*this);
}

void VideoObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    // The boxes the base class worked out are replaced, so this has to follow its call. All three
    // become the same mapped square, as this kind has no line or border to reach beyond it.
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = BaseSquare::MappedBox(*this);
    m_bBoundsValid = true;
}

void VideoObject::Serialize(CArchive& ar)
{
    // The video's own schema number stands before the drawable part, so it must be handled first;
    // on loading, it later decides which rows are read and which picture layout applies.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    const AttributeTable<VideoObject>& table = GetAttributeTable();
    if (ar.IsStoring()) {
        Attributes::Serialize(table, ar, *this, schema);
        return;
    }
    // What an older schema leaves out takes its default.
    Attributes::Reset(table, *this);
    Attributes::Serialize(table, ar, *this, schema);
    MediaObjectLink::DropLeadingHash(m_pResource.get());
    // The outline is worked out last, when the drawable part and all rows are in.
    RecalcWrapOutline();
}

bool VideoObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    const bool storing = ex.IsStoring();
    Kernel::CPtr<VorelGDI::DocResource> read;
    bool hasPicture = false;
    if (storing) {
        // The picture is written only for a video whose display type shows it; for the others,
        // loading puts the built-in one in its place.
        if (!m_bIsShockwaveFile && m_nDisplayType == MediaPicture && m_pResource)
            WriteResourceProperty(node, u"Resource", m_pResource.get());
    } else {
        // The picture comes first in the form but waits in read until the rows are loaded, because
        // the choice made when it is absent needs m_bIsShockwaveFile and m_nDisplayType.
        hasPicture = node->FindChild(u"Resource") && ReadResourceProperty(node, u"Resource", read);
    }
    const AttributeTable<VideoObject>& table = GetAttributeTable();
    if (!storing)
        Attributes::Reset(table, *this);
    // The parameters and files stand between the stored size's row and the
    // parameter translation's.
    static const std::size_t middle = WebObjectRows::RowIndex(table, u"NoParamTranslation");
    // Rows before middle go now. The row at middle, NoParamTranslation, and those after it go in
    // the second call below, so the two calls together cover each row once. The index can be
    // static because the table itself is built once.
    Attributes::Exchange(table, ex, *this, 0, middle);
    if (storing) {
        // With no parameters no group is written. Loading clears the list before it looks for the
        // group, so a missing one gives an empty list.
        if (GetParamCount() > 0) {
            IClassProperty* group = node->AddChild(kParamsKey);
            for (int i = 0; i < GetParamCount(); ++i)
                WriteObjectProperty(group, kParamItemKey, GetParam(i));
        }
    } else {
        ClearParams();
        if (IClassProperty* group = node->FindChild(kParamsKey)) {
            QVector<IClassProperty*> items;
            group->GetChildren(kParamItemKey, items);
            for (IClassProperty* item : items) {
                VideoParamPair* param = nullptr;
                // The list takes the pair that was read. An item that cannot be read is passed
                // over, so the ones after it still load.
                if (ReadObjectProperty(item, nullptr, param) && param)
                    m_VideoParams.Append(param);
            }
        }
    }
    WebObjectResourceProperties::ExchangeResourceList(ex, u"VideoResources", m_VideoResources);
    Attributes::Exchange(table, ex, *this, middle, table.Rows().size());
    if (storing)
        return true;
    // A picture that was read wins. Without one, a Flash movie or a video of another display type
    // takes the built-in picture: a stored Flash movie has no Resource child from this code, so it
    // comes back with the Flash placeholder. A MediaPicture video is left with none.
    if (hasPicture)
        m_pResource = read;
    else if (m_bIsShockwaveFile || m_nDisplayType != MediaPicture)
        m_pResource = GetBuiltInPicture();
    else
        m_pResource = nullptr;
    // Only loading gets this far, since storing changes nothing that the outline or the ports
    // depend on.
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}
