/*
 * Checks how a DocResource, a file that a document either embeds as bytes or links by name, is
 * stored, read back and used. Helpers build sample resources and compare them field by field. The
 * first group of tests sends them through the archive form and the property form, then feeds both
 * readers damaged input that must leave the target unchanged. The second group works on real files
 * in a temporary directory, with a manager that gives scripted answers in place of a user. One
 * test switches on a failure in AtomicReplace through a static call and has to switch it off again
 * before it ends.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <functional>

#include "platform/common/files/AtomicReplace.h"
#include "platform/common/VCCRC32.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/render/CGDIResourceManager.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

using namespace VorelGDI;

namespace {

// Gives a file a chosen modification time, so that two writes in quick succession still differ in
// time. ReadWrite keeps the contents, where WriteOnly would truncate them, and setFileTime needs
// the file open. A failing ASSERT returns from this helper only; the calling test records the
// failure and runs on.
void SetModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Builds a new resource on each call, so a second call with the same bytes serves as the untouched
// reference for ExpectSame. The import filter (png) differs from the data extension (dat), so a
// form that swaps the two is noticed. The time needs more than 32 bits and has a millisecond part,
// which exposes narrowing or rounding to seconds.
Kernel::CPtr<DocResource> Embedded(const QByteArray& bytes)
{
    Kernel::CPtr<DocResource> resource(new DocResource);
    resource->SetFileName(CString(u"C:\\Pictures\\Logo.dat"));
    resource->SetTimeStamp(1700000000123);
    resource->SetImportFilter(CString(u"png"));
    resource->SetResourceData(new Kernel::RefRawData(bytes), CString(u"dat"));
    return resource;
}

// The linked counterpart holds a name and no bytes. Its negative time checks that the sign
// survives both forms.
Kernel::CPtr<DocResource> Linked()
{
    Kernel::CPtr<DocResource> resource(new DocResource);
    resource->SetFileName(CString(u"/home/someone/sounds/ping.wav"));
    resource->SetEmbedding(false);
    resource->SetTimeStamp(-5);
    resource->SetImportFilter(CString(u"wav"));
    return resource;
}

// The order of the arguments matters, because the second must also report that it is not loaded. A
// resource filled by Create from a file would fail there.
void ExpectSame(const DocResource& expected, const DocResource& read)
{
    EXPECT_EQ(read.GetRuntimeClass(), expected.GetRuntimeClass());
    EXPECT_EQ(read.GetFileName(), expected.GetFileName());
    EXPECT_EQ(read.IsEmbedded(), expected.IsEmbedded());
    EXPECT_EQ(read.GetTimeStamp(), expected.GetTimeStamp());
    EXPECT_EQ(read.GetImportFilter(), expected.GetImportFilter());
    EXPECT_EQ(read.GetDataExtension(), expected.GetDataExtension());
    EXPECT_EQ(read.GetDataSize(), expected.GetDataSize());
    // Bytes are compared only when both sides hold a data object. If one side has none, the size
    // check above still catches it, except that missing data and empty data count as the same.
    if (expected.GetResourceData() && read.GetResourceData())
        EXPECT_EQ(read.GetResourceData()->GetBytes(), expected.GetResourceData()->GetBytes());
    EXPECT_FALSE(read.IsLoaded());
}

// The fields of the archive form written by hand, with a declared byte length.
QByteArray Crafted(bool embedded, const std::function<void(CArchive&)>& length, const QByteArray& bytes)
{
    // The length is left to a callback and the bytes are written raw, without a count of their
    // own, so the declared length can disagree with what really follows.
    return ArchiveBytes([&](CArchive& out) {
        // These fields must keep the order and widths that Serialize reads: name, embedded flag,
        // 64-bit time, import filter, data extension. The casts pick the width, since a bare 42
        // would be written as an int.
        out << LONG(0) << CString(u"a.bin") << embedded << LONGLONG(42) << CString() << CString(u"bin");
        // A null callback writes no length at all, which suits both a truncated embedded resource
        // and a linked one.
        if (length)
            length(out);
        if (!bytes.isEmpty())
            out.Write(bytes.constData(), static_cast<UINT>(bytes.size()));
    });
}

// A manager whose user answers are set by the test.
class TestManager : public CGDIResourceManager
{
public:
    // Records the question before answering, so a test can count how often the user was disturbed.
    bool AskToLocate(const CString& message) override
    {
        asked.push_back(message);
        return answer;
    }
    // Goes through AskToLocate, so browsing counts as one question and a refusal there ends it. An
    // empty choice plays the part of a cancelled dialog and gives false.
    bool BrowseForFile(const CString& missingFile, CString& chosenFile) override
    {
        if (!AskToLocate(missingFile))
            return false;
        chosenFile = choice;
        return !choice.IsEmpty();
    }
    // Nothing else in this class takes an entry out of the list. The result tells whether the
    // resource was in it.
    bool RemoveResource(DocResource* resource) override { return listed.removeOne(resource); }
    // Returns the first listed resource whose name matches without regard to case, or null.
    DocResource* FindResourceW(const CString& fileName) override
    {
        for (DocResource* resource : listed)
            if (resource->GetFileName().CompareNoCase(fileName) == 0)
                return resource;
        return nullptr;
    }
    // Duplicates are judged by address, not by name, so two resources with the same file name can
    // both be listed. A refused resource is not attached again.
    bool AddResource(DocResource* resource) override
    {
        if (listed.contains(resource))
            return false;
        listed.push_back(resource);
        resource->AttachToManager(this);
        return true;
    }

    // Reply given to every question until a test changes it.
    bool answer = true;
    // File handed back by BrowseForFile; empty means that the user picked nothing.
    CString choice;
    // Holds the messages passed to AskToLocate as well as the missing file names passed to
    // BrowseForFile.
    QList<CString> asked;
    // Plain pointers that keep nothing alive, so a resource has to leave this list before it is
    // destroyed.
    QList<DocResource*> listed;
};

} // namespace

TEST(DocResourceForms, LinkedAndEmbeddedSurviveBothForms)
{
    // Multiplying by 7, an odd number, runs through all 256 byte values before repeating, zero
    // included. A form that stops at a zero or alters certain bytes would fail, and 300 bytes need
    // a length wider than one byte.
    QByteArray binary(300, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 7);
    const Kernel::CPtr<DocResource> resources[] = {Embedded(binary), Embedded(QByteArray()), Linked(),
                                                   new DocResource};
    for (const auto& resource : resources) {
        SCOPED_TRACE(resource->GetFileName().ToQString().toStdString());
        const auto archived = ArchiveObjectRoundTrip<DocResource>(*resource);
        ASSERT_TRUE(archived);
        ExpectSame(*resource, *archived);
        // Whichever way the properties are written, the resource read back must be the same.
        for (bool writesAll : {false, true}) {
            const auto property = PropertyRoundTrip<DocResource>(*resource, writesAll);
            ASSERT_TRUE(property);
            ExpectSame(*resource, *property);
        }
    }
}

TEST(DocResourceForms, RepeatedReferenceIsTheSameObjectEvenAfterTheFirstIsDropped)
{
    const auto resource = Embedded("bytes");
    // This pointer starts out set, so finding it empty later proves that the reader stored the
    // null and did not just skip it.
    Kernel::CPtr<DocResource> first, none(new DocResource), second;
    ArchiveRoundTrip(
        [&](CArchive& ar) {
            ar.WriteObject(resource.get());
            ar.WriteObject(nullptr);
            ar.WriteObject(resource.get());
        },
        [&](CArchive& ar) {
            ar >> first;
            // Kept for comparison only and not followed, since the reader's own reference is
            // dropped next. The archive has to hold the object itself for the later back reference
            // to find it.
            const DocResource* address = first.get();
            // A reader that swaps the resource for an equal one lets it go.
            first = nullptr;
            ar >> none >> second;
            EXPECT_EQ(second.get(), address);
        });
    EXPECT_FALSE(none);
    ASSERT_TRUE(second);
    // Once the round trip is over the archive has released its hold, which leaves this pointer as
    // the sole owner.
    EXPECT_EQ(second->GetRefCount(), 1);
    ExpectSame(*resource, *second);
}

// Name, flag and time come before the length in the stream, so a bad length is discovered after
// they were read. The resource may therefore take over its new values only when everything has
// been read.
TEST(DocResourceForms, DamagedLengthsAreRefusedAndLeaveTheResourceAlone)
{
    const QByteArray bytes("0123456789");
    struct Case
    {
        const char* what;
        std::function<void(CArchive&)> length;
        QByteArray bytes;
        // Expected exception cause; none means that the load succeeds.
        int cause;
    };
    // A 32-bit value of 0xFFFFFFFF announces that a 64-bit length follows, which makes 0xFFFFFFFE
    // the largest plain length. With ten bytes present, a length of 10 loads and 11 gives
    // badIndex. ULONGLONG(-1) would pass a signed "not more than what is left" test as -1. When
    // the length itself is incomplete, as with two bytes out of four, the cause is endOfFile.
    const Case cases[] = {
        {"exact 32-bit length", [](CArchive& ar) { ar << DWORD(10); }, bytes, CArchiveException::none},
        {"exact 64-bit length", [](CArchive& ar) { ar << DWORD(0xFFFFFFFF) << ULONGLONG(10); }, bytes,
         CArchiveException::none},
        {"32-bit length past the end", [](CArchive& ar) { ar << DWORD(11); }, bytes, CArchiveException::badIndex},
        {"huge 32-bit length", [](CArchive& ar) { ar << DWORD(0xFFFFFFFE); }, bytes, CArchiveException::badIndex},
        {"huge 64-bit length", [](CArchive& ar) { ar << DWORD(0xFFFFFFFF) << (ULONGLONG(1) << 62); }, bytes,
         CArchiveException::badIndex},
        {"negative as 64-bit", [](CArchive& ar) { ar << DWORD(0xFFFFFFFF) << ULONGLONG(-1); }, bytes,
         CArchiveException::badIndex},
        {"length cut short", [](CArchive& ar) { ar << WORD(10); }, QByteArray(), CArchiveException::endOfFile},
        {"no length", nullptr, QByteArray(), CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto resource = Embedded("old");
        const QByteArray archive = Crafted(true, c.length, c.bytes);
        EXPECT_EQ(ArchiveLoadCause(archive, [&](CArchive& ar) { resource->Serialize(ar); }), c.cause);
        if (c.cause == CArchiveException::none) {
            EXPECT_EQ(resource->GetFileName(), CString(u"a.bin"));
            EXPECT_EQ(resource->GetResourceData()->GetBytes(), bytes);
        } else {
            ExpectSame(*Embedded("old"), *resource);
        }
    }
    // A linked resource stores no bytes: what follows is not read.
    const auto linked = Embedded("old");
    // The result is the count of bytes left over, here all ten. The resource held "old" before, so
    // the size of zero below shows that loading a link also drops earlier data.
    EXPECT_EQ(ArchiveLoad(Crafted(false, nullptr, bytes), [&](CArchive& ar) { linked->Serialize(ar); }),
              bytes.size());
    EXPECT_FALSE(linked->IsEmbedded());
    EXPECT_EQ(linked->GetDataSize(), 0);
}

TEST(DocResourceForms, PropertyReadingRefusesBadValuesAndLeavesTheResourceAlone)
{
    struct Case
    {
        const char* what;
        const char16_t* key;
        CVariant value;
    };
    const Case cases[] = {
        {"data that is not base64", u"Data", CVariant(u"@@not base64@@")},
        {"time that is not a number", u"TimeStamp", CVariant(u"yesterday")},
        {"embedded flag that is not a flag", u"Embedded", CVariant(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VCClassPropertySession session(nullptr, false, false);
        IClassProperty* node = session.GetRoot();
        // A valid name stands beside the bad value. If properties were applied one by one, the
        // name would already be new.bin when the bad value is met, and the comparison below would
        // fail.
        node->SetValue(CString(u"FileName"), CVariant(u"new.bin"));
        node->SetValue(CString(c.key), c.value);
        const auto resource = Embedded("old");
        EXPECT_FALSE(resource->SetProperties(node));
        ExpectSame(*Embedded("old"), *resource);
    }
}

TEST(DocResourceOperations, CreateEmbedsOrLinksARealFile)
{
    TempDir dir;
    const QString path = dir.File("clip.bin");
    WriteAll(path, "file bytes");
    const CString name(path);

    Kernel::CPtr<DocResource> embedded(new DocResource);
    ASSERT_TRUE(embedded->Create(name, true, nullptr));
    EXPECT_TRUE(embedded->IsEmbedded());
    EXPECT_TRUE(embedded->IsLoaded());
    EXPECT_EQ(embedded->GetResourceData()->GetBytes(), QByteArray("file bytes"));
    qint64 time = 0;
    ASSERT_TRUE(VCFileName::GetModificationTime(name, time));
    // The time stamp is the file's own modification time, not the time of the call.
    EXPECT_EQ(embedded->GetTimeStamp(), time);
    EXPECT_FALSE(embedded->NeedUpdate());

    Kernel::CPtr<DocResource> linked(new DocResource);
    ASSERT_TRUE(linked->Create(name, false, nullptr));
    EXPECT_FALSE(linked->IsEmbedded());
    EXPECT_FALSE(linked->HasOriginal());
    EXPECT_EQ(linked->GetTimeStamp(), time);
    // Linked files are read only when their bytes are asked for.
    EXPECT_TRUE(linked->EmbedOriginal());
    EXPECT_FALSE(linked->IsEmbedded());
    EXPECT_EQ(linked->GetResourceData()->GetBytes(), QByteArray("file bytes"));

    Kernel::CPtr<DocResource> fromMemory(new DocResource);
    // This overload takes a pointer and a byte count, and the result is embedded because no file
    // stands behind it. A count of zero is refused further down.
    ASSERT_TRUE(fromMemory->Create("abc", 3, nullptr));
    EXPECT_TRUE(fromMemory->IsEmbedded());
    EXPECT_EQ(fromMemory->GetDataSize(), 3);

    Kernel::CPtr<DocResource> missing(new DocResource);
    // One object goes through all the failing calls, so the empty name at the end shows that none
    // of them left its file name behind.
    for (bool embed : {true, false})
        EXPECT_FALSE(missing->Create(CString(dir.File("none.bin")), embed, nullptr));
    EXPECT_FALSE(missing->Create("abc", 0, nullptr));
    EXPECT_TRUE(missing->GetFileName().IsEmpty());
}

TEST(DocResourceOperations, ChangedLinkedFileIsNoticedAndReloaded)
{
    TempDir dir;
    const QString path = dir.File("song.wav");
    WriteAll(path, "take one");
    // Both versions of the file are eight bytes long, so the size cannot reveal the change. The
    // times, set 999 seconds apart, must do it.
    SetModified(path, QDateTime::fromMSecsSinceEpoch(1600000000000));
    Kernel::CPtr<DocResource> linked(new DocResource);
    ASSERT_TRUE(linked->Create(CString(path), false, nullptr));
    ASSERT_TRUE(linked->EmbedOriginal());
    EXPECT_FALSE(linked->NeedUpdate());

    WriteAll(path, "take two");
    SetModified(path, QDateTime::fromMSecsSinceEpoch(1600000999000));
    EXPECT_TRUE(linked->NeedUpdate());
    // Updating takes over the new time and drops the cached bytes. They are read again at the next
    // EmbedOriginal, not here.
    EXPECT_TRUE(linked->UpdateLinked(nullptr));
    EXPECT_FALSE(linked->NeedUpdate());
    EXPECT_EQ(linked->GetTimeStamp(), 1600000999000);
    EXPECT_FALSE(linked->HasOriginal()) << "the bytes of the old file were kept";
    ASSERT_TRUE(linked->EmbedOriginal());
    EXPECT_EQ(linked->GetResourceData()->GetBytes(), QByteArray("take two"));

    // An embedded resource keeps its bytes whatever happens to the file.
    Kernel::CPtr<DocResource> embedded(new DocResource);
    ASSERT_TRUE(embedded->Create(CString(path), true, nullptr));
    SetModified(path, QDateTime::fromMSecsSinceEpoch(1700000000000));
    EXPECT_FALSE(embedded->NeedUpdate());

    // The file's time was just moved to 1700000000000 while the link still holds 1600000999000, so
    // NeedUpdate would be true if the file existed. A missing file counts as nothing to update
    // from, and the failed update keeps the old time.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(linked->NeedUpdate());
    EXPECT_FALSE(linked->UpdateLinked(nullptr));
    EXPECT_EQ(linked->GetTimeStamp(), 1600000999000);
}

TEST(DocResourceOperations, MissingLinkedFileIsLocatedBesideTheDocumentOrByTheUser)
{
    TempDir dir;
    ASSERT_TRUE(QDir(dir.Path()).mkdir("moved"));
    // The document file is not created, because only its folder matters to the search.
    const QString document = dir.File("moved/site.tsy");
    const QString beside = dir.File("moved/photo.jpg");
    const QString chosen = dir.File("elsewhere.jpg");
    WriteAll(beside, "x");
    WriteAll(chosen, "y");
    // A Windows path whose last part must be recognised on other platforms too, as photo.jpg is
    // what gets looked up beside the document.
    const CString gone(u"C:\\Old Place\\photo.jpg");

    // Declared before the resources so that it outlives them; each takes itself off the manager's
    // list when its last reference goes.
    TestManager manager;
    manager.SetDocumentPath(CString(document));
    auto makeLinked = [&](const CString& name) {
        Kernel::CPtr<DocResource> resource(new DocResource);
        resource->SetEmbedding(false);
        resource->SetFileName(name);
        manager.AddResource(resource.get());
        return resource;
    };

    // Found beside the document without asking anyone.
    auto found = makeLinked(gone);
    EXPECT_TRUE(found->ValidateLink(true));
    EXPECT_EQ(found->GetFileName(), CString(beside));
    EXPECT_TRUE(manager.asked.isEmpty());

    struct Case
    {
        const char* what;
        bool ask;
        // What the manager replies, which has no effect when ask is false.
        bool answer;
        CString choice;
        bool located;
        // Number of entries expected in the manager's asked list.
        int questions;
    };
    const Case cases[] = {
        {"not allowed to ask", false, true, CString(chosen), false, 0},
        {"user chooses a file", true, true, CString(chosen), true, 1},
        {"user skips", true, false, CString(chosen), false, 1},
        {"user cancels the dialog", true, true, CString(), false, 1},
        {"user chooses a file that does not exist", true, true, CString(dir.File("nope.jpg")), false, 1},
    };
    // No file of this name lies beside the document, so the search has to fall through to the
    // user.
    const CString lost(u"/nowhere/lost.jpg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager is shared by all cases, so questions from the previous one must be cleared.
        manager.asked.clear();
        manager.answer = c.answer;
        manager.choice = c.choice;
        auto resource = makeLinked(lost);
        // Runs before the questions are counted, so the count also proves that ValidateLink(false)
        // asks nothing.
        EXPECT_FALSE(resource->ValidateLink(false));
        EXPECT_EQ(resource->LocateResource(CString(document), c.ask), c.located);
        // A failed search keeps the old name, even after the user picked a file that does not
        // exist.
        EXPECT_EQ(resource->GetFileName(), c.located ? c.choice : lost);
        EXPECT_EQ(manager.asked.size(), c.questions);
        EXPECT_EQ(resource->ValidateLink(false), c.located);
    }
    // Embedded resources have no link to lose.
    EXPECT_TRUE(Embedded("x")->ValidateLink(false));
}

TEST(DocResourceOperations, ManagerLosesTheResourceWithItsLastReference)
{
    TestManager manager;
    {
        Kernel::CPtr<DocResource> resource(new DocResource);
        resource->SetFileName(CString(u"Kept.png"));
        ASSERT_TRUE(manager.AddResource(resource.get()));
        EXPECT_EQ(manager.FindResourceW(CString(u"kept.PNG")), resource.get());
        EXPECT_EQ(resource->GetManager(), &manager);
        // A copy belongs to no manager.
        Kernel::CPtr<DocResource> copy(resource->Clone());
        EXPECT_EQ(copy->GetManager(), nullptr);
        EXPECT_TRUE(*copy == *resource);
    }
    EXPECT_TRUE(manager.listed.isEmpty());
}

TEST(DocResourceOperations, CopyResourceToWritesTheFileOrNothing)
{
    TempDir dir;
    const QString source = dir.File("source.bin");
    const QString target = dir.File("out/copy.bin");
    ASSERT_TRUE(QDir(dir.Path()).mkdir("out"));
    WriteAll(source, "linked now");

    EXPECT_TRUE(Embedded("held bytes")->CopyResourceTo(CString(target)));
    EXPECT_EQ(ReadAll(target), QByteArray("held bytes"));

    Kernel::CPtr<DocResource> linked(new DocResource);
    ASSERT_TRUE(linked->Create(CString(source), false, nullptr));
    // Caches the old bytes on purpose, so that the copy below can tell a new read of the file from
    // the cached one.
    ASSERT_TRUE(linked->EmbedOriginal());
    WriteAll(source, "linked later");
    EXPECT_TRUE(linked->CopyResourceTo(CString(target)));
    EXPECT_EQ(ReadAll(target), QByteArray("linked later")) << "an old read of the file was copied";

    // Failures leave the target as it was.
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::Rename);
    EXPECT_FALSE(Embedded("other bytes")->CopyResourceTo(CString(target)));
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
    // With neither data nor a file name there is nothing to copy, and the target must be neither
    // emptied nor removed.
    Kernel::CPtr<DocResource> empty(new DocResource);
    EXPECT_FALSE(empty->CopyResourceTo(CString(target)));
    EXPECT_EQ(ReadAll(target), QByteArray("linked later"));
}

TEST(DocResourceOperations, Equality)
{
    const auto base = Embedded("bytes");
    struct Case
    {
        const char* what;
        std::function<Kernel::CPtr<DocResource>()> make;
        bool equal;
    };
    // Embedded resources are equal when class, embedding, bytes and name agree, with the name
    // compared without regard to case and the bytes exactly. The time is ignored, since the bytes
    // already decide. In the last case the assignment copies the contents into an EPSResource, so
    // the class is the only difference.
    const Case cases[] = {
        {"copy", [&] { return Kernel::CPtr<DocResource>(base->Clone()); }, true},
        {"name in other case",
         [&] {
             Kernel::CPtr<DocResource> r(base->Clone());
             r->SetFileName(CString(u"c:\\pictures\\LOGO.DAT"));
             return r;
         },
         true},
        {"equal bytes not shared", [] { return Embedded(QByteArray("bytes")); }, true},
        {"embedded with another time", [&] {
             Kernel::CPtr<DocResource> r(base->Clone());
             r->SetTimeStamp(1);
             return r;
         }, true},
        {"other bytes", [] { return Embedded("Bytes"); }, false},
        {"other name",
         [&] {
             Kernel::CPtr<DocResource> r(base->Clone());
             r->SetFileName(CString(u"C:\\Pictures\\Logo2.dat"));
             return r;
         },
         false},
        {"linked",
         [&] {
             Kernel::CPtr<DocResource> r(base->Clone());
             r->SetEmbedding(false);
             return r;
         },
         false},
        {"another class",
         [&] {
             Kernel::CPtr<DocResource> r(new EPSResource);
             *r = *base;
             return r;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto other = c.make();
        // Both orders are tried, because equality must not depend on which side is the derived
        // class.
        EXPECT_EQ(*base == *other, c.equal);
        EXPECT_EQ(*other == *base, c.equal);
        EXPECT_EQ(*base != *other, !c.equal);
    }
    // Linked resources are the same file only at the same time.
    const auto linked = Linked();
    Kernel::CPtr<DocResource> later(linked->Clone());
    EXPECT_TRUE(*linked == *later);
    // One millisecond is enough. A link has no bytes to compare, so its time stands in for the
    // contents.
    later->SetTimeStamp(linked->GetTimeStamp() + 1);
    EXPECT_FALSE(*linked == *later);
}

TEST(DocResourceOperations, ChecksumIsTheCrcOfWhatACopyWouldHold)
{
    TempDir dir;
    const QString path = dir.File("clip.bin");
    WriteAll(path, "first content");
    Kernel::CPtr<DocResource> embedded(new DocResource);
    ASSERT_TRUE(embedded->Create(CString(path), true, nullptr));
    Kernel::CPtr<DocResource> linked(new DocResource);
    ASSERT_TRUE(linked->Create(CString(path), false, nullptr));
    Kernel::CPtr<DocResource> fromMemory(new DocResource);
    // The count 13 is the length of the text without its closing zero, which matches the file byte
    // for byte.
    ASSERT_TRUE(fromMemory->Create("first content", 13, nullptr));
    const std::uint32_t crc = VCCRC32::FileCRC32(CString(path));
    // Zero is also the answer when there is nothing to read, so a real checksum of zero would make
    // the checks below meaningless.
    ASSERT_NE(crc, 0u);
    for (DocResource* resource : {embedded.get(), linked.get(), fromMemory.get()}) {
        EXPECT_EQ(resource->GetChecksum(), crc);
        const QString copy = dir.File("copy.bin");
        ASSERT_TRUE(resource->CopyResourceTo(CString(copy)));
        EXPECT_EQ(VCCRC32::FileCRC32(CString(copy)), resource->GetChecksum());
    }

    // A linked file that changes is read again; the embedded copy keeps
    // its own bytes.
    WriteAll(path, "second content");
    // No UpdateLinked is needed first: the checksum of a link follows the file as it is now.
    EXPECT_EQ(linked->GetChecksum(), VCCRC32::FileCRC32(CString(path)));
    EXPECT_NE(linked->GetChecksum(), crc);
    EXPECT_EQ(embedded->GetChecksum(), crc);

    QFile::remove(path);
    EXPECT_EQ(linked->GetChecksum(), 0u);
    EXPECT_EQ(Kernel::CPtr<DocResource>(new DocResource)->GetChecksum(), 0u);
}
