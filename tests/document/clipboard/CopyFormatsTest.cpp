/*
 * Checks what a copy or a drag offers to the clipboard and what can be read back from it. Helpers
 * put shapes and pictures on the page of a DocumentFixture and gather them in a Selection;
 * ClipboardManager or DornelDataSource turns that into a data source, whose formats and bytes are
 * then compared. Copies are read straight from the COleDataSource, while drags go through
 * QMimeData and COleDataObject, as a drop would read them. The source and the selection behind a
 * drag must live until its data has been read.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include <memory>

#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardManager.h"
#include "document/clipboard/DornelDataSource.h"
#include "document/clipboard/NativeClipboardObjects.h"
#include "model/CPageHint.h"
#include "model/DrawObject.h"
#include "model/pictures/BitmapObjectTestSupport.h"
#include "model/Selection.h"
#include "model/pictures/BitmapObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CMemFile.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

using BitmapTests::Embedded;
using BitmapTests::kPx;
using BitmapTests::Photo;

// Objects put on the fixture's first page, beside its own.
class CopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        ClipboardFormatIds::RegisterAll();
    }

    // The matrix is the identity with x and y as its offset, so the object moves by document units
    // and keeps its size. It is appended beside A, after what is already there, so of two placed
    // objects the later one also comes later in document order. The tests do not delete what they
    // place.
    DrawObject* Place(DrawObject* object, int x, int y)
    {
        object->ApplyTransform(V2DLtGeneral(1, 0, 0, 1, x, y), 0);
        m_fixture.Find(u"A")->GetParent()->AppendChild(object);
        return object;
    }

    // A filled rectangle with no outline, in pixels of 96 dpi.
    QuickShape* Rectangle(int x, int y, int width, int height, DWORD colour)
    {
        auto* shape = new QuickShape;
        shape->SetSize(CSize(width * kPx, height * kPx));
        const VorelGDI::CFillSolid fill(colour);
        shape->SetBrushFill(&fill);
        // An outline could widen the drawn area; without one the bounds are the given pixels,
        // which the expected bitmap size counts on.
        const VorelGDI::CLineStyleNone none;
        shape->SetLineStyle(&none);
        Place(shape, x * kPx, y * kPx);
        return shape;
    }

    // Scales the image so that one of its pixels covers scale pixels of 96 dpi: 12 by 9 at scale 2
    // takes up 24 by 18. Here x and y reach Place as they are, in document units, while Rectangle
    // multiplies its own by kPx.
    BitmapObject* Picture(const QImage& image, int scale, int x, int y)
    {
        Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(image);
        auto* picture = new BitmapObject(resource.get());
        picture->ApplyTransform(V2DLtGeneral(scale * kPx, 0, 0, scale * kPx, 0, 0), 0);
        Place(picture, x, y);
        return picture;
    }

    Selection SelectionOf(std::initializer_list<DrawObject*> objects)
    {
        Selection selection(&m_fixture.GetDocument());
        for (DrawObject* object : objects)
            selection.AddObject(object);
        return selection;
    }

    // The bytes under CF_DIB are read as a PNG. Missing or unreadable data gives a null image, so
    // the caller's comparison of size or pixels fails instead of the test crashing.
    static QImage Decoded(COleDataSource& source, CLIPFORMAT format)
    {
        QByteArray data;
        if (!source.GetData(format, data))
            return QImage();
        return QImage::fromData(data, "PNG");
    }

    DocumentFixture m_fixture;
};

TEST_F(CopyTest, AnEmptySelectionGivesNoData)
{
    // The result is null, not a source without formats, so a caller has to test it before use.
    Selection empty(&m_fixture.GetDocument());
    EXPECT_EQ(ClipboardManager::CreateCopyData(&m_fixture.GetDocument(), empty), nullptr);
}

TEST_F(CopyTest, APlainPictureGivesItsOwnPixelsAndAnOutlinedOneIsDrawn)
{
    const QImage photo = Photo(12, 9);
    BitmapObject* plain = Picture(photo, 2, 0, 0);
    std::unique_ptr<COleDataSource> source(
        ClipboardManager::CreateCopyData(&m_fixture.GetDocument(), SelectionOf({plain})));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->GetFormats(), (std::vector<CLIPFORMAT>{ClipboardFormatIds::Native, CF_DIB}));
    // The picture's own 12 by 9 pixels, not a drawing of its 24 by 18.
    EXPECT_EQ(Decoded(*source, CF_DIB).convertToFormat(QImage::Format_RGB32), photo);

    // With an outline, the picture's own pixels no longer show all that is selected, so the same
    // object must now be drawn.
    const VorelGDI::CLineStyleSolid outline(1500);
    plain->SetLineStyle(&outline);
    source.reset(ClipboardManager::CreateCopyData(&m_fixture.GetDocument(), SelectionOf({plain})));
    EXPECT_EQ(source->GetFormats(), (std::vector<CLIPFORMAT>{ClipboardFormatIds::Native, CF_DIB}));
    const QImage drawn = Decoded(*source, CF_DIB);
    // The picture covers 12 * 2 = 24 pixels and the outline may add to that; the lower bound is
    // enough to rule out the raw image, 12 pixels wide.
    EXPECT_GE(drawn.width(), 24);
    EXPECT_FALSE(drawn.hasAlphaChannel());
}

// What other programs get is the selection drawn at 96 dpi on white: each
// object where it stands, in document order, nothing of the objects around.
TEST_F(CopyTest, TheBitmapIsTheSelectionDrawnAtNinetySixDpi)
{
    QuickShape* red = Rectangle(10, 20, 30, 10, 0x0000FF);
    QuickShape* blue = Rectangle(25, 25, 20, 20, 0xFF0000);
    Rectangle(0, 0, 100, 100, 0x00FF00); // not selected: drawn under neither
    // Selected blue first; red lies below it in the document.
    std::unique_ptr<COleDataSource> source(
        ClipboardManager::CreateCopyData(&m_fixture.GetDocument(), SelectionOf({blue, red})));
    ASSERT_TRUE(source);
    const QImage png = Decoded(*source, CF_DIB);
    // Red spans 10 to 40 across and 20 to 30 down, blue 25 to 45 both ways; together that is 10 to
    // 45 and 20 to 45, hence 35 by 25.
    ASSERT_EQ(png.size(), QSize(35, 25));

    QImage expected(35, 25, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.fillRect(QRect(0, 0, 30, 10), QColor(255, 0, 0));
    // Blue starts at 25 - 10 = 15 across and 25 - 20 = 5 down from the corner of the joint bounds.
    // It is painted second, over red, although it was selected first.
    painter.fillRect(QRect(15, 5, 20, 20), QColor(0, 0, 255));
    painter.end();
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), expected);
}

TEST_F(CopyTest, ABitmapTooLargeIsLeftOutAndThePackageStays)
{
    // At 96 dpi this makes 400 million pixels, which RenderSelectionBitmap refuses by returning
    // false; CreateCopyData then offers the native package alone instead of failing as a whole.
    QuickShape* huge = Rectangle(0, 0, 20000, 20000, 0x0000FF);
    QImage image;
    EXPECT_FALSE(ClipboardManager::RenderSelectionBitmap(&m_fixture.GetDocument(), SelectionOf({huge}), image));
    std::unique_ptr<COleDataSource> source(
        ClipboardManager::CreateCopyData(&m_fixture.GetDocument(), SelectionOf({huge})));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->GetFormats(), std::vector<CLIPFORMAT>{ClipboardFormatIds::Native});
}

TEST_F(CopyTest, ADragWritesThePackageOnlyWhenTheDropAsks)
{
    DrawObject* a = m_fixture.Find(u"A");
    const std::string dump = DocumentDump::DumpTree(*a);
    DornelDataSource source(new Selection(&m_fixture.GetDocument(), a));
    EXPECT_EQ(source.GetDocument(), &m_fixture.GetDocument());
    // The flag travels inside the package: ReadNativeData hands it back through forceEmbed, which
    // starts as false so that a true value must come from the data.
    source.SetForceEmbed(true);
    source.DelayRenderNative();
    std::unique_ptr<QMimeData> mime(source.CreateMimeData());
    COleDataObject data;
    data.Attach(mime.get());
    ASSERT_TRUE(data.IsDataAvailable(ClipboardFormatIds::Native));
    std::unique_ptr<CFile> file(data.GetFileData(ClipboardFormatIds::Native));
    ASSERT_TRUE(file);
    NativeClipboardObjects read(&m_fixture.GetDocument(), 1);
    bool forceEmbed = false;
    ASSERT_TRUE(ClipboardManager::ReadNativeData(&m_fixture.GetDocument(), read, *file, &forceEmbed));
    EXPECT_TRUE(forceEmbed);
    ASSERT_EQ(read.GetSize(), 1);
    EXPECT_EQ(DocumentDump::DumpTree(*read.GetObject(0)), dump);
    read.DeleteObjects();
    // The source does not delete its selection, so the test does, and only after the last read,
    // because the package is written from that selection on demand.
    delete source.GetSelection();

    // Without a selection nothing is offered.
    DornelDataSource empty;
    empty.DelayRenderNative();
    EXPECT_TRUE(empty.GetFormats().empty());
}

// The desktop may ask a drag for its data after the drag ended and its
// source is gone: then nothing is offered and nothing read.
TEST_F(CopyTest, ADragsDataAskedForAfterItsSourceIsGoneGivesNothing)
{
    Selection dragged(&m_fixture.GetDocument(), m_fixture.Find(u"A"));
    std::unique_ptr<QMimeData> mime;
    {
        DornelDataSource source(&dragged);
        source.DelayRenderNative();
        source.DelayRenderPicture();
        mime.reset(source.CreateMimeData());
        // Formats must be there while the source lives, or the empty list after the block would
        // prove nothing.
        ASSERT_FALSE(mime->formats().isEmpty());
    }
    EXPECT_TRUE(mime->formats().isEmpty());
    // QMimeData answers formats, hasFormat and data through separate calls, so each of them must
    // notice that the source is gone.
    for (CLIPFORMAT format : {ClipboardFormatIds::Native, CLIPFORMAT(CF_DIB)}) {
        const QString type = ClipboardFormats::MimeType(format);
        EXPECT_FALSE(mime->hasFormat(type)) << type.toStdString();
        EXPECT_TRUE(mime->data(type).isEmpty()) << type.toStdString();
    }
    COleDataObject data;
    data.Attach(mime.get());
    EXPECT_FALSE(data.IsDataAvailable(ClipboardFormatIds::Native));
    EXPECT_EQ(std::unique_ptr<CFile>(data.GetFileData(ClipboardFormatIds::Native)), nullptr);
}

TEST_F(CopyTest, APageHintIsCopiedClosedWithItsText)
{
    EXPECT_EQ(ClipboardManager::CopyPageHint(&m_fixture.GetDocument(), nullptr), nullptr);
    CPageHint hint;
    hint.SetContents(CString(u"Check the prices"));
    hint.SetAuthorName(CString(u"Ann"));
    hint.SetOpen(true);
    std::unique_ptr<COleDataSource> source(ClipboardManager::CopyPageHint(&m_fixture.GetDocument(), &hint));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->GetFormats(), (std::vector<CLIPFORMAT>{ClipboardFormatIds::PageHint, CF_TEXT}));
    QByteArray text;
    ASSERT_TRUE(source->GetData(CF_TEXT, text));
    EXPECT_EQ(text, QByteArray("Check the prices"));
    QByteArray archive;
    ASSERT_TRUE(source->GetData(ClipboardFormatIds::PageHint, archive));
    CMemFile file(archive);
    std::unique_ptr<CPageHint> read(ClipboardManager::ReadPageHint(&m_fixture.GetDocument(), file));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetContents(), CString(u"Check the prices"));
    EXPECT_EQ(read->GetAuthorName(), CString(u"Ann"));
    EXPECT_NE(read->GetWindowState(), PageHintActive);
    // Copying closes the copy alone: the hint itself was opened above and must stay active.
    EXPECT_EQ(hint.GetWindowState(), PageHintActive);

    // Half an archive must give null rather than a hint with some of its fields filled in.
    CMemFile cut(archive.left(archive.size() / 2));
    EXPECT_EQ(ClipboardManager::ReadPageHint(&m_fixture.GetDocument(), cut), nullptr);
}

} // namespace
