/*
 * Checks that a table, a calendar and a form survive being saved to a file and read back, in the
 * package form and in the older archive form, and that damaged or foreign files are refused.
 * Objects are built inside a fixture's document, saved, loaded and compared by dumps of their
 * trees. A file holds either a whole object, from which the loader makes a new one, or an object's
 * properties, which are read into an object the caller already has.
 */
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "document/DornelDoc.h"
#include "import/ObjectFiles.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/pictures/CalendarObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CFile.h"
#include "platform/story/text/CRoot.h"
#include "platform/table/CCell.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"

using ObjectFiles::LoadObjectFile;
using ObjectFiles::LoadObjectPropertiesFile;
using ObjectFiles::SaveObjectFile;
using ObjectFiles::SaveObjectPropertiesFile;

namespace {

// Objects placed on the fixture's first spread, as the commands place them.
class ObjectFilesTest : public ::testing::Test
{
protected:
    // This body runs before the members are destroyed, so the placed objects leave the tree while
    // the document still exists, and are deleted once, here.
    ~ObjectFilesTest() override
    {
        for (DrawObject* object : m_placed) {
            object->Unlink();
            delete object;
        }
    }
    DornelDoc& Document() { return m_fixture.GetDocument(); }
    // Makes the object a sibling of the fixture's object A and takes over its deletion. Hand in
    // only objects made with new that nothing else will delete.
    template <typename T> T* Place(T* object)
    {
        m_fixture.Find(u"A")->GetParent()->AppendChild(object);
        m_placed.push_back(object);
        return object;
    }
    TableObject* Table()
    {
        auto* table = Place(new TableObject);
        table->SetSize(CSize(300000, 60000));
        // The counts stand the other way round from GetCell's indexes: with 2 and 3 here, cell (2,
        // 1) below is the last one.
        table->InitTable(&Document(), 2, 3, false);
        table->GetTable()->GetCell(0, 0)->SetText(CString(u"kept"));
        table->GetTable()->GetCell(2, 1)->SetText(CString(u"=1+2"));
        // Works out the formula cell now, so that the table is up to date before a test saves or
        // dumps it.
        table->GetTable()->RefreshChangedCells();
        return table;
    }
    CalendarObject* Calendar()
    {
        auto* calendar = Place(new CalendarObject);
        calendar->FitToRect(CRect(0, 0, 200000, 240000), false);
        calendar->SetYear(2027);
        calendar->SetMonth(2);
        calendar->SetStartDay(1);
        return calendar;
    }
    // A form with its controls on its own layer, as the form tool makes it.
    WebFormObject* Form()
    {
        // Only the form goes on the deletion list. The layer and its controls hang in the tree
        // below it and must not be listed as well.
        auto* form = Place(new WebFormObject);
        form->SetFormName(CString(u"contact"));
        form->FitToRect(CRect(0, 0, 300000, 200000), false);
        form->SetSubmitType(WebFormSubmitType::Email);
        form->SetAction(CString(u"me@example.com"));
        form->SetPost(true);
        form->GetHiddenValues().AppendValue(CString(u"subject"), CString(u"From the site"));
        auto* layer = new Layer;
        form->AppendChild(layer);
        // A form read from a file always has its one page, with its slot in
        // the layer.
        form->InsertPage(new Page, nullptr, -1);
        // Adds the slot only if inserting the page has not already given the layer one. The form
        // then has the same make-up as one read from a file, which the comparison of dumps depends
        // on.
        if (layer->GetMasterSpreadCount() == 0)
            layer->InsertMasterSlot(-1);
        auto* edit = new WebFormEditObject;
        edit->SetName(CString(u"email"));
        edit->SetInitialText(CString(u"you@example.com"));
        edit->SetMaxLength(80);
        edit->FitToRect(CRect(10000, 10000, 200000, 30000), false);
        layer->AppendChild(edit);
        auto* submit = new WebFormButtonObject;
        submit->SetButtonType(WebFormButtonType::Submit);
        submit->SetName(CString(u"send"));
        submit->FitToRect(CRect(10000, 40000, 60000, 60000), false);
        layer->AppendChild(submit);
        return form;
    }
    // Functions and not finished objects, so each loop builds a kind only when it reaches it, and
    // each test gets its own.
    std::vector<std::pair<const char*, std::function<DrawObject*()>>> Kinds()
    {
        return {{"table", [this] { return Table(); }},
                {"calendar", [this] { return Calendar(); }},
                {"form", [this] { return Form(); }}};
    }
    CString File(const char16_t* name) const { return CString(m_dir.File(QString::fromUtf16(name))); }

    DocumentFixture m_fixture;
    TempDir m_dir;
    std::vector<DrawObject*> m_placed;
};

// An archive of the older form, written as the older program wrote it.
void WriteOlder(const CString& path, DornelDoc& document, const std::function<void(CArchive&)>& write)
{
    CFile file;
    // A failing ASSERT leaves only this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&file, CArchive::store, &document);
    // Mapped objects are not written themselves. They take the first numbers in the archive's
    // table, so that later references to them are stored as numbers. Reading has to map the same
    // objects in the same order, or the numbers point elsewhere.
    ar.MapObject(document.GetColourScheme());
    if (CObject* root = document.GetStoryRoot())
        ar.MapObject(root);
    write(ar);
    // Writes out what is still buffered, so it has to come while the file is open.
    ar.Close();
}

TEST_F(ObjectFilesTest, ObjectsSavedWholeReadBackEqual)
{
    for (const auto& [name, make] : Kinds()) {
        SCOPED_TRACE(name);
        DrawObject* saved = make();
        // One name for all kinds: from the second round on, saving also has to replace an existing
        // file.
        const CString path = File(u"object.dno");
        ASSERT_TRUE(SaveObjectFile(path, &Document(), *saved));
        EXPECT_TRUE(VCFileName::IsCompressionArchiveFile(path));
        std::unique_ptr<VCObject> read = LoadObjectFile(path, &Document());
        ASSERT_NE(dynamic_cast<DrawObject*>(read.get()), nullptr);
        // Placed as the insert commands place it.
        auto* object = Place(dynamic_cast<DrawObject*>(read.release()));
        EXPECT_EQ(object->GetRuntimeClass(), saved->GetRuntimeClass());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, DocumentDump::DumpTree(*saved), DocumentDump::DumpTree(*object));
    }
}

TEST_F(ObjectFilesTest, PropertiesSavedReadIntoAFreshObject)
{
    for (const auto& [name, make] : Kinds()) {
        SCOPED_TRACE(name);
        DrawObject* saved = make();
        const CString path = File(u"properties.dno");
        ASSERT_TRUE(SaveObjectPropertiesFile(path, &Document(), *saved));
        // An object of the same class without the content: InitTable, for one, has not run on the
        // new table. Equal dumps therefore mean that the file brought everything.
        auto* fresh = Place(static_cast<DrawObject*>(saved->GetRuntimeClass()->CreateObject()));
        ASSERT_TRUE(LoadObjectPropertiesFile(path, *fresh, &Document()));
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, DocumentDump::DumpTree(*saved), DocumentDump::DumpTree(*fresh));
    }
}

TEST_F(ObjectFilesTest, OlderArchivesAreStillRead)
{
    TableObject* saved = Table();
    const CString whole = File(u"whole.old");
    // WriteObject stores the class along with the data, so the loader can make the object itself.
    // Serialize, used for the calendar below, stores the data alone and needs an object to read
    // into.
    WriteOlder(whole, Document(), [&](CArchive& ar) { ar.WriteObject(saved); });
    std::unique_ptr<VCObject> read = LoadObjectFile(whole, &Document());
    auto* table = dynamic_cast<TableObject*>(read.get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTable()->GetCell(0, 0)->GetText(), CString(u"kept"));

    // An object's own serialisation, read into an existing object.
    CalendarObject* calendar = Calendar();
    const CString own = File(u"own.old");
    WriteOlder(own, Document(), [&](CArchive& ar) { calendar->Serialize(ar); });
    auto* fresh = Place(new CalendarObject);
    ASSERT_TRUE(LoadObjectPropertiesFile(own, *fresh, &Document()));
    EXPECT_EQ(fresh->GetYear(), 2027);
    EXPECT_EQ(fresh->GetMonth(), 2);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, DocumentDump::DumpTree(*calendar), DocumentDump::DumpTree(*fresh));
}

TEST_F(ObjectFilesTest, FilesNotRecognisedGiveFalse)
{
    TableObject* saved = Table();
    const CString good = File(u"good.dno");
    ASSERT_TRUE(SaveObjectFile(good, &Document(), *saved));
    // The cut rows below are made from files that were written whole, so the missing end is their
    // only damage.
    const QByteArray package = ReadAll(good.ToQString());
    const CString older = File(u"older.old");
    WriteOlder(older, Document(), [&](CArchive& ar) { ar.WriteObject(saved); });
    const QByteArray olderBytes = ReadAll(older.ToQString());

    const struct
    {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("neither a package nor an archive")},
        {"older cut short", olderBytes.left(olderBytes.size() / 2)},
        {"older cut at its class", olderBytes.left(6)},
        {"package cut short", package.left(package.size() / 2)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CString path = File(u"damaged");
        WriteAll(path.ToQString(), row.bytes);
        EXPECT_EQ(LoadObjectFile(path, &Document()), nullptr);
        // A new table for each row, so nothing left by one refused read can reach the next.
        TableObject fresh;
        EXPECT_FALSE(LoadObjectPropertiesFile(path, fresh, &Document()));
    }
    EXPECT_EQ(LoadObjectFile(File(u"missing.dno"), &Document()), nullptr);
    // A package without the document fork.
    {
        // The block closes and destroys the archive before the loader opens the same file.
        VCCompressionArchive archive;
        ASSERT_EQ(archive.CreateArchive(File(u"other.zip")), VCCompressionArchive::kOk);
        ASSERT_GE(archive.AddFile(CString(u"readme.txt"), "hello", 5), 0);
        ASSERT_TRUE(archive.CloseArchive());
    }
    EXPECT_EQ(LoadObjectFile(File(u"other.zip"), &Document()), nullptr);
    // A calendar's file does not read into a table.
    ASSERT_TRUE(SaveObjectPropertiesFile(File(u"calendar.dno"), &Document(), *Calendar()));
    // The file itself was saved without error; what does not fit is the class of the object it is
    // read into.
    TableObject table;
    EXPECT_FALSE(LoadObjectPropertiesFile(File(u"calendar.dno"), table, &Document()));
}

TEST_F(ObjectFilesTest, AFailedWriteKeepsTheOldFile)
{
    const CString path = File(u"kept.dno");
    ASSERT_TRUE(SaveObjectFile(path, &Document(), *Table()));
    const QByteArray before = ReadAll(path.ToQString());
    // Nested deeper than any reader takes: nothing is written.
    DrawObject* outer = Place(new DrawObject);
    DrawObject* inner = outer;
    // Each child goes under the one before, which makes a chain 600 levels deep. Only outer is on
    // the deletion list.
    for (int level = 0; level < 600; ++level) {
        auto* child = new DrawObject;
        inner->AppendChild(child);
        inner = child;
    }
    EXPECT_FALSE(SaveObjectFile(path, &Document(), *outer));
    // The failed save must not have touched the good file already at this path.
    EXPECT_EQ(ReadAll(path.ToQString()), before);
    EXPECT_FALSE(SaveObjectFile(CString(), &Document(), *outer));
    // An ordinary table this time, so the missing folder alone makes the save fail.
    EXPECT_FALSE(SaveObjectFile(File(u"no/such/folder/x.dno"), &Document(), *Table()));
}

} // namespace
