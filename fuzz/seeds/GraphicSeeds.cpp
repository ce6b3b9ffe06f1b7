// Seeds of pictures and graphics: picture files of every kind, bitmap
// resources, borders, shapes, 3-D objects, picture frames and the
// drawables that hold pictures, scanned frames, metafiles, EPS and PDF.

#include "SeedFamilies.h"
#include "SeedWriting.h"

#include <QBuffer>
#include <QByteArray>
#include <QColorSpace>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BitmapFixtures.h"
#include "ClipPathFixture.h"
#include "TestPictures.h"
#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/Page.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/EPSObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/pictures/PdfObject.h"
#include "model/pictures/PictureFieldObject.h"
#include "model/pictures/PictureObject.h"
#include "model/pictures/SMetaFileObject.h"
#include "model/resources/PdfResource.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/metafiles/MetafileDisplayList.h"
#include "platform/gdi/metafiles/MetafileReaders.h"
#include "platform/gdi/metafiles/SMetaFile.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/geom/V2DDblCurve.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CHSLParams.h"
#include "platform/raster/CLevelsParams.h"
#include "platform/raster/CRedEyeParams.h"
#include "platform/raster/CSharpenParams.h"
#include "platform/raster/CThresholdParams.h"
#include "platform/threed/Parameters.h"
#include "support/ContentPdf.h"
#include "support/HandWrittenPdf.h"
#include "support/MetafileWriter.h"
#include "support/PdfFiles.h"

void PictureSeeds()
{
    VorelGDI::FilterManager manager;
    const QImage image = TestPictures::Quadrants(12, 8);
    QByteArray png;
    if (!manager.ExportBitmap(VorelGDI::CLtBitmap(image), CString(u"png"), png))
        g_failed = true;
    // Selector 0: generic loading; 0x80 adds the 24-bit wish.
    Seed("picture", "export.png", png, 0);
    Seed("picture", "export-24.png", png, 0x80);
    Seed("picture", "quadrants.gif", TestPictures::EncodeGif(image), 0);
    Seed("picture", "quadrants.tga", TestPictures::EncodeTga(image), 0);
    for (const char* format : {"jpeg", "bmp", "tiff", "webp", "ico"}) {
        if (QImageWriter::supportedImageFormats().contains(format))
            Seed("picture", (std::string("quadrants.") + format).c_str(), TestPictures::Encode(image, format), 0);
    }
    // One read with its own filter alone.
    const auto& filters = manager.GetImportFilters();
    for (size_t i = 0; i < filters.size(); ++i) {
        if (filters[i].GetName() == CString(u"png"))
            Seed("picture", "export-by-filter.png", png, int(i + 1));
    }
}

namespace {

// The bitmap at each depth a bitmap can stand for, with what it shows.
std::vector<std::pair<int, CPtr<VorelGDI::CLtBitmap>>> BitmapsOfEveryDepth()
{
    std::vector<std::pair<int, CPtr<VorelGDI::CLtBitmap>>> bitmaps;
    for (int depth : {1, 4, 8, 16, 24, 32}) {
        CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(TestPictures::Quadrants(6, 4)));
        bitmap->SetResolution(150, 300);
        if (depth != 32 && !bitmap->SetColourDepth(depth, depth == 8))
            Failed("bitmap of a depth");
        bitmaps.emplace_back(depth, bitmap);
    }
    return bitmaps;
}

} // namespace

// Selector: the low two bits the class and form (see
// BitmapResourceTarget.cpp), the next four the sub-sampling level, the bit
// above them a tiled resource.
void BitmapResourceSeeds()
{
    const auto both = [](const char* name, VorelGDI::BitmapResource& resource, int level = 0) {
        const int tiled = dynamic_cast<VorelGDI::VOZBitmapResource*>(&resource) ? 64 : 0;
        Seed("bitmap_resource", name, ArchiveObject(&resource), tiled | (level << 2));
        Seed("bitmap_resource", (QByteArray(name) + ".xml").constData(), PropertiesObject(resource),
             tiled | 2 | (level << 2));
    };
    CPtr<VorelGDI::BitmapResource> empty(new VorelGDI::BitmapResource);
    both("empty-resource", *empty);

    // Embedded files whose headers give each depth.
    const QImage image = TestPictures::Quadrants(12, 8);
    const std::pair<const char*, QByteArray> files[] = {
        {"png-1", TestPictures::Encode(image.convertToFormat(QImage::Format_Mono), "png")},
        {"png-8", TestPictures::Encode(image.convertToFormat(QImage::Format_Indexed8), "png")},
        {"png-24", TestPictures::Encode(image.convertToFormat(QImage::Format_RGB32), "png")},
        {"png-32", TestPictures::Encode(image, "png")},
        {"bmp-24", TestPictures::Encode(image.convertToFormat(QImage::Format_RGB32), "bmp")},
        {"bmp-8", TestPictures::Encode(image.convertToFormat(QImage::Format_Indexed8), "bmp")},
        {"gif", TestPictures::EncodeGif(image)},
        {"jpeg", TestPictures::Encode(image.convertToFormat(QImage::Format_RGB32), "jpeg")},
    };
    int level = 0;
    for (const auto& [name, bytes] : files) {
        CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        if (!resource->Create(bytes.constData(), bytes.size(), nullptr))
            Failed(name);
        resource->SetFileName(CString(QStringLiteral("%1.pic").arg(QString::fromUtf8(name))));
        // Each drawn at another level, down to a single pixel.
        both(name, *resource, level);
        level = (level + 1) % 5;
    }

    // Bitmaps attached without bytes are stored themselves, at every depth;
    // the fills paint the same bitmaps.
    for (const auto& [depth, bitmap] : BitmapsOfEveryDepth()) {
        const QByteArray suffix = "-" + QByteArray::number(depth);
        CPtr<VorelGDI::BitmapResource> attached(new VorelGDI::BitmapResource);
        attached->Attach(bitmap, false);
        both(("attached" + suffix).constData(), *attached, depth == 32 ? 2 : 0);

        VorelGDI::CFillBitmap fill;
        fill.SetBitmap(bitmap);
        if (depth % 2 == 0)
            fill.SetControlsForTiling(CPoint(0, 7200), CPoint(7200, 7200), CPoint(0, 0));
        else
            fill.SetControlsForNonTiling(CRect(100, 200, 72000, 36000));
        Seed("bitmap_resource", ("fill" + suffix).constData(), ArchiveObject(&fill), 1);
        Seed("bitmap_resource", ("fill" + suffix + ".xml").constData(), PropertiesObject(fill), 3);
    }
    VorelGDI::CFillBitmap bare;
    Seed("bitmap_resource", "fill-empty", ArchiveObject(&bare), 1);
    Seed("bitmap_resource", "fill-empty.xml", PropertiesObject(bare), 3);

    // A link is read but never followed by the target.
    CPtr<VorelGDI::BitmapResource> linked(new VorelGDI::BitmapResource);
    linked->SetFileName(CString(u"/missing/picture.png"));
    linked->SetEmbedding(false);
    linked->SetTimeStamp(1700000000000);
    both("linked", *linked);

    // Border art: nine tiles embedded as PNG, older grids, a grid on a
    // bitmap stored without bytes, and none at all.
    struct Tiled
    {
        const char* name;
        int columns, rows;
        bool embed;
        int level;
    };
    const Tiled grids[] = {
        {"tiled-3x3", 3, 3, true, 0},
        {"tiled-3x3-level", 3, 3, true, 1},
        {"tiled-4x2", 4, 2, true, 0},
        {"tiled-1x1-attached", 1, 1, false, 0},
    };
    for (const Tiled& grid : grids) {
        const QImage art = TestPictures::Quadrants(12, 8);
        CPtr<VorelGDI::VOZBitmapResource> tiled(new VorelGDI::VOZBitmapResource);
        if (!tiled->CreateFromBitmap(CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(art)), grid.columns,
                                     grid.rows))
            Failed(grid.name);
        if (grid.embed) {
            const QByteArray png = TestPictures::Encode(art, "png");
            tiled->SetResourceData(new Kernel::RefRawData(png), CString(u"png"));
            tiled->SetFileName(CString(u"border.png"));
        }
        both(grid.name, *tiled, grid.level);
    }
    CPtr<VorelGDI::VOZBitmapResource> noGrid(new VorelGDI::VOZBitmapResource);
    both("tiled-none", *noGrid);
}

// Borders with and without pictures, in both archive schemas and the
// property form, and the metafiles alone. The pictures come from designs of
// an installation registry written here, as a user's installation has them.
void BorderSeeds()
{
    QTemporaryDir folder;
    const QImage corner = TestPictures::Quadrants(4, 4);
    const QImage side = TestPictures::Quadrants(8, 3, false);
    const QString registryFile = folder.filePath(QStringLiteral("registry.txt"));
    VCRegistry registry(0);
    if (!folder.isValid() || !corner.save(folder.filePath(QStringLiteral("corner.png"))) ||
        !side.save(folder.filePath(QStringLiteral("side.png"))) || !registry.Open(registryFile) ||
        !registry.Set(u"Directories", u"BorderImagesDir", CString(u".")) ||
        !registry.Set(u"Borders", u"Seeds", CString(u"corner.png, side.png, 80, 14")) ||
        !registry.Set(u"Borders", u"Simple", CString(u"corner.png, side.png, 100, 17"))) {
        Failed("border designs");
        return;
    }
    VCAppRegistry::Instance()->SetFiles(folder.filePath(QStringLiteral("user.txt")), registryFile);

    Border plain;
    Seed("border", "plain", ArchiveObject(&plain), 0);
    Seed("border", "plain.xml", PropertiesObject(plain), 2);
    Border designed(CString(u"Seeds"), 3600);
    Border simple(CString(u"Simple"), 900);
    simple.SetAlign(1);
    simple.SetScalable(true);
    Border mixed(CString(u"Seeds"), 1200);
    mixed.SetSideName(CString(u"Simple"));
    mixed.SetAlign(2);
    mixed.SetDrawnBeforeFill(true);
    mixed.SetStyle(mixed.GetStyle() | Border::LeftHidden);
    const std::pair<const char*, Border*> borders[] = {{"designed", &designed}, {"simple", &simple}, {"mixed", &mixed}};
    for (const auto& [name, border] : borders) {
        if (!border->HasPieces())
            Failed(name);
        Seed("border", name, ArchiveObject(border), 0);
        Seed("border", (QByteArray(name) + ".xml").constData(), PropertiesObject(*border), 2);
    }
    // Schema 0, which hid two opposite edges with one bit; no writer makes
    // it any more, so its fields are written one by one.
    for (DWORD style : {DWORD(0x20), DWORD(0x40 | Border::SimpleTiling)}) {
        Seed("border", ("schema-0-" + QByteArray::number(uint(style), 16)).constData(), Archive([&](CArchive& ar) {
                 // As WriteObject does: the class, then the object's index.
                 const Border old;
                 ar.WriteClass(RUNTIME_CLASS(Border));
                 ar.MapObject(&old);
                 int schema = 0;
                 VCFF::SerializeSchema(ar, schema);
                 ar << LONG(1800) << style << LONG(100) << designed.GetCornerName() << designed.GetSideName()
                    << WORD(0) << false << false;
                 ar.WriteObject(designed.GetCornerPicture());
                 ar.WriteObject(designed.GetSidePicture());
             }),
             0);
    }

    VorelGDI::CMetafile fromDisk;
    if (!fromDisk.FromDisk(CString(folder.filePath(QStringLiteral("side.png")))))
        Failed("metafile");
    VorelGDI::CGDIMetafile nothing;
    const std::pair<const char*, VorelGDI::CGDIMetafile*> metafiles[] = {{"metafile", &fromDisk},
                                                                         {"metafile-empty", &nothing}};
    for (const auto& [name, metafile] : metafiles) {
        Seed("border", name, ArchiveObject(metafile), 1);
        Seed("border", (QByteArray(name) + ".xml").constData(), PropertiesObject(*metafile), 3);
    }
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

// Quick shapes of every kind at their defaults, one with its radii locked,
// in both forms.
void QuickShapeSeeds()
{
    for (int index = 0; index < 38; ++index) {
        V2DQuickShape shape(index);
        const QByteArray name = "shape-" + QByteArray::number(index);
        Seed("quick_shape", name.constData(), ArchiveObject(&shape), 0);
        Seed("quick_shape", (name + ".xml").constData(), PropertiesObject(shape), 1);
    }
    V2DQuickShape locked(19);
    locked.SetLockRadii(true, CRect(0, 0, 4000, 3000));
    Seed("quick_shape", "locked", ArchiveObject(&locked), 0);
    Seed("quick_shape", "locked.xml", PropertiesObject(locked), 1);
}

// A picture frame with a colour key and a colour mapper, through both
// drawable readers.
void PictureFrameSeeds()
{
    auto root = std::make_unique<DrawObject>();
    auto* picture = new PictureObject;
    picture->SetSize(CSize(36000, 24000));
    VorelGDI::CTransparencyAttributes key;
    key.SetTransparencyColour(VorelGDI::MakeColourWord(255, 255, 255));
    key.SetOpacity(128);
    picture->SetTransparencyAttributes(key);
    VorelGDI::CColourMapper mapper;
    mapper.SetMapping(VorelGDI::MakeColourWord(255, 0, 0), VorelGDI::CRGBColour(0, 0, 255));
    mapper.SetMapping(VorelGDI::MakeColourWord(0, 255, 0), VorelGDI::CRGBColour(VorelGDI::MakeColourWord(0, 255, 0), CString(u"Kept")));
    picture->SetColourMapper(&mapper);
    root->AppendChild(picture);
    Seed("tree_archive", "picture-frame", ArchiveObject(root.get()), 0);
    Seed("property_xml", "picture-frame.xml", PropertiesObject(*root), 0);
}

// Bitmap pictures: one with a composite of worker and draw-time
// adjustments, its adjusted bitmap and export-cache data, and one sharing
// its resource, through both drawable readers.
void BitmapObjectSeeds()
{
    auto root = std::make_unique<DrawObject>();
    CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    const QByteArray png = TestPictures::Encode(TestPictures::Quadrants(12, 8), "png");
    if (!resource->Create(png.constData(), png.size(), nullptr))
        Failed("bitmap picture resource");
    CPtr<VorelGDI::BitmapResource> adjusted(new VorelGDI::BitmapResource);
    adjusted->Attach(CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(TestPictures::Quadrants(12, 8).mirrored())), false);
    auto* picture = new BitmapObject(resource.get());
    CCompositeFilterParams params;
    params.Add(new CSharpenParams(40));
    params.Add(new CBrightnessContrastParams(20, -10));
    picture->SetFilterParams(&params, adjusted.get(), false);
    picture->SetExportCachePath(CString(u"/tmp"));
    picture->GetExportCacheData()->SetFileName(CString(u"pic_1"));
    picture->GetExportCacheData()->SetExtension(CString(u"jpg"));
    root->AppendChild(picture);
    root->AppendChild(new BitmapObject(resource.get()));
    Seed("tree_archive", "bitmap-pictures", ArchiveObject(root.get()), 0);
    Seed("property_xml", "bitmap-pictures.xml", PropertiesObject(*root), 0);
}

// A bitmap picture whose filters hold a threshold, colour components,
// automatic levels and red-eye places (points and rectangles) after its
// brightness, through both readers.
void RetouchedBitmapSeeds()
{
    auto root = std::make_unique<DrawObject>();
    CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    const QByteArray png = TestPictures::Encode(TestPictures::Quadrants(12, 8), "png");
    if (!resource->Create(png.constData(), png.size(), nullptr))
        Failed("retouched picture resource");
    auto* picture = new BitmapObject(resource.get());
    CCompositeFilterParams params;
    params.Add(new CBrightnessContrastParams(-15, 30));
    params.Add(new CThresholdParams(140));
    params.Add(new CHSLParams(-30, 25, 10));
    auto* levels = new CLevelsParams;
    levels->SetInput1(CLevelsParams::ChannelMaster, 12);
    levels->SetInput2(CLevelsParams::ChannelMaster, 230);
    levels->SetGamma(CLevelsParams::ChannelGreen, 140);
    levels->SetOutput2(CLevelsParams::ChannelAlpha, 200);
    params.Add(levels);
    auto* eyes = new CRedEyeParams;
    eyes->AddPoint(CPoint(3, 2));
    eyes->AddRect(CRect(6, 1, 10, 5));
    params.Add(eyes);
    picture->SetFilterParams(&params, nullptr, false);
    root->AppendChild(picture);
    Seed("tree_archive", "retouched-picture", ArchiveObject(root.get()), 0);
    Seed("property_xml", "retouched-picture.xml", PropertiesObject(*root), 0);
}

// A 3-D object around a filled quick shape with a custom bevel, lit by a
// coloured light, and one without content, through both drawable readers.
void ThreeDSeeds()
{
    auto root = std::make_unique<DrawObject>();
    auto* threeD = new ThreeDObject;
    auto* content = new QuickShape;
    content->SetSize(CSize(36000, 24000));
    const VorelGDI::CFillSolid fill(0x3060C0);
    content->SetBrushFill(&fill);
    threeD->AppendChild(content);
    V3dApplet::Parameters parameters;
    parameters.SetBevelKind(V3dApplet::Parameters::BevelRound);
    parameters.SetLength(1, 6000);
    parameters.SetLength(2, 6000);
    // A coloured second light: the parameters' second schema.
    V3dApplet::Parameters::Light warm = parameters.GetLight(1);
    warm.colour = 0x3090F0;
    parameters.SetLight(1, warm);
    // A wrap texture, flipped round: the parameters' third schema.
    parameters.SetTexture({V3dApplet::Parameters::ProjectWrap, V3dApplet::Parameters::OrientVertical, true, false, true});
    // A custom bevel curve of two segments and a lathe curve: the fourth.
    V2DDblCurve bevel;
    bevel.StartCurve(V2DDblPoint{0, 0});
    bevel.AddCubic(V2DDblPoint{0, 0.6}, V2DDblPoint{0.3, 0.9}, V2DDblPoint{0.5, 0.95}, 2, 2);
    bevel.AddCubic(V2DDblPoint{0.7, 1}, V2DDblPoint{1, 1}, V2DDblPoint{1, 1}, 1, 1);
    parameters.SetBevelCurve(bevel);
    parameters.SetBevelKind(V3dApplet::Parameters::BevelCustom);
    V2DDblCurve lathe;
    lathe.StartCurve(V2DDblPoint{0, 0.25});
    lathe.AddCubic(V2DDblPoint{0.2, 0.25}, V2DDblPoint{0.8, 0.75}, V2DDblPoint{1, 0.75}, 1, 1);
    parameters.SetLatheCurve(lathe);
    threeD->SetParameters(parameters);
    threeD->Set3dResolution(150);
    threeD->UpdateEffects(content);
    root->AppendChild(threeD);
    root->AppendChild(new ThreeDObject);
    Seed("tree_archive", "threed", ArchiveObject(root.get()), 0);
    Seed("property_xml", "threed.xml", PropertiesObject(*root), 0);
}

namespace {

// A scanned page's frames as a scanner sends them: grey rows of 8, 1 and
// 16 bits, a colour frame, one frame for each colour, and a hand scanner's
// frame of no known height.
QByteArray SaneFrame(int format, bool last, int bytesPerLine, int pixelsPerLine, int lines, int depth,
                     const QByteArray& data)
{
    QByteArray record;
    for (const qint32 field : {format, last ? 1 : 0, bytesPerLine, pixelsPerLine, lines, depth, qint32(data.size())}) {
        char bytes[4];
        qToLittleEndian(field, bytes);
        record.append(bytes, 4);
    }
    return record + data;
}

} // namespace

void SaneFrameSeeds()
{
    // SANE's frame formats: grey, RGB, red, green, blue.
    Seed("sane_frames", "grey-8", SaneFrame(0, true, 3, 3, 2, 8, QByteArray("\x00\x80\xff\x10\x20\x30", 6)), 3);
    Seed("sane_frames", "grey-1", SaneFrame(0, true, 1, 5, 2, 1, QByteArray("\xa8\x50", 2)), 0);
    Seed("sane_frames", "grey-16", SaneFrame(0, true, 4, 2, 1, 16, QByteArray("\x00\x00\xff\xff", 4)), 1);
    Seed("sane_frames", "colour", SaneFrame(1, true, 6, 2, 1, 8, QByteArray("\xff\x00\x00\x40\x40\x40", 6)), 5);
    Seed("sane_frames", "three-frames",
         SaneFrame(2, false, 2, 2, 1, 8, QByteArray("\xff\x40", 2)) +
             SaneFrame(3, false, 2, 2, 1, 8, QByteArray("\x00\x40", 2)) +
             SaneFrame(4, true, 2, 2, 1, 8, QByteArray("\x00\x40", 2)),
         0);
    Seed("sane_frames", "hand-scanner", SaneFrame(0, true, 2, 2, -1, 8, QByteArray(10, '\x7f')), 2);
    RefusedSeed("sane_frames", "short-rows", SaneFrame(1, true, 2, 2, 1, 8, QByteArray(2, '\0')), 0);
}

// Animated GIFs with each disposal, colour profiles (RGB, grey, CMYK as Little
// CMS writes them) alone and inside pictures, and export cache data.
void BitmapPictureSeeds()
{
    using BitmapFixtures::GifFrame;
    const std::vector<GifFrame> frames = {
        {QRect(0, 0, 10, 10), QColor(255, 0, 0), 1},
        {QRect(0, 0, 4, 4), QColor(0, 255, 0), 2},
        {QRect(6, 6, 2, 2), QColor(0, 0, 255), 3},
    };
    Seed("gif_frames", "three-frames", BitmapFixtures::AnimatedGif(10, 10, frames), 2);
    Seed("gif_frames", "one-frame", BitmapFixtures::AnimatedGif(6, 4, {frames[0]}), 0 | (1 << 3));

    const QByteArray adobe = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    Seed("colour_profile", "adobe-rgb", adobe, 0);
    Seed("colour_profile", "display-p3", QColorSpace(QColorSpace::DisplayP3).iccProfile(), 0);
    QImage tagged(6, 4, QImage::Format_RGB32);
    tagged.fill(qRgb(128, 64, 32));
    tagged.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    Seed("colour_profile", "png-with-profile", TestPictures::Encode(tagged, "png"), 1);
    Seed("colour_profile", "jpeg-with-profile", TestPictures::Encode(tagged, "jpeg"), 1);
    const unsigned char ink[4] = {0, 200, 255, 20};
    Seed("colour_profile", "cmyk-jpeg", BitmapFixtures::CmykJpeg(8, 6, ink, true), 1);

    VorelGDI::CExportCacheData cache;
    cache.SetFileName(CString(u"pic3"));
    cache.SetExtension(CString(u"jpg"));
    cache.SetChecksum(77);
    cache.SetQuality(85);
    cache.SetCurrent(true);
    cache.SetSourceTime(1700000000000);
    cache.SetStatus(VorelGDI::CExportCacheData::StatusRendered);
    cache.SetPersistedImage(true);
    Seed("export_cache", "cache-data", ArchiveObject(&cache), 0);
    Seed("export_cache", "cache-data.xml", PropertiesObject(cache), 1);
    VorelGDI::CExportCacheData empty;
    Seed("export_cache", "empty", ArchiveObject(&empty), 0);
    Seed("export_cache", "empty.xml", PropertiesObject(empty), 1);

    BitmapFixtures::TiffPage separated;
    separated.width = 5;
    separated.height = 3;
    separated.cmyk = true;
    separated.ink[1] = 200;
    const QByteArray tiff = BitmapFixtures::Tiff({{4, 4, QColor(9, 90, 200)}, separated});
    Seed("colour_profile", "tiff-pages", tiff, 1);
    Seed("gif_frames", "tiff-pages", tiff, 1);
    Seed("gif_frames", "icon", BitmapFixtures::Icon({16, 32}), 1);

    const std::vector<QPointF> outline = {{0.1, 0.1}, {0.9, 0.2}, {0.5, 0.9}};
    const QByteArray block = ClipPathFixture::ClippingBlock(outline);
    Seed("clipping_path", "block", block, 0);
    Seed("clipping_path", "jpeg-with-path", ClipPathFixture::JpegWithResources(block, true), 1);
}

// Metafiles from the test fixtures' writers: WMF with and without the
// placeable header, EMF, the program metafile with and without a wrapped
// EPS file, and a display list.
void MetafileSeeds()
{
    Seed("metafile", "placeable.wmf", MetafileWriter::SampleWmf(), 0);
    Seed("metafile", "bare.wmf", MetafileWriter::SampleWmf(false), 0);
    Seed("metafile", "sample.emf", MetafileWriter::SampleEmf(), 1);
    VorelGDI::MetafileDisplayList list;
    QString error;
    if (!VorelGDI::ReadEmf(MetafileWriter::SampleEmf(), list, error)) {
        Failed("display list");
        return;
    }
    const CRect bounds(0, 0, 72000, 36000);
    Seed("metafile", "vectors.smf", VorelGDI::SMetaFile::Write(bounds, &list, QByteArray()), 2);
    Seed("metafile", "wrapped.smf", VorelGDI::SMetaFile::Write(bounds, &list, MetafileWriter::TextEps()), 2);
    Seed("metafile", "list", list.ToBytes(), 3);
}

// EPS files: text, binary with a WMF preview and with a TIFF preview, each
// for the resource and wrapped.
void EpsSeeds()
{
    QImage preview(6, 3, QImage::Format_RGB32);
    preview.fill(Qt::red);
    QByteArray tiff;
    QBuffer buffer(&tiff);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "tiff").write(preview)) {
        Failed("TIFF preview");
        return;
    }
    const std::pair<const char*, QByteArray> files[] = {
        {"text.eps", MetafileWriter::TextEps()},
        {"wmf-preview.eps", MetafileWriter::BinaryEps(MetafileWriter::TextEps(), MetafileWriter::SampleWmf(), {})},
        {"tiff-preview.eps", MetafileWriter::BinaryEps(MetafileWriter::TextEps(), {}, tiff)},
    };
    for (const auto& [name, bytes] : files) {
        Seed("eps", name, bytes, 0);
        Seed("eps", ("wrapped-" + QByteArray(name)).constData(), bytes, 1);
    }
}

// PDF files from Qt's writer: one page, and two pages of other sizes.
void PdfSeeds()
{
    const PdfFiles::Page first{{60, 40}, {5, 5, 20, 20}, Qt::green};
    const PdfFiles::Page second{{30, 50}, {5, 5, 20, 20}, Qt::blue};
    Seed("pdf_page", "one-page.pdf", PdfFiles::Write({first}), 0);
    Seed("pdf_page", "two-pages.pdf", PdfFiles::Write({first, second}), 0);
}

// Each vector picture kind and a picture field, through both drawable
// readers.
void VectorPictureSeeds()
{
    const auto embedded = [](auto* resource, const QByteArray& bytes, const char16_t* name) {
        resource->Create(bytes.constData(), bytes.size(), nullptr);
        resource->SetFileName(CString(name));
        return resource;
    };
    VorelGDI::MetafileDisplayList list;
    QString error;
    if (!VorelGDI::ReadEmf(MetafileWriter::SampleEmf(), list, error)) {
        Failed("display list");
        return;
    }
    const CPtr<VorelGDI::MetafileResource> wmf(
        embedded(new VorelGDI::MetafileResource, MetafileWriter::SampleWmf(), u"drawing.wmf"));
    const CPtr<VorelGDI::EnhMetafileResource> emf(
        embedded(new VorelGDI::EnhMetafileResource, MetafileWriter::SampleEmf(), u"drawing.emf"));
    const CPtr<VorelGDI::SMetaFileResource> own(
        embedded(new VorelGDI::SMetaFileResource,
                 VorelGDI::SMetaFile::Write(CRect(0, 0, 72000, 36000), &list, MetafileWriter::TextEps()),
                 u"wrapped.smf"));
    const CPtr<VorelGDI::EPSResource> eps(embedded(
        new VorelGDI::EPSResource,
        MetafileWriter::BinaryEps(MetafileWriter::TextEps(), MetafileWriter::SampleWmf(), {}), u"art.eps"));
    const PdfFiles::Page page{{60, 40}, {5, 5, 20, 20}, Qt::green};
    const CPtr<PdfResource> pdf(embedded(new PdfResource, PdfFiles::Write({page}), u"page.pdf"));

    auto root = std::make_unique<DrawObject>();
    root->AppendChild(new MetaFileObject(wmf.get()));
    auto* mapped = new MetaFileObject(emf.get());
    mapped->EnsureColourMapper();
    root->AppendChild(mapped);
    root->AppendChild(new SMetaFileObject(own.get()));
    root->AppendChild(new EPSObject(eps.get()));
    root->AppendChild(new PdfObject(pdf.get()));
    auto* field = new PictureFieldObject;
    field->SetIsMergeField(true);
    field->SetIsFrameObject(true);
    field->SetMergeField(CString(u"Photo"));
    field->GetInnerPicture()->SetLabel(CString(u"inner"));
    root->AppendChild(field);
    Seed("tree_archive", "vector-pictures", ArchiveObject(root.get()), 0);
    Seed("property_xml", "vector-pictures.xml", PropertiesObject(*root), 0);
}

// PDF files for import: drawn pages, boxes with rotation and bleed, each
// page choice; a trim box too large to keep is refused.
void PdfImportSeeds()
{
    const QByteArray drawn = PdfFiles::Write({{{200, 100}, {0, 0, 100, 100}, Qt::red}, {{50, 80}, {0, 0, 50, 50}, Qt::blue}});
    Seed("pdf_import", "drawn-all", drawn, 0);
    Seed("pdf_import", "drawn-first", drawn, 1);
    Seed("pdf_import", "drawn-second", drawn, 2);
    Seed("pdf_import", "boxes",
         HandWrittenPdf::WithPages({"/MediaBox [0 0 300 200] /TrimBox [10 10 210.5 110]",
                                    "/MediaBox [0 0 400 400] /TrimBox [20 20 120 320] /BleedBox [11 20 120 320] "
                                    "/Rotate 90",
                                    "/MediaBox [0 0 612 792]"}),
         0);
    // Pages that draw: shapes, a thin bar, marks, pictures used twice, clips
    // and text upright, turned, sheared and scaled.
    Seed("pdf_import", "content",
         ContentPdf::Write({{"1 0 0 rg 20 20 120 80 re f 0 0 1 RG 3 w 0.2 0.6 0.2 rg 160 40 m 280 40 l 220 150 l h B "
                             "0 0 0 rg 20 200 200 2 re f 10 250 3 3 re f 16 250 3 3 re f 10 256 3 3 re f 16 256 3 3 re f"},
                            {"q 48 0 0 48 24 24 cm /Im1 Do Q q 48 0 0 48 120 24 cm /Im1 Do Q q 48 0 0 24 24 120 cm /Im2 Do Q",
                             200, 400},
                            {"q 50 50 m 250 50 l 150 250 l h W n q 0 0 300 300 re W n 0.9 0.5 0.1 rg 0 0 300 300 re f Q Q "
                             "BT /F1 12 Tf 40 250 Td (Upright) Tj 0 -20 Td (Second) Tj ET "
                             "BT /F1 12 Tf 0 1 -1 0 100 100 Tm (Turned) Tj ET "
                             "BT /F1 12 Tf 1 0 0.5 1 50 100 Tm (Sheared) Tj ET BT /F1 12 Tf 2 0 0 1 50 60 Tm (Wide) Tj ET"}}),
         0);
    RefusedSeed("pdf_import", "huge-box", HandWrittenPdf::WithPages({"/MediaBox [0 0 1000000000000 100]"}), 0);
    RefusedSeed("pdf_import", "no-pages", HandWrittenPdf::WithPages({}), 0);
}
