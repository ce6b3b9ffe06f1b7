// Seeds of galleries and albums: photo galleries, the fill and design
// galleries, border-art gallery files and albums.

#include "SeedFamilies.h"
#include "SeedWriting.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <utility>

#include "dialogs/object/DecorationGalleryFile.h"
#include "document/DornelDoc.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "document/designgallery/LogoGalleryItem.h"
#include "document/gallery/CacheFolder.h"
#include "gallery/albums/CAlbum.h"
#include "gallery/albums/CImageTagList.h"
#include "gallery/caches/AlbumCache.h"
#include "gallery/caches/GalleryCacheContainer.h"
#include "gallery/caches/GalleryCacheRecord.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/imagemeta/XmpMetaData.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "settings/AppFillTables.h"

// Photo galleries: a cache container with records of two tags and of none,
// one record alone, caption formats with their tags, a player template.
void PhotoGallerySeeds()
{
    // Declared first, so it is destroyed last: the cache and the file below are gone before the
    // directory and its contents are deleted.
    QTemporaryDir dir;
    GalleryCacheContainer cache;
    cache.SetFile(CString(dir.filePath("seed.cache")));
    CImageTagList tags;
    tags.Add(u"Exif.Image.XPTitle", u"Harbour");
    tags.Add(u"Iptc.Application2.Caption", u"charset=Ascii Boats");
    if (cache.OpenFile()) {
        // The escape \xd8 ends at the i because i is no hex digit. A text starting with a letter
        // from a to f would be taken into the escape and change the bytes.
        cache.WriteRecord("\xff\xd8icon\xff\xd9", &tags);
        cache.WriteRecord("second", nullptr);
        // The cache is closed before the file is opened again below, so the seed is read from a
        // finished container and not from one still being written.
        cache.Close(false);
    }
    QFile file(dir.filePath("seed.cache"));
    if (file.open(QIODevice::ReadOnly))
        Seed("gallery_cache", "container", file.readAll(), 0);
    // The static writer gives the bytes of one record with no container around it, hence 1 as the
    // last argument where the container has 0.
    Seed("gallery_cache", "record", GalleryCacheRecord::Write("icon", &tags), 1);
    Seed("gallery_cache", "record-none", GalleryCacheRecord::Write("icon", nullptr), 1);
    // Text up to the first newline is the format; each later line is a tag, a tab and its value.
    // The format names one tag in another letter case, one that has no line (Missing) and one
    // whose bracket never closes (open). Self has a value that names Self again, so replacing tags
    // inside values without a limit would not end.
    Seed("caption_tags", "format",
         "<|Exif.Image.XPTitle|>: <|iptc.application2.caption|> <|Missing|> <|open\n"
         "Exif.Image.XPTitle\tHarbour\nIptc.Application2.Caption\t charset=Ascii Boats\nSelf\t<|Self|>\n");
    {
        // The image set's folders go below a root of the writer's own.
        CacheFolder::SetRoot(CString(dir.filePath("root")));
        QDir().mkpath(dir.filePath("root"));
        CGalleryObject set;
        set.Init(nullptr);
        set.SetImageQuality(70);
        set.EnableAlbums(true);
        set.GetAlbum(2).SetFile(u"/albums/harbour.alb");
        auto image = std::make_unique<CGalleryImage>(nullptr, u"/photos/quay.jpg", 1, 1);
        image->SetCaption(u"Boats & <nets>");
        image->SetExportName(u"3fa9");
        image->SetAdjustments(10, -5);
        // The copy has to be made before the move below, which leaves image null. The seed of a
        // single image is written from this copy.
        CGalleryImage lone(*image);
        set.InsertImage(std::move(image));
        // Each class goes under a number of its own: 0 the set, 1 an image, 2 an album, 3 a photo
        // gallery, 4 and 5 the two Flash galleries. A seed under another number would be offered
        // to the wrong reader.
        Seed("gallery_properties", "set.xml", PropertiesObject(set), 0);
        Seed("gallery_properties", "image.xml", PropertiesObject(lone), 1);
        Seed("gallery_properties", "album.xml", PropertiesObject(set.GetAlbum(2)), 2);
        // Both types are the same class and share selector 3; they differ in the type number and
        // in the seed's name, 4 giving slideshow.xml and 9 grid.xml.
        for (const int type : {4, 9}) {
            PhotoGalleryObject gallery;
            gallery.FitToRect(CRect(7500, 7500, 300000, 225000), false);
            gallery.SyncStyleToBounds();
            gallery.SetGalleryType(type);
            gallery.GetImageSet()->Init(nullptr);
            gallery.GetImageSet()->InsertImage(std::make_unique<CGalleryImage>(nullptr, u"/photos/net.jpg", 1, 1));
            Seed("gallery_properties", type == 4 ? "slideshow.xml" : "grid.xml", PropertiesObject(gallery), 3);
        }
        FlashPhotoGalleryObject photo;
        photo.GetGalleryObject()->Init(nullptr);
        // A parameter stands between [{ and }] and is split by bars. This one gives AUTOPLAY,
        // Autoplay, true and two empty places.
        photo.GetParamTemplate().SetText(u"<?settings Autoplay=\"[{AUTOPLAY|Autoplay|true||}]\"?>");
        photo.GetGalleryObject()->InsertImage(std::make_unique<CGalleryImage>(nullptr, u"/photos/net.jpg", 1, 1));
        // The returned address is dropped. The call stands after the template and the image are
        // set and before the properties are written, so whatever it changes in the object is in
        // the seed. The slide gallery below does the same.
        photo.GetPreviewUrl();
        Seed("gallery_properties", "flash-photo.xml", PropertiesObject(photo), 4);
        FlashSlideGalleryObject slides;
        slides.GetGalleryObject()->Init(nullptr);
        slides.SetColourSlot(3, 2);
        slides.SetMedia(1, u"http://example.com/feed.rss");
        slides.GetParamTemplate().SetText(u"<nativeParams xmlFilePath=\"[{IMAGEFILE|Image File|images.xml||}]\"/>");
        slides.GetPreviewUrl(nullptr);
        Seed("gallery_properties", "flash-slides.xml", PropertiesObject(slides), 5);
        // The older program's galleries: pictures under "Image" and a style
        // name in the property form; in the archive form (schema 3, selector
        // 6 + 7 * 3) file names, filters and captions, then the style number
        // and a quick shape.
        {
            PhotoGalleryObject plain;
            plain.FitToRect(CRect(0, 0, 300000, 225000), false);
            QByteArray xml = PropertiesObject(plain);
            // The first Image node has a file, a rotation, a caption and a filter; the second has
            // a caption but no Filename. This is raw XML, so an ampersand must be written as &amp;
            // here.
            const QByteArray old =
                "<value key=\"Style\" type=\"string\">ThumbStripWithFullBelow</value>"
                "<node key=\"Image\"><value key=\"Filename\" type=\"string\">/photos/old.jpg</value>"
                "<value key=\"Rotation\" type=\"int\">9000</value>"
                "<value key=\"AnchorName\" type=\"string\">Pier &amp; gulls</value>"
                "<node key=\"FilterParams\"><value key=\"Brightness\" type=\"int\">20</value></node></node>"
                "<node key=\"Image\"><value key=\"AnchorName\" type=\"string\">No file</value></node>";
            // The last closing tag belongs to the outermost node, so the old values become its
            // last children. Inserting at the first closing tag could put them inside some inner
            // node.
            xml.insert(xml.lastIndexOf("</node>"), old);
            Seed("gallery_properties", "old-gallery.xml", xml, 3);
            QuickShape measures;
            measures.SetQuickShape(new V2DQuickShape(21), 21);
            // The fields are written by hand, so their order and types are the format itself. The
            // selector after the lambda comes to 27: divided by 7 it gives back schema 3, with 6
            // left over.
            Seed("gallery_properties", "old-gallery.archive", Archive([&](CArchive& ar) {
                     // The qualified call skips the gallery's own override and writes the base
                     // class part alone; the older gallery fields then follow by hand.
                     plain.DrawObject::Serialize(ar);
                     ar << false << LONG(1);
                     CString name(u"/photos/old.jpg");
                     VCFF::Serialize(ar, name);
                     // A null object still takes its place in the stream. Leaving one out would
                     // make the reader take the next field for an object.
                     ar.WriteObject(nullptr);
                     ar << LONG(0);
                     const CBrightnessContrastParams filter(10, -5);
                     ar.WriteObject(&filter);
                     ar.WriteObject(nullptr);
                     CString caption(u"Pier");
                     VCFF::Serialize(ar, caption);
                     ar.WriteObject(nullptr);
                     ar << LONG(1);
                     ar.WriteObject(&measures);
                     ar << LONG(0);
                     CString rest;
                     VCFF::Serialize(ar, rest);
                 }),
                 6 + 7 * 3);
        }
        // The root is set through a static call and outlives this block. It is reset here so that
        // later seeds do not work with a folder that goes away with dir.
        CacheFolder::SetRoot(CString());
    }
    Seed("slideshow_settings", "settings",
         "exported\r\n<nativeParams captionTextColor=\"0xFF8000\" mediaPlayerScale=\"2\" newer=\"x\"/>");
    // The same kind of element as in the settings seed, but with bar-split parameters as values
    // and no leading line: albumBackgroundColor holds ALBUMCELL_BKGRNDCOL, a label and 0x333333.
    Seed("slideshow_settings", "template",
         "<nativeParams albumBackgroundColor=\"[{ALBUMCELL_BKGRNDCOL|Album Background Colour|0x333333||}]\" "
         "transitionStyle=\"[{TRANSIT_STYLE|Transit Style|Cross Fade||}]\" "
         "galleryRolloverColor=\"[{ALBUMCELL_ROLLCOL|Album Rollover Colour|0xffffff||}]\"/>");
}

namespace {

// The user's galleries of fills and transparencies as the program first
// writes them (their built-in contents), and a palette the user added to.
template <typename Table> QByteArray GalleryFileBytes(bool addColour)
{
    Table table;
    // The count is not used. When no colour is added, nothing but the constructor and this call
    // comes before the file is looked up and read, so the built-in contents must be on disk by
    // then.
    table.GetCount();
    if (addColour) {
        // This is a plain run-time if, so the branch is compiled for every Table, even those
        // called with false. Each table class therefore needs an Add that accepts a solid fill.
        table.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x336699u, CString(u"Slate"))));
        table.SaveDefaultConfiguration();
    }
    QFile file(table.GetConfigFile().ToQString());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

// Points the configuration folder at a fresh temporary one while the tables are made, so that they
// start from their built-in contents and the user's own galleries stay out of it, then puts the
// variable back. Each kind of table has its own selector, 0 to 5.
void FillGallerySeeds()
{
    QTemporaryDir config;
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Seed("fill_galleries", "solid", GalleryFileBytes<AppFillTableSolid>(false), 0);
    // Must come after the plain solid seed. Both share one configuration folder and this call
    // saves the palette with Slate in it, so in the other order the plain seed could contain Slate
    // too.
    Seed("fill_galleries", "solid-added", GalleryFileBytes<AppFillTableSolid>(true), 0);
    Seed("fill_galleries", "linear", GalleryFileBytes<AppFillTableLinear>(false), 1);
    Seed("fill_galleries", "ellipse", GalleryFileBytes<AppFillTableEllipse>(false), 2);
    Seed("fill_galleries", "conical", GalleryFileBytes<AppFillTableConical>(false), 3);
    Seed("fill_galleries", "transparency-gradient", GalleryFileBytes<AppTransTableGradient>(false), 4);
    Seed("fill_galleries", "transparency-solid", GalleryFileBytes<AppTransTableSolid>(false), 5);
    // qgetenv gives an empty array both for an unset variable and for an empty one. Both end as
    // unset, which means the same for XDG_CONFIG_HOME.
    if (previousConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfig);
}

// Gallery files as the panel writes them: designs with objects, tags and
// previews, a logo design, and an empty subcategory.
void GalleryArchiveSeeds()
{
    QTemporaryDir folder;
    // Saves the category to a file and seeds the bytes read back, using one name for both the file
    // and the seed. If saving fails, no seed is written.
    auto write = [&](const char* name, GalleryCategory& category) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!SaveCategoryArchive(CString(path), category, nullptr))
            return;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            Seed("gallery_archive", name, file.readAll());
    };
    Kernel::CPtr<GalleryCategory> designs(new GalleryCategory(CString(u"Boxes")));
    for (const char16_t* name : {u"Square", u"Wide"}) {
        auto* item = new GalleryItem(CString(name));
        auto* box = new PolyCurveObject;
        // Three lines and a close make a rectangle of 60000 by 30000; AddClose supplies the fourth
        // side, from (0, 30000) back to the start. Both designs get this same outline under
        // different names.
        V2DCurve curve;
        curve.StartCurve(POINT{0, 0});
        curve.AddLine(POINT{60000, 0});
        curve.AddLine(POINT{60000, 30000});
        curve.AddLine(POINT{0, 30000});
        curve.AddClose();
        V2DPolyCurve curves;
        curves.AddCurve(curve);
        box->SetCurve(curves);
        // The item takes over the box, and the category the item further down; nothing here
        // deletes either.
        item->AddObject(box);
        item->GetTags().push_back(CString(u"box"));
        // Rendered after the box is added, so that the preview has something to show.
        item->RenderPreview(nullptr);
        designs->AddItem(item);
    }
    designs->GetItem(1)->SetHasRefColour(true);
    // Added without objects, tags or a preview of its own, so the file mixes two item classes with
    // different amounts of content.
    designs->AddItem(new LogoGalleryItem(CString(u"Logo"), CString(u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}")));
    write("designs.gallery", *designs);
    Kernel::CPtr<GalleryCategory> empty(new GalleryCategory(CString(u"Empty")));
    write("empty.gallery", *empty);
}

namespace {

// Border art of a small picture the document holds, embedded as PNG.
std::unique_ptr<DecorationObject> SeedBorderArt(DornelDoc& document, QRgb colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(qRgba(255, 255, 255, 0));
    // Colours diagonal stripes in the top and left thirds and leaves the rest transparent. With
    // size 30 a third is 10: pixel (12, 3) is coloured, as 3 < 10 and 15 divides by 3; (12, 4) is
    // not, as 16 does not; (12, 12) lies outside both thirds.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x < size / 3 || y < size / 3) && (x + y) % 3 == 0)
                image.setPixel(x, y, colour);
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(image));
    Kernel::CPtr<VorelGDI::VOZBitmapResource> art(new VorelGDI::VOZBitmapResource(document.GetResourceManager()));
    art->SetEmbedding(true);
    // The PNG data is stored only once the bitmap has been cut into 3 by 3 tiles. Either failure
    // returns null, which the caller must check before using the border.
    if (!art->CreateFromBitmap(bitmap, 3, 3) || !DecorationObject::StorePngData(*art, *bitmap))
        return nullptr;
    // The local pointer ends with this function, so the document's manager is given the resource
    // before the border is built on it.
    document.GetResourceManager()->AddResource(art.get());
    return std::make_unique<DecorationObject>(art.get());
}

} // namespace

// Gallery files as the border art page's "Save as" writes them: one design,
// and two with the second drawn behind, stretched and centred.
void BorderGallerySeeds()
{
    QTemporaryDir dir;
    // Declared before the two borders and so destroyed after them, since their art is registered
    // with this document's resource manager.
    DornelDoc document;
    const CRect box(0, 0, 144000, 144000);
    const QString one = dir.filePath(QStringLiteral("One.gallery"));
    const QString two = dir.filePath(QStringLiteral("Two.gallery"));
    std::unique_ptr<DecorationObject> red = SeedBorderArt(document, qRgb(200, 0, 0), 30);
    // An alpha of 128 makes this art half transparent, while qRgb gives the red one full opacity.
    // At size 24 each tile is 8 pixels wide, against 10 for the red.
    std::unique_ptr<DecorationObject> blue = SeedBorderArt(document, qRgba(0, 0, 200, 128), 24);
    if (!red || !blue) {
        std::fprintf(stderr, "cannot make border art seeds\n");
        g_failed = true;
        return;
    }
    blue->SetBorderFlags(0x000F | 0x100 | 0x4000 | 0x8000);
    blue->SetWeight(9000);
    // StoreDesign is expected to return how many designs the file then holds: 1 for each new file,
    // then 2 when Blue joins Red in the second. The calls run from left to right and stop at the
    // first unexpected count, so Red is always stored ahead of Blue.
    if (DecorationGalleryFile::StoreDesign(one, CString(u"One"), CString(u"Red"), *red, box, &document) != 1 ||
        DecorationGalleryFile::StoreDesign(two, CString(u"Two"), CString(u"Red"), *red, box, &document) != 1 ||
        DecorationGalleryFile::StoreDesign(two, CString(u"Two"), CString(u"Blue"), *blue, box, &document) != 2) {
        std::fprintf(stderr, "cannot write border art seeds\n");
        g_failed = true;
        return;
    }
    QFile a(one);
    QFile b(two);
    // Both files must open before either is seeded, so a failure leaves no half of the pair.
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) {
        g_failed = true;
        return;
    }
    Seed("border_gallery", "one-design", a.readAll());
    Seed("border_gallery", "front-and-behind", b.readAll());
}

// Albums: album files (current and older attributes, empty), an album
// cache over two folders and its index alone, pictures with XMP keywords
// and a rating written through our metadata writer.
void AlbumSeeds()
{
    QTemporaryDir dir;
    {
        CAlbum album;
        album.StopCache();
        album.AddImage(CString(u"/home/ann/Pictures/Harbour.jpg"), 1);
        // The paths differ in form: a plain one, one that starts with a name between dollar signs
        // and has a backslash and an ampersand, and one with non-Latin letters. The ampersand
        // needs escaping in the XML that is written.
        album.AddImage(CString(u"$Pictures$\\Boats & Sea.png"), 2);
        album.AddImage(CString(u"/home/ann/写真/海.jpg"), 0);
        Seed("album_file", "album.alb", album.WriteAlbumFile());
    }
    // The first image has embed and dpi, the second flags instead. An unknown element and an image
    // without a filename follow, which a reader has to get past.
    Seed("album_file", "older.alb",
         "<album><image filename=\"/a.jpg\" embed=\"true\" dpi=\"96\"/><image filename=\"/b.jpg\" flags=\"4\"/>"
         "<other/><image flags=\"1\"/></album>");
    Seed("album_file", "empty.alb", "<album/>");

    const QString cachePath = dir.filePath("Album.cache");
    {
        // The block ends the cache's life before its file is opened below, so the container is
        // read after the destructor has run.
        AlbumCache cache;
        cache.StopThread();
        cache.Open(CString(cachePath));
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        CImageTagList tags;
        tags.Add(CString(u"xmp"), CString(u"sea"));
        tags.Add(CString(u"xmp.rating"), CString(u"4"));
        tags.Add(CString(u"Exif.Photo.ExposureTime"), CString(u"0.01"));
        // The two pictures lie in different folders, one with three tags and one with an empty
        // list, so the container covers both cases.
        cache.StoreThumbnail(CString(u"/home/ann/a/one.jpg"), image, tags);
        cache.StoreThumbnail(CString(u"/home/ann/b/two.jpg"), image, CImageTagList());
    }
    QFile container(cachePath);
    if (container.open(QIODevice::ReadOnly))
        Seed("album_cache", "container", container.readAll(), 0);
    // Three entries over two folders, /p/a twice and /p/b once, written as an index with no
    // container or thumbnails.
    Seed("album_cache", "index",
         AlbumCache::WriteIndex({{CString(u"/p/a/x.jpg"), 1}, {CString(u"/p/a/y.jpg"), 2}, {CString(u"/p/b/z.jpg"), 3}}), 1);

    for (const char* format : {"JPEG", "PNG"}) {
        // toLower applies to the format name alone, giving tagged.jpeg and tagged.png. These file
        // names also become the seed names.
        const QString path = dir.filePath(QStringLiteral("tagged.") + QString::fromLatin1(format).toLower());
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // The picture is saved first because the metadata goes into the file at this path.
        image.save(path, format);
        ImageMeta::XmpMetaData xmp;
        xmp.SetTags({QStringLiteral("sea"), QStringLiteral("sky")});
        xmp.m_nRating = 4;
        if (!xmp.Save(path)) {
            std::fprintf(stderr, "cannot tag %s\n", format);
            g_failed = true;
        }
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            Seed("image_metadata", QFileInfo(path).fileName().toUtf8().constData(), file.readAll());
    }
}
