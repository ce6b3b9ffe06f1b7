/*
 * Checks how picture files and picture bytes become document resources. Each import goes through a
 * local DNFilterManager into a ResourceManager, whose count shows whether a resource was added,
 * reused or refused. Constructing a manager also makes it the program-wide one until it is
 * destroyed, so each test keeps its own in local scope. The helpers provide a small EPS, an
 * encoded PNG and a way to put bytes into a temporary folder.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "TestPictures.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "support/TempDir.h"

using Kernel::CPtr;
using VorelGDI::BitmapResource;
using VorelGDI::DocResource;

namespace {

// The smallest drawing the tests need. Its bounding box line matters: the broken.eps case further
// down has the same kind of header without one and is refused.
const QByteArray kEps("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 72 36\n%%EndComments\nnewpath 0 0 moveto 72 36 "
                      "lineto stroke\nshowpage\n%%EOF\n");

// The file is closed when this returns, so the path can be imported at once. Writing the same name
// again replaces the earlier content.
CString Write(const TempDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.File(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return CString(dir.File(name));
}

// Encoded afresh on each call. Tests compare stored bytes with a new call's result, so the encoder
// has to give the same bytes for the same picture.
QByteArray Png()
{
    return TestPictures::Encode(TestPictures::Quadrants(), "png");
}

} // namespace

TEST(DNFilterManager, IsTheProgramsFilterManager)
{
    // This holds only if no other manager is alive, so none may be kept in a static or left behind
    // by another test.
    EXPECT_EQ(GetFilterManager(), nullptr);
    {
        DNFilterManager manager;
        EXPECT_EQ(GetFilterManager(), &manager);
        EXPECT_EQ(VorelGDI::FilterManager::m_pInstance, &manager);
    }
    EXPECT_EQ(GetFilterManager(), nullptr);
}

TEST(DNFilterManager, ImportsAPictureFileOnceForEachEmbedding)
{
    TempDir dir;
    const CString path = Write(dir, QStringLiteral("photo.png"), Png());
    DNFilterManager filters;
    ResourceManager store(nullptr);

    // The last argument chooses embedding; false gives a resource linked to the file.
    CPtr<DocResource> linked = filters.ImportResource(path, &store, false);
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->GetRuntimeClass(), RUNTIME_CLASS(BitmapResource));
    EXPECT_FALSE(linked->IsEmbedded());
    EXPECT_EQ(linked->GetImportFilter(), CString(u"png"));
    EXPECT_EQ(linked->GetFileName(), path);
    EXPECT_TRUE(store.Contains(linked.get()));
    // The picture behind the resource is the file's.
    CPtr<VorelGDI::CBitmap> bitmap = static_cast<BitmapResource&>(*linked).GetBitmap(true);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->GetWidth(), 40);
    EXPECT_EQ(bitmap->GetHeight(), 30);

    // The same path with the same embedding returns the very same object.
    EXPECT_EQ(filters.ImportResource(path, &store, false), linked);
    // Embedding is part of what identifies a resource, so the same file imported embedded makes a
    // second one beside the linked one.
    CPtr<DocResource> embedded = filters.ImportResource(path, &store, true);
    ASSERT_TRUE(embedded);
    EXPECT_NE(embedded, linked);
    EXPECT_TRUE(embedded->IsEmbedded());
    EXPECT_EQ(embedded->GetResourceData()->GetBytes(), Png());
    EXPECT_EQ(filters.ImportResource(path, &store, true), embedded);
    // Four imports so far have left two resources, one linked and one embedded.
    EXPECT_EQ(store.GetCount(), 2);

    // A changed file is a new embedded picture.
    QFile file(path.ToQString());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Only the modification time moves, by 60 seconds; the bytes stay as they were. The time alone
    // therefore makes the file count as changed, and a full minute is well beyond any rounding of
    // file times. ReadWrite opens the file without emptying it.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    CPtr<DocResource> changed = filters.ImportResource(path, &store, true);
    ASSERT_TRUE(changed);
    EXPECT_NE(changed, embedded);
    EXPECT_EQ(store.GetCount(), 3);
}

TEST(DNFilterManager, PicksTheResourceKindAndRefusesOtherFiles)
{
    TempDir dir;
    DNFilterManager filters;
    ResourceManager store(nullptr);

    // The content decides for pictures, whatever the name says.
    const CString misnamed = Write(dir, QStringLiteral("picture.dat"), Png());
    CPtr<DocResource> picture = filters.ImportResource(misnamed, &store, true);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetRuntimeClass(), RUNTIME_CLASS(BitmapResource));

    CPtr<DocResource> eps = filters.ImportResource(Write(dir, QStringLiteral("drawing.eps"), kEps), &store, true);
    ASSERT_TRUE(eps);
    EXPECT_EQ(eps->GetRuntimeClass(), RUNTIME_CLASS(VorelGDI::EPSResource));
    EXPECT_EQ(store.GetCount(), 2);

    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const QByteArray png = Png();
    // Each row has a promising extension but unusable content. The 20 bytes of cut.png hold the
    // PNG signature and the header only as far as the width, so a check of the signature alone
    // would let it through.
    const Case refused[] = {
        {"notes.png", QByteArray("just some text\n")},
        {"cut.png", png.left(20)},
        {"empty.jpg", QByteArray()},
        {"broken.eps", QByteArray("%!PS-Adobe-3.0 EPSF-3.0\nno bounding box\n")},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        // The embedded import comes first because its argument writes the file. The linked import
        // on the next line reads that same file, so its refusal is due to the content and not to a
        // missing file.
        EXPECT_FALSE(filters.ImportResource(Write(dir, QString::fromLatin1(c.name), c.bytes), &store, true));
        EXPECT_FALSE(filters.ImportResource(CString(dir.File(QString::fromLatin1(c.name))), &store, false));
    }
    EXPECT_FALSE(filters.ImportResource(CString(dir.File(QStringLiteral("missing.png"))), &store, false));
    // Still the two from above: a refused import leaves nothing in the store.
    EXPECT_EQ(store.GetCount(), 2);
}

TEST(DNFilterManager, ImportsPictureDataFromMemory)
{
    DNFilterManager filters;
    ResourceManager store(nullptr);
    const QByteArray png = Png();

    CPtr<DocResource> picture = filters.ImportResourceFromMemory(png, &store);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetRuntimeClass(), RUNTIME_CLASS(BitmapResource));
    EXPECT_TRUE(picture->IsEmbedded());
    // There is no file name to take an extension from, so it has to come from the data.
    EXPECT_EQ(picture->GetDataExtension(), CString(u"png"));
    EXPECT_EQ(picture->GetResourceData()->GetBytes(), png);
    CPtr<VorelGDI::CBitmap> bitmap = static_cast<BitmapResource&>(*picture).GetBitmap(true);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->GetWidth(), 40);
    // The same data again is the same resource.
    EXPECT_EQ(filters.ImportResourceFromMemory(png, &store), picture);

    CPtr<DocResource> eps = filters.ImportResourceFromMemory(kEps, &store);
    ASSERT_TRUE(eps);
    EXPECT_EQ(eps->GetRuntimeClass(), RUNTIME_CLASS(VorelGDI::EPSResource));
    EXPECT_EQ(eps->GetDataExtension(), CString(u"eps"));
    EXPECT_EQ(store.GetCount(), 2);

    EXPECT_FALSE(filters.ImportResourceFromMemory(QByteArray("text, not a picture"), &store));
    EXPECT_FALSE(filters.ImportResourceFromMemory(QByteArray(), &store));
    // The first third still begins like a PNG, but the picture in it is incomplete.
    EXPECT_FALSE(filters.ImportResourceFromMemory(png.left(png.size() / 3), &store));
    EXPECT_EQ(store.GetCount(), 2);

    // Without a store the resource stands alone.
    CPtr<DocResource> alone = filters.ImportResourceFromMemory(png, nullptr);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->GetManager(), nullptr);
}

TEST(DNFilterManager, TheModelReachesItThroughItsServices)
{
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    IFilterManager* seen = ModelServices::GetFilterManager();
    // The services are given the address of a local, so they are reset before the ASSERT; a
    // failure there leaves the test at once and would otherwise leave them pointing at a destroyed
    // manager.
    ModelServices::SetFilterManager(nullptr);
    ASSERT_EQ(seen, &filters);
    EXPECT_TRUE(seen->ImportResourceFromMemory(Png(), nullptr));
}
