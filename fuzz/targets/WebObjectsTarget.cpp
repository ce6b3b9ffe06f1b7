// Web page objects by the first byte: its low bit picks the archive form
// (0) or the property XML (1), the rest the class. What is accepted is
// stored again in both forms, copied, laid out, and, for a marquee, turned
// into its applet parameters.

#include "FuzzSupport.h"

#include <memory>
#include <vector>

#include "platform/mfc/CArchive.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/RemotePictureObject.h"
#include "web/objects/RSSFeedObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"
#include "web/objects/GoogleAdsenseObject.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"

namespace {

// The order of this table is part of how an input is read: the target takes entry (selector >> 1)
// % 17. A class put in the middle shifts those after it, so stored inputs would then reach other
// classes.
const CRuntimeClass* const kClasses[] = {
    RUNTIME_CLASS(IFrameObject),
    RUNTIME_CLASS(JavaAppletObject),
    RUNTIME_CLASS(AnimatedMarqueeObject),
    RUNTIME_CLASS(HTMLFragmentObject),
    RUNTIME_CLASS(IWebServiceObject),
    RUNTIME_CLASS(SoundObject),
    RUNTIME_CLASS(RolloverObject),
    RUNTIME_CLASS(RemotePictureObject),
    RUNTIME_CLASS(PopupRolloverObject),
    RUNTIME_CLASS(VideoObject),
    RUNTIME_CLASS(YoutubeObject),
    RUNTIME_CLASS(SiteSearchObject),
    RUNTIME_CLASS(SiteSearchQueryObject),
    RUNTIME_CLASS(GoogleMapsObject),
    RUNTIME_CLASS(PVRolloverObject),
    RUNTIME_CLASS(GoogleAdsenseObject),
    RUNTIME_CLASS(RSSFeedObject),
};
// Derived from the table, so the modulo in the target follows when a class is added and the index
// stays inside the array.
constexpr int kClassCount = static_cast<int>(sizeof(kClasses) / sizeof(kClasses[0]));

// Takes ownership, so the object is destroyed when this returns. The steps run one after the other
// on the same object, and the class-specific ones at the end meet it already fitted to a new
// rectangle.
void Use(std::unique_ptr<DrawObject> object)
{
    Fuzz::StoreArchive(object.get());
    Fuzz::StoreProperties(*object);
    // The clone is stored before CopyFrom writes over it, so both ways of copying are run: into a
    // new object, and into one that already holds values.
    std::unique_ptr<DrawObject> copy(object->Clone());
    Fuzz::StoreArchive(copy.get());
    copy->CopyFrom(object.get());
    object->FitToRect(CRect(0, 0, 75000, 45000), true);
    object->RecalcBoundingBoxes();
    (void)object->GetDescription();
    (void)object->GetTypeName();
    // These casts are separate tests and not an else chain, so an object whose class derives from
    // another one listed here goes through both blocks.
    if (auto* marquee = dynamic_cast<AnimatedMarqueeObject*>(object.get())) {
        // One URL slot for each message of the marquee; the callback hands each text back
        // unchanged.
        std::vector<CString> urls(static_cast<std::size_t>(marquee->GetMessageCount()));
        marquee->BuildAppletParams(urls, [](const CString& text) { return text; });
        marquee->ClearParams(true);
        // The count is asked for after ClearParams and again on each pass, so the index keeps to
        // the hyperlinks that are there now.
        for (int i = 0; i < marquee->GetIndexedHyperlinkCount(); ++i)
            (void)marquee->GetIndexedHyperlink(i);
    }
    if (auto* fragment = dynamic_cast<HTMLFragmentObject*>(object.get()))
        (void)HTMLFragmentObject::TidyCode(fragment->GetCode());
    if (auto* imported = dynamic_cast<PVRolloverObject*>(object.get()))
        (void)imported->GetDefaultSize();
    if (auto* advert = dynamic_cast<GoogleAdsenseObject*>(object.get()))
        (void)advert->WritePreviewPage();
    if (auto* frame = dynamic_cast<IFrameObject*>(object.get()))
        (void)frame->GetCaption();
    if (auto* video = dynamic_cast<YoutubeObject*>(object.get())) {
        (void)video->GetPlayerUrl();
        (void)video->WritePreviewPage(425, 344);
    }
    if (auto* results = dynamic_cast<SiteSearchObject*>(object.get()))
        (void)results->WritePreviewPage();
    if (auto* query = dynamic_cast<SiteSearchQueryObject*>(object.get())) {
        CRect field, button;
        query->GetLayout(query->GetBBox(true), field, button);
    }
    if (auto* map = dynamic_cast<GoogleMapsObject*>(object.get())) {
        (void)map->BuildScriptBlock(map->GetMapLocationSearch());
        (void)map->BuildInnerDiv(map->GetGoogleMapsInfo());
        (void)map->BuildApiScript(map->GetMapZoom());
        (void)map->WritePreviewPage();
    }
    if (auto* video = dynamic_cast<VideoObject*>(object.get()))
        video->RemoveVideoResources(1, video->GetVideoResources().GetSize() - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    // Selector 5, for instance, gives 5 >> 1 = 2, the marquee, and its low bit 1 then asks for the
    // property XML.
    const CRuntimeClass* cls = kClasses[(input.selector >> 1) % kClassCount];
    const bool properties = (input.selector & 1) != 0;
    std::unique_ptr<DrawObject> read(
        dynamic_cast<DrawObject*>(Fuzz::ReadObjectOfClass(input.bytes, cls, properties)));
    // The pointer is null when nothing was read or the cast did not fit; such an input ends here.
    if (read)
        Use(std::move(read));
    // Refused and accepted inputs both return 0, which libFuzzer takes as an ordinary run.
    return 0;
}
