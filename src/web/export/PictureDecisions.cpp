/*
 * Decides how a drawing object becomes a web picture: whether its source can be reused, whether it
 * must be rendered and whether its backdrop shows through. The size tests come together in
 * IsSimilarSize, which also refuses sources that ask to be turned; CanUseOriginalForFormat
 * compares the wanted format with the one OwnFormat finds. Source bytes are reached through
 * OpenSource, whether they are held in memory or in a file. The outline functions at the end
 * produce polygons and test whether they are plain rectangles. The only state kept between calls
 * is what HasExifRotation has learnt about the PNG and GIF readers.
 */
#include "web/export/PictureDecisions.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "model/DrawObject.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/PictureObject.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/HotSpot.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/ShapedFrame.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/V2DShapeMan.h"
#include "platform/kernel/RefRawData.h"

namespace {

// Resource sizes are divided by this to get pixels: 1500 units are 2 pixels.
constexpr int kUnitsPerPixel = 750;
constexpr int kFormatGif = 1, kFormatJpeg = 2, kFormatPng = 3;
constexpr int kResampleAlways = 1, kResampleNever = 2;
constexpr int kSingleGraphic = 2, kAsSite = 3;
// The ratio as the float it always was compared as, not exactly 0.9.
constexpr float kSimilarArea = 0.9f;

bool HasTransparencyFill(const VorelGDI::CFill* transparency)
{
    // No transparency comes in two shapes, a null pointer and a CTransparencyNone object; both
    // answer false.
    return transparency && !dynamic_cast<const VorelGDI::CTransparencyNone*>(transparency);
}

bool IsPicture(const DrawObject* object)
{
    return object->IsKindOf(RUNTIME_CLASS(PictureObject));
}

bool HasPictureTransparency(const DrawObject* object)
{
    const auto* picture = dynamic_cast<const PictureObject*>(object);
    const VorelGDI::CTransparencyAttributes* attributes =
        picture ? picture->GetTransparencyAttributes() : nullptr;
    return attributes && attributes->IsTransparent();
}

bool HasNegativeScale(const DrawObject* object)
{
    const V2DLtGeneral& transform = object->GetTransform();
    // Mirroring one axis makes the determinant negative, but mirroring both makes it positive
    // again, like a half turn. The scale signs are therefore tested as well.
    const double determinant =
        transform.GetM11() * transform.GetM22() - transform.GetM12() * transform.GetM21();
    return determinant < 0 || object->GetScale().GetX() < 0 || object->GetScale().GetY() < 0;
}

CRect BoxOf(const std::vector<CPoint>& points)
{
    // Reads the first point unasked, so the list must not be empty; the callers check its size
    // before.
    CRect box(points[0].x, points[0].y, points[0].x, points[0].y);
    for (const CPoint& point : points) {
        box.left = std::min(box.left, point.x);
        box.top = std::min(box.top, point.y);
        box.right = std::max(box.right, point.x);
        box.bottom = std::max(box.bottom, point.y);
    }
    return box;
}

// An axis-aligned rectangle: four distinct corners of its box, in any
// order, after dropping repeated points and the closing point.
bool IsAxisRectangle(std::vector<CPoint> points)
{
    // Only repeats standing next to each other are dropped. The closing point is compared after
    // that, so a doubled closing point goes too.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() > 1 && points.front() == points.back())
        points.pop_back();
    if (points.size() != 4)
        return false;
    const CRect box = BoxOf(points);
    // A box without width or height is refused; otherwise points along one line could pass the
    // corner test below.
    if (box.left == box.right || box.top == box.bottom)
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const CPoint& point = points[i];
        const CPoint& next = points[(i + 1) % 4];
        // With the box 0, 0, 10, 5 the order (0,0), (10,0), (10,5), (0,5) passes. The order (0,0),
        // (10,5), (10,0), (0,5) has the right corners but fails at its first pair, where both
        // coordinates change.
        if ((point.x != box.left && point.x != box.right) || (point.y != box.top && point.y != box.bottom))
            return false;
        // Neighbours share an edge: a crossed order is no rectangle.
        if (point.x != next.x && point.y != next.y)
            return false;
    }
    return true;
}

bool IsRectangularClip(const DrawObject* object)
{
    V2DPolyPolygon polygons;
    object->GetClipArea().ExpandAdaptive(polygons, 1.0);
    // The clip must flatten to exactly one polygon; two separate rectangles do not count.
    return polygons.GetCount() == 1 && IsAxisRectangle(polygons.GetPoints());
}

// The source bytes or file of a resource, opened for reading; false when
// it holds neither.
bool OpenSource(VorelGDI::DocResource* resource, QBuffer& buffer, QFile& file, QIODevice*& device)
{
    // Original bytes held by the resource win over its file name. The device returned is the
    // caller's own buffer or file, so both must outlive its use.
    if (resource->HasOriginal()) {
        buffer.setData(resource->GetResourceData()->GetBytes());
        device = &buffer;
    } else if (!resource->IsEmbedded() && !resource->GetFileName().IsEmpty()) {
        file.setFileName(resource->GetFileName().ToQString());
        device = &file;
    } else {
        return false;
    }
    return device->open(QIODevice::ReadOnly);
}

// The container a source's first bytes announce: the same bytes the PNG,
// JPEG and GIF readers look for, without asking every installed reader in
// turn. Null for anything else.
QUuid SignatureFormat(QIODevice& device)
{
    // Peeking leaves the read position at the start, so the caller can hand the same device to a
    // reader afterwards.
    const QByteArray start = device.peek(8);
    if (start == QByteArray("\x89PNG\r\n\x1a\n", 8))
        return VorelGDI::CLtBitmap::PngContainerFormat;
    if (start.startsWith(QByteArray("\xFF\xD8", 2)))
        return VorelGDI::CLtBitmap::JpegContainerFormat;
    if (start.startsWith("GIF87a") || start.startsWith("GIF89a"))
        return VorelGDI::CLtBitmap::GifContainerFormat;
    return QUuid();
}

// The format the resource's own file has, null when it cannot be kept.
QUuid OwnFormat(VorelGDI::DocResource* resource)
{
    // An animated GIF resource is answered by its type alone, without opening its source.
    if (dynamic_cast<AnimatedGIFResource*>(resource))
        return VorelGDI::CLtBitmap::GifContainerFormat;
    auto* bitmapResource = dynamic_cast<VorelGDI::BitmapResource*>(resource);
    QBuffer buffer;
    QFile file;
    QIODevice* device = nullptr;
    if (!bitmapResource || !OpenSource(resource, buffer, file, device))
        return QUuid();
    const Kernel::CPtr<VorelGDI::CBitmap> bitmap = bitmapResource->GetBitmap(true);
    const auto* pixels = dynamic_cast<const VorelGDI::CLtBitmap*>(bitmap.get());
    // A format recorded by the decoder comes before the signature, which is read only when the
    // bitmap names none.
    if (pixels && !pixels->GetContainerFormat().isNull())
        return pixels->GetContainerFormat();
    // Bitmaps decoded without the filter manager name no format: the
    // source's signature tells it.
    return SignatureFormat(*device);
}

// The number of colour components of a JPEG stream (its frame header), 0
// when the stream is damaged or none is found. Every length comes from the
// file and is checked against what is left.
int JpegComponentCount(QIODevice& device)
{
    // Every JPEG stream opens with the two bytes FF D8.
    const QByteArray start = device.read(2);
    if (start.size() != 2 || quint8(start[0]) != 0xFF || quint8(start[1]) != 0xD8)
        return 0;
    for (;;) {
        QByteArray marker = device.read(2);
        // Fill bytes may stand before a marker.
        while (marker.size() == 2 && quint8(marker[0]) == 0xFF && quint8(marker[1]) == 0xFF)
            marker = marker.right(1) + device.read(1);
        if (marker.size() != 2 || quint8(marker[0]) != 0xFF)
            return 0;
        const int code = quint8(marker[1]);
        // D9 ends the image and DA starts the pixel data; a frame header should have come before
        // either, so the search stops.
        if (code == 0xD9 || code == 0xDA)
            return 0;
        // These markers stand alone without a length. Reading one would take the bytes of the next
        // marker for a length and lose the place in the stream.
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7))
            continue;
        const QByteArray lengthBytes = device.read(2);
        if (lengthBytes.size() != 2)
            return 0;
        // The length is big-endian and counts its own two bytes. That is why less than 2 means
        // damage and why length - 2 bytes are skipped further down.
        const int length = (quint8(lengthBytes[0]) << 8) | quint8(lengthBytes[1]);
        if (length < 2)
            return 0;
        // C4, C8 and CC lie within the range of the frame markers but do not start a frame: they
        // are Huffman tables, a reserved code and arithmetic coding conditions.
        const bool frame = code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (frame) {
            const QByteArray header = device.read(6);
            // The six bytes are the sample precision, two of height, two of width and the
            // component count. With the two length bytes that makes the minimum of 8. Grey
            // pictures give 1, ordinary colour ones 3, CMYK 4.
            return header.size() == 6 && length >= 8 ? quint8(header[5]) : 0;
        }
        // The end is checked separately because a file may accept a seek beyond it. The position
        // grows with each pass, so the loop ends on damaged input too.
        if (device.pos() + (length - 2) > device.size() || !device.seek(device.pos() + length - 2))
            return 0;
    }
}

// Browsers show only colour JPEGs as they are; one of ink (CMYK) is encoded
// again. Only the header is read.
bool JpegMustBeEncodedAgain(VorelGDI::DocResource* resource)
{
    QBuffer buffer;
    QFile file;
    QIODevice* device = nullptr;
    // A source that cannot be opened is encoded again, and so is a damaged one, whose component
    // count is 0.
    if (!OpenSource(resource, buffer, file, device))
        return true;
    const int components = JpegComponentCount(*device);
    return components != 1 && components != 3;
}

// Whether the bitmap's source file asks viewers to turn it (an EXIF
// orientation): browsers honour that, while the picture is drawn as stored,
// so such a file cannot stand in for the drawn picture.
bool HasExifRotation(VorelGDI::DocResource* resource)
{
    if (!dynamic_cast<VorelGDI::BitmapResource*>(resource))
        return false;
    QBuffer buffer;
    QFile file;
    QIODevice* device = nullptr;
    if (!OpenSource(resource, buffer, file, device))
        return false;
    // Making a reader asks every installed plugin about the bytes, which
    // costs more than the rest of a picture's decision. A PNG or GIF source
    // always gets the same reader, so whether that reader can report an
    // orientation at all is asked once per kind; only a kind that can is
    // asked file by file.
    enum : int { Unknown, Never, PerFile };
    // Shared by all calls and threads without a lock: two threads that both find Unknown ask the
    // same question and store the same answer.
    static std::atomic<int> pngReader{Unknown}, gifReader{Unknown};
    const QUuid kind = SignatureFormat(*device);
    // JPEG and unrecognised sources have no cache entry, so a reader is made for each of those
    // files.
    std::atomic<int>* known = kind == VorelGDI::CLtBitmap::PngContainerFormat   ? &pngReader
                              : kind == VorelGDI::CLtBitmap::GifContainerFormat ? &gifReader
                                                                                : nullptr;
    if (known && known->load() == Never)
        return false;
    QImageReader reader(device);
    if (known && known->load() == Unknown)
        known->store(reader.supportsOption(QImageIOHandler::ImageTransformation) ? PerFile : Never);
    return reader.transformation() != QImageIOHandler::TransformationNone;
}

} // namespace

QUuid GetOutputFormat(const WebExportInfo* settings, const QUuid& siteFormat)
{
    // Missing settings count as mode 0, which falls to the site's format like any unlisted mode.
    switch (settings ? settings->GetWebPicType() : 0) {
    case kFormatGif:
        return VorelGDI::CLtBitmap::GifContainerFormat;
    case kFormatJpeg:
        return VorelGDI::CLtBitmap::JpegContainerFormat;
    case kFormatPng:
        return VorelGDI::CLtBitmap::PngContainerFormat;
    default:
        return siteFormat;
    }
}

bool IsSimilarSize(VorelGDI::DocResource* resource, const WebExportInfo* settings, const CSize& target)
{
    CSize size;
    if (!resource || !GetResourceSize(resource, false, size))
        return false;
    // Whole pixels only, the remainder is dropped: 1500 units give 2, 749 give 0, and a size of 0
    // is refused below.
    const std::uint32_t width = std::uint32_t(size.cx / kUnitsPerPixel);
    const std::uint32_t height = std::uint32_t(size.cy / kUnitsPerPixel);
    // The orientation test opens the source, so it comes after the cheap tests. It stands before
    // the resample options because even a picture that is never resampled must not be reused when
    // browsers would turn it.
    if (width == 0 || height == 0 || HasExifRotation(resource))
        return false;
    if (settings && settings->GetPictureResampleOption() == kResampleNever)
        return true;
    if (settings && settings->GetPictureResampleOption() == kResampleAlways)
        return std::uint32_t(target.cx) > width && std::uint32_t(target.cy) > height;
    const std::uint32_t shown = std::uint32_t(target.cx) * std::uint32_t(target.cy);
    // Only areas are compared, not proportions, and there is no upper limit. For a 200 by 100
    // picture, a target of 190 by 95 gives 18050 / 20000 = 0.9025 and passes; 180 by 95 gives
    // 0.855 and does not.
    return float(shown) / float(width * height) >= kSimilarArea;
}

bool CanUseResourceAtRect(const DrawObject* object, const WebExportInfo* settings, const CRect& pixels)
{
    VorelGDI::DocResource* resource = GetObjectResource(object);
    return resource && IsSimilarSize(resource, settings, CSize(pixels.Width(), pixels.Height()));
}

bool CanUseOriginalForFormat(const QUuid& format, VorelGDI::DocResource* resource,
                             bool dontResampleIfSimilarSize)
{
    if (!resource || format.isNull())
        return false;
    const QUuid own = OwnFormat(resource);
    if (own.isNull() || own != format)
        return false;
    // The JPEG header is read only when the site allows keeping the file at all.
    if (format == VorelGDI::CLtBitmap::JpegContainerFormat)
        return dontResampleIfSimilarSize && !JpegMustBeEncodedAgain(resource);
    if (format == VorelGDI::CLtBitmap::GifContainerFormat ||
        format == VorelGDI::CLtBitmap::PngContainerFormat)
        return dontResampleIfSimilarSize;
    // A source in any other format is not kept, even when it equals the wanted one.
    return false;
}

int GetRotationHundredths(const DrawObject* object)
{
    const double degrees = object->GetWorldTransform().GetRotation() * 180.0 / std::numbers::pi;
    // Rounding comes before the remainder, so 359.999 degrees becomes 36000 and then 0, not an
    // angle outside the range. The remainder keeps the sign: -90 degrees gives -9000, which the
    // next line turns into 27000.
    const long long hundredths = std::llround(degrees * 100.0) % 36000;
    return int(hundredths < 0 ? hundredths + 36000 : hundredths);
}

bool IsRotatedOrClipped(const DrawObject* object)
{
    // Rotation is judged after rounding to hundredths, so a turn of 0.004 degrees counts as none.
    return object->HasClipArea() || GetRotationHundredths(object) != 0;
}

// Any one trait that the bare pixels would not show is enough for true, and a missing object is
// also true. False does not prove that the object is a bitmap: an object of another kind with none
// of these traits gets it too.
bool NeedsDrawing(const DrawObject* object)
{
    if (!object)
        return true;
    if (const VorelGDI::CFill* brush = object->GetBrushFill(); brush && brush->GetCssDescription().IsColour())
        return true;
    if (HasTransparencyFill(object->GetBrushTransparency()))
        return true;
    // Any line style other than CLineStyleNone counts as an outline to be drawn.
    if (!dynamic_cast<const VorelGDI::CLineStyleNone*>(&object->GetEffectiveLineStyle()))
        return true;
    if (object->GetBorder() || object->GetFrontDecoration() || object->GetBackDecoration())
        return true;
    if (IsRotatedOrClipped(object) || object->HasEnabledEffects())
        return true;
    const auto* bitmap = dynamic_cast<const BitmapObject*>(object);
    // A picture that is not a BitmapObject is always drawn.
    if (IsPicture(object) && !bitmap)
        return true;
    // Our bitmaps cannot report a transparency of their own, so any
    // transparency of the object differs from it.
    if (bitmap && HasPictureTransparency(object))
        return true;
    if (bitmap && bitmap->GetFilterParams())
        return true;
    return HasNegativeScale(object);
}

// Looks for anything that may leave part of the object's box uncovered, and goes from the object's
// kind and traits to its pixels. The object must not be null.
bool NeedsBackdrop(const DrawObject* object)
{
    const bool picture = IsPicture(object);
    const bool quickShape = object->IsKindOf(RUNTIME_CLASS(QuickShape));
    // Only these four kinds are considered able to cover their whole box; every other kind gets
    // the backdrop at once.
    if (!picture && !quickShape && !DrawObject::IsKindOfNamed(object, "SoundObject") &&
        !DrawObject::IsKindOfNamed(object, "VideoObject"))
        return true;
    if (HasTransparencyFill(object->GetBrushTransparency()))
        return true;
    if (object->HasClipArea() && !IsRectangularClip(object))
        return true;
    // Quarter turns leave a rectangle upright, so 9000 and 18000 pass; 4500 leaves open corners
    // and needs the backdrop.
    if (GetRotationHundredths(object) % 9000 != 0)
        return true;
    if (object->HasEnabledEffects())
        return true;
    if (quickShape && !static_cast<const QuickShape*>(object)->IsPlainRectangle())
        return true;
    if (DrawObject::IsKindOfNamed(object, "MetaFileObject") ||
        DrawObject::IsKindOfNamed(object, "SMetaFileObject") || DrawObject::IsKindOfNamed(object, "HotSpot"))
        return true;
    VorelGDI::DocResource* resource = GetObjectResource(object);
    // Only pictures with a resource go on to the transparency tests. A plain rectangular
    // QuickShape, a sound or a video that got this far needs no backdrop.
    if (!resource || !picture)
        return false;
    if (HasPictureTransparency(object))
        return true;
    // The object may be opaque while its pixels are not, so the bitmap itself is asked last.
    if (auto* bitmapResource = dynamic_cast<VorelGDI::BitmapResource*>(resource)) {
        const Kernel::CPtr<VorelGDI::CBitmap> bitmap = bitmapResource->GetBitmap(true);
        if (bitmap && bitmap->IsTransparent())
            return true;
    }
    return false;
}

int GetGroupOutputType(const DrawObject* group, int siteOptimisation)
{
    auto* info = const_cast<DrawObject*>(group)->GetWebExportInfo(false);
    const int type = info ? info->GetTreeOutputType() : kAsSite;
    return type == kAsSite ? siteOptimisation : type;
}

bool IsInSingleGraphicGroup(const DrawObject* object, bool climb, bool effects, int siteOptimisation)
{
    // Without climb the loop ends after the object itself. With it the walk goes up through the
    // parents, and one that is not a GroupObject is passed over, not taken as the end.
    for (const DrawObject* node = object; node; node = climb ? node->GetParentGroup() : nullptr) {
        if (!node->IsKindOf(RUNTIME_CLASS(GroupObject)))
            continue;
        if (GetGroupOutputType(node, siteOptimisation) == kSingleGraphic)
            return true;
        if (effects && (node->HasEnabledEffects() || node->HasClipArea()))
            return true;
    }
    return false;
}

bool UseAlphaSurface(const QUuid& format, bool opaque, bool transparentPng)
{
    if (opaque)
        return false;
    // A GIF that is not opaque gets the alpha channel whatever transparentPng says; that switch
    // matters for PNG only, and JPEG goes without.
    if (format == VorelGDI::CLtBitmap::GifContainerFormat)
        return true;
    return format == VorelGDI::CLtBitmap::PngContainerFormat && transparentPng;
}

bool IsOutlineItsRectangle(const std::vector<CPoint>& polygon, const CRect& pixels)
{
    // The closing point is demanded here because IsAxisRectangle accepts open lists as well.
    if (polygon.size() < 2 || polygon.front() != polygon.back() || !IsAxisRectangle(polygon))
        return false;
    const CRect box = BoxOf(polygon);
    const auto within = [](long value, long low, long high) { return value >= low && value <= high; };
    // Only the size of pixels is used, so the polygon must be measured from the picture's top left
    // corner. For a 100 by 50 picture, a box of -1, 0, 101, 49 passes; one whose left edge is at 2
    // does not.
    return within(box.left, -2, 1) && within(box.top, -2, 1) && std::abs(box.right - pixels.Width()) <= 2 &&
           std::abs(box.bottom - pixels.Height()) <= 2;
}

bool IsRectanglePolygon(const std::vector<CPoint>& polygon)
{
    // Unlike IsOutlineItsRectangle this accepts a polygon without its closing point and does not
    // look at position or size.
    return polygon.size() >= 4 && IsAxisRectangle(polygon);
}

namespace {

void AddClosed(V2DPolyPolygon& out, std::vector<CPoint> points, const V2DLtGeneral& transform)
{
    // Fewer than three points enclose nothing. Since nothing is added then, GetOutlinePolygon can
    // fall back to the base box.
    if (points.size() < 3)
        return;
    if (points.front() != points.back())
        points.push_back(points.front());
    // The points are the function's own copy, so transforming them in place leaves the object's
    // outline untouched.
    transform.ApplyTo(points.data(), static_cast<int>(points.size()));
    out.AddPolygon(points.data(), static_cast<int>(points.size()));
}

void AddFirstPolygon(V2DPolyPolygon& out, const V2DOutline& outline, const V2DLtGeneral& transform)
{
    // An empty outline adds nothing, which also leads the caller to the base box.
    if (outline.IsEmpty() || outline.GetPolygons(0).IsEmpty())
        return;
    const V2DArrayPoint first = outline.GetPolygons(0).GetPolygon(0);
    AddClosed(out, std::vector<CPoint>(first.GetData(), first.GetData() + first.GetSize()), transform);
}

void AddBox(V2DPolyPolygon& out, const CRect& box, const V2DLtGeneral& transform)
{
    // All four corners are transformed one by one, so a rotated object gives a turned rectangle
    // and not an upright box around it.
    AddClosed(out, {CPoint(box.left, box.top), CPoint(box.right, box.top), CPoint(box.right, box.bottom),
                    CPoint(box.left, box.bottom)},
              transform);
}

} // namespace

void GetOutlinePolygon(DrawObject* object, V2DPolyPolygon& out)
{
    if (!object)
        return;
    const V2DLtGeneral world = object->GetWorldTransform();
    // Members are united in a list of their own, so polygons already in out are appended to, not
    // merged. Each member applies its own world transform, so the group's is not applied on top.
    // The return skips the box fallback: a group without members adds nothing.
    if (dynamic_cast<GroupObject*>(object)) {
        V2DPolyPolygon members;
        for (Tree* child = object->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* member = dynamic_cast<DrawObject*>(child)) {
                V2DPolyPolygon outline;
                GetOutlinePolygon(member, outline);
                if (members.IsEmpty())
                    members = outline;
                else if (!outline.IsEmpty())
                    V2DShapeMan::GpcPolygonClip(members, outline, members, V2DShapeMan::Union);
            }
        out += members;
        return;
    }
    // Remembered because out may already hold polygons of the caller; only a change in the count
    // shows that this object added something.
    const std::size_t before = out.GetTotalPointCount();
    if (auto* shape = dynamic_cast<QuickShape*>(object)) {
        AddFirstPolygon(out, shape->GetShapeOutline(), world);
    } else if (auto* curve = dynamic_cast<PolyCurveObject*>(object)) {
        // A curve hands over all its polygons, where the shapes and frames give only their first.
        const V2DPolyPolygon& flat = curve->GetFlattenedOutline();
        for (int i = 0; i < flat.GetCount(); ++i) {
            const V2DArrayPoint polygon = flat.GetPolygon(i);
            AddClosed(out, std::vector<CPoint>(polygon.GetData(), polygon.GetData() + polygon.GetSize()), world);
        }
    } else if (auto* shaped = dynamic_cast<ShapedFrame*>(object)) {
        AddFirstPolygon(out, shaped->GetShapeOutline(), world);
    } else if (auto* curveFrame = dynamic_cast<CurveFrame*>(object)) {
        AddFirstPolygon(out, curveFrame->GetCurveOutline(), world);
    } else if (auto* spot = dynamic_cast<HotSpot*>(object)) {
        const V2DArrayPoint& polygon = spot->GetPolygon();
        AddClosed(out, std::vector<CPoint>(polygon.GetData(), polygon.GetData() + polygon.GetSize()), world);
    }
    // Reached by kinds without a branch above and by those whose outline was empty or too short.
    if (std::size_t(out.GetTotalPointCount()) == before)
        AddBox(out, CRect(object->GetBaseBBox(true)), world);
}
