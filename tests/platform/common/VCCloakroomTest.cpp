/*
 * Exercises a store that hands out a ticket for bytes and gives the bytes back for that ticket,
 * through saving, loading, copying, extraction and release. One room stores data, Save writes its
 * tickets under the fixture's node and the bytes into an archive, and a second room reads them
 * back through that same node. Tickets are written after StartSave and before SaveSucceed, and
 * read between StartLoad and EndLoad. Comparing the retrieved bytes with kPicture and kSound shows
 * whether the data survived the trip.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <map>

#include "platform/common/files/AtomicReplace.h"
#include "platform/common/VCBinaryMarshall.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/kernel/CVariant.h"
#include "support/TempDir.h"

namespace {

// A side store kept in memory, as a copy between documents uses.
class MemoryMarshall : public VCBinaryMarshall
{
public:
    CString Put(const QByteArray& bytes) override
    {
        // The number comes from the map's size before the insertion, so the first blob gets
        // memory/1 and the second memory/2. Entries are not removed, so no reference is handed out
        // twice.
        const CString reference(QStringLiteral("memory/%1").arg(m_values.size() + 1));
        m_values[reference.ToQString()] = bytes;
        return reference;
    }
    QByteArray Get(const CString& reference) const override
    {
        const auto it = m_values.find(reference.ToQString());
        // An unknown reference gives an empty array, the same answer as for a blob stored empty.
        return it == m_values.end() ? QByteArray() : it->second;
    }
    int Flush() override { return 0; }

private:
    std::map<QString, QByteArray> m_values;
};

// The length must match the literal: the byte 0x89 plus 17 characters makes 18, and 50 repeats
// give 900 bytes. The hex escape ends before P, which is no hex digit.
const QByteArray kPicture = QByteArray("\x89PNG picture bytes", 18).repeated(50);
const QByteArray kSound = QByteArray("RIFF sound bytes").repeated(30);

class CloakroomTest : public ::testing::Test
{
protected:
    // Saves the tickets under "a" and "b" of the node into a package at path.
    void Save(VCCloakroom& room, const QString& path, const VCCloakroom::Ticket* a, const VCCloakroom::Ticket* b,
              int mode = VCCloakroom::kSaveNormal, bool remember = true)
    {
        // A failed ASSERT in this helper returns from Save alone; the calling test records the
        // failure but runs on.
        VCCompressionArchive archive;
        ASSERT_EQ(archive.CreateArchive(CString(path)), 0);
        ASSERT_TRUE(room.StartSave(&archive, nullptr, mode));
        room.WriteTicket(&node, u"a", a);
        room.WriteTicket(&node, u"b", b);
        ASSERT_EQ(room.WriteSavedFiles(), 0);
        // The archive is closed before the room hears of success, so a package that fails to close
        // never reaches SaveSucceed or FinishSave.
        ASSERT_TRUE(archive.CloseArchive());
        room.SaveSucceed(remember);
        room.FinishSave(CString(path));
    }
    QString File(const char* name) const { return dir.File(QString::fromLatin1(name)); }

    TempDir dir;
    // Shared by writer and reader: WriteTicket leaves its record here and ReadTicket looks it up
    // by the same name, so a test has to save before it loads.
    VCClassProperty node;
};

TEST_F(CloakroomTest, FilesComeBackFromTheSavedPackage)
{
    Kernel::CPtr<VCCloakroom> room(new VCCloakroom);
    const auto picture = room->Store(kPicture, CString(u"png"));
    const auto sound = room->Store(kSound, CString(u"wav"));
    Save(*room, File("a.tsy"), picture.get(), sound.get());

    // A fresh room has stored nothing itself, so the bytes it returns can only come from the
    // package.
    Kernel::CPtr<VCCloakroom> reader(new VCCloakroom);
    VCCompressionArchive archive;
    ASSERT_EQ(archive.OpenArchive(CString(File("a.tsy"))), 0);
    ASSERT_TRUE(reader->StartLoad(&archive, VCCloakroom::kLoadAsking, nullptr));
    const auto readPicture = reader->ReadTicket(&node, u"a");
    const auto readSound = reader->ReadTicket(&node, u"b");
    const auto again = reader->ReadTicket(&node, u"a");
    EXPECT_TRUE(reader->EndLoad());
    ASSERT_TRUE(readPicture && readSound);
    EXPECT_EQ(again.get(), readPicture.get()) << "two references to one member share the file";
    EXPECT_EQ(readPicture->GetExtension(), CString(u"png"));

    // The package is replaced on disk: the gripped source still answers.
    ASSERT_TRUE(AtomicReplace::Write(File("a.tsy"), QByteArray("not a package")));
    EXPECT_EQ(reader->Retrieve(readPicture.get()), kPicture);
    EXPECT_EQ(reader->Retrieve(readSound.get()), kSound);
}

TEST_F(CloakroomTest, ReleasingBeforeTheSourceGoesLosesNothing)
{
    Kernel::CPtr<VCCloakroom> room(new VCCloakroom);
    const auto picture = room->Store(kPicture, CString(u"png"));
    Save(*room, File("a.tsy"), picture.get(), nullptr);

    Kernel::CPtr<VCCloakroom> reader(new VCCloakroom);
    VCCompressionArchive archive;
    ASSERT_EQ(archive.OpenArchive(CString(File("a.tsy"))), 0);
    reader->StartLoad(&archive, VCCloakroom::kLoadQuiet, nullptr);
    const auto ticket = reader->ReadTicket(&node, u"a");
    reader->EndLoad();
    archive.CloseArchive();
    // Gives up the hold on the package while a ticket is still alive. The file is deleted right
    // after, so Retrieve can answer only if the bytes were kept elsewhere.
    reader->Grip(false);
    ASSERT_TRUE(QFile::remove(File("a.tsy")));
    EXPECT_EQ(reader->Retrieve(ticket.get()), kPicture);

    // Saved elsewhere and remembered, the new package is the source.
    Save(*reader, File("b.tsy"), ticket.get(), nullptr);
    EXPECT_EQ(reader->GetSourcePath(), CString(File("b.tsy")));
    EXPECT_EQ(reader->Retrieve(ticket.get()), kPicture);
}

TEST_F(CloakroomTest, TicketsNamingAnythingButACloakroomFileAreRefused)
{
    // A package whose ticket members point at its forks, outside, or nowhere.
    VCCompressionArchive writer;
    ASSERT_EQ(writer.CreateArchive(CString(File("bad.tsy"))), 0);
    writer.AddFile(CString(u"document.xml"), "<x/>", 4);
    writer.AddFile(CString(u"cloakroom/1.png"), kPicture.constData(), kPicture.size());
    ASSERT_TRUE(writer.CloseArchive());
    // In turn: a member that exists but is no cloakroom file, a climb out with dots, an absolute
    // path, a cloakroom name absent from the package, a real name with a climb appended, and an
    // empty name.
    const char16_t* const members[] = {u"document.xml", u"../../evil", u"/abs", u"cloakroom/2.png",
                                       u"cloakroom/1.png/../../x", u""};
    for (const char16_t* member : members) {
        VCClassProperty tickets;
        // Builds by hand the record ReadTicket looks for: a child named like the ticket, with the
        // member path in its Member value.
        tickets.AddChild(CString(u"t"))->SetValue(CString(u"Member"), CVariant(CString(member)));
        // A new room for each member keeps one refusal from deciding the EndLoad result of the
        // next.
        Kernel::CPtr<VCCloakroom> reader(new VCCloakroom);
        VCCompressionArchive archive;
        ASSERT_EQ(archive.OpenArchive(CString(File("bad.tsy"))), 0);
        reader->StartLoad(&archive, VCCloakroom::kLoadQuiet, nullptr);
        EXPECT_FALSE(reader->ReadTicket(&tickets, u"t")) << QString::fromUtf16(member).toStdString();
        EXPECT_FALSE(reader->EndLoad()) << "a missing file is told";
    }
}

TEST_F(CloakroomTest, ACopyToAnotherDocumentCarriesTheDataThroughTheMarshaller)
{
    Kernel::CPtr<VCCloakroom> source(new VCCloakroom);
    const auto picture = source->Store(kPicture, CString(u"png"));
    MemoryMarshall marshall;
    // No archive is given, so the marshaller is the only route for the bytes. The same object goes
    // to the target's StartLoad, because its map holds what the references point to.
    ASSERT_TRUE(source->StartSave(nullptr, &marshall, VCCloakroom::kSaveToOtherDocument));
    source->WriteTicket(&node, u"a", picture.get());
    source->SaveSucceed(true);

    Kernel::CPtr<VCCloakroom> target(new VCCloakroom);
    ASSERT_TRUE(target->StartLoad(nullptr, VCCloakroom::kLoadAsking, &marshall));
    const auto copied = target->ReadTicket(&node, u"a");
    EXPECT_TRUE(target->EndLoad());
    ASSERT_TRUE(copied);
    EXPECT_EQ(target->Retrieve(copied.get()), kPicture);
    EXPECT_EQ(source->Retrieve(copied.get()), QByteArray()) << "a ticket answers only in its own cloakroom";
}

TEST_F(CloakroomTest, ExtractionWritesNewFilesAndNeverOverwrites)
{
    Kernel::CPtr<VCCloakroom> room(new VCCloakroom);
    const auto picture = room->Store(kPicture, CString(u"png"));
    // The path characters make the whole extension drop out; it is not trimmed down to wav.
    const auto sound = room->Store(kSound, CString(u"../../wav"));
    EXPECT_TRUE(sound->GetExtension().IsEmpty()) << "an extension is a few letters and digits";
    Save(*room, File("a.tsy"), picture.get(), sound.get());

    const QString folder = File("out");
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        // Occupies the name the picture would otherwise get, so extraction has to choose another
        // one.
        QFile existing(folder + QStringLiteral("/file1.png"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("mine");
    }
    Kernel::CPtr<VCCloakroom> reader(new VCCloakroom);
    VCCompressionArchive archive;
    ASSERT_EQ(archive.OpenArchive(CString(File("a.tsy"))), 0);
    reader->StartLoad(&archive, VCCloakroom::kLoadAsking, nullptr);
    // Set after StartLoad and before the reads; the files are then expected on disk without a call
    // to Retrieve.
    reader->SetExtractionFolder(CString(folder));
    ASSERT_TRUE(reader->ReadTicket(&node, u"a"));
    ASSERT_TRUE(reader->ReadTicket(&node, u"b"));
    EXPECT_TRUE(reader->EndLoad());
    QFile mine(folder + QStringLiteral("/file1.png"));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray("mine"));
    QFile extracted(folder + QStringLiteral("/file1 (1).png"));
    ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
    EXPECT_EQ(extracted.readAll(), kPicture);
    // Three files: the existing file1.png, the picture under its numbered name, and the sound.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
    // QDir::Files leaves out the folder itself, so this shows that saving and extracting put no
    // stray file beside the package.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{QStringLiteral("a.tsy")});
}

TEST_F(CloakroomTest, ForceReleaseInvalidatesEveryTicket)
{
    Kernel::CPtr<VCCloakroom> room(new VCCloakroom);
    const auto picture = room->Store(kPicture, CString(u"png"));
    EXPECT_TRUE(picture->IsValid());
    // The test still holds the ticket, so the object lives on, but it no longer leads to any data.
    room->ForceRelease();
    EXPECT_FALSE(picture->IsValid());
    EXPECT_EQ(room->Retrieve(picture.get()), QByteArray());
    EXPECT_EQ(room->GetCount(), 0);
    {
        // This handle is the only holder; leaving the block drops it, and the count falls from 1
        // to 0.
        const auto gone = room->Store(kSound, CString(u"wav"));
        EXPECT_EQ(room->GetCount(), 1);
    }
    EXPECT_EQ(room->GetCount(), 0) << "a file no ticket holds leaves";
}

} // namespace
