#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/DornelDoc.h"
#include "document/TableFormats.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCRegistry.h"
#include "platform/table/TableFormat.h"
#include "support/TempDir.h"

namespace {

// The GUID of the first built-in format.
const CString kPlainGrid(u"{5B2E6C0A-8F41-4D3B-9C27-1A6E0B7D4F10}");

// The user's format file in a fresh folder, named through the registry as
// the user's own setting would.
class UserFormatFile
{
public:
    UserFormatFile()
    {
        m_path = m_dir.File(QStringLiteral("formats/TableFormats.zip"));
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            VCAppRegistry::DefaultInstallFile());
        VCAppRegistry::Instance()->GetRegistry(0)->Set(CString(u"Misc"), CString(u"TableFormats"), CString(m_path));
    }
    ~UserFormatFile()
    {
        AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    QByteArray Bytes() const { return ReadAll(m_path); }
    const QString& Path() const { return m_path; }

private:
    TempDir m_dir;
    QString m_path;
};

// A user file holding a format of its own and a changed copy of a built-in.
void WriteUserFile(const Table::TableFormat& own)
{
    TableFormats formats;
    formats.Save(own);
    Table::TableFormat builtIn(CString(u"Renamed by the user"), kPlainGrid);
    formats.Save(builtIn);
    ASSERT_TRUE(formats.SaveUserFormats());
}

} // namespace

TEST(TableFormatsUserFileTest, TheFileIsNamedThroughTheSettings)
{
    UserFormatFile file;
    EXPECT_EQ(TableFormats::GetUserFileName().ToQString(), file.Path());
}

// Built-in formats win over user formats of their GUID; the user's own
// formats join the list.
TEST(TableFormatsUserFileTest, BuiltInFormatsTakePrecedenceOverTheUsersFile)
{
    UserFormatFile file;
    const Table::TableFormat own(CString(u"Mine"));
    WriteUserFile(own);
    TableFormats formats;
    formats.InitFormats();
    ASSERT_NE(formats.GetByGuid(kPlainGrid), nullptr);
    EXPECT_EQ(formats.GetByGuid(kPlainGrid)->GetName(), LoadResString(5637));
    EXPECT_TRUE(formats.GetByGuid(kPlainGrid)->IsProtected());
    ASSERT_NE(formats.GetByGuid(own.GetGuid()), nullptr);
    EXPECT_EQ(formats.GetByGuid(own.GetGuid())->GetName(), CString(u"Mine"));
}

// A document's stored copy of a user format wins when the document is read.
TEST(TableFormatsUserFileTest, StoredFormatsTakePrecedenceOverTheUsersFile)
{
    UserFormatFile file;
    Table::TableFormat own(CString(u"Mine"));
    WriteUserFile(own);
    Table::TableFormat stored(own);
    stored.SetComment(CString(u"the document's version"));
    Table::TableFormats written;
    written.Save(stored);
    VCClassPropertySession session(nullptr, true, false);
    ASSERT_TRUE(written.GetProperties(session.GetRoot()));

    TableFormats formats;
    formats.InitFormats();
    ASSERT_TRUE(formats.SetProperties(session.GetRoot()));
    EXPECT_EQ(formats.GetByGuid(own.GetGuid())->GetComment(), CString(u"the document's version"));
    EXPECT_NE(formats.GetByGuid(kPlainGrid), nullptr);
}

// A missing or damaged file leaves the list exactly as it was.
TEST(TableFormatsUserFileTest, AnUnreadableFileLeavesTheList)
{
    for (const char* content : {static_cast<const char*>(nullptr), "PK\x03\x04 not a package", "plain text"}) {
        SCOPED_TRACE(content ? content : "missing");
        UserFormatFile file;
        if (content) {
            QFile out(file.Path());
            ASSERT_TRUE(QDir().mkpath(QFileInfo(file.Path()).path()));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        TableFormats formats;
        formats.InitFormats();
        EXPECT_EQ(formats.GetCount(), 4);
    }
}

// A write that fails keeps the user's old file whole.
TEST(TableFormatsUserFileTest, AFailedWriteKeepsTheOldFile)
{
    UserFormatFile file;
    WriteUserFile(Table::TableFormat(CString(u"Mine")));
    const QByteArray before = file.Bytes();
    ASSERT_FALSE(before.isEmpty());
    for (const AtomicReplace::Step step : {AtomicReplace::Step::Create, AtomicReplace::Step::Write,
                                           AtomicReplace::Step::Sync, AtomicReplace::Step::Rename}) {
        TableFormats formats;
        formats.InitFormats();
        formats.Save(Table::TableFormat(CString(u"Another")));
        AtomicReplace::SetFailingStepForTest(step);
        EXPECT_FALSE(formats.SaveUserFormats());
        AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
        EXPECT_EQ(file.Bytes(), before);
    }
}

// Two open documents keep their own lists; saving defaults from one reaches
// the other only when that one is reset.
TEST(TableFormatsUserFileTest, TwoDocumentsStayIndependent)
{
    UserFormatFile file;
    DornelDoc first;
    DornelDoc second;
    first.DeleteContents();
    second.DeleteContents();
    const Table::TableFormat own(CString(u"Only the first's"));
    first.GetTableFormats()->Save(own);
    EXPECT_EQ(second.GetTableFormats()->GetByGuid(own.GetGuid()), nullptr);
    ASSERT_TRUE(static_cast<TableFormats*>(first.GetTableFormats())->SaveUserFormats());
    EXPECT_EQ(second.GetTableFormats()->GetByGuid(own.GetGuid()), nullptr);
    second.DeleteContents();
    EXPECT_NE(second.GetTableFormats()->GetByGuid(own.GetGuid()), nullptr);
}

