/*
 * Fits the shared media dialog to videos in the way the sound dialog does, with its own table,
 * object type and placeholder picture. Two things differ: an address is written to the object only
 * for the address display type, and the file filters come mostly from a registry list rather than
 * from a fixed string. SetObject comes before the dialog runs and CreateObject after OK.
 */
#include "web/objects/ui/VideoDlg.h"

#include "model/resources/ResourceHelpers.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "web/objects/VideoObject.h"

// Filled by position, like the sound table: the order here has to follow the field order of
// MediaDlgTexts.
const MediaDlgTexts VideoDlg::kTexts = {
    IDD,
    u"Video",
    u"Video",
    u"&Embed Video file in site",
    u"&Start video as soon as page loads",
    u"&Loop video continuously",
    u"Video Embed",
    u"Video Embed Pic",
    u"VideoHistory%d",
    u"VideoPicHistory%d",
    u"Video History%d",
    u"LastVideoType",
    u"All Video Files",
    u"VideoImportDir",
    6715,
    6714,
    26278, 26279, 27274, 27279, 27272, 27273, 27290, 27291,
    27283, 27284, 27285, 27286, 27289, 27278,
    27282, 27280, 27281, 20634,
};

VideoDlg::VideoDlg(DornelDoc* document, QWidget* parent) : MediaObjectDlg(kTexts, document, parent)
{
    setObjectName(QStringLiteral("VideoDlg"));
}

VideoDlg::~VideoDlg() = default;

// Null is accepted and leaves the dialog in its state for a new video.
void VideoDlg::SetObject(VideoObject* video)
{
    if (video)
        SetFromObject(video, video->GetDisplayType(), video->GetIsLoop(), video->GetVideoUrl(),
                      video->GetIconResource());
}

VideoObject* VideoDlg::CreateObject() const
{
    // Holds only while NewObject makes a VideoObject and SetObject passes one in, since
    // static_cast checks nothing at run time.
    return static_cast<VideoObject*>(CreateMediaObject());
}

DrawObject* VideoDlg::NewObject(FileResource* media, VorelGDI::DocResource* picture) const
{
    return new VideoObject(media, picture);
}

void VideoDlg::ApplySettings(DrawObject* object, int displayType, bool loop, const CString& url,
                             VorelGDI::DocResource* picture) const
{
    auto* video = static_cast<VideoObject*>(object);
    video->SetDisplayType(displayType);
    video->SetIsLoop(loop);
    // For other display types the flag is cleared while the object's address stays as it was, so
    // code reading the address has to look at the flag first.
    video->SetIsVideoUrl(displayType == MediaUrl);
    // A video keeps an address only when it is shown by one.
    if (displayType == MediaUrl)
        video->SetVideoUrl(url);
    video->SetIconResource(picture);
}

Kernel::CPtr<VorelGDI::DocResource> VideoDlg::GetBuiltInPicture(int displayType) const
{
    // The raw pointer is taken from a temporary that lasts until the statement ends, long enough
    // for the new CPtr to be built.
    return Kernel::CPtr<VorelGDI::DocResource>(GetVideoPlaceholderBitmap(displayType).get());
}

void VideoDlg::AddMediaFilters(VCFileDialog& dialog) const
{
    // Both the application registry and the registry asked for may be null; then only the two
    // general filters below are added.
    if (VCRegistry* install = VCAppRegistry::Instance() ? VCAppRegistry::Instance()->GetRegistry(2) : nullptr) {
        const CString key(u"VideoTypes");
        // Each value's name serves as the filter's label and its string as the pattern.
        for (const CString& name : install->GetValueNameList(key, 0))
            dialog.AddFilter(name, install->GetString(key, name));
    }
    // Added after the loop so that the listed types come first; the label is the one that also
    // stands in kTexts.
    dialog.AddTypesFilter(CString(u"All Video Files"), -1);
    dialog.AddAllTypesFilter();
}
