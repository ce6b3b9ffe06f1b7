/*
 * Places bitmap and metafile pictures on a page of a fixture document, initialises the image
 * properties dialog on them and checks its labels, its preview and its tree of details. Bitmaps go
 * from Png through Embedded to AddBitmap, which registers the resource with the document before
 * the picture uses it. Lines then flattens the dialog's tree into indented strings, which the
 * tests compare whole or search with Has. The tree is filled by InitDialog, so that call has to
 * come before any reading.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/object/ImagePropertiesDlg.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/ui/BitmapPreviewWnd.h"
#include "support/MetafileWriter.h"
#include "support/document/DocumentFixture.h"

namespace {

// Pictures on the first page of the fixture site, shown in the dialog. An
// 8 by 4 picture at 96 dpi is 6000 by 3000 units at its natural size.
class ImagePropertiesDlgTest : public ::testing::Test
{
protected:
    // The steps run in order: register the resource, give it to a new picture, set the box, add
    // the picture to the page. The default box is the natural size, at 750 units a pixel: 8 x 750
    // = 6000 and 4 x 750 = 3000. The tests use the returned pointer without deleting it.
    BitmapObject* AddBitmap(Kernel::CPtr<VorelGDI::BitmapResource> resource, LONG width = 6000, LONG height = 3000)
    {
        Doc().GetResourceManager()->AddResource(resource.get());
        auto* picture = new BitmapObject;
        picture->SetBitmapResource(resource.get());
        picture->FitToRect(CRect(0, 0, width, height), false);
        Page()->AddObject(picture, true);
        return picture;
    }
    // The pixels come from memory and the path is only a label, so no such file has to exist. The
    // dialog is expected to show just its last part, holiday.png.
    Kernel::CPtr<VorelGDI::BitmapResource> Embedded(Kernel::CPtr<VorelGDI::CBitmap> bitmap)
    {
        Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        resource->Attach(bitmap, true);
        resource->SetFileName(u"/pictures/holiday.png");
        return resource;
    }
    // The image is always built as RGB32; the depth the dialog reports comes from the argument
    // given to CLtBitmap. Nothing is encoded here, as setting the container format is enough for
    // the picture to be described as PNG.
    static Kernel::CPtr<VorelGDI::CBitmap> Png(int bitsPerPixel)
    {
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        auto* bitmap = new VorelGDI::CLtBitmap(image, bitsPerPixel);
        bitmap->SetContainerFormat(VorelGDI::CLtBitmap::PngContainerFormat);
        return Kernel::CPtr<VorelGDI::CBitmap>(bitmap);
    }
    // Reaches the page as the parent of an object already on it. The result is null if that parent
    // is not a Layer.
    Layer* Page() { return dynamic_cast<Layer*>(m_site.Find(u"A")->GetParent()); }
    DornelDoc& Doc() { return m_site.GetDocument(); }

    // The tree's lines, children indented by two spaces a level.
    static std::vector<std::string> Lines(const ImagePropertiesDlg& dialog)
    {
        std::vector<std::string> lines;
        // Goes depth first, so each line is followed by its children. The function calls itself
        // through the captured reference, which is why it is a named std::function. Starting at
        // the invisible root lets the same loop handle the top level, at depth 0 and without
        // indent.
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
            for (int i = 0; i < item->childCount(); ++i) {
                QTreeWidgetItem* child = item->child(i);
                lines.push_back(std::string(2 * depth, ' ') + child->text(0).toStdString());
                walk(child, depth + 1);
            }
        };
        walk(dialog.GetTree()->invisibleRootItem(), 0);
        return lines;
    }
    // A prefix test: rfind with position 0 can match only at the start of the line. The leading
    // blanks count, so "  Name" finds a line on the second level and not one nested deeper.
    static bool Has(const std::vector<std::string>& lines, const std::string& start)
    {
        for (const std::string& line : lines)
            if (line.rfind(start, 0) == 0)
                return true;
        return false;
    }

    // Googletest builds the fixture anew for each test, so pictures added in one test are not seen
    // by another.
    DocumentFixture m_site;
};

} // namespace

// The rows sit on both sides of the limits at 1024 and 1048576. Kilobytes are cut off and not
// rounded, so 1048575 bytes, just short of 1024 KB, read 1023 KB; megabytes get two decimals, so 3
// x 1048576 + 524288 bytes read 3.50 MB.
TEST_F(ImagePropertiesDlgTest, SizesAreWrittenInBytesKilobytesOrMegabytes)
{
    const struct
    {
        qint64 bytes;
        const char* text;
    } rows[] = {
        {0, "0 Bytes"},          {1023, "1023 Bytes"},      {1024, "1 KB"},
        {1048575, "1023 KB"},    {1048576, "1.00 MB"},      {3 * 1048576 + 524288, "3.50 MB"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ImagePropertiesDlg::FormatSize(row.bytes).ToQString().toStdString(), row.text) << row.bytes;
}

// An embedded PNG: its name, summary and every detail, its memory size
// from its depth, and the preview showing it.
TEST_F(ImagePropertiesDlgTest, AnEmbeddedBitmapShowsItsFormatDepthAndSizes)
{
    // 32 bits are 4 bytes a pixel, so the 8 by 4 picture takes 8 x 4 x 4 = 128 bytes, the memory
    // size expected below.
    BitmapObject* picture = AddBitmap(Embedded(Png(32)));
    ImagePropertiesDlg dialog(picture);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetFileNameLabel()->text(), QStringLiteral("holiday.png"));
    EXPECT_EQ(dialog.GetFileInfoLabel()->text(),
              QStringLiteral("Portable Network Graphics (PNG), True color with transparency (32 bit), "
                             "Deflate (lossless), 8x4px"));
    const std::vector<std::string> expected = {
        "File Details",
        "  Name : holiday.png",
        "  Size : 128 Bytes (Memory)",
        "Attributes",
        "  Format : Portable Network Graphics (PNG)",
        "  Color : True color with transparency (32 bit)",
        "  Compression : Deflate (lossless)",
        "  Depth : 32bpp",
        "  Native Dimensions",
        "    Width : 8px",
        "    Height : 4px",
        "    X Resolution : 96dpi",
        "    Y Resolution : 96dpi",
        "  Placed Dimensions",
        "    Width : 8px",
        "    Height : 4px",
    };
    // Comparing the whole list fails on an extra, missing or moved line too. Placed and native
    // dimensions agree because the picture has its natural size.
    EXPECT_EQ(Lines(dialog), expected);
    EXPECT_TRUE(dialog.GetTree()->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(dialog.GetTree()->topLevelItem(1)->isExpanded());
    EXPECT_FALSE(dialog.GetPreview()->GetPictureRect().IsRectEmpty());
}

// The placed size follows the picture's box and its later scaling, also
// when it is drawn larger than its natural size.
TEST_F(ImagePropertiesDlgTest, ThePlacedSizeFollowsTheBoxAndTheScaling)
{
    // Placed pixels are the box divided by 750, times the scale. A box of 9000 gives 12 pixels;
    // 6000 scaled by 2.5 gives 8 x 2.5 = 20, and 3000 scaled by 0.5 gives 4 x 0.5 = 2.
    const struct
    {
        LONG width, height;
        double scaleX, scaleY;
        const char* placedWidth;
        const char* placedHeight;
    } rows[] = {
        {6000, 3000, 1.0, 1.0, "    Width : 8px", "    Height : 4px"},
        {3000, 1500, 1.0, 1.0, "    Width : 4px", "    Height : 2px"},
        {12000, 9000, 1.0, 1.0, "    Width : 16px", "    Height : 12px"},
        {9000, 3000, 1.0, 1.0, "    Width : 12px", "    Height : 4px"},
        {6000, 3000, 2.5, 0.5, "    Width : 20px", "    Height : 2px"},
    };
    for (const auto& row : rows) {
        BitmapObject* picture = AddBitmap(Embedded(Png(24)), row.width, row.height);
        // Rows with a scale of 1 skip the transform, so they test the box alone.
        if (row.scaleX != 1.0 || row.scaleY != 1.0)
            picture->Transform(V2DLtGeneral(V2DLtScale(row.scaleX, row.scaleY)));
        ImagePropertiesDlg dialog(picture);
        ASSERT_TRUE(dialog.InitDialog());
        const std::vector<std::string> lines = Lines(dialog);
        // The placed width and height are read as the last two lines, so that group must stay at
        // the end of the tree. Stopping here on a shorter list keeps the unsigned size() - 2 from
        // wrapping around.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], row.placedWidth) << row.width << " x " << row.scaleX;
        EXPECT_EQ(lines.back(), row.placedHeight) << row.height << " x " << row.scaleY;
    }
}

// A linked picture gives its folder and its file's size, with the file's
// dates while the file is there; once it has gone, no dates.
TEST_F(ImagePropertiesDlgTest, ALinkedPictureShowsItsFileAndDatesWhileTheFileIsThere)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("linked.png"));
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(path, "PNG"));
    // The size is taken from the disk because the length of the encoded PNG depends on the
    // encoder.
    const qint64 bytes = QFile(path).size();
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    ASSERT_TRUE(resource->Create(CString(path), false, nullptr));
    BitmapObject* picture = AddBitmap(resource);

    {
        // The inner scope ends this dialog before the file is removed, so the second one has to
        // look at the disk for itself.
        ImagePropertiesDlg dialog(picture);
        ASSERT_TRUE(dialog.InitDialog());
        const std::vector<std::string> lines = Lines(dialog);
        EXPECT_TRUE(Has(lines, "  Name : linked.png"));
        EXPECT_TRUE(Has(lines, "  Path : " + QDir(folder.path()).path().toStdString()));
        // Plain bytes are expected because so small a PNG stays below 1024 bytes.
        EXPECT_TRUE(Has(lines, "  Size : " + std::to_string(bytes) + " Bytes"));
        EXPECT_FALSE(Has(lines, "  Size : 128 Bytes (Memory)"));
        EXPECT_TRUE(Has(lines, "  Date Information"));
        EXPECT_TRUE(Has(lines, "    Modified : "));
    }
    ASSERT_TRUE(QFile::remove(path));
    ImagePropertiesDlg dialog(picture);
    ASSERT_TRUE(dialog.InitDialog());
    const std::vector<std::string> lines = Lines(dialog);
    // The path is still listed after the file has gone, while the size falls to 0 bytes.
    EXPECT_TRUE(Has(lines, "  Path : "));
    EXPECT_TRUE(Has(lines, "  Size : 0 Bytes"));
    EXPECT_FALSE(Has(lines, "  Date Information"));
}

// A vector picture has no pixels to count, so the depth and both groups of dimensions are left
// out, although the picture is given a box. The preview must still show it.
TEST_F(ImagePropertiesDlgTest, AMetafileShowsNoDepthAndNoDimensions)
{
    const QByteArray bytes = MetafileWriter::SampleWmf();
    Kernel::CPtr<VorelGDI::MetafileResource> resource(new VorelGDI::MetafileResource);
    ASSERT_TRUE(resource->LoadResourceFromBuffer(bytes.constData(), bytes.size(), nullptr));
    resource->SetFileName(u"chart.wmf");
    Doc().GetResourceManager()->AddResource(resource.get());
    auto* picture = new MetaFileObject(resource.get());
    picture->FitToRect(CRect(0, 0, 9000, 9000), false);
    Page()->AddObject(picture, true);
    ASSERT_TRUE(ImagePropertiesDlg::CanShow(picture));

    ImagePropertiesDlg dialog(picture);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetFileInfoLabel()->text(), QStringLiteral("Metafile (vector picture)"));
    const std::vector<std::string> lines = Lines(dialog);
    EXPECT_TRUE(Has(lines, "  Format : Metafile (vector picture)"));
    EXPECT_FALSE(Has(lines, "  Depth"));
    EXPECT_FALSE(Has(lines, "  Native Dimensions"));
    EXPECT_FALSE(Has(lines, "  Placed Dimensions"));
    EXPECT_FALSE(dialog.GetPreview()->GetPictureRect().IsRectEmpty());
}

// A CMYK picture whose format is not known is summed up as CMYK.
TEST_F(ImagePropertiesDlgTest, ACmykPictureWithoutAKnownFormatIsCalledCmyk)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    // The CMYK data holds four bytes a pixel, one for each ink: 8 x 4 x 4 = 128 bytes.
    Kernel::CPtr<VorelGDI::CBitmap> bitmap(new VorelGDI::CCMYKBitmap(image, QByteArray(8 * 4 * 4, '\0')));
    BitmapObject* picture = AddBitmap(Embedded(bitmap));
    ImagePropertiesDlg dialog(picture);
    ASSERT_TRUE(dialog.InitDialog());
    // No container format was set on this bitmap, so the summary has only the colour kind and the
    // pixel size, and the tree has no format line.
    EXPECT_EQ(dialog.GetFileInfoLabel()->text(), QStringLiteral("CMYK, 8x4px"));
    EXPECT_FALSE(Has(Lines(dialog), "  Format : "));
}

// CanShow lets a caller find out beforehand. Constructing the dialog on such a picture still
// works, and it is InitDialog that reports the refusal by returning false.
TEST_F(ImagePropertiesDlgTest, APictureWithoutAResourceIsNotShown)
{
    auto* picture = new BitmapObject;
    picture->FitToRect(CRect(0, 0, 6000, 3000), false);
    Page()->AddObject(picture, true);
    EXPECT_FALSE(ImagePropertiesDlg::CanShow(picture));
    ImagePropertiesDlg dialog(picture);
    EXPECT_FALSE(dialog.InitDialog());
}
