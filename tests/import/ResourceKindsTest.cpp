/*
 * Checks which resource class DNFilterManager picks for a picture and that importing the picture
 * gives an object of that class. Each picture is made in code and written to a temporary folder,
 * so the first test can ask by path and by bytes before it imports into a ResourceManager. The
 * second test repeats the import with metafiles turned into bitmaps.
 */
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include "TestPictures.h"
#include "import/DNFilterManager.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "support/MetafileWriter.h"
#include "support/TempDir.h"

// What kind of resource a picture becomes, from its file and from its
// bytes.
TEST(ResourceKinds, FollowWhatThePictureIs)
{
    TempDir dir;
    // The two GIFs differ in their number of frames: one frame gives a plain bitmap, two give the
    // animated resource, so the extension alone can't decide.
    const struct
    {
        const char* name;
        QByteArray bytes;
        // There is one runtime class object for each class, so comparing the pointers compares the
        // kinds.
        const CRuntimeClass* kind;
    } rows[] = {
        {"one.gif", TestPictures::GifOfFrames(dir, 1), RUNTIME_CLASS(VorelGDI::BitmapResource)},
        {"two.gif", TestPictures::GifOfFrames(dir, 2), RUNTIME_CLASS(AnimatedGIFResource)},
        {"picture.png", TestPictures::Encode(TestPictures::Quadrants(), "png"), RUNTIME_CLASS(VorelGDI::BitmapResource)},
        {"drawing.wmf", MetafileWriter::SampleWmf(), RUNTIME_CLASS(VorelGDI::MetafileResource)},
        {"drawing.emf", MetafileWriter::SampleEmf(), RUNTIME_CLASS(VorelGDI::EnhMetafileResource)},
    };
    DNFilterManager filters;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // GifOfFrames relies on an outside program. A picture that came out empty is caught here
        // and not blamed on the filters.
        ASSERT_FALSE(row.bytes.isEmpty());
        const CString path(dir.File(QString::fromLatin1(row.name)));
        WriteAll(path.ToQString(), row.bytes);
        const VorelGDI::ImportFilter* filter = nullptr;
        EXPECT_EQ(filters.GetResourceClass(path, filter), row.kind);
        EXPECT_EQ(filters.GetResourceClassFromMemory(row.bytes, filter), row.kind);

        // A new store for each picture, so the resource found again below can only come from this
        // row's first import.
        ResourceManager store(nullptr);
        Kernel::CPtr<VorelGDI::DocResource> resource = filters.ImportResource(path, &store, true);
        ASSERT_TRUE(resource);
        // The class named beforehand must also be the class of the object made.
        EXPECT_EQ(resource->GetRuntimeClass(), row.kind);
        // Imported again, the file is the same resource.
        EXPECT_EQ(filters.ImportResource(path, &store, true).get(), resource.get());
    }
}

// With the metafile flag set, metafiles come in as bitmaps drawn from
// them; other pictures are unchanged.
TEST(ResourceKinds, MetafilesComeInAsBitmapsWithTheFlag)
{
    TempDir dir;
    const struct
    {
        const char* name;
        QByteArray bytes;
        const CRuntimeClass* kind;
    } rows[] = {
        {"drawing.wmf", MetafileWriter::SampleWmf(), RUNTIME_CLASS(VorelGDI::BitmapResource)},
        {"drawing.emf", MetafileWriter::SampleEmf(), RUNTIME_CLASS(VorelGDI::BitmapResource)},
        {"two.gif", TestPictures::GifOfFrames(dir, 2), RUNTIME_CLASS(AnimatedGIFResource)},
    };
    DNFilterManager filters;
    // The flag belongs to the manager and holds for the imports that follow, so it is set once
    // ahead of the loop.
    filters.SetImportMetafilesAsBitmaps(true);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CString path(dir.File(QString::fromLatin1(row.name)));
        WriteAll(path.ToQString(), row.bytes);
        ResourceManager store(nullptr);
        Kernel::CPtr<VorelGDI::DocResource> resource = filters.ImportResource(path, &store, true);
        ASSERT_TRUE(resource);
        EXPECT_EQ(resource->GetRuntimeClass(), row.kind);
        // One entry only: a metafile is not kept in the store beside the bitmap drawn from it.
        EXPECT_EQ(store.GetCount(), 1);
    }
}
