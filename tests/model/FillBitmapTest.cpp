// Bitmap fills of documents: pictures kept as shared document resources.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <memory>
#include <vector>

#include "model/FillBitmap.h"
#include "model/StoreDocument.h"
#include "model/ThumbnailFiles.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

using VorelGDI::BitmapResource;
using VorelGDI::CLtBitmap;

namespace {

// The check is an EXPECT because a gtest ASSERT returns without a value and so cannot stand in a
// function that returns one. A failed save is reported, but the path still goes back to the
// caller.
CString WritePicture(const TempDir& dir, const QString& name, int width, int height)
{
    const QString path = dir.File(name);
    EXPECT_TRUE(ThumbnailFiles::MakePicture(width, height).save(path, "PNG"));
    return CString(path);
}

// With embed false the resource stays linked to the file, with true it holds the picture itself.
// Several tests pass get() of the returned pointer straight to a FillBitmap. That pointer is gone
// at the end of the statement, so they rely on the fill holding a reference of its own.
Kernel::CPtr<BitmapResource> FileResource(const CString& path, bool embed)
{
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    EXPECT_TRUE(resource->Create(path, embed, nullptr));
    return resource;
}

// The fills written one after the other into an archive of the document.
QByteArray WriteFills(const std::vector<FillBitmap*>& fills, CDocument* document)
{
    return ArchiveBytes(
        [&](CArchive& ar) {
            for (FillBitmap* fill : fills)
                ar.WriteObject(fill);
        },
        document);
}

// The archive does not say how many fills it holds, so count must be the number given to
// WriteFills. Each object read is owned by the returned vector. The load has to end with cause 0,
// which means that no archive exception was raised.
std::vector<std::unique_ptr<FillBitmap>> ReadFills(const QByteArray& bytes, size_t count, CDocument* document)
{
    std::vector<std::unique_ptr<FillBitmap>> fills;
    EXPECT_EQ(ArchiveLoad(
                  bytes,
                  [&](CArchive& ar) {
                      for (size_t i = 0; i < count; ++i)
                          fills.emplace_back(static_cast<FillBitmap*>(ar.ReadObject(RUNTIME_CLASS(FillBitmap))));
                  },
                  document),
              0);
    return fills;
}

// Gives null both for a fill without a bitmap and for a bitmap of another class, so callers assert
// on the result before they read pixels. The fill still owns the bitmap, and the pointer must not
// outlive it.
const CLtBitmap* PixelsOf(const VorelGDI::CFillBitmap& fill)
{
    return dynamic_cast<const CLtBitmap*>(fill.GetBitmap().get());
}

} // namespace

// ---------------------------------------------------------------------------
// Writing into a document

TEST(FillBitmapDocumentTest, LinkedPicturesAreStoredEmbeddedAndShared)
{
    TempDir dir;
    const CString wood = WritePicture(dir, "wood.png", 6, 4);
    StoreDocument written;
    FillBitmap first(VorelGDI::CFillBitmap(), FileResource(wood, false).get());
    // Another linked resource of the same file, and an embedded one of it.
    FillBitmap second(VorelGDI::CFillBitmap(), FileResource(wood, false).get());
    // Held in a named pointer, unlike the two linked resources, because its address is compared
    // after the write to show that this fill was not given another resource.
    Kernel::CPtr<BitmapResource> ownEmbedded = FileResource(wood, true);
    FillBitmap third(VorelGDI::CFillBitmap(), ownEmbedded.get());

    const QByteArray bytes = WriteFills({&first, &second, &third}, &written);

    // The fills of linked pictures took the one embedded copy the store holds.
    ASSERT_EQ(written.m_resources.GetCount(), 1);
    // Taken only after WriteFills, since writing changes the fill itself: the linked resource it
    // was built with has been replaced by the one in the document's store.
    BitmapResource* stored = first.GetResource();
    EXPECT_EQ(written.m_resources.GetAt(0), stored);
    EXPECT_TRUE(stored->IsEmbedded());
    EXPECT_EQ(second.GetResource(), stored);
    // An embedded picture of its own is written as the store's, and kept.
    EXPECT_EQ(third.GetResource(), ownEmbedded.get());
    // The bitmap has to change along with the resource. A fill still painting with the bitmap of
    // its former linked resource would fail here.
    EXPECT_EQ(first.GetBitmap(), stored->GetBitmap(true));

    // The document no longer needs the file.
    ASSERT_TRUE(QFile::remove(wood.ToQString()));
    // A second, empty document, so that whatever its store holds after the load came from the
    // bytes and not from the objects written above.
    StoreDocument read;
    const auto fills = ReadFills(bytes, 3, &read);
    ASSERT_TRUE(fills[0] && fills[1] && fills[2]);
    EXPECT_EQ(read.m_resources.GetCount(), 1);
    BitmapResource* shared = fills[0]->GetResource();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->IsEmbedded());
    EXPECT_EQ(fills[1]->GetResource(), shared);
    EXPECT_EQ(fills[2]->GetResource(), shared);
    const CLtBitmap* pixels = PixelsOf(*fills[0]);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->GetWidth(), 6);
    EXPECT_EQ(pixels->GetHeight(), 4);
    // Pixel (5, 3) is the last pixel of the last row in a picture 6 wide and 4 high.
    EXPECT_EQ(pixels->GetPixel(5, 3), ThumbnailFiles::MakePicture(6, 4).pixel(5, 3));
}

TEST(FillBitmapDocumentTest, WhatCannotBeEmbeddedKeepsItsForm)
{
    TempDir dir;
    const CString gone = WritePicture(dir, "gone.png", 3, 3);
    Kernel::CPtr<BitmapResource> linked = FileResource(gone, false);
    // The file has to exist while the resource is created, as FileResource expects Create to
    // succeed. It is removed afterwards, so that only the attempt to embed it on writing finds
    // nothing.
    ASSERT_TRUE(QFile::remove(gone.ToQString()));

    struct Case
    {
        const char* what;
        // The unique_ptr makes a Case movable but not copyable. That is why the cases are pushed
        // one by one: an initializer list would have to copy them.
        std::unique_ptr<FillBitmap> fill;
        bool embedded;
    };
    std::vector<Case> cases;
    cases.push_back({"a missing linked file stays linked",
                     std::make_unique<FillBitmap>(VorelGDI::CFillBitmap(), linked.get()), false});
    auto bitmapOnly = std::make_unique<FillBitmap>();
    bitmapOnly->SetBitmap(new CLtBitmap(ThumbnailFiles::MakePicture(5, 2)));
    cases.push_back({"a bitmap without resource is embedded", std::move(bitmapOnly), true});
    cases.push_back({"no picture writes none", std::make_unique<FillBitmap>(), false});

    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Worked out before the write, because writing may give the fill another resource. The
        // first case counts through its resource, the second through its bitmap alone, and the
        // third has neither.
        const bool hadPicture = c.fill->GetBitmap() || c.fill->GetResource();
        // Each case gets its own pair of documents, so the resource count checked below belongs to
        // a single fill.
        StoreDocument written;
        const QByteArray bytes = WriteFills({c.fill.get()}, &written);
        StoreDocument read;
        const auto fills = ReadFills(bytes, 1, &read);
        ASSERT_TRUE(fills[0]);
        BitmapResource* resource = fills[0]->GetResource();
        EXPECT_EQ(resource != nullptr, hadPicture);
        if (!resource)
            continue;
        EXPECT_EQ(resource->IsEmbedded(), c.embedded);
        // Holds for the linked picture as well: a resource that could not be embedded is still
        // entered in the store of the document that reads it.
        EXPECT_EQ(read.m_resources.GetCount(), 1);
        if (c.embedded) {
            const CLtBitmap* pixels = PixelsOf(*fills[0]);
            ASSERT_NE(pixels, nullptr);
            EXPECT_EQ(pixels->GetPixel(4, 1), ThumbnailFiles::MakePicture(5, 2).pixel(4, 1));
        } else {
            EXPECT_EQ(resource->GetFileName(), gone);
        }
    }
}

TEST(FillBitmapDocumentTest, WithoutADocumentTheResourceIsWrittenAsItIs)
{
    TempDir dir;
    const CString wood = WritePicture(dir, "wood.png", 4, 4);
    FillBitmap fill(VorelGDI::CFillBitmap(), FileResource(wood, false).get());
    // Tiling controls are set so that the equality check after reading covers more than the
    // picture: fills with the same resource but different controls compare unequal.
    fill.SetControlsForTiling(CPoint(0, 100), CPoint(200, 100), CPoint(0, 0));
    const auto fills = ReadFills(WriteFills({&fill}, nullptr), 1, nullptr);
    ASSERT_TRUE(fills[0] && fills[0]->GetResource());
    EXPECT_FALSE(fills[0]->GetResource()->IsEmbedded());
    EXPECT_EQ(fills[0]->GetResource()->GetFileName(), wood);
    EXPECT_TRUE(fills[0]->IsTiled());
    EXPECT_TRUE(*fills[0] == fill);
    // Reading locks the full-size picture.
    EXPECT_EQ(fills[0]->GetResource()->GetSubSamplingIndex(), 0);
    EXPECT_TRUE(fills[0]->GetResource()->IsSubSampleLevelLocked());
}

// ---------------------------------------------------------------------------
// Equality, copies and depth

TEST(FillBitmapTest, EqualityFollowsTheLibraryFillAndTheResource)
{
    TempDir dir;
    const CString wood = WritePicture(dir, "wood.png", 4, 3);
    Kernel::CPtr<BitmapResource> resource = FileResource(wood, true);
    const FillBitmap withResource(VorelGDI::CFillBitmap(), resource.get());
    FillBitmap tiled(VorelGDI::CFillBitmap(), resource.get());
    tiled.SetControlsForTiling(CPoint(0, 10), CPoint(10, 10), CPoint(0, 0));
    VorelGDI::CFillBitmap library;
    // The library's fill and the fill without a resource both get the very bitmap of withResource.
    // Their inequality can therefore come only from the class or the missing resource, not from
    // the picture.
    library.SetBitmap(withResource.GetBitmap());
    FillBitmap withoutResource;
    withoutResource.SetBitmap(withResource.GetBitmap());

    struct Case
    {
        const char* what;
        // A reference to the base class lets one table hold both FillBitmap and the library's own
        // fill. The fills must outlive the table, so they are all named locals.
        const VorelGDI::CFill& other;
        bool equal;
    };
    const FillBitmap sameResource(VorelGDI::CFillBitmap(), resource.get());
    // Built separately from the same file and also embedded, so it is another object with equal
    // contents. Equality must not rest on the address of the resource. The linked one below
    // differs only in how the picture is kept.
    const FillBitmap equalResource(VorelGDI::CFillBitmap(), FileResource(wood, true).get());
    const FillBitmap linkedResource(VorelGDI::CFillBitmap(), FileResource(wood, false).get());
    const Case cases[] = {
        {"the same resource", sameResource, true},
        {"a different but equal resource", equalResource, true},
        {"a linked resource of the same file", linkedResource, false},
        {"no resource", withoutResource, false},
        {"other controls", tiled, false},
        {"the library's fill", library, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(withResource == c.other, c.equal);
        // Compared the other way round too. With the library's fill on the left the answer must
        // still be false, although that class knows nothing of the resource.
        EXPECT_EQ(c.other == withResource, c.equal);
    }

    // Copies share the resource and paint with its bitmap.
    const std::unique_ptr<FillBitmap> clone(withResource.Clone());
    EXPECT_EQ(clone->GetResource(), resource.get());
    EXPECT_EQ(clone->GetBitmap(), resource->GetBitmap(true));
    EXPECT_TRUE(*clone == withResource);
}

TEST(FillBitmapTest, PicturesReadBackAtADepthTheFillPaints)
{
    struct Case
    {
        int stored;
        int read;
    };
    // Depths of 1 and 4 bits come back as 8, and 16 as 24, while 8, 24 and 32 stay as they are. A
    // picture stored with 4 bits per pixel, for example, must report 8 after either way of
    // reading.
    const Case cases[] = {{16, 24}, {4, 8}, {1, 8}, {8, 8}, {24, 24}, {32, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A bitmap attached without bytes is stored as it is, depth and all.
        Kernel::CPtr<CLtBitmap> bitmap(new CLtBitmap(ThumbnailFiles::MakePicture(7, 3)));
        ASSERT_TRUE(bitmap->SetColourDepth(c.stored, true));
        Kernel::CPtr<BitmapResource> resource(new BitmapResource);
        resource->Attach(bitmap, false);
        FillBitmap fill(VorelGDI::CFillBitmap(), resource.get());

        const auto fromArchive = ReadFills(WriteFills({&fill}, nullptr), 1, nullptr);
        ASSERT_TRUE(fromArchive[0]);
        const std::unique_ptr<FillBitmap> fromProperties = PropertyRoundTrip<FillBitmap>(fill, false);
        ASSERT_TRUE(fromProperties);
        for (const FillBitmap* read : {fromArchive[0].get(), fromProperties.get()}) {
            ASSERT_NE(read->GetResource(), nullptr);
            const CLtBitmap* pixels = PixelsOf(*read);
            ASSERT_NE(pixels, nullptr);
            EXPECT_EQ(pixels->GetBitsPerPixel(), c.read);
            // The fill and its resource must share one bitmap after the change of depth. If only
            // one of them were converted, the two pointers would differ.
            EXPECT_EQ(read->GetBitmap(), read->GetResource()->GetBitmap(true));
            // Colours a palette holds survive the change of depth.
            EXPECT_EQ(pixels->GetPixel(6, 2), bitmap->GetPixel(6, 2));
        }
    }
}

TEST(FillBitmapTest, PropertiesCarryTheResourceAndLoadItAtOnce)
{
    TempDir dir;
    const CString wood = WritePicture(dir, "wood.png", 5, 5);
    FillBitmap fill(VorelGDI::CFillBitmap(), FileResource(wood, true).get());
    fill.SetShade(-20);

    VCClassPropertySession session;
    // The fill is put into a tree by hand so that the names of the child nodes can be checked.
    // PropertyRoundTrip below gives back only the finished object.
    session.GetRoot()->PutObject(fill.GetRuntimeClassName(), &fill);
    const VCClassProperty* root = session.GetRoot();
    EXPECT_NE(root->FindChild(u"BitmapResource"), nullptr);
    // The picture travels once, in the resource.
    EXPECT_EQ(root->FindChild(u"Bitmap"), nullptr);

    const std::unique_ptr<FillBitmap> read = PropertyRoundTrip<FillBitmap>(fill, false);
    ASSERT_TRUE(read && read->GetResource());
    EXPECT_FALSE(read->GetResource()->GetDelayLoad());
    EXPECT_TRUE(read->GetResource()->IsLoaded());
    EXPECT_EQ(read->GetShade(), -20);
    EXPECT_TRUE(*read == fill);

    // A node whose resource is not a picture resource is refused.
    VCClassPropertySession wrong;
    VCClassProperty* node = wrong.GetRoot();
    node->PutObject(fill.GetRuntimeClassName(), &fill);
    CLtBitmap notAResource(ThumbnailFiles::MakePicture(2, 2));
    // Starts from a well-formed tree and puts a bitmap object in the place of the resource. The
    // rest of the node stays as the fill wrote it, so the refusal is due to the class of that one
    // child.
    node->FindChild(u"BitmapResource")->PutObject(notAResource.GetRuntimeClassName(), &notAResource);
    FillBitmap target;
    EXPECT_FALSE(target.SetProperties(node));
    EXPECT_EQ(target.GetResource(), nullptr);
}
