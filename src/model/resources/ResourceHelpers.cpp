/*
 * Sorts a picture or media resource into a kind by its run-time class and answers questions about
 * its size, drawing and bitmap with one switch per question. Each switch relies on KindOf for its
 * downcasts, so a new kind has to be added there first. Sizes meet in document units, 72000 to the
 * inch, and are turned into 96-dpi pixels where a bitmap is made. Two function-local tables are
 * shared state: the rows that tell how an object class yields its resource, filled by
 * registration, and the placeholder pictures, loaded on demand under a lock. Placement and file
 * name checks at the end stand on their own.
 */
#include "model/resources/ResourceHelpers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "model/DrawObject.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/PdfResource.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"

using VorelGDI::DocResource;

namespace {

// The two factors below follow from this one: 72000 / 96 = 750 units in a pixel and 72000 / 72 =
// 1000 in a point, so the three must change together.
constexpr int kUnitsPerInch = 72000;
// Document units in one 96-dpi pixel.
constexpr int kUnitsPerPixel = 750;
// EPS bounding boxes are in points.
constexpr int kUnitsPerPoint = 1000;

// Numbers of strings, not the type names themselves: SharedPlaceholder turns them into text with
// LoadResString before it loads a picture.
constexpr UINT IdsGifType = 5101;
constexpr UINT IdsPngType = 5102;

// ---------------------------------------------------------------- kinds

enum class Kind
{
    // Stands both for no resource and for a class that KindOf does not list, such as PdfResource,
    // which GetResourceBitmap therefore tests for after its switch.
    None,
    Bitmap,
    Metafile,
    SMetafile,
    AnimatedGif,
    Eps,
};

// The static_casts in the switches below rest on this answer, so a class may only be given a kind
// whose resource type it is or derives from. The first test that matches wins.
Kind KindOf(const DocResource* resource)
{
    if (!resource)
        return Kind::None;
    if (resource->IsKindOf(RUNTIME_CLASS(VorelGDI::BitmapResource)))
        return Kind::Bitmap;
    if (resource->IsKindOf(RUNTIME_CLASS(VorelGDI::MetafileResource)))
        return Kind::Metafile;
    if (resource->IsKindOf(RUNTIME_CLASS(VorelGDI::SMetaFileResource)))
        return Kind::SMetafile;
    // From here the class must be the very one named. A class derived from AnimatedGIFResource is
    // not taken for a GIF, while the three tests above accept derived classes.
    if (resource->GetRuntimeClass() == RUNTIME_CLASS(AnimatedGIFResource))
        return Kind::AnimatedGif;
    if (resource->GetRuntimeClass() == RUNTIME_CLASS(VorelGDI::EPSResource))
        return Kind::Eps;
    return Kind::None;
}

// Rounds to the nearest unit; 100 pixels become 75000 units.
int PixelsToUnits(int pixels)
{
    return static_cast<int>(
        std::lround(VCUnit(pixels, VCUnit::Pixels).GetValue(VCUnit::DocumentUnits)));
}

// Rounds to the nearest pixel, so 1000 units (1.33 pixels) give 1, and 300 units (0.4 pixel) give
// 0, which PlayToBitmap refuses.
int UnitsToPixels(int units)
{
    return static_cast<int>(std::lround(VCUnit(units, VCUnit::DocumentUnits).GetValue(VCUnit::Pixels)));
}

// Pixels measured at their resolution, in 64 bits so that large pictures
// do not overflow on the way.
int AtResolution(int pixels, int dpi)
{
    // 300 pixels at 150 dpi give 300 * 72000 / 150 = 144000 units, or two inches. The product
    // alone passes the 32-bit range from 29827 pixels on. The resolution must not be 0; callers
    // test it first.
    return static_cast<int>(static_cast<long long>(pixels) * kUnitsPerInch / dpi);
}

// Multiplies in 64 bits before dividing, which keeps the fraction: 1000 scaled by 50 / 200 gives
// 250, while 50 / 200 taken first would be 0. Callers make sure that the denominator is above 0.
int Scaled(int length, int numerator, int denominator)
{
    return static_cast<int>(static_cast<long long>(length) * numerator / denominator);
}

// The extent in the metafile's own units. A frame may have its edges in reverse order, so the
// differences are made positive.
CSize MetafileExtent(const VorelGDI::CGDIMetafile& metafile)
{
    const RECT frame = metafile.GetFrame();
    return CSize(std::abs(frame.right - frame.left), std::abs(frame.bottom - frame.top));
}

// The natural size of a metafile in document units; empty without units.
CSize MetafileSize(const VorelGDI::CGDIMetafile& metafile)
{
    const int unitsPerInch = metafile.GetUnitsPerInch();
    // Also keeps the division in Scaled from meeting a 0.
    if (unitsPerInch <= 0)
        return CSize();
    const CSize extent = MetafileExtent(metafile);
    // An extent of 2880 at 1440 units per inch becomes 2880 * 72000 / 1440 = 144000 document
    // units.
    return CSize(Scaled(extent.cx, kUnitsPerInch, unitsPerInch), Scaled(extent.cy, kUnitsPerInch, unitsPerInch));
}

// Only a null pointer falls back to the file name; an empty name is a label like any other and is
// passed on.
const CString& NameOr(const CString* name, const DocResource& resource)
{
    return name ? *name : resource.GetFileName();
}

// Plays the metafile into a bitmap of that size in document units, turned
// into 96-dpi pixels; null for an empty size or a bitmap that cannot be
// made.
Kernel::CPtr<VorelGDI::CBitmap> PlayToBitmap(const VorelGDI::CGDIMetafile& metafile, const CSize& size)
{
    // The size may come from a box with reversed edges, so its sign is dropped before the
    // conversion.
    const int width = UnitsToPixels(std::abs(size.cx));
    const int height = UnitsToPixels(std::abs(size.cy));
    // Tested before the context is built, so that no bitmap is asked for with an empty or refused
    // size.
    if (width <= 0 || height <= 0 || !VorelGDI::CLtBitmap::IsAllowedSize(width, height))
        return nullptr;
    VorelGDI::CBitmapRC rc(width, height, 32, true);
    if (!rc.GetBitmap())
        return nullptr;
    // The target is computed back from the rounded pixels, not taken from the size, so the drawing
    // fills the bitmap to its edge: 1000 units round to 1 pixel, and the metafile is played into
    // 750 units.
    rc.PlayMetaFile(metafile, CRect(0, 0, width * kUnitsPerPixel, height * kUnitsPerPixel));
    return rc.DetachBitmap();
}

// ---------------------------------------------------------------- objects

struct ObjectResourceRow
{
    // Compared by its text with the run-time class name, so it has to be spelled exactly as the
    // class is registered.
    const char* className;
    // Derived classes match too; otherwise only the class itself.
    bool derived;
    // Null until SetObjectResourceAccessor fills it; GetObjectResource then answers null for the
    // class.
    ObjectResourceAccessor accessor;
};

// The table is built on the first call, so an object kind can register from a static initialiser
// whatever order the files are initialised in. Registration fills rows but never adds one; a new
// object kind needs its row here.
std::vector<ObjectResourceRow>& ObjectResourceRows()
{
    static std::vector<ObjectResourceRow> rows = {
        {"BitmapObject", true, nullptr},        {"MetaFileObject", true, nullptr},
        {"SMetaFileObject", true, nullptr},     {"AnimatedGIFObject", false, nullptr},
        {"EPSObject", false, nullptr},          {"PictureFieldObject", false, nullptr},
        {"RemotePictureObject", false, nullptr}, {"SoundObject", false, nullptr},
        {"VideoObject", false, nullptr},        {"RolloverObject", false, nullptr},
        {"PopupRolloverObject", false, nullptr}, {"PopupRolloverDrawObject", false, nullptr},
    };
    return rows;
}

// Needs an object, since the exact comparison asks it for its class; GetObjectResource has turned
// null away by then. A class derived from EPSObject fails its row, one derived from BitmapObject
// passes.
bool Matches(const DrawObject* object, const ObjectResourceRow& row)
{
    if (row.derived)
        return DrawObject::IsKindOfNamed(object, row.className);
    return std::strcmp(object->GetRuntimeClass()->m_lpszClassName, row.className) == 0;
}

// ---------------------------------------------------------------- placeholders

struct Placeholder
{
    // Also the key under which SharedPlaceholder keeps the picture, so two placeholders with one
    // number would both show whichever was loaded first.
    int resourceNumber;
    UINT typeString;
    // The file name as it stands, or the string that gives it.
    const char16_t* fileName;
    // Read only when fileName is null; the rows that carry a name leave it 0.
    UINT fileNameString;
};

CString FileNameOf(const Placeholder& placeholder)
{
    return placeholder.fileName ? CString(placeholder.fileName) : LoadResString(placeholder.fileNameString);
}

// One shared picture per program resource, kept for the program's life.
Kernel::CPtr<VorelGDI::BitmapResource> SharedPlaceholder(const Placeholder* placeholder)
{
    // ForDisplayType gives null for a display type without a picture, and that passes through here
    // as no picture.
    if (!placeholder)
        return nullptr;
    static std::mutex lock;
    static std::map<int, Kernel::CPtr<VorelGDI::BitmapResource>> loaded;
    // Held during loading as well, so two threads that ask for the same picture at once load it
    // one time and get the same resource.
    const std::lock_guard<std::mutex> guard(lock);
    // Creates an empty entry on the first request. A failed load leaves it empty, so the next
    // request tries again.
    Kernel::CPtr<VorelGDI::BitmapResource>& shared = loaded[placeholder->resourceNumber];
    if (!shared) {
        Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
        if (!picture->Load(placeholder->resourceNumber, LoadResString(placeholder->typeString),
                           FileNameOf(*placeholder)))
            return nullptr;
        // Stored only after the load has succeeded, so a half-made picture never gets into the
        // table.
        shared = picture;
    }
    return shared;
}

// The pictures of the three icon styles, of inline playing and of media
// given by an address, in that order.
using MediaPictures = Placeholder[5];

// Maps a display type to an index of the five pictures. The two do not run in step: type 3, the
// user's own picture, has none and ends in the default, while index 3 belongs to the inline types
// 4 and 5, and type 6 takes index 4.
const Placeholder* ForDisplayType(const MediaPictures& pictures, int displayType)
{
    switch (displayType) {
    case MediaIcon1:
    case MediaIcon2:
    case MediaIcon3:
        // Works because the icon types have the values 0 to 2, the same as their places in the
        // array.
        return &pictures[displayType];
    case MediaInline:
    case MediaInlineStartOnLoad:
        return &pictures[3];
    case MediaUrl:
        return &pictures[4];
    default:
        return nullptr;
    }
}

// The order must be the one ForDisplayType indexes by. Only the last picture takes its file name
// from a string.
const MediaPictures kVideoPictures = {
    {15204, IdsGifType, u"Video1.gif", 0}, {15205, IdsGifType, u"Video2.gif", 0},
    {15206, IdsGifType, u"Video3.gif", 0}, {15455, IdsPngType, u"inline video.png", 0},
    {15456, IdsPngType, nullptr, 5971},
};

// Same order as the video pictures, but here each file name comes from a string.
const MediaPictures kSoundPictures = {
    {15201, IdsGifType, nullptr, 5495}, {15202, IdsGifType, nullptr, 5496},
    {15203, IdsGifType, nullptr, 5497}, {15411, IdsPngType, nullptr, 5498},
    {15412, IdsPngType, nullptr, 5499},
};

// Sounds are stored with these texts, so changing one would cut off the display types already
// saved under it. They need not match the constants: MediaPicture is stored as Pic.
constexpr Kernel::EnumName kMediaDisplayTypeNames[] = {
    {MediaIcon1, u"Icon1"},   {MediaIcon2, u"Icon2"},   {MediaIcon3, u"Icon3"},
    {MediaPicture, u"Pic"},   {MediaInline, u"Inline"}, {MediaInlineStartOnLoad, u"InlineStartOnLoad"},
    {MediaUrl, u"SoundDisplayUrl"},
};

} // namespace

// ---------------------------------------------------------------- objects

bool SetObjectResourceAccessor(const char* className, ObjectResourceAccessor accessor)
{
    if (!className)
        return false;
    for (ObjectResourceRow& row : ObjectResourceRows()) {
        if (std::strcmp(row.className, className) == 0) {
            // A later call for the same class replaces the accessor, and a null accessor empties
            // the row again.
            row.accessor = accessor;
            return true;
        }
    }
    return false;
}

DocResource* GetObjectResource(const DrawObject* object)
{
    if (!object)
        return nullptr;
    for (const ObjectResourceRow& row : ObjectResourceRows()) {
        if (Matches(object, row))
            return row.accessor ? row.accessor(object) : nullptr;
    }
    return nullptr;
}

// ---------------------------------------------------------------- sizes

bool GetResourceSize(DocResource* resource, bool useResolution, CSize& size)
{
    // Cleared first, so each way out with false leaves (0, 0) behind; GetResourcePixelSize in
    // contrast leaves the caller's value alone.
    size = CSize(0, 0);
    switch (KindOf(resource)) {
    case Kind::Bitmap: {
        auto* bitmap = static_cast<VorelGDI::BitmapResource*>(resource);
        const CSize pixels = bitmap->GetOriginalSize();
        if (pixels.cx == 0 || pixels.cy == 0)
            return false;
        if (useResolution) {
            // A picture that states no resolution cannot be measured by it.
            const CSize dpi = bitmap->GetOriginalRes();
            if (dpi.cx <= 0 || dpi.cy <= 0)
                return false;
            // Each axis is measured at its own resolution: 600 x 300 pixels at 300 x 150 dpi give
            // a square of 144000 units.
            size = CSize(AtResolution(pixels.cx, dpi.cx), AtResolution(pixels.cy, dpi.cy));
        } else {
            size = CSize(PixelsToUnits(pixels.cx), PixelsToUnits(pixels.cy));
        }
        return true;
    }
    case Kind::Metafile: {
        const VorelGDI::CGDIMetafile* metafile = static_cast<VorelGDI::MetafileResource*>(resource)->GetMetafile();
        if (!metafile)
            return false;
        size = MetafileSize(*metafile);
        return true;
    }
    case Kind::SMetafile: {
        // The box is already in document units and needs no conversion.
        const CRect& bounds = static_cast<VorelGDI::SMetaFileResource*>(resource)->GetBBox();
        size = CSize(bounds.Width(), bounds.Height());
        return true;
    }
    case Kind::AnimatedGif: {
        auto* gif = static_cast<AnimatedGIFResource*>(resource);
        if (gif->GetWidth() == 0 || gif->GetHeight() == 0)
            return false;
        // The GIF itself gives only its size in pixels; the resolution is read from its frame.
        // Without a usable one the GIF is measured at 96 dpi below, where a bitmap in the same
        // position fails.
        const auto* frame = dynamic_cast<const VorelGDI::CLtBitmap*>(gif->GetBitmap().get());
        if (useResolution && frame && frame->GetXResolution() > 0 && frame->GetYResolution() > 0)
            size = CSize(AtResolution(gif->GetWidth(), frame->GetXResolution()),
                         AtResolution(gif->GetHeight(), frame->GetYResolution()));
        else
            size = CSize(PixelsToUnits(gif->GetWidth()), PixelsToUnits(gif->GetHeight()));
        return true;
    }
    case Kind::Eps: {
        const CRect& box = static_cast<VorelGDI::EPSResource*>(resource)->GetEPSBbox();
        // A box of 612 x 792 points gives 612000 x 792000 units, which is 8.5 x 11 inches.
        size = CSize(box.Width() * kUnitsPerPoint, box.Height() * kUnitsPerPoint);
        return true;
    }
    case Kind::None:
        break;
    }
    return false;
}

bool GetResourcePixelSize(DocResource* resource, CSize& size)
{
    switch (KindOf(resource)) {
    case Kind::Bitmap: {
        // Measures the bitmap that the resource hands out, not the original size that
        // GetResourceSize works from.
        const Kernel::CPtr<VorelGDI::CBitmap> bitmap =
            static_cast<VorelGDI::BitmapResource*>(resource)->GetBitmap(true);
        if (!bitmap)
            return false;
        size = CSize(bitmap->GetWidth(), bitmap->GetHeight());
        return true;
    }
    case Kind::Metafile: {
        const VorelGDI::CGDIMetafile* metafile = static_cast<VorelGDI::MetafileResource*>(resource)->GetMetafile();
        if (!metafile)
            return false;
        // Stays in metafile units; no units per inch are needed, so this also answers for a
        // metafile that states none.
        size = MetafileExtent(*metafile);
        return true;
    }
    case Kind::SMetafile: {
        auto* metafile = static_cast<VorelGDI::SMetaFileResource*>(resource);
        // The result is not used; the metafile is asked for first so that the box is read after
        // it.
        metafile->GetMetafile();
        size = CSize(std::abs(metafile->GetBBox().Width()), std::abs(metafile->GetBBox().Height()));
        return true;
    }
    case Kind::AnimatedGif: {
        const auto* gif = static_cast<AnimatedGIFResource*>(resource);
        // Zeros are passed on with true here, while GetResourceSize refuses a GIF without a width
        // or height.
        size = CSize(gif->GetWidth(), gif->GetHeight());
        return true;
    }
    case Kind::Eps: {
        const CRect& box = static_cast<VorelGDI::EPSResource*>(resource)->GetEPSBbox();
        size = CSize(box.Width(), box.Height());
        return true;
    }
    case Kind::None:
        break;
    }
    return false;
}

// Goes by way of document units, so the answer has one meaning for all kinds: an EPS 612 points
// wide gives 612000 / 750 = 816 pixels. A null object ends as a null resource, and with it as
// false.
bool GetObjectPixelSize(const DrawObject* object, CSize& size)
{
    size = CSize(0, 0);
    CSize natural;
    if (!GetResourceSize(GetObjectResource(object), false, natural))
        return false;
    size = CSize(natural.cx / kUnitsPerPixel, natural.cy / kUnitsPerPixel);
    return true;
}

// ---------------------------------------------------------------- drawing

void DrawResource(VorelGDI::CRenderContextStack& rc, DocResource* resource, const CRect& rect, const CString* name)
{
    if (!resource) {
        // There is no resource to take a file name from, so a missing name becomes an empty label.
        rc.DrawPictureBox(rect, name ? *name : CString(), true);
        return;
    }
    switch (KindOf(resource)) {
    case Kind::Bitmap: {
        auto* picture = static_cast<VorelGDI::BitmapResource*>(resource);
        const Kernel::CPtr<VorelGDI::CBitmap> bitmap = picture->GetBitmap(true);
        // Without a label of its own the picture is drawn as a resource; with one, its bitmap is
        // drawn under that name.
        if (!name && bitmap)
            rc.DrawBitmapResource(*picture, rect);
        else if (bitmap)
            rc.DrawBitmap(*bitmap, rect, *name);
        else
            rc.DrawPictureBox(rect, NameOr(name, *resource), true);
        return;
    }
    case Kind::Metafile:
    case Kind::SMetafile: {
        // The program's own metafiles hold raster content here, which the
        // brush fill and transparency of the context do not change.
        VorelGDI::CGDIMetafile* metafile =
            KindOf(resource) == Kind::Metafile ? static_cast<VorelGDI::MetafileResource*>(resource)->GetMetafile()
                                               : static_cast<VorelGDI::SMetaFileResource*>(resource)->GetMetafile();
        if (metafile)
            rc.PlayMetaFile(*metafile, rect, NameOr(name, *resource));
        else
            rc.DrawPictureBox(rect, NameOr(name, *resource), true);
        return;
    }
    case Kind::AnimatedGif: {
        auto* gif = static_cast<AnimatedGIFResource*>(resource);
        const Kernel::CPtr<VorelGDI::CBitmap> frame = gif->GetBitmap();
        const auto* pixels = dynamic_cast<const VorelGDI::CLtBitmap*>(frame.get());
        // Nothing is drawn without a frame, not even a picture box. CreateResourcePreview is the
        // call that reloads a missing frame beforehand.
        if (!pixels)
            return;
        CRect target = rect;
        // A GIF without a stored frame size is drawn into the rectangle.
        if (gif->GetWidth() > 0 && gif->GetHeight() > 0) {
            // The rectangle stands for the whole GIF, and a frame can be smaller. In a rectangle
            // 1000 wide, a frame of 50 pixels from a GIF of 200 is drawn 250 wide, starting at the
            // left edge.
            target.right = target.left + Scaled(rect.Width(), pixels->GetWidth(), gif->GetWidth());
            target.bottom = target.top + Scaled(rect.Height(), pixels->GetHeight(), gif->GetHeight());
        }
        rc.DrawBitmap(*pixels, target, NameOr(name, *resource));
        return;
    }
    case Kind::Eps: {
        const auto* eps = static_cast<VorelGDI::EPSResource*>(resource);
        // Uses whatever preview exists, the metafile before the bitmap, and makes none itself;
        // CreateResourcePreview does that.
        if (const VorelGDI::CGDIMetafile* preview = eps->GetPreviewMetafile())
            rc.PlayMetaFile(*preview, rect, NameOr(name, *resource));
        else if (eps->GetPreviewBitmap())
            rc.DrawBitmap(*eps->GetPreviewBitmap(), rect, NameOr(name, *resource));
        else
            rc.DrawPictureBox(rect, NameOr(name, *resource), true);
        return;
    }
    case Kind::None:
        break;
    }
}

Kernel::CPtr<VorelGDI::CBitmap> GetResourceBitmap(DocResource* resource)
{
    switch (KindOf(resource)) {
    case Kind::Bitmap:
        return static_cast<VorelGDI::BitmapResource*>(resource)->GetDisplayBitmap();
    case Kind::Metafile: {
        const VorelGDI::CGDIMetafile* metafile = static_cast<VorelGDI::MetafileResource*>(resource)->GetMetafile();
        return metafile ? PlayToBitmap(*metafile, MetafileSize(*metafile)) : nullptr;
    }
    case Kind::SMetafile: {
        auto* own = static_cast<VorelGDI::SMetaFileResource*>(resource);
        const VorelGDI::CGDIMetafile* metafile = own->GetMetafile();
        // The box of this kind is in document units, as PlayToBitmap expects, so MetafileSize is
        // not involved.
        return metafile ? PlayToBitmap(*metafile, own->GetBBox().Size()) : nullptr;
    }
    case Kind::AnimatedGif: {
        auto* gif = static_cast<AnimatedGIFResource*>(resource);
        if (!gif->GetBitmap())
            gif->ReloadBitmap();
        return gif->GetBitmap();
    }
    case Kind::Eps: {
        auto* eps = static_cast<VorelGDI::EPSResource*>(resource);
        // Has to come before the two questions below, which only hand out a preview that exists.
        eps->CreatePreview();
        if (const VorelGDI::CGDIMetafile* preview = eps->GetPreviewMetafile()) {
            CSize size;
            // The preview is played at the size of the EPS bounding box, not at the size its own
            // frame states. The result needs no test, as this kind always gets a size.
            GetResourceSize(resource, false, size);
            return PlayToBitmap(*preview, size);
        }
        return Kernel::CPtr<VorelGDI::CBitmap>(eps->GetPreviewBitmap().get());
    }
    // Leaves the switch instead of returning, so that the PDF test below is reached.
    case Kind::None:
        break;
    }
    // A PDF file's bitmap is its first page.
    if (auto* pdf = dynamic_cast<PdfResource*>(resource))
        return pdf->GetPreview();
    return nullptr;
}

// Only these two kinds have something to prepare; for the others, and for null, the call does
// nothing.
void CreateResourcePreview(DocResource* resource)
{
    switch (KindOf(resource)) {
    case Kind::Eps:
        static_cast<VorelGDI::EPSResource*>(resource)->CreatePreview();
        return;
    case Kind::AnimatedGif: {
        auto* gif = static_cast<AnimatedGIFResource*>(resource);
        // A frame that is already there is kept, so repeated calls do not decode again.
        if (!gif->GetBitmap())
            gif->ReloadBitmap();
        return;
    }
    default:
        return;
    }
}

// ---------------------------------------------------------------- placeholders

std::span<const Kernel::EnumName> GetMediaDisplayTypeNames()
{
    return kMediaDisplayTypeNames;
}

Kernel::CPtr<VorelGDI::BitmapResource> GetSwfPlaceholderBitmap()
{
    static const Placeholder swf{15476, IdsGifType, u"SWFInline.gif", 0};
    return SharedPlaceholder(&swf);
}

Kernel::CPtr<VorelGDI::BitmapResource> GetVideoServicePlaceholderBitmap()
{
    static const Placeholder service{15207, IdsGifType, u"youtube.gif", 0};
    return SharedPlaceholder(&service);
}

Kernel::CPtr<VorelGDI::BitmapResource> GetMapPlaceholderBitmap()
{
    static const Placeholder map{15157, IdsGifType, u"googlemaps.gif", 0};
    return SharedPlaceholder(&map);
}

Kernel::CPtr<VorelGDI::BitmapResource> GetAdvertPlaceholderBitmap()
{
    static const Placeholder advert{15156, IdsGifType, u"googleadsense.gif", 0};
    return SharedPlaceholder(&advert);
}

Kernel::CPtr<VorelGDI::BitmapResource> GetAppletPlaceholderBitmap()
{
    static const Placeholder applet{15158, IdsGifType, u"Applet.gif", 0};
    return SharedPlaceholder(&applet);
}

Kernel::CPtr<VorelGDI::BitmapResource> GetRemotePicturePlaceholderBitmap()
{
    static const Placeholder remote{15481, IdsPngType, u"RemotePicture.png", 0};
    return SharedPlaceholder(&remote);
}

Kernel::CPtr<VorelGDI::BitmapResource> GetSubscribeButtonBitmap(int feedType)
{
    // These two pictures name their type through a string other than IdsPngType.
    constexpr UINT IdsPngTypeName = 2367;
    static const Placeholder feed{15403, IdsPngTypeName, u"rss.png", 0};
    static const Placeholder podcast{15391, IdsPngTypeName, u"podcast.png", 0};
    return SharedPlaceholder(feedType == 0 ? &feed : &podcast);
}

Kernel::CPtr<VorelGDI::BitmapResource> GetVideoPlaceholderBitmap(int displayType)
{
    return SharedPlaceholder(ForDisplayType(kVideoPictures, displayType));
}

Kernel::CPtr<VorelGDI::BitmapResource> GetSoundPlaceholderBitmap(int displayType)
{
    return SharedPlaceholder(ForDisplayType(kSoundPictures, displayType));
}

// ---------------------------------------------------------------- placement

void GetPlacementOffset(CPoint& offset, const CSize& pictureSize, const CRect& area,
                        const PicturePlacement& placement)
{
    // Right and bottom alignment measure from the area's own left and top,
    // as centring does, so an area that does not start at 0 (the second
    // page of a spread) gets the same placement as the first.
    const int spareX = area.right - pictureSize.cx - area.left;
    // Negative when the picture is larger than the area. Centring then lets it hang over on both
    // sides: an area of 100 and a picture of 140 give -40, and so an offset of -20.
    const int spareY = area.bottom - pictureSize.cy - area.top;
    offset = CPoint(0, 0);
    // Types 1 to 8 are places in a grid of three columns: the remainder by 3 picks the column
    // here, the quotient the row in the second switch. Type 5 has remainder 2 and quotient 1, so
    // right and middle. With 200 spare units each way its offset is (200, 100).
    switch (placement.nType) {
    case 1:
    case 4:
    case 7:
        offset.x = spareX / 2;
        break;
    case 2:
    case 5:
    case 8:
        offset.x = spareX;
        break;
    case 9:
        // The distances are taken as they are, whatever the sizes, and the vertical switch is
        // skipped.
        offset = CPoint(placement.nHorizontalDistance, placement.nVerticalDistance);
        return;
    // Types 0, 3 and 6 and unknown ones keep the left edge.
    default:
        break;
    }
    switch (placement.nType) {
    case 3:
    case 4:
    case 5:
        offset.y = spareY / 2;
        break;
    case 6:
    case 7:
    case 8:
        offset.y = spareY;
        break;
    default:
        break;
    }
}

bool IsUsableFileName(const CString& path, bool allowOwnFile, const VorelGDI::DocResource* resource)
{
    if (path.IsEmpty())
        return true;
    // Asked before the disk, because an embedded resource carries its bytes with it and its
    // original file may be gone. Both paths are converted, so two spellings of one location can
    // match.
    if (resource && resource->IsEmbedded() && allowOwnFile
        && VCFileName::ToUNC(path) == VCFileName::ToUNC(resource->GetFileName()))
        return true;
    return VCFileName::Exists(path);
}
