/*
 * Saves the styles of one document to a package file and applies them to the sheet of another,
 * checking by name and kind what the second sheet then holds. The fixture builds the source
 * document, and a second root filled with a clashing "Body" and a "Mine" serves as the target. A
 * save has to come before an apply that is meant to succeed. The last test also points the
 * process-wide registry at temporary folders and so has to set it back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/common/VCAppRegistry.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "settings/TextStyleDefaults.h"

namespace {

// Sorted, so that two sheets compare equal whatever order they list their styles in; duplicates
// are kept, so a style added twice would still show as a difference.
std::vector<QString> Names(const Story::CStyleSheet& sheet)
{
    std::vector<QString> names;
    for (const Story::CStyle* style : sheet.GetStyles())
        names.push_back(style->GetName().ToQString());
    std::sort(names.begin(), names.end());
    return names;
}

class TextStyleDefaultsTest : public ::testing::Test
{
protected:
    // The "Program" folder in the path is not created here, so a save has to make it. "Body" is a
    // paragraph style on purpose: the target sheet has a "Body" that is not, and the kind tells
    // which of the two survived.
    TextStyleDefaultsTest()
    {
        path = CString(folder.filePath(QStringLiteral("Program/TextStyles.zip")));
        Story::CStyleSheet* sheet = saved.GetStyleSheet();
        sheet->Add(Story::CStyle(CString(u"Body"), true));
        sheet->Add(Story::CStyle(CString(u"Saved Heading"), true));
        sheet->Add(Story::CStyle(CString(u"Saved Accent"), false));
    }
    // A document's sheet with a "Body" of its own kind and a style of its own.
    void FillOther(Story::CStyleSheet& sheet)
    {
        // The second argument is what IsPara() later reports; with true here, the merge test could
        // not tell this "Body" from the saved one.
        sheet.Add(Story::CStyle(CString(u"Body"), false));
        sheet.Add(Story::CStyle(CString(u"Mine"), true));
    }

    QTemporaryDir folder;
    CString path;
    Story::CRoot saved;
    TextStyleDefaults defaults;
};

// Saved from one document, merged into another: the other keeps its own
// "Body" and gains the styles it lacked.
TEST_F(TextStyleDefaultsTest, MergingKeepsTheSheetsOwnStyles)
{
    ASSERT_TRUE(defaults.SaveFromDocument(saved, path)) << "the folder is made first";
    // The styles stay held after a save and are dropped by the apply below, so the pointer must
    // not be kept across that call.
    ASSERT_NE(defaults.GetStyles(), nullptr);
    Story::CRoot other;
    FillOther(*other.GetStyleSheet());
    ASSERT_TRUE(defaults.ApplyToDocument(*other.GetStyleSheet(), true, path));
    const Story::CStyleSheet& sheet = *other.GetStyleSheet();
    ASSERT_NE(sheet.Get(CString(u"Body")), nullptr);
    EXPECT_FALSE(sheet.Get(CString(u"Body"))->IsPara()) << "its own Body stays";
    EXPECT_NE(sheet.Get(CString(u"Saved Heading")), nullptr);
    EXPECT_NE(sheet.Get(CString(u"Mine")), nullptr);
    EXPECT_EQ(defaults.GetStyles(), nullptr) << "nothing is kept after applying";
}

// Without merging the sheet holds exactly the saved styles.
TEST_F(TextStyleDefaultsTest, ReplacingTakesExactlyTheSavedStyles)
{
    ASSERT_TRUE(defaults.SaveFromDocument(saved, path));
    Story::CRoot other;
    FillOther(*other.GetStyleSheet());
    ASSERT_TRUE(defaults.ApplyToDocument(*other.GetStyleSheet(), false, path));
    // The target goes from Body and Mine to Body, Saved Accent and Saved Heading, so both a
    // leftover "Mine" and a lost saved style would fail this.
    EXPECT_EQ(Names(*other.GetStyleSheet()), Names(*saved.GetStyleSheet()));
}

// A missing or damaged file leaves the sheet as it was, merging or not.
TEST_F(TextStyleDefaultsTest, AFileThatCannotBeReadChangesNothing)
{
    QFile damaged(folder.filePath(QStringLiteral("damaged.zip")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The text opens with the zip signature, so a check of the first bytes alone would accept the
    // file; the failure has to come from reading further.
    damaged.write("PK\x03\x04 not a package");
    // Closing flushes the buffered bytes, without which the apply could find an empty file instead
    // of a damaged one.
    damaged.close();
    for (const QString& file : {folder.filePath(QStringLiteral("missing.zip")), damaged.fileName()})
        for (const bool merge : {true, false}) {
            // A fresh target for each of the four combinations keeps a change made by one from
            // hiding in the "before" names of the next.
            Story::CRoot other;
            FillOther(*other.GetStyleSheet());
            const std::vector<QString> before = Names(*other.GetStyleSheet());
            EXPECT_FALSE(defaults.ApplyToDocument(*other.GetStyleSheet(), merge, CString(file)));
            EXPECT_EQ(Names(*other.GetStyleSheet()), before) << file.toStdString() << " merge " << merge;
        }
}

// Where a document's styles come from when it is set up: the user's saved
// file; while the user has none, the one installed with the program; with
// neither, the document keeps its own.
TEST_F(TextStyleDefaultsTest, TheInstalledStylesServeUntilTheUserSavesTheirOwn)
{
    struct Row
    {
        bool userFile, installedFile;
        const char* expected; // the style the sheet then has, or its own
    };
    const Row rows[] = {{false, false, "Mine"},
                        {false, true, "Installed Heading"},
                        {true, true, "Saved Heading"},
                        {true, false, "Saved Heading"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("user ") + (row.userFile ? "yes" : "no") + ", installed " +
                     (row.installedFile ? "yes" : "no"));
        // A new folder for each row, so that no user or installed file of an earlier row is found
        // by a later one.
        QTemporaryDir home;
        const QString install = home.filePath(QStringLiteral("share/registry.txt"));
        // This has to come before the directory entry is set and the installed path is asked for:
        // that path follows the folder of the install registry, share/registry.txt giving
        // share/Program/TextStyles.zip.
        VCAppRegistry::Instance()->SetFiles(home.filePath(QStringLiteral("user.txt")), install);
        const CString userPath(home.filePath(QStringLiteral("user/TextStyles.zip")));
        VCAppRegistry::Instance()->GetRegistry(0)->Set(CString(u"Directories"), CString(u"TextStyles"), userPath);
        EXPECT_EQ(TextStyleDefaults::GetInstalledFile().ToQString(),
                  home.filePath(QStringLiteral("share/Program/TextStyles.zip")));
        if (row.userFile)
            ASSERT_TRUE(defaults.SaveFromDocument(saved, userPath));
        // In the row with both files this save comes last, so the defaults object was last given
        // "Installed Heading". The row still expects "Saved Heading", which shows that applying
        // goes by the files and not by the styles last saved.
        if (row.installedFile) {
            Story::CRoot installed;
            installed.GetStyleSheet()->Add(Story::CStyle(CString(u"Installed Heading"), true));
            ASSERT_TRUE(defaults.SaveFromDocument(installed, TextStyleDefaults::GetInstalledFile()));
        }
        Story::CRoot other;
        FillOther(*other.GetStyleSheet());
        // No path is passed, so the lookup chooses the file itself; only the first row, with
        // neither file, returns false and keeps "Mine".
        EXPECT_EQ(defaults.ApplyToDocument(*other.GetStyleSheet(), false), row.userFile || row.installedFile);
        EXPECT_NE(other.GetStyleSheet()->Get(CString(row.expected)), nullptr);
        EXPECT_EQ(other.GetStyleSheet()->Get(CString(u"Mine")) != nullptr, !row.userFile && !row.installedFile);
    }
    // The registry is a singleton that outlives this test, while the folders it was pointed at are
    // deleted with each row.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

} // namespace
