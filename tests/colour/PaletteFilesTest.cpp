/*
 * Takes palette files from disk to document and back: writing and reading a fill table in two file
 * forms, refusing damaged input, offering the palette folder as a submenu, and keeping a palette
 * inside a saved site. The fixture works in the folder GetPaletteFolder names, so the files a test
 * saves there are what the submenu lists. That list is one shared instance with a built flag, and
 * clearing the flag makes the next menu update build the items afresh. Contents are checked
 * against cloned entries, because the tables under test are changed in place.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <vector>

#include "colour/PaletteFileList.h"
#include "colour/PaletteFiles.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CMenu.h"
#include "settings/FillTable.h"
#include "settings/PaletteFile.h"
#include "support/TempDir.h"
#include "support/document/PackageDocument.h"

namespace {

// Gives four entries that differ in kind, so a lost property shows up in the comparison: a named
// solid, a named solid built with an extra argument of 40, an unnamed solid and a gradient. Colour
// values hold red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
void FillPalette(FillTable& table)
{
    table.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x0000FFu, CString(u"Red"))));
    table.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x00FF00u, CString(u"Green"), 40)));
    table.Add(VorelGDI::CFillSolid(0xFFFFFFu));
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x0000FFu));
    pairs.Add(VorelGDI::ColourIntPairs::MaxPosition, VorelGDI::CRGBColour(0xFF0000u));
    table.Add(VorelGDI::CFillLinear(pairs));
}

// Clones each fill, so the snapshot keeps its values when the table it came from is later reloaded
// or cleared.
std::vector<std::unique_ptr<VorelGDI::CFill>> Entries(FillTable& table)
{
    std::vector<std::unique_ptr<VorelGDI::CFill>> entries;
    for (int i = 0; i < table.GetCount(); ++i)
        entries.emplace_back(table.GetFill(i)->Clone());
    return entries;
}

void ExpectEntries(FillTable& table, const std::vector<std::unique_ptr<VorelGDI::CFill>>& entries,
                   const std::string& what)
{
    // The counts must agree before the loop, which indexes the snapshot by table position. A
    // failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_EQ(table.GetCount(), int(entries.size())) << what;
    for (int i = 0; i < table.GetCount(); ++i)
        EXPECT_TRUE(*table.GetFill(i) == *entries[std::size_t(i)]) << what << ", entry " << i;
}

// A menu of items by position, as the window layer hands it to updates.
class ListMenu : public CMenu
{
public:
    struct Item
    {
        UINT id;
        CString text;
    };
    std::vector<Item> items;

    int GetMenuItemCount() const override { return int(items.size()); }
    // The position must lie between 0 and the item count less one; callers loop up to
    // GetMenuItemCount.
    UINT GetMenuItemID(int position) const override { return items[std::size_t(position)].id; }
    bool InsertMenu(int position, UINT id, const CString& text) override
    {
        // The negative case is raised to 0 before the cast, since -1 as a size_t would be huge and
        // end up appending. With three items, position -1 inserts at 0 and position 9 at the end.
        const std::size_t at = std::min(std::size_t(std::max(position, 0)), items.size());
        items.insert(items.begin() + std::ptrdiff_t(at), Item{id, text});
        return true;
    }
    // Removes the first item with the id and returns at once, as the erase invalidates the
    // iterator. If ids repeat, each call takes out one item; false means none was left.
    bool DeleteMenu(UINT id) override
    {
        for (auto it = items.begin(); it != items.end(); ++it)
            if (it->id == id) {
                items.erase(it);
                return true;
            }
        return false;
    }
    CString GetMenuString(UINT id) const override
    {
        for (const Item& item : items)
            if (item.id == id)
                return item.text;
        return CString();
    }
    // Reports failure and changes nothing, so a text can enter this menu only through InsertMenu
    // or by filling the items directly.
    bool SetMenuString(UINT, const CString&) override { return false; }
    void EnableMenuItem(UINT, bool) override {}
};

class PaletteFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = GetPaletteFolder().ToQString();
        // Asked before mkpath, which would otherwise make the answer true every time.
        m_existed = QDir(m_folder).exists();
        ASSERT_TRUE(QDir().mkpath(m_folder));
        // The submenu tests count items exactly, so one stray palette file would shift every
        // expected position.
        ASSERT_TRUE(QDir(m_folder).entryList({QStringLiteral("*.plt")}, QDir::Files).isEmpty())
            << "the test's palette folder starts empty";
        // The list outlives each test, so without this a test could see the items built by the one
        // before it.
        PaletteFileList::Instance().SetBuilt(false);
    }
    void TearDown() override
    {
        for (const QString& name : QDir(m_folder).entryList({QStringLiteral("*.plt")}, QDir::Files))
            QFile::remove(QDir(m_folder).filePath(name));
        if (!m_existed)
            QDir().rmdir(m_folder);
        PaletteFileList::Instance().SetBuilt(false);
    }
    QString InFolder(const QString& name) const { return QDir(m_folder).filePath(name); }

    QString m_folder;
    // True when the folder was there before SetUp; TearDown then leaves it in place.
    bool m_existed = false;
};

// Both forms come back entry for entry: the compressed one the palette
// manager writes and the plain archive of the table's own Serialize.
TEST_F(PaletteFiles, RoundTripsInBothForms)
{
    TempDir dir;
    FillTable written;
    FillPalette(written);
    const auto expected = Entries(written);

    const CString compressed(dir.File(QStringLiteral("new.plt")));
    ASSERT_TRUE(SavePaletteFile(compressed, written));
    EXPECT_TRUE(VCFileName::IsCompressionArchiveFile(compressed));
    const CString plain(dir.File(QStringLiteral("old.plt")));
    // The last argument asks for the plain archive, which the check below tells apart from the
    // compressed form.
    ASSERT_TRUE(PaletteFile::Write(plain, written, true));
    EXPECT_FALSE(VCFileName::IsCompressionArchiveFile(plain));

    for (const CString& path : {compressed, plain}) {
        FillTable working;
        // This colour is in neither file. Loading must replace it: appending would give five
        // entries instead of four.
        working.Add(VorelGDI::CFillSolid(0x010203u));
        ASSERT_TRUE(LoadPaletteFile(path, working)) << path.ToQString().toStdString();
        ExpectEntries(working, expected, path.ToQString().toStdString());

        DornelDoc document;
        document.SetQuiet(true);
        // The document's own table goes through the same loader, and must take the gradient as
        // well as the solid fills.
        ASSERT_TRUE(LoadPaletteFile(path, *document.GetColourTable()));
        ExpectEntries(*document.GetColourTable(), expected, "document, " + path.ToQString().toStdString());
    }
}

TEST_F(PaletteFiles, AFileOfNeitherFormIsRefused)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("text.plt"));
    // Readable text with a palette-like heading, so the refusal has to come from the content, as
    // the extension is the right one.
    WriteAll(path, QByteArray("GIMP Palette\nName: not ours\n"));
    FillTable working;
    FillPalette(working);
    // The table is filled first, so a loader that cleared it before noticing the bad content would
    // be caught.
    const auto before = Entries(working);
    EXPECT_FALSE(LoadPaletteFile(CString(path), working));
    ExpectEntries(working, before, "refused");
    EXPECT_FALSE(LoadPaletteFile(CString(dir.File(QStringLiteral("missing.plt"))), working));
    // Saving does not create missing folders; it returns false.
    EXPECT_FALSE(SavePaletteFile(CString(dir.File(QStringLiteral("no/such/folder/x.plt"))), working));
}

// A file cut anywhere leaves the document's palette and palette name as
// they were: the reader fills a scratch table and the palette takes it
// only once the whole file is read.
TEST_F(PaletteFiles, AFileCutAnywhereLeavesTheDocumentPaletteAlone)
{
    TempDir dir;
    FillTable written;
    FillPalette(written);
    DornelDoc document;
    document.SetQuiet(true);
    DocFillTableSolid& palette = *document.GetColourTable();
    const auto before = Entries(palette);
    // An empty palette would make the later comparisons pass even if a failed load had cleared it.
    ASSERT_FALSE(before.empty());
    const CString name(u"/kept/name.plt");
    document.SetPaletteName(name);

    for (const bool archiveForm : {false, true}) {
        const QByteArray whole = PaletteFile::WriteBytes(written, archiveForm);
        // More than 128 bytes guarantees at least three cuts for each form: at 0, 64 and 128.
        ASSERT_GT(whole.size(), 128);
        // The cut stays below the full size, so the file is incomplete each time; the first round
        // writes an empty file.
        for (qsizetype cut = 0; cut < whole.size(); cut += 64) {
            const QString path = dir.File(QStringLiteral("cut.plt"));
            WriteAll(path, whole.left(cut));
            // Both ways in are tried: through the document, which also holds the palette name, and
            // straight into its table.
            EXPECT_FALSE(document.SetPalette(CString(path))) << archiveForm << " cut at " << cut;
            EXPECT_FALSE(LoadPaletteFile(CString(path), palette)) << archiveForm << " cut at " << cut;
            ExpectEntries(palette, before, "cut at " + std::to_string(cut));
            EXPECT_EQ(document.GetPalette(), name);
        }
    }
}

TEST_F(PaletteFiles, TheSubmenuOffersTheFirstTwentyFiles)
{
    FillTable written;
    FillPalette(written);
    // One file more than the submenu offers. The numbers are padded to two digits, so name order
    // is number order and "Palette 20.plt" is the one left out.
    for (int i = 0; i < 21; ++i)
        ASSERT_TRUE(SavePaletteFile(CString(InFolder(QStringLiteral("Palette %1.plt").arg(i, 2, 10, QLatin1Char('0')))),
                                    written));
    WriteAll(InFolder(QStringLiteral("notes.txt")), "not a palette");

    ListMenu menu;
    // The neighbours show where the files land: they must replace the placeholder between them,
    // not go to the end of the menu.
    menu.items = {{100, CString(u"Before")}, {PaletteFileList::kFirstCommand, CString(u"(placeholder)")},
                  {200, CString(u"After")}};
    DornelDoc document;
    document.SetQuiet(true);
    CCmdUI update(PaletteFileList::kFirstCommand);
    update.m_pMenu = &menu;
    PaletteFileList::Instance().OnUpdateCommand(&update, &document);
    EXPECT_TRUE(update.IsEnabled());
    EXPECT_TRUE(PaletteFileList::Instance().IsBuilt());
    // Twenty files and the two neighbours; the placeholder is gone.
    ASSERT_EQ(menu.GetMenuItemCount(), 22);
    EXPECT_EQ(menu.items.front().id, 100u);
    EXPECT_EQ(menu.items.back().id, 200u);
    for (int i = 0; i < 20; ++i) {
        // "Before" holds position 0, so file i sits at i + 1 while its command is kFirstCommand +
        // i: "Palette 00.plt" is item 1 with the first command.
        EXPECT_EQ(menu.items[std::size_t(i + 1)].id, PaletteFileList::kFirstCommand + UINT(i));
        EXPECT_EQ(menu.items[std::size_t(i + 1)].text.ToQString(), QStringLiteral("Palette %1.plt").arg(i, 2, 10, QLatin1Char('0')));
    }

    // Built again (after a save), the old items go and the new ones take
    // their place, still twenty.
    PaletteFileList::Instance().SetBuilt(false);
    PaletteFileList::Instance().OnUpdateCommand(&update, &document);
    // If the first twenty items stayed, the count would be 42.
    EXPECT_EQ(menu.GetMenuItemCount(), 22);
}

TEST_F(PaletteFiles, TheCheckMarkFollowsTheDocumentsPalette)
{
    FillTable first;
    FillPalette(first);
    FillTable second;
    // One entry against the four of the first palette, so the entry count alone tells which file
    // is loaded.
    second.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x336699u, CString(u"Slate"))));
    ASSERT_TRUE(SavePaletteFile(CString(InFolder(QStringLiteral("A.plt"))), first));
    ASSERT_TRUE(SavePaletteFile(CString(InFolder(QStringLiteral("B.plt"))), second));

    ListMenu menu;
    menu.items = {{PaletteFileList::kFirstCommand, CString()}};
    DornelDoc document;
    document.SetQuiet(true);
    PaletteFileList& list = PaletteFileList::Instance();
    CCmdUI build(PaletteFileList::kFirstCommand);
    build.m_pMenu = &menu;
    list.OnUpdateCommand(&build, &document);
    ASSERT_EQ(menu.GetMenuItemCount(), 2);

    // Sends one update per file command, as an opening menu would, and returns the marks in the
    // order A, B.
    const auto checks = [&] {
        std::vector<int> marks;
        for (UINT id = PaletteFileList::kFirstCommand; id < PaletteFileList::kFirstCommand + 2; ++id) {
            CCmdUI item(id);
            item.m_pMenu = &menu;
            list.OnUpdateCommand(&item, &document);
            marks.push_back(item.GetCheck());
        }
        return marks;
    };
    EXPECT_EQ(checks(), (std::vector<int>{0, 0}));
    ASSERT_TRUE(list.OnCommand(PaletteFileList::kFirstCommand + 1, &document));
    EXPECT_EQ(document.GetColourTable()->GetCount(), 1);
    EXPECT_EQ(checks(), (std::vector<int>{0, 1}));
    // Set on the document and not through the menu, yet the mark must move: it comes from the
    // document's palette, not from the last command.
    ASSERT_TRUE(document.SetPalette(CString(InFolder(QStringLiteral("A.plt")))));
    EXPECT_EQ(checks(), (std::vector<int>{1, 0}));

    // A file that went bad is reported with its path; nothing changes.
    WriteAll(InFolder(QStringLiteral("B.plt")), "broken");
    // Receives the path of the file that could not be read.
    CString failed;
    EXPECT_FALSE(list.OnCommand(PaletteFileList::kFirstCommand + 1, &document, &failed));
    EXPECT_EQ(failed.ToQString(), InFolder(QStringLiteral("B.plt")));
    EXPECT_EQ(checks(), (std::vector<int>{1, 0}));
    EXPECT_EQ(document.GetColourTable()->GetCount(), first.GetCount());
}

// The palette read into a site goes with it: saved and opened again, the
// colours and the palette's file name are the same.
TEST_F(PaletteFiles, APaletteSavedWithTheSiteComesBack)
{
    TempDir dir;
    FillTable written;
    FillPalette(written);
    const CString file(InFolder(QStringLiteral("Site.plt")));
    ASSERT_TRUE(SavePaletteFile(file, written));

    DornelDoc document;
    BuildPackageDocument(document, 1, QStringLiteral("palette"));
    document.SetQuiet(true);
    ASSERT_TRUE(document.SetPalette(file));
    // Added after loading, so the document holds five fills and the file four. Reopening must take
    // the colours from the package; reading Site.plt again would lose this one.
    document.GetColourTable()->Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x123457u, CString(u"Mine"))));
    const auto expected = Entries(*document.GetColourTable());
    const QString path = dir.File(QStringLiteral("palette.tsy"));
    ASSERT_TRUE(document.SavePackageFile(CString(path)));

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    ExpectEntries(*opened.GetColourTable(), expected, "reopened");
    EXPECT_EQ(opened.GetPalette(), file);
}

} // namespace
