// The document's resource store, the file resources and their output pairs.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>

#include "model/StoreDocument.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/FileResourceList.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/resources/SoundResource.h"
#include "model/resources/VideoResource.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/CDocument.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

namespace {

// Returns the path as the CString that the store's methods take. WriteOnly alone truncates, so a
// second call on the same path replaces the old bytes, which ChangedLinksAreReloaded relies on.
// The local QFile closes on return, so the bytes are flushed before the caller imports the file.
CString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return CString(path);
}

// Sets the modification time by hand, so that a test need not wait for the clock to move on.
// ReadWrite keeps the file's contents, where WriteOnly would empty it. ASSERT needs a function
// returning void, and a failure here leaves only this helper, not the calling test.
void SetFileTime(const CString& path, qint64 msecs)
{
    QFile file(path.ToQString());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::fromMSecsSinceEpoch(msecs), QFileDevice::FileModificationTime));
}

// Where the image library has no GIF writer the file gets PNG data under the given name. Callers
// may therefore rely on the picture's size, but not on the format of the bytes.
CString WriteGif(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(path, "GIF") || image.save(path, "PNG"));
    return CString(path);
}

} // namespace

// ---------------------------------------------------------------------------
// Store

TEST(ResourceManagerTest, ImportReusesLinkedAndTimedEmbeddedResources)
{
    TempDir dir;
    const CString sound = WriteFile(dir.File("a.wav"), "RIFF-sound");
    StoreDocument doc;
    ResourceManager& store = doc.m_resources;

    Kernel::CPtr<VorelGDI::DocResource> linked = store.FindOrImportResource(sound, false, RUNTIME_CLASS(SoundResource));
    ASSERT_TRUE(linked);
    // A second linked import of an unchanged file must give back the same object, not an equal
    // one.
    EXPECT_EQ(store.FindOrImportResource(sound, false, RUNTIME_CLASS(SoundResource)), linked);
    Kernel::CPtr<VorelGDI::DocResource> embedded = store.FindOrImportResource(sound, true, RUNTIME_CLASS(SoundResource));
    ASSERT_TRUE(embedded);
    EXPECT_NE(embedded, linked);
    // The linked and the embedded form of one file are separate entries, and the repeated linked
    // import added nothing.
    EXPECT_EQ(store.GetCount(), 2);
    EXPECT_EQ(embedded->GetResourceData()->GetBytes(), QByteArray("RIFF-sound"));
    // Another class of the same file is another resource.
    Kernel::CPtr<VorelGDI::DocResource> video = store.FindOrImportResource(sound, true, RUNTIME_CLASS(VideoResource));
    EXPECT_NE(video, embedded);
    EXPECT_FALSE(*video == *embedded);

    // A changed file is imported anew when embedded.
    SetFileTime(sound, embedded->GetTimeStamp() + 5000);
    Kernel::CPtr<VorelGDI::DocResource> again = store.FindOrImportResource(sound, true, RUNTIME_CLASS(SoundResource));
    EXPECT_NE(again, embedded);
    // The order of these three checks matters. The linked entry still carries the old time, so the
    // plain search misses it. The import then returns that same object and brings it up to date,
    // after which the plain search finds it.
    EXPECT_EQ(store.FindLinkedResource(sound, RUNTIME_CLASS(SoundResource)), nullptr);
    EXPECT_EQ(store.FindOrImportResource(sound, false, RUNTIME_CLASS(SoundResource)), linked);
    EXPECT_EQ(store.FindLinkedResource(sound, RUNTIME_CLASS(SoundResource)), linked.get());

    // Not a resource class, or a file that cannot be embedded.
    EXPECT_FALSE(store.FindOrImportResource(sound, true, RUNTIME_CLASS(WebOutputFile)));
    // Embedding needs the file's bytes, so a missing file gives an empty pointer. A link to a
    // missing file can still be created, as CreateLinkedAndEmbedded shows.
    EXPECT_FALSE(store.FindOrImportResource(CString(dir.File("missing.wav")), true, RUNTIME_CLASS(SoundResource)));

    // Resources leave the list with their last user.
    const int before = store.GetCount();
    // This was the only pointer to the video resource, so clearing it takes exactly one entry off
    // the list. The store itself does not keep a resource alive.
    video = nullptr;
    EXPECT_EQ(store.GetCount(), before - 1);
}

TEST(ResourceManagerTest, ListAndNames)
{
    StoreDocument doc;
    ResourceManager& store = doc.m_resources;
    Kernel::CPtr<VorelGDI::DocResource> first(new SoundResource);
    first->SetFileName(u"Image 1.png");
    // The result tells whether the list changed: a resource already listed and a null pointer are
    // both refused, and the count stays at 1.
    EXPECT_TRUE(store.AddResource(first.get()));
    EXPECT_FALSE(store.AddResource(first.get()));
    EXPECT_FALSE(store.AddResource(static_cast<VorelGDI::DocResource*>(nullptr)));
    EXPECT_EQ(store.GetCount(), 1);
    EXPECT_TRUE(store.Contains(first.get()));
    // File names are compared without regard to case.
    EXPECT_FALSE(store.IsFileNameUnused(u"IMAGE 1.PNG"));

    CString name;
    int counter = 0;
    // The counter goes in as 0. "Image 1.png" is taken by the listed resource, so the number moves
    // on to 2 and the counter is left there for the next call.
    store.MakeUniqueFileName(name, u"Image", counter, CString(u"png"));
    EXPECT_EQ(name, CString(u"Image 2.png"));
    EXPECT_EQ(counter, 2);
    // This overload takes the extension from the resource. "Image 2.png" was never listed, so it
    // is the counter carried over from the last call, not the list, that leads to 3.
    store.MakeUniqueFileName(name, u"Image", counter, first.get());
    EXPECT_EQ(name, CString(u"Image 3.png"));

    // Written to hold whichever embedding state a new resource starts with.
    EXPECT_TRUE(store.HasLinkedResources() == !first->IsEmbedded());
    EXPECT_TRUE(store.RemoveResource(first.get()));
    // The second removal reports false because the resource is no longer listed. It is still a
    // valid object, since the test holds it.
    EXPECT_FALSE(store.RemoveResource(first.get()));
}

TEST(ResourceManagerTest, NothingIsAskedWithoutTheMessageService)
{
    StoreDocument doc;
    Kernel::CPtr<VorelGDI::DocResource> gone(new SoundResource);
    // A linked resource is created from its name alone, so the missing file does not make this
    // fail.
    ASSERT_TRUE(gone->Create(CString(u"/nowhere/lost.wav"), false, nullptr));
    doc.m_resources.AddResource(gone.get());
    // With no service to ask through, the search for missing files must come back without waiting
    // for an answer and leave the stored name unchanged.
    doc.m_resources.LocateMissingResources(true);
    EXPECT_EQ(gone->GetFileName(), CString(u"/nowhere/lost.wav"));
    CString chosen;
    // Without a service, browsing counts as no choice made: the result is false and the output
    // string stays empty.
    EXPECT_FALSE(doc.m_resources.BrowseForFile(u"/x/y.wav", chosen));
    EXPECT_TRUE(chosen.IsEmpty());
}

TEST(ResourceManagerTest, BitmapResourcesAreFoundByTheirPixels)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(qRgb(10, 200, 30));
    StoreDocument doc;
    Kernel::CPtr<VorelGDI::BitmapResource> held(new VorelGDI::BitmapResource);
    held->Attach(new VorelGDI::CLtBitmap(image), true);
    doc.m_resources.AddResource(held.get());

    // A separate bitmap object made from the same image, so a match can only come from comparing
    // contents, not addresses.
    const VorelGDI::CLtBitmap same(image);
    QImage changed = image;
    // One pixel of the twelve differs, which is enough to make it another picture.
    changed.setPixel(1, 1, qRgb(0, 0, 0));
    const VorelGDI::CLtBitmap other(changed);
    // The image is opaque, so 24 bits hold the same colours. The search must still miss, because
    // the depth is part of what is compared.
    const VorelGDI::CLtBitmap shallower(image, 24);
    EXPECT_EQ(doc.m_resources.FindBitmapResource(&same), held.get());
    EXPECT_EQ(doc.m_resources.FindBitmapResource(&other), nullptr);
    EXPECT_EQ(doc.m_resources.FindBitmapResource(&shallower), nullptr) << "another depth";
    EXPECT_EQ(doc.m_resources.FindBitmapResource(nullptr), nullptr);
    // Only embedded pictures count.
    held->SetEmbedding(false);
    EXPECT_EQ(doc.m_resources.FindBitmapResource(&same), nullptr);
}

TEST(FileResourceTest, AnimatedGifFrameAtAColourDepth)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    // Gives 64 different colours, with the channels reaching 217 and 203 at most, so no value
    // wraps past 255.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, qRgb(x * 31, y * 29, 77));
    AnimatedGIFResource gif;
    // Without a stored frame there is nothing to convert, and the result is an empty pointer.
    EXPECT_FALSE(gif.GetBitmap(8));
    Kernel::CPtr<VorelGDI::CBitmap> frame(new VorelGDI::CLtBitmap(image));
    gif.SetBitmap(frame);
    // The frame already has 32 bits, so the very same object comes back without a conversion.
    EXPECT_EQ(gif.GetBitmap(32), frame);
    // Another depth gives a new bitmap. The checks after it make sure that this one did not take
    // the place of the stored frame.
    const Kernel::CPtr<VorelGDI::CBitmap> reduced = gif.GetBitmap(8);
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced->GetBitsPerPixel(), 8);
    // The stored frame keeps its colours for the next request.
    EXPECT_EQ(gif.GetBitmap(), frame);
    EXPECT_EQ(frame->GetBitsPerPixel(), 32);
    // Converted from the stored 32-bit frame, not from the 8-bit bitmap made before.
    EXPECT_EQ(gif.GetBitmap(24)->GetBitsPerPixel(), 24);
    // A depth no bitmap takes leaves the frame as it is.
    EXPECT_EQ(gif.GetBitmap(7), frame);
}

// The property form holds the resource's own keys and the frame's size:
// the picture kind's exchange runs after its base's, each once.
TEST(FileResourceTest, AnimatedGifPropertyFormKeepsTheFileAndTheFrameSize)
{
    AnimatedGIFResource gif;
    gif.SetFileName(u"spin.gif");
    gif.SetEmbedding(false);
    // The size is set without any frame, so the 40 by 30 read back can only have come from the
    // form's own size keys.
    gif.SetSize(40, 30);
    std::unique_ptr<AnimatedGIFResource> read = PropertyRoundTrip<AnimatedGIFResource>(gif, false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetFileName(), CString(u"spin.gif"));
    EXPECT_FALSE(read->IsEmbedded());
    EXPECT_EQ(read->GetWidth(), 40);
    EXPECT_EQ(read->GetHeight(), 30);
}

TEST(ResourceManagerTest, ChangedLinksAreReloaded)
{
    TempDir dir;
    const CString path = WriteFile(dir.File("clip.mpg"), "one");
    StoreDocument doc;
    Kernel::CPtr<VorelGDI::DocResource> video = doc.m_resources.FindOrImportResource(path, false, RUNTIME_CLASS(VideoResource));
    ASSERT_TRUE(video);
    // Nothing has changed since the import, so there is nothing to reload. This makes the later
    // true the result of the change alone.
    EXPECT_FALSE(doc.m_resources.UpdateChangedLinks());
    // The new contents are as long as the old, so the file's size gives no hint of the change.
    WriteFile(path.ToQString(), "two");
    // Rewriting so soon after the import could leave the same time on the file. Moving it three
    // seconds past the stored stamp makes the change certain to show.
    SetFileTime(path, video->GetTimeStamp() + 3000);
    EXPECT_TRUE(doc.m_resources.UpdateChangedLinks());
    // The reload must take over the file's own time along with its bytes, in the same resource
    // object that the test already holds.
    EXPECT_EQ(video->GetTimeStamp(), QFileInfo(path.ToQString()).lastModified().toMSecsSinceEpoch());
    EXPECT_EQ(video->GetResourceData()->GetBytes(), QByteArray("two"));
}

TEST(ResourceManagerTest, EqualResourcesReadFromAnArchiveAreShared)
{
    // Two separate objects that are equal in class, name and bytes. Whether they become one after
    // reading depends on the document.
    Kernel::CPtr<SoundResource> a(new SoundResource);
    Kernel::CPtr<SoundResource> b(new SoundResource);
    for (SoundResource* r : {a.get(), b.get()}) {
        r->SetFileName(u"s.wav");
        r->SetResourceData(new Kernel::RefRawData(QByteArray("same")));
    }
    FileResourceList written;
    written.Add(a);
    written.Add(b);
    // The first object is listed twice. The archive writes an object once and then refers back to
    // it, so entries 0 and 2 share one object even before any merging.
    written.Add(a);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { written.Serialize(ar); });

    StoreDocument doc;
    FileResourceList read;
    // The document passed with the archive gives the reading a store to look in. The second object
    // is found equal to the first and replaced by it, so three entries end up as one resource.
    ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }, &doc);
    ASSERT_EQ(read.GetSize(), 3);
    EXPECT_EQ(read[0], read[1]);
    EXPECT_EQ(read[0], read[2]);
    EXPECT_EQ(doc.m_resources.GetCount(), 1);

    // A second reading finds the document's resource.
    FileResourceList second;
    // The new list has to take the resource already in the store, so the count stays at 1 although
    // the bytes are read a second time.
    ArchiveLoad(bytes, [&](CArchive& ar) { second.Serialize(ar); }, &doc);
    EXPECT_EQ(second[0], read[0]);
    EXPECT_EQ(doc.m_resources.GetCount(), 1);

    // Without a document the resources stay as read.
    FileResourceList alone;
    ArchiveLoad(bytes, [&](CArchive& ar) { alone.Serialize(ar); });
    // Without a store no equal resource is looked up, so the two written objects stay apart.
    // Entries 0 and 2 still match through the archive's own back reference.
    EXPECT_NE(alone[0], alone[1]);
    EXPECT_EQ(alone[0], alone[2]);
}

namespace {

// A resource of the class with the name and either embedded bytes or, with
// a time, a linked file's stamp.
Kernel::CPtr<VorelGDI::DocResource> MakeResource(const CRuntimeClass* cls, const char16_t* name,
                                                const QByteArray& bytes, qint64 linkedTime = -1)
{
    // CreateObject returns the common base type, so the class passed in must derive from
    // DocResource for this cast to hold. The smart pointer takes the new object over at once.
    Kernel::CPtr<VorelGDI::DocResource> resource(static_cast<VorelGDI::DocResource*>(cls->CreateObject()));
    resource->SetFileName(CString(name));
    // Zero is a valid time for a linked file, so only a negative value, the default, selects the
    // embedded form. For a linked resource the bytes argument is ignored.
    if (linkedTime >= 0) {
        resource->SetEmbedding(false);
        resource->SetTimeStamp(linkedTime);
    } else {
        resource->SetResourceData(new Kernel::RefRawData(bytes));
    }
    return resource;
}

} // namespace

TEST(ResourceManagerTest, EqualResourcesAreFoundByTheirIdentityAlone)
{
    StoreDocument doc;
    ResourceManager& store = doc.m_resources;
    const Kernel::CPtr<VorelGDI::DocResource> embedded =
        MakeResource(RUNTIME_CLASS(SoundResource), u"Harbour.wav", "harbour bytes");
    const Kernel::CPtr<VorelGDI::DocResource> linked =
        MakeResource(RUNTIME_CLASS(SoundResource), u"kelp.wav", QByteArray(), 1000);
    ASSERT_TRUE(store.AddResource(embedded.get()));
    ASSERT_TRUE(store.AddResource(linked.get()));
    // Many others, so that a wrong bucket is not saved by chance.
    std::vector<Kernel::CPtr<VorelGDI::DocResource>> others;
    // These share name and class with the embedded resource and differ only in their bytes, "0" to
    // "199". The vector has to hold them, because the list drops a resource along with its last
    // user.
    for (int i = 0; i < 200; ++i) {
        others.push_back(MakeResource(RUNTIME_CLASS(SoundResource), u"Harbour.wav", QByteArray::number(i)));
        store.AddResource(others.back().get());
    }

    // One search: the probe is a fresh object that is never listed, and the expected pointer is
    // the listed resource equal to it, or null for a miss.
    struct Case
    {
        const char* what;
        Kernel::CPtr<VorelGDI::DocResource> probe;
        const VorelGDI::DocResource* expected;
    };
    // Each miss differs from a listed resource in a single respect where it can: bytes, name,
    // class or time. The Kelvin sign U+212A folds to a plain k, so that row passes only if names
    // are folded by Unicode rules and not just for ASCII letters. The same folding has to go into
    // the hash, or the equal names would land in different buckets.
    const Case cases[] = {
        {"same bytes, name in other case", MakeResource(RUNTIME_CLASS(SoundResource), u"HARBOUR.WAV", "harbour bytes"),
         embedded.get()},
        {"other bytes", MakeResource(RUNTIME_CLASS(SoundResource), u"Harbour.wav", "harbour byteS"), nullptr},
        {"other name", MakeResource(RUNTIME_CLASS(SoundResource), u"Harbour2.wav", "harbour bytes"), nullptr},
        {"other kind", MakeResource(RUNTIME_CLASS(VideoResource), u"Harbour.wav", "harbour bytes"), nullptr},
        {"linked, same time, Kelvin sign for k", MakeResource(RUNTIME_CLASS(SoundResource), u"\u212Aelp.wav",
                                                               QByteArray(), 1000),
         linked.get()},
        {"linked, other time", MakeResource(RUNTIME_CLASS(SoundResource), u"kelp.wav", QByteArray(), 1001), nullptr},
        {"linked against embedded", MakeResource(RUNTIME_CLASS(SoundResource), u"Harbour.wav", QByteArray(), 0),
         nullptr},
        {"one of the many", MakeResource(RUNTIME_CLASS(SoundResource), u"harbour.wav", "137"), others[137].get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pointer is compared, not the value, so an equal but wrong object would fail the
        // check.
        EXPECT_EQ(store.FindEqualResource(static_cast<const VorelGDI::DocResource*>(c.probe.get())), c.expected);
    }
}

TEST(ResourceManagerTest, AListedResourceIsFoundUnderWhatItBecame)
{
    StoreDocument doc;
    ResourceManager& store = doc.m_resources;
    // This one object is changed step by step while it stays listed. After each change the store
    // must find it under its new identity and no longer under the old one, so an index filled by
    // an earlier search may not go stale.
    const Kernel::CPtr<VorelGDI::DocResource> listed = MakeResource(RUNTIME_CLASS(SoundResource), u"a.wav", "one");
    store.AddResource(listed.get());
    const auto find = [&store](const Kernel::CPtr<VorelGDI::DocResource>& probe) {
        return store.FindEqualResource(static_cast<const VorelGDI::DocResource*>(probe.get()));
    };
    const Kernel::CPtr<VorelGDI::DocResource> before = MakeResource(RUNTIME_CLASS(SoundResource), u"a.wav", "one");
    // This search comes before the first change on purpose: whatever the store keeps for fast
    // look-up has now been built with the old bytes.
    ASSERT_EQ(find(before), listed.get());

    listed->SetResourceData(new Kernel::RefRawData(QByteArray("two")));
    // The probe still has the old bytes, so it must now miss, though the listed object is the same
    // one as before.
    EXPECT_EQ(find(before), nullptr);
    EXPECT_EQ(find(MakeResource(RUNTIME_CLASS(SoundResource), u"a.wav", "two")), listed.get());

    listed->SetFileName(u"b.wav");
    EXPECT_EQ(find(MakeResource(RUNTIME_CLASS(SoundResource), u"a.wav", "two")), nullptr);
    // The capital B checks that the new name, too, is matched without regard to case.
    EXPECT_EQ(find(MakeResource(RUNTIME_CLASS(SoundResource), u"B.wav", "two")), listed.get());

    // Once linked, the resource is known by its time instead of its bytes. It was given "two"
    // earlier, yet the probe with no bytes at all matches it as soon as the time is 77.
    listed->SetEmbedding(false);
    listed->SetTimeStamp(77);
    EXPECT_EQ(find(MakeResource(RUNTIME_CLASS(SoundResource), u"b.wav", QByteArray(), 77)), listed.get());
    listed->SetTimeStamp(78);
    EXPECT_EQ(find(MakeResource(RUNTIME_CLASS(SoundResource), u"b.wav", QByteArray(), 77)), nullptr);

    // Removed, it is found no more; listed again, it is.
    const Kernel::CPtr<VorelGDI::DocResource> probe = MakeResource(RUNTIME_CLASS(SoundResource), u"b.wav", QByteArray(), 78);
    ASSERT_EQ(find(probe), listed.get());
    // The test still holds the resource, so this takes it off the list without destroying it, and
    // the same object can be listed again below.
    EXPECT_TRUE(store.RemoveResource(listed.get()));
    EXPECT_EQ(find(probe), nullptr);
    EXPECT_FALSE(store.Contains(listed.get()));
    EXPECT_TRUE(store.AddResource(listed.get()));
    EXPECT_EQ(find(probe), listed.get());
}

TEST(ResourceManagerTest, ManyAdditionsAndRemovalsWithoutALookUpLeaveTheListRight)
{
    StoreDocument doc;
    ResourceManager& store = doc.m_resources;
    const Kernel::CPtr<VorelGDI::DocResource> kept = MakeResource(RUNTIME_CLASS(SoundResource), u"kept.wav", "kept");
    store.AddResource(kept.get());
    // Each resource dies at the end of its turn and leaves the list by itself, with no search in
    // between. Any pending note about a dead resource must not be applied to a later one that
    // happens to get the same address.
    for (int i = 0; i < 1000; ++i) {
        // Often at the address the one before had.
        Kernel::CPtr<VorelGDI::DocResource> passing =
            MakeResource(RUNTIME_CLASS(SoundResource), u"p.wav", QByteArray::number(i));
        store.AddResource(passing.get());
    }
    EXPECT_EQ(store.GetCount(), 1);
    EXPECT_EQ(store.FindEqualResource(static_cast<const VorelGDI::DocResource*>(
                  MakeResource(RUNTIME_CLASS(SoundResource), u"kept.wav", "kept").get())),
              kept.get());
    // "999" is what the last turn used, the entry most likely to linger if a removal were missed.
    EXPECT_EQ(store.FindEqualResource(static_cast<const VorelGDI::DocResource*>(
                  MakeResource(RUNTIME_CLASS(SoundResource), u"p.wav", "999").get())),
              nullptr);
}

TEST(ResourceManagerTest, RemovalsKeepTheOrderOfTheRest)
{
    StoreDocument doc;
    ResourceManager& store = doc.m_resources;
    std::vector<Kernel::CPtr<VorelGDI::DocResource>> listed;
    for (int i = 0; i < 300; ++i) {
        listed.push_back(MakeResource(RUNTIME_CLASS(SoundResource), u"r.wav", QByteArray::number(i)));
        store.AddResource(listed.back().get());
    }
    // Every third one leaves, then the first half of the rest, from the front.
    std::vector<VorelGDI::DocResource*> expected;
    // Multiples of 3 from 0 to 297 make 100 removals, so 200 resources stay, in their old order.
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 0)
            EXPECT_TRUE(store.RemoveResource(listed[i].get()));
        else
            expected.push_back(listed[i].get());
    }
    ASSERT_EQ(store.GetCount(), 200);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(store.GetAt(i), expected[i]);
    // Removing from the front shifts all the positions behind, so this is where a stored index
    // would go wrong.
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(store.RemoveResource(expected[i]));
    // An addition after the removals must go to the end: 100 are left, so it gets index 100.
    const Kernel::CPtr<VorelGDI::DocResource> late = MakeResource(RUNTIME_CLASS(SoundResource), u"late.wav", "x");
    store.AddResource(late.get());
    ASSERT_EQ(store.GetCount(), 101);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(store.GetAt(i), expected[100 + i]);
    EXPECT_EQ(store.GetAt(100), late.get());
    // An index just past the end gives null instead of failing.
    EXPECT_EQ(store.GetAt(101), nullptr);
    EXPECT_TRUE(store.Contains(expected[150]));
    // This one went with the first half. The vector above still holds it, so the check tests the
    // list and not the object's lifetime.
    EXPECT_FALSE(store.Contains(expected[50]));
    EXPECT_FALSE(store.IsFileNameUnused(u"LATE.wav"));
}

TEST(ResourceManagerTest, AListReadFirstIsMappedForTheObjects)
{
    Kernel::CPtr<SoundResource> a(new SoundResource);
    a->SetFileName(u"s.wav");
    // Written by hand in the order in which a document stores it: the list's count, its one
    // resource, then an object's use of that resource. The second write becomes a back reference,
    // as the archive has seen the object before.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        ar.WriteCount(1);
        ar.WriteObject(a.get());
        // An object's reference back to the listed resource.
        ar.WriteObject(a.get());
    });
    StoreDocument doc;
    Kernel::CPtr<VorelGDI::DocResource> ref;
    ArchiveLoad(bytes, [&](CArchive& ar) {
        // The list has to be read before anything that refers to it. No user exists yet at this
        // point, so the store stays in its loading state and keeps the resource until the
        // references are read.
        doc.m_resources.Serialize(ar);
        EXPECT_TRUE(doc.m_resources.IsLoading());
        ReadResourceRef(ar, ref);
    }, &doc);
    ASSERT_EQ(doc.m_resources.GetCount(), 1);
    // The reference resolves to the listed object itself and not to a copy.
    EXPECT_EQ(ref.get(), doc.m_resources.GetAt(0));
    // Ending the loading state gives up the store's hold on its resources. This one stays listed
    // because ref uses it, and it leaves once ref is cleared.
    EXPECT_TRUE(doc.m_resources.SetLoading(false));
    EXPECT_EQ(doc.m_resources.GetCount(), 1);
    ref = nullptr;
    EXPECT_EQ(doc.m_resources.GetCount(), 0);
}

// ---------------------------------------------------------------------------
// File resources

TEST(FileResourceTest, CreateLinkedAndEmbedded)
{
    TempDir dir;
    SoundResource missing;
    // A link needs only the name, so creating it succeeds without the file. Embedding the same
    // missing file fails a few lines below.
    EXPECT_TRUE(missing.Create(CString(dir.File("none.wav")), false, nullptr));
    EXPECT_FALSE(missing.IsEmbedded());
    EXPECT_EQ(missing.GetFileName(), CString(dir.File("none.wav")));
    SoundResource embedded;
    EXPECT_FALSE(embedded.Create(CString(dir.File("none.wav")), true, nullptr));

    const CString path = WriteFile(dir.File("x.class"), "CAFEBABE");
    // The plain file resource takes a file of any kind and keeps its bytes as they are.
    FileResource file;
    ASSERT_TRUE(file.Create(path, true, nullptr));
    EXPECT_EQ(file.GetResourceData()->GetBytes(), QByteArray("CAFEBABE"));
}

TEST(FileResourceTest, ArchiveSchemas)
{
    // Schema 0 carried the bytes after the library's part.
    VorelGDI::DocResource base;
    // Builds the old layout by hand: the schema number, the base part, a byte count of 4 and the
    // four bytes.
    const QByteArray schema0 = ArchiveBytes([&](CArchive& ar) {
        ar << LONG(0);
        base.Serialize(ar);
        ar << DWORD(4);
        ar.Write("abcd", 4);
    });
    FileResource old;
    ArchiveLoad(schema0, [&](CArchive& ar) { old.Serialize(ar); });
    EXPECT_TRUE(old.IsEmbedded());
    EXPECT_EQ(old.GetResourceData()->GetBytes(), QByteArray("abcd"));

    // A byte count past the end is refused.
    QByteArray truncated = schema0;
    // With one byte gone the count still says 4 while only 3 bytes are left. The reading must
    // report a bad index and leave the resource without data.
    truncated.chop(1);
    FileResource refused;
    EXPECT_EQ(ArchiveCause([&] { ArchiveLoad(truncated, [&](CArchive& ar) { refused.Serialize(ar); }); }),
              CArchiveException::badIndex);
    EXPECT_FALSE(refused.HasOriginal());

    // Schema 2 carried an output file first.
    WebOutputFile output;
    output.SetName(u"song.wav");
    // In this layout the output file stands between the schema number and the base part, so it has
    // to be read first for the rest to line up.
    const QByteArray schema2 = ArchiveBytes([&](CArchive& ar) {
        ar << LONG(2);
        output.Serialize(ar);
        base.Serialize(ar);
    });
    FileResource withOutput;
    ArchiveLoad(schema2, [&](CArchive& ar) { withOutput.Serialize(ar); });
    ASSERT_TRUE(withOutput.GetOutputFile());
    EXPECT_EQ(withOutput.GetOutputFile()->GetName(), CString(u"song.wav"));
    // Taking the output file hands it over to the caller, and the resource has none afterwards.
    EXPECT_TRUE(withOutput.TakeOutputFile());
    EXPECT_FALSE(withOutput.GetOutputFile());

    // A newer schema is refused.
    const QByteArray schema4 = ArchiveBytes([&](CArchive& ar) { ar << LONG(4); });
    // The archive holds nothing but the number. The cause badSchema, rather than an end of file,
    // shows that the number is checked before anything else is read.
    EXPECT_EQ(ArchiveCause([&] { ArchiveLoad(schema4, [&](CArchive& ar) { refused.Serialize(ar); }); }),
              CArchiveException::badSchema);
}

TEST(FileResourceTest, AnimatedGifFrameSize)
{
    TempDir dir;
    const CString gif = WriteGif(dir.File("anim.gif"), 30, 20);
    AnimatedGIFResource linked;
    ASSERT_TRUE(linked.Create(gif, false, nullptr));
    EXPECT_EQ(linked.GetWidth(), 30);
    EXPECT_EQ(linked.GetHeight(), 20);

    // Embedding leaves no temporary file behind. The check looks at a
    // temporary folder of its own, so other processes' files do not count.
    AnimatedGIFResource embedded;
    {
        TempDir privateTemp;
        // Points TMPDIR at the given folder for as long as the object lives. It is declared after
        // privateTemp and so is destroyed first, which restores the variable before that folder is
        // deleted.
        struct TempFolderOverride
        {
            explicit TempFolderOverride(const QString& path)
                : had(qEnvironmentVariableIsSet("TMPDIR")), previous(qgetenv("TMPDIR"))
            {
                qputenv("TMPDIR", path.toLocal8Bit());
            }
            // A variable that was not set has to be removed again. Putting back the empty string
            // that qgetenv gave would leave it set.
            ~TempFolderOverride()
            {
                if (had)
                    qputenv("TMPDIR", previous);
                else
                    qunsetenv("TMPDIR");
            }
            bool had;
            QByteArray previous;
        } override(privateTemp.Path());
        // Makes sure the override took hold. Otherwise the empty folder below would prove nothing.
        ASSERT_EQ(QDir::tempPath(), QDir(privateTemp.Path()).absolutePath());
        ASSERT_TRUE(embedded.Create(gif, true, nullptr));
        const QStringList left = QDir(privateTemp.Path()).entryList(QDir::Files);
        EXPECT_TRUE(left.isEmpty()) << left.join(u',').toStdString();
    }
    EXPECT_EQ(embedded.GetWidth(), 30);
    // The private temporary folder is gone by now, so the reload cannot depend on a file that
    // Create left in it.
    EXPECT_TRUE(embedded.ReloadBitmap());
    ASSERT_TRUE(embedded.GetBitmap());
    EXPECT_EQ(embedded.GetBitmap()->GetWidth(), 30);

    const CString text = WriteFile(dir.File("text.gif"), "not a picture");
    AnimatedGIFResource unreadable;
    // Bytes that are no picture can still be embedded. The size falls back to 1 by 1, and only
    // loading a bitmap from them reports failure.
    EXPECT_TRUE(unreadable.Create(text, true, nullptr));
    EXPECT_EQ(unreadable.GetWidth(), 1);
    EXPECT_EQ(unreadable.GetHeight(), 1);
    EXPECT_FALSE(unreadable.LoadEmbedded(nullptr));
    EXPECT_FALSE(unreadable.ReloadBitmap());

    // Nothing to reload from reports failure.
    AnimatedGIFResource empty;
    EXPECT_FALSE(empty.ReloadBitmap());
    AnimatedGIFResource broken;
    // The link to a missing file is created, but there is no picture behind it to load.
    broken.Create(CString(dir.File("gone.gif")), false, nullptr);
    EXPECT_FALSE(broken.ReloadBitmap());

    // The archive keeps bitmap and size.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { embedded.Serialize(ar); });
    AnimatedGIFResource read;
    ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetWidth(), 30);
    ASSERT_TRUE(read.GetBitmap());
    EXPECT_EQ(read.GetBitmap()->GetHeight(), 20);
}

// ---------------------------------------------------------------------------
// Output pairs

TEST(ResourceOutputPairTest, EqualityHashAndPaths)
{
    Kernel::CPtr<VorelGDI::DocResource> sound(new SoundResource);
    sound->SetFileName(u"/music/My Song.WAV");
    WebOutputFile media;
    media.SetSavedPath(u"media");
    // No output file means the root of the output. The same resource in the root and in a folder
    // makes two different pairs, so the folder counts for both equality and hash.
    ResourceOutputPair root(sound, nullptr);
    ResourceOutputPair inMedia(sound, &media);
    EXPECT_FALSE(root == inMedia);
    EXPECT_NE(root.GetHash(), inMedia.GetHash());
    EXPECT_TRUE(ResourceOutputPair(inMedia) == inMedia);
    EXPECT_EQ(ResourceOutputPair(inMedia).GetHash(), inMedia.GetHash());

    struct Case
    {
        const char16_t* name;
        const char16_t* path;
    };
    // An empty name falls back to the resource's file name, without its folders, in lower case and
    // with the blank as an underscore: "/music/My Song.WAV" gives "my_song.wav". A plain name is
    // used as it is. A name with folder parts, or "..", gets the same fallback, so the path stays
    // within "media/".
    const Case cases[] = {{u"", u"media/my_song.wav"},
                          {u"tune.wav", u"media/tune.wav"},
                          {u"../../etc/x", u"media/my_song.wav"},
                          {u"..", u"media/my_song.wav"}};
    for (const Case& c : cases) {
        inMedia.GetOutputFile().SetName(c.name);
        EXPECT_EQ(inMedia.GetOutputPath(), CString(c.path)) << CString(c.name).ToQString().toStdString();
    }

    root.ResetOutput();
    EXPECT_EQ(root.GetOutputFile().GetSavedPath(), CString());
    EXPECT_EQ(root.GetOutputFile().GetName(), CString());
    // ResetOutput cleared only the path and the name, whereas Reset also lets go of the resource.
    root.Reset();
    EXPECT_FALSE(root.GetResource());
}

TEST(ResourceOutputPairTest, ListsCopyRemoveAndRead)
{
    Kernel::CPtr<VorelGDI::DocResource> first(new SoundResource);
    first->SetFileName(u"a.wav");
    // Has no file name, which is what makes it count as empty both in the removal and in the
    // migration below.
    Kernel::CPtr<VorelGDI::DocResource> empty(new SoundResource);
    Kernel::CPtr<VorelGDI::DocResource> third(new VideoResource);
    third->SetFileName(u"c.mpg");
    ResourceOutputPairList list;
    for (const auto& r : {first, empty, third})
        list.Add(new ResourceOutputPair(r, nullptr));

    // Copying the list clones its pairs but shares their resources. Renaming an output in the copy
    // therefore must not show in the original.
    ResourceOutputPairList copy(list);
    copy[0]->GetOutputFile().SetName(u"other.wav");
    EXPECT_EQ(list[0]->GetOutputFile().GetName(), CString());
    EXPECT_EQ(copy[0]->GetResource(), list[0]->GetResource());

    // Takes out the middle pair and keeps the order of the other two.
    list.RemoveEmptyResources(true);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0]->GetResource(), first);
    EXPECT_EQ(list[1]->GetResource(), third);

    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { list.Serialize(ar); });
    StoreDocument doc;
    ResourceOutputPairList read;
    ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }, &doc);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_TRUE(*read[0] == *list[0]);
    EXPECT_TRUE(*read[1] == *list[1]);
    EXPECT_EQ(doc.m_resources.GetCount(), 2);

    // A count past the input, and a truncated list, leave the list as it was.
    QByteArray lying = bytes;
    // Changing the first byte makes the count claim far more pairs than the two that follow.
    lying[0] = char(0x7f);
    QByteArray truncated = bytes.left(bytes.size() - 3);
    for (const QByteArray& bad : {lying, truncated}) {
        // Either input must raise an exception. The list still has its two pairs from the good
        // reading, so a failed reading may not clear or partly fill it.
        EXPECT_NE(ArchiveCause([&] { ArchiveLoad(bad, [&](CArchive& ar) { read.Serialize(ar); }, &doc); }),
                  CArchiveException::none);
        EXPECT_EQ(read.GetSize(), 2);
    }

    // An older document's file-resource list becomes pairs.
    FileResourceList older;
    // The cast is valid because the object behind the base pointer is a SoundResource, which is a
    // FileResource.
    older.Add(Kernel::CPtr<FileResource>(static_cast<FileResource*>(first.get())));
    older.Add(Kernel::CPtr<FileResource>(static_cast<FileResource*>(empty.get())));
    const QByteArray oldBytes = ArchiveBytes([&](CArchive& ar) { older.Serialize(ar); });
    ResourceOutputPairList migrated;
    ArchiveLoad(oldBytes, [&](CArchive& ar) { migrated.SerializeSiteList(ar, 44); });
    // Two resources went in, but the one without a file name gives no pair.
    ASSERT_EQ(migrated.GetSize(), 1);
    EXPECT_EQ(migrated[0]->GetResource()->GetFileName(), CString(u"a.wav"));
}

TEST(ResourceOutputPairTest, PropertyForm)
{
    Kernel::CPtr<VorelGDI::DocResource> sound(new SoundResource);
    sound->SetFileName(u"a.wav");
    WebOutputFile media;
    media.SetSavedPath(u"media");
    ResourceOutputPair pair(sound, &media);
    std::unique_ptr<ResourceOutputPair> read = PropertyRoundTrip<ResourceOutputPair>(pair, false);
    ASSERT_TRUE(read);
    // The path was set without a closing slash and comes back with one.
    EXPECT_EQ(read->GetOutputFile().GetSavedPath(), CString(u"media/"));
    ASSERT_TRUE(read->GetResource());
    // The form has to carry the resource's class as well, since the pair knows it only by its base
    // type.
    EXPECT_TRUE(read->GetResource()->IsKindOf(RUNTIME_CLASS(SoundResource)));
}
