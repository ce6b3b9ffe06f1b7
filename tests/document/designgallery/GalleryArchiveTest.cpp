/*
 * Saves gallery categories as archives in a temporary folder, loads them again and compares both
 * the designs and the bytes of the members. SaveCategoryArchive writes the designs as numbered
 * entries; LoadCategoryArchive rebuilds the category from them and tells through its flag whether
 * the read was complete. The middle test adds an entry between those two calls and must close the
 * archive before loading it. The last test uses no archive and measures the drawn pixels of
 * thumbnails.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "GalleryTestDesigns.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/LogoGalleryItem.h"
#include "document/designgallery/RenderObjectsThumbnail.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "support/TempDir.h"

using namespace GalleryTest;

namespace {

// Every member of an archive with its bytes.
std::map<QString, QByteArray> Members(const QString& path)
{
    // A file that cannot be opened gives an empty map, so two unreadable archives would compare
    // equal. The caller therefore also looks for entries by name.
    std::map<QString, QByteArray> members;
    VCCompressionArchive archive;
    if (archive.OpenArchive(CString(path)) < 0)
        return members;
    for (const QString& name : archive.GetMemberNames()) {
        QByteArray bytes;
        archive.Extract(CString(name), bytes);
        members[name] = bytes;
    }
    archive.CloseArchive(true);
    return members;
}

// The rectangle of pixels with any alpha.
QRect InkOf(const QImage& image)
{
    // Starts as a null rectangle, which a union ignores, so the first visible pixel sets the
    // bounds. A fully transparent image returns it unchanged, with zero width and height.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A category of a plain design with tags, a logo and a logo without an
// identifier, written, read back and written again: the same archive, the
// same designs, and an identifier only where there is one.
TEST(GalleryArchive, ACategoryWrittenReadAndWrittenAgainIsTheSame)
{
    TempDir folder;
    const QString first = folder.File(QStringLiteral("Shapes/Boxes.gallery"));
    const QString second = folder.File(QStringLiteral("again/Boxes.gallery"));
    Kernel::CPtr<GalleryCategory> category(new GalleryCategory(CString(u"Boxes")));
    GalleryItem* plain = Design(u"Red box", 90000, 30000);
    plain->GetTags() = {CString(u"red"), CString(u"wide")};
    // This flag is raised while the Flash flag stays down, so the checks after reading would
    // notice the two being swapped.
    plain->SetHasRefColour(true);
    category->AddItem(plain);
    auto* logo = new LogoGalleryItem(CString(u"Logo"), CString(u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"));
    logo->AddObject(Box(30000, 30000));
    category->AddItem(logo);
    category->AddItem(new LogoGalleryItem(CString(u"Bare"), CString()));
    ASSERT_TRUE(SaveCategoryArchive(CString(first), *category, nullptr));

    // Starts at the opposite of the expected result, so the true can only come from the load.
    bool complete = false;
    Kernel::CPtr<GalleryCategory> read = LoadCategoryArchive(CString(first), nullptr, &complete);
    ASSERT_TRUE(read);
    EXPECT_TRUE(complete);
    EXPECT_EQ(read->GetName(), CString(u"Boxes"));
    ASSERT_EQ(read->GetItemCount(), 3);
    GalleryItem* back = read->GetItem(0);
    EXPECT_EQ(back->GetName(), CString(u"Red box"));
    EXPECT_EQ(back->GetTags(), (std::vector<CString>{CString(u"red"), CString(u"wide")}));
    EXPECT_TRUE(back->HasRefColour());
    EXPECT_FALSE(back->IsFlash());
    ASSERT_EQ(back->GetObjects().size(), 1u);
    Kernel::CPtr<VorelGDI::CLtBitmap> preview = back->GetPreview(false);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetImage().size(), QSize(100, 100));
    auto* logoBack = dynamic_cast<LogoGalleryItem*>(read->GetItem(1));
    ASSERT_NE(logoBack, nullptr);
    EXPECT_EQ(logoBack->GetGUID(), CString(u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"));
    // This entry stores no identifier and must still come back as a logo, so the class cannot be
    // told from the identifier being there.
    auto* bare = dynamic_cast<LogoGalleryItem*>(read->GetItem(2));
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->GetGUID().IsEmpty());

    // The second archive is made from the designs read back, not from the originals, so a stored
    // value lost in reading would be missing from its bytes.
    ASSERT_TRUE(SaveCategoryArchive(CString(second), *read, nullptr));
    const auto written = Members(first);
    EXPECT_EQ(written, Members(second));
    // Entries count from 1 while items count from 0: the logo at index 1 is Items/2.xml and the
    // bare one at index 2 is Items/3.xml.
    ASSERT_TRUE(written.count(QStringLiteral("Items/1.xml")));
    ASSERT_TRUE(written.count(QStringLiteral("Items/3.xml")));
    EXPECT_TRUE(written.at(QStringLiteral("Items/2.xml")).contains("GUID"));
    EXPECT_FALSE(written.at(QStringLiteral("Items/3.xml")).contains("GUID"));
}

// An entry that holds something other than a design is left out and the
// read reports it; the designs around it stay. A file that is not an
// archive gives no category.
TEST(GalleryArchive, AnEntryThatIsNoDesignIsSkippedAndReported)
{
    TempDir folder;
    const QString path = folder.File(QStringLiteral("Mixed.gallery"));
    Kernel::CPtr<GalleryCategory> category(new GalleryCategory(CString(u"Mixed")));
    category->AddItem(Design(u"One"));
    category->AddItem(Design(u"Two"));
    ASSERT_TRUE(SaveCategoryArchive(CString(path), *category, nullptr));
    {
        VCCompressionArchive archive;
        ASSERT_GE(archive.OpenArchive(CString(path), true), 0);
        VCClassPropertySession session;
        VCClassProperty root(&session);
        PolyCurveObject* box = Box(10000, 10000);
        // The entry is proper XML with an object in it, but of a shape class instead of a gallery
        // item, so the load has to turn it down by its class.
        root.AddChild(u"_item")->PutObject(box->GetOutputRuntimeClassName(), box);
        const QByteArray xml = VCPropertyXml::Write(root);
        ASSERT_GE(archive.AddFile(GalleryEntryName(3), xml.constData(), xml.size()), 0);
        // The box stays the test's own, unlike one given to a design. By now the XML holds its
        // data.
        delete box;
        ASSERT_TRUE(archive.CloseArchive());
    }
    bool complete = true;
    Kernel::CPtr<GalleryCategory> read = LoadCategoryArchive(CString(path), nullptr, &complete);
    ASSERT_TRUE(read);
    EXPECT_FALSE(complete);
    ASSERT_EQ(read->GetItemCount(), 2);
    EXPECT_EQ(read->GetItem(1)->GetName(), CString(u"Two"));

    QFile junk(folder.File(QStringLiteral("junk.gallery")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not an archive");
    junk.close();
    EXPECT_FALSE(LoadCategoryArchive(CString(junk.fileName()), nullptr));
    EXPECT_FALSE(LoadCategoryArchive(CString(folder.File(QStringLiteral("missing.gallery"))), nullptr));
}

// A wide design fills the preview's width and a third of its height,
// centred, the rest transparent; a tall one the other way round. No
// objects give no preview.
TEST(GalleryArchive, PreviewsKeepTheDesignsProportions)
{
    struct Case
    {
        LONG width;
        LONG height;
        QSize ink;
    };
    // The longer side is scaled to 100 pixels and the shorter one follows: 90000 by 30000 gives
    // 30000 * 100 / 90000 = 33.
    const Case cases[] = {{90000, 30000, {100, 33}}, {30000, 90000, {33, 100}}, {50000, 50000, {100, 100}}};
    for (const Case& c : cases) {
        PolyCurveObject* box = Box(c.width, c.height);
        Kernel::CPtr<VorelGDI::CLtBitmap> preview = RenderObjectsThumbnail(nullptr, {box});
        ASSERT_TRUE(preview);
        const QImage image = preview->GetImage();
        EXPECT_EQ(image.size(), QSize(100, 100));
        const QRect ink = InkOf(image);
        // Two pixels of slack allow for rounding and for edge pixels that are only partly covered,
        // which InkOf counts whole. The centre needs it too: pixels 0 to 99 have their centre at
        // 49 in whole numbers.
        EXPECT_NEAR(ink.width(), c.ink.width(), 2) << c.width << "x" << c.height;
        EXPECT_NEAR(ink.height(), c.ink.height(), 2) << c.width << "x" << c.height;
        EXPECT_NEAR(ink.center().x(), 50, 2);
        EXPECT_NEAR(ink.center().y(), 50, 2);
        delete box;
    }
    EXPECT_FALSE(RenderObjectsThumbnail(nullptr, {}));
    GalleryItem empty(CString(u"Empty"));
    EXPECT_FALSE(empty.GetPreview(true));
}

} // namespace
