/*
 * Prepares cut, damaged, foreign, newer and oversized site files in a temporary folder and checks
 * that opening them is refused with the right message and no other effect. Each Refusal row
 * supplies a function that makes the file, and one parameterized test opens the result through a
 * MultiDocTemplate. Most rows start from a sound package or compound file and spoil it in one
 * respect. Some rows lower process-wide load limits, which the test puts back when it ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <map>

#include "DocumentFileTestSupport.h"
#include "document/DNDocManager.h"
#include "document/DocSignature.h"
#include "document/MultiDocTemplate.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/VCVersionString.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "support/TempDir.h"

namespace {

// Resource ids of the messages. The test compares them with the recorded prompt and also loads
// their text, so id and wording are checked together.
constexpr UINT kFailedToOpen = 61697;
constexpr UINT kNotADocument = 2081;
constexpr UINT kLoadFailed = 2083;

// Every file of the folder, hidden ones too, with its bytes.
std::map<QString, QByteArray> FolderBytes(const QString& folder)
{
    // Subfolders are not listed. Hidden files count, so a lock or temporary file left behind makes
    // two snapshots differ.
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        files[name] = ReadAll(QDir(folder).filePath(name));
    return files;
}

// A sound one-page site in both file forms.
void SavePackage(const QString& path)
{
    DornelDoc document;
    document.SetQuiet(true);
    document.OnNewDocument();
    // A failed assertion returns from this helper only; the test notices it through
    // HasFatalFailure.
    ASSERT_TRUE(document.SavePackageFile(CString(path)));
}

void SaveCompoundFile(const QString& path)
{
    DornelDoc document;
    document.OnNewDocument();
    ASSERT_TRUE(document.SaveToNewCompoundFile(CString(path)));
}

// The package with one byte of the named member's stored data changed, so
// that its check sum fails.
QByteArray DamageMember(QByteArray zip, const QByteArray& member)
{
    // Walks the zip's local file headers: 30 fixed bytes with the name length at offset 26 and the
    // extra field length at 28, then name, extra field and data. "document.xml" takes 12 bytes, so
    // without an extra field the data starts at offset 42 and the changed byte is at 46.
    for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 4)) {
        // Zip lengths are little-endian; going through uchar keeps a byte of 0x80 or more from
        // turning negative.
        const auto u16 = [&](qsizetype offset) {
            return int(uchar(zip[at + offset])) | int(uchar(zip[at + offset + 1])) << 8;
        };
        const int nameLength = u16(26);
        if (zip.mid(at + 30, nameLength) != member)
            continue;
        const qsizetype data = at + 30 + nameLength + u16(28);
        // XOR with a nonzero value changes the byte whatever it held. The headers stay intact, so
        // the damage shows only when the member's data is read.
        zip[data + 4] = char(zip[data + 4] ^ 0x5A);
        return zip;
    }
    ADD_FAILURE() << "no member " << member.constData();
    return zip;
}

// A compound file whose signature says a later version of this program
// wrote it.
QByteArray WithNewerSignature(const QByteArray& compound)
{
    std::unique_ptr<VCFFStorage> storage = VCFFStorage::FromBytes(compound);
    if (!storage)
        return QByteArray();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // The archive is a plain sequence of values without names, so their order and widths must
        // match what reads the signature.
        ar << LONG(DocSignature::kMagic) << LONG(4) << LONG(DocSignature::kCurrentVersion + 1) << LONG(0)
           << LONGLONG(0) << DocSignature::GetProductId() << false << CString(u"Jan  1 2030 10:00:00")
           << CString(u"1");
        // Closing flushes the archive's buffer into the memory file, so it has to come before
        // Detach.
        ar.Close();
    }
    storage->SetStreamData(LoadResString(5519), file.Detach());
    return storage->ToBytes();
}

// One row of the table: how to make the refused file, and which message and words the refusal must
// show. The name becomes part of the test's name, so it must be unique and fit in an identifier.
struct Refusal
{
    const char* name;
    // Writes the refused file at the path (a sound one beside it in the folder).
    std::function<void(const QString& path, const QString& folder)> make;
    UINT message;
    const char16_t* reason;
};

class DocumentOpenRefusal : public ::testing::TestWithParam<Refusal>
{
};

// A refused file shows its message with what was wrong, through the
// message service; no document stays open and no file changes.
TEST_P(DocumentOpenRefusal, TellsWhyAndChangesNothing)
{
    const Refusal& refusal = GetParam();
    struct RestoredLimit
    {
        // Read before make runs, since a row may change it. The destructor also runs on early
        // returns, so a lowered limit does not reach the next test.
        qint64 wholeForkText = VCPropertyForkStore::GetMaxWholeForkText();
        ~RestoredLimit()
        {
            DornelDoc::SetMaxLoadItems(VCClassPropertySession::kDefaultMaxItems);
            VCPropertyForkStore::SetMaxWholeForkText(wholeForkText);
        }
    } restored;
    TempDir dir;
    const QString path = dir.File(QStringLiteral("refused.tsy"));
    refusal.make(path, dir.Path());
    // An assertion inside make leaves only that function, so the test has to stop here by itself.
    if (HasFatalFailure())
        return;
    // Taken after make, so that only changes made by the open attempt count.
    const std::map<QString, QByteArray> before = FolderBytes(dir.Path());

    RecordedPrompts prompts;
    DNDocManager manager;
    auto owned = std::make_unique<MultiDocTemplate>(101, RUNTIME_CLASS(DornelDoc));
    // The plain pointer is taken before ownership goes to the manager; owned is not to be used
    // after the move.
    MultiDocTemplate* sites = owned.get();
    manager.AddDocTemplate(std::move(owned));
    const CString file(path);
    EXPECT_EQ(sites->OpenDocumentFile(&file, true), nullptr);
    EXPECT_TRUE(sites->GetDocuments().empty());

    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].id, refusal.message);
    const CString& text = prompts.shown[0].text;
    // The shown text also carries the reason, so it is matched with the resource string on its
    // first 12 characters only.
    const CString start = CString(VCVersionString(LoadResString(refusal.message))).Left(12);
    EXPECT_EQ(text.Left(12).ToQString(), start.ToQString()) << text.ToUtf8().constData();
    EXPECT_GE(text.Find(refusal.reason), 0) << text.ToUtf8().constData();
    EXPECT_EQ(FolderBytes(dir.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DocumentOpenRefusal,
    ::testing::Values(
        Refusal{"TruncatedPackage",
                [](const QString& path, const QString&) {
                    SavePackage(path);
                    const QByteArray whole = ReadAll(path);
                    // The zip directory stands at the end of the file, so cutting off the second
                    // half removes it.
                    WriteAll(path, whole.left(whole.size() / 2));
                },
                kFailedToOpen, u"The package is cut short"},
        Refusal{"DamagedMember",
                [](const QString& path, const QString&) {
                    SavePackage(path);
                    WriteAll(path, DamageMember(ReadAll(path), "document.xml"));
                },
                kNotADocument, u"The part \"document.xml\" of the package cannot be read: the package is damaged"},
        Refusal{"DamagedForkReadInPieces",
                [](const QString& path, const QString&) {
                    SavePackage(path);
                    WriteAll(path, DamageMember(ReadAll(path), "document.xml"));
                    // Set after the package is saved, so it affects the open alone. Damage and
                    // expected text equal those of the row before: both ways of reading must
                    // report alike.
                    VCPropertyForkStore::SetMaxWholeForkText(0);
                },
                kNotADocument, u"The part \"document.xml\" of the package cannot be read: the package is damaged"},
        // Longer than a fork read whole: read in pieces, and refused at the
        // first piece past the bound, not after 33 MB of blanks are held.
        Refusal{"ForkOfBlanks",
                [](const QString& path, const QString&) {
                    const QByteArray fork = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<properties version=\"1\">" +
                                            QByteArray(33 * 1024 * 1024, ' ') + "</properties>\n";
                    VCCompressionArchive zip;
                    ASSERT_EQ(zip.CreateArchive(CString(path)), VCCompressionArchive::kOk);
                    ASSERT_EQ(zip.AddFile(CString(u"document.xml"), fork.constData(), fork.size()),
                              VCCompressionArchive::kOk);
                    // The zip directory is written on closing, so the file is complete only after
                    // this.
                    ASSERT_TRUE(zip.CloseArchive());
                },
                kFailedToOpen, u"blanks between elements longer than the program reads"},
        Refusal{"ForeignZip",
                [](const QString& path, const QString&) {
                    VCCompressionArchive zip;
                    ASSERT_EQ(zip.CreateArchive(CString(path)), VCCompressionArchive::kOk);
                    // A sound zip without a document.xml; 16 is the length of the text without its
                    // closing null.
                    ASSERT_EQ(zip.AddFile(CString(u"notes.txt"), "a list of things", 16), VCCompressionArchive::kOk);
                    ASSERT_TRUE(zip.CloseArchive());
                },
                kNotADocument, u"It is not a site document"},
        Refusal{"NewerVersion",
                [](const QString& path, const QString& folder) {
                    // The sound file stays in the folder, so the snapshots also show that a
                    // neighbour is left alone.
                    const QString sound = QDir(folder).filePath(QStringLiteral("sound.tsy"));
                    SaveCompoundFile(sound);
                    const QByteArray newer = WithNewerSignature(ReadAll(sound));
                    // The bytes are empty when the sound file could not be read as a compound
                    // file; the row would then test an empty file instead of a newer one.
                    ASSERT_FALSE(newer.isEmpty());
                    WriteAll(path, newer);
                },
                kLoadFailed, u"It was made by a newer version of the program: it needs version 1351"},
        Refusal{"OverALimit",
                [](const QString& path, const QString&) {
                    SavePackage(path);
                    // Lowered only after the save. The one-page site must hold more than 20 items
                    // for this row to be refused.
                    DornelDoc::SetMaxLoadItems(20);
                },
                kFailedToOpen, u"over a limit"},
        Refusal{"CompoundFileCutShort",
                [](const QString& path, const QString&) {
                    SaveCompoundFile(path);
                    const QByteArray whole = ReadAll(path);
                    WriteAll(path, whole.left(whole.size() / 2));
                },
                kFailedToOpen, u"The compound file is cut short"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
