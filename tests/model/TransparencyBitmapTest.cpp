/*
 * Checks what happens to the picture resource of a TransparencyBitmap when the object is stored
 * for a document, and how equality and copies treat it. Each test saves a small grey PNG in a
 * temporary folder and wraps it in resources that no document lists. StoreInto then writes the
 * objects through an archive tied to a StoreDocument. Storing can exchange the resource an object
 * holds, so the tests compare resource pointers and the document's resource count afterwards.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <memory>

#include "StoreDocument.h"
#include "model/settings/TransparencyBitmap.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "support/ArchiveBytes.h"
#include "support/TempDir.h"

namespace {

using VorelGDI::BitmapResource;
using VorelGDI::DocResource;

QString GreyPicture(const TempDir& dir, const char* name)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    const QString path = dir.File(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// A resource of the user's picture, listed by no document.
Kernel::CPtr<DocResource> FreeResource(const QString& path)
{
    Kernel::CPtr<DocResource> resource(new BitmapResource);
    EXPECT_TRUE(resource->Create(CString(path), true, nullptr));
    return resource;
}

std::unique_ptr<TransparencyBitmap> Transparency(Kernel::CPtr<DocResource> resource)
{
    auto transparency = std::make_unique<TransparencyBitmap>();
    transparency->SetResource(std::move(resource));
    return transparency;
}

QByteArray StoreInto(StoreDocument& document, TransparencyBitmap& a, TransparencyBitmap* b = nullptr)
{
    // The document is set before the first write, and both objects go into one archive, so the
    // second is stored when the first has already left its mark on the document.
    return StoredBytes([&](CArchive& ar) {
        ar.m_pDocument = &document;
        ar.WriteObject(&a);
        if (b)
            ar.WriteObject(b);
    });
}

TEST(TransparencyBitmap, TwoFromOnePictureShareOneDocumentResource)
{
    TempDir dir;
    const QString path = GreyPicture(dir, "grey.png");
    auto first = Transparency(FreeResource(path));
    auto second = Transparency(FreeResource(path));
    // Two distinct resources are needed at the start, or the equality after the store would prove
    // nothing.
    ASSERT_NE(first->GetResource(), second->GetResource());
    StoreDocument document;
    StoreInto(document, *first, second.get());
    EXPECT_EQ(document.m_resources.GetCount(), 1);
    EXPECT_EQ(first->GetResource(), second->GetResource());
    EXPECT_TRUE(document.m_resources.Contains(first->GetResource().get()));
    // The library bitmap follows the resource.
    EXPECT_TRUE(first->GetBitmap());
    EXPECT_EQ(first->GetBitmap(), second->GetBitmap());
}

TEST(TransparencyBitmap, AMissingPictureKeepsTheHeldResource)
{
    TempDir dir;
    const QString path = GreyPicture(dir, "gone.png");
    const Kernel::CPtr<DocResource> held = FreeResource(path);
    // The file goes away after the resource has loaded it and before the store, so the store finds
    // no picture at the path.
    ASSERT_TRUE(QFile::remove(path));
    auto transparency = Transparency(held);
    StoreDocument document;
    const QByteArray bytes = StoreInto(document, *transparency);
    EXPECT_EQ(transparency->GetResource(), held);
    // The picture's bytes are still written with it.
    std::unique_ptr<CObject> read;
    LoadBytes(bytes, [&](CArchive& ar) { read.reset(ar.ReadObject(RUNTIME_CLASS(TransparencyBitmap))); });
    auto* back = dynamic_cast<TransparencyBitmap*>(read.get());
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->GetResource());
    // The object read back has a resource of its own, so it is compared by value and not by
    // pointer.
    EXPECT_TRUE(*back->GetResource() == *held);
    EXPECT_TRUE(back->GetBitmap());
}

TEST(TransparencyBitmap, AListedResourceStaysAndTheDocumentsOwnIsWritten)
{
    TempDir dir;
    const QString path = GreyPicture(dir, "grey.png");
    StoreDocument document;
    auto made = Transparency(FreeResource(path));
    // The first store gives the document its own resource of the file; the count of 1 must not
    // rise when the foreign one is stored.
    StoreInto(document, *made);
    ASSERT_EQ(document.m_resources.GetCount(), 1);
    // Listed by another document: it stays the object's, and this document
    // writes its own of that file.
    StoreDocument other;
    Kernel::CPtr<DocResource> foreign = FreeResource(path);
    other.m_resources.AddResource(foreign.get());
    auto transparency = Transparency(foreign);
    StoreInto(document, *transparency);
    EXPECT_EQ(transparency->GetResource(), foreign);
    EXPECT_EQ(document.m_resources.GetCount(), 1);
    EXPECT_EQ(foreign->GetManager(), static_cast<VorelGDI::CGDIResourceManager*>(&other.m_resources));
}

TEST(TransparencyBitmap, EqualityAndCopies)
{
    TempDir dir;
    const QString path = GreyPicture(dir, "grey.png");
    auto a = Transparency(FreeResource(path));
    auto b = Transparency(FreeResource(path));
    EXPECT_TRUE(*a == *b) << "equal resources from one picture";
    b->SetWhiteTransparent(true);
    EXPECT_FALSE(*a == *b);

    VorelGDI::CTransparencyBitmap plain(*a);
    // Both orders are tried, because the left operand decides which class's operator runs.
    EXPECT_FALSE(*a == plain);
    EXPECT_FALSE(plain == *a);

    const std::unique_ptr<TransparencyBitmap> clone(a->Clone());
    EXPECT_EQ(clone->GetResource(), a->GetResource());
    EXPECT_TRUE(*clone == *a);
    // The second picture has the same pixels under another path, and the objects still compare
    // unequal.
    const Kernel::CPtr<DocResource> other = FreeResource(GreyPicture(dir, "other.png"));
    const TransparencyBitmap given(*a, other);
    EXPECT_EQ(given.GetResource(), other);
    EXPECT_FALSE(given == *a);
}

} // namespace
