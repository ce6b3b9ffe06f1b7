/*
 * Tests how a photo disc is searched for and asked for, without a real drive or dialog. Temporary
 * folders stand for mounted volumes, and each call gets its volume list as an argument.
 * AnsweredPrompts takes the place of the prompt service, records each text and type, and returns
 * the button the test chose. The first test covers the search for the overview file, the second
 * the repeated request for a disc that holds a given file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <vector>

#include "model/resources/ResourcePrompts.h"
#include "platform/mfc/DialogResults.h"
#include "settings/PhotoCDDisc.h"
#include "support/TempDir.h"

namespace {

// The prompts shown while it lives, each answered by the function.
class AnsweredPrompts : public IResourcePrompts
{
public:
    // Registers itself as the current prompt service, so it must exist before the call under test.
    // The destructor sets the service to null rather than to an earlier one, so two must not
    // overlap; the tests put each in its own block or loop pass.
    explicit AnsweredPrompts(std::function<int(const QString&)> answer) : m_answer(std::move(answer))
    {
        IResourcePrompts::Set(this);
    }
    ~AnsweredPrompts() override { IResourcePrompts::Set(nullptr); }
    int ShowText(UINT, const CString& text, UINT type) override
    {
        // Recorded before the answer runs, so the text is kept whatever the answer function does.
        texts.push_back(text.ToQString());
        types.push_back(type);
        return m_answer(text.ToQString());
    }
    std::vector<QString> texts;
    std::vector<UINT> types;

private:
    std::function<int(const QString&)> m_answer;
};

// A mounted CD as the tests describe it: the root varies, the device and file system stay the
// same. Other volumes here differ in those fields, such as ext4 for a fixed disk, or vfat with the
// last flag true for a removable one.
PhotoCDDisc::Volume Optical(const QString& root)
{
    return {root, "/dev/sr0", "iso9660", false};
}

// Creates the overview file under the root, which makes that folder pass for a photo disc. A
// failed ASSERT leaves this helper but not the calling test.
void MakeOverview(const QString& root)
{
    QDir(root).mkpath(QStringLiteral("PHOTO_CD"));
    QFile file(QDir(root).filePath(QString::fromLatin1(PhotoCDDisc::kOverview)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("overview");
}

} // namespace

// The overview on the first optical volume only: there, asked for, or
// emptied on Cancel; no optical volume finds nothing.
TEST(PhotoCDDiscTest, TheOverviewIsLookedForOnTheFirstOpticalVolume)
{
    TempDir first, second;
    MakeOverview(second.Path());
    const PhotoCDDisc::Volume root{QStringLiteral("/"), "/dev/sda1", "ext4", false};
    {
        AnsweredPrompts prompts([](const QString&) { return IDCANCEL; });
        QString path;
        // The first optical volume lacks the file and the second has it, yet the first is the one
        // asked about. Cancel still returns true, so a caller must look at the path to tell that
        // nothing was chosen.
        EXPECT_TRUE(PhotoCDDisc::FindPhotoCDOverview(path, {root, Optical(first.Path()), Optical(second.Path())}));
        EXPECT_TRUE(path.isEmpty());
        ASSERT_EQ(prompts.texts.size(), 1u);
        EXPECT_EQ(prompts.texts[0], QStringLiteral("Drive %1 is not ready or contains the wrong CD-ROM.\nPlease insert "
                                                   "the CD-ROM containing your photos and press Retry.")
                                        .arg(first.Path()));
        EXPECT_EQ(prompts.types[0], UINT(MB_RETRYCANCEL | MB_ICONWARNING));
    }
    {
        AnsweredPrompts prompts([](const QString&) { return IDCANCEL; });
        QString path;
        EXPECT_TRUE(PhotoCDDisc::FindPhotoCDOverview(path, {root, Optical(second.Path()), Optical(first.Path())}));
        EXPECT_EQ(path, QDir(second.Path()).filePath(QStringLiteral("PHOTO_CD/OVERVIEW.PCD")));
        EXPECT_TRUE(prompts.texts.empty());
    }
    AnsweredPrompts prompts([](const QString&) { return IDCANCEL; });
    QString path = QStringLiteral("kept");
    // With just a fixed disk the result is false and no prompt appears, unlike Cancel above, which
    // gives true and an empty path.
    EXPECT_FALSE(PhotoCDDisc::FindPhotoCDOverview(path, {root}));
    EXPECT_TRUE(prompts.texts.empty());
}

// Retry once the disc is in gives true; the text names the message, the
// disc or the file; a volume that takes no discs is not asked about.
TEST(PhotoCDDiscTest, TheDiscIsAskedForUntilItIsThere)
{
    TempDir disc;
    const QString path = QDir(disc.Path()).filePath(QStringLiteral("PHOTO_CD/IMAGES/IMG0001.PCD"));
    {
        // Counts the prompts. The first Retry finds the file still missing and leads to a second
        // prompt; the file is created during that one, so the check after it succeeds and the
        // count ends at 2.
        int shown = 0;
        AnsweredPrompts prompts([&](const QString&) {
            // The second time the disc is in.
            if (++shown == 2) {
                QDir(disc.Path()).mkpath(QStringLiteral("PHOTO_CD/IMAGES"));
                QFile picture(path);
                picture.open(QIODevice::WriteOnly);
            }
            return IDRETRY;
        });
        EXPECT_TRUE(PhotoCDDisc::PromptForDisc(path, QString(), QString(), {Optical(disc.Path())}));
        EXPECT_EQ(shown, 2);
        // Both values go into one arg call, which replaces %1 and %2 in a single pass, so a
        // percent sign in the folder's name can't be taken for a placeholder.
        EXPECT_EQ(prompts.texts[0], QStringLiteral("Drive %1 is not ready or contains the wrong CD-ROM.\nPlease insert the "
                                                   "CD-ROM containing\n%2\nand press Retry.")
                                        .arg(disc.Path(), path));
    }
    // The retry above left the picture in the folder. Without removing it the disc would count as
    // present and the rows below would never prompt.
    QFile::remove(path);
    const struct
    {
        const char* name;
        PhotoCDDisc::Volume volume;
        QString discName;
        QString message;
        // The whole text expected; empty means that no prompt may appear.
        QString text;
    } rows[] = {
        {"a removable disk named", {disc.Path(), "/dev/sdb1", "vfat", true}, QStringLiteral("Holiday"), QString(),
         QStringLiteral("Drive %1 is not ready or contains the wrong Disk.\nPlease insert the Holiday and press Retry.")
             .arg(disc.Path())},
        {"a message given", Optical(disc.Path()), QStringLiteral("Holiday"), QStringLiteral("Insert it."),
         QStringLiteral("Drive %1 is not ready or contains the wrong CD-ROM.\nInsert it.").arg(disc.Path())},
        {"a fixed volume", {disc.Path(), "/dev/sda1", "ext4", false}, QString(), QString(), QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AnsweredPrompts prompts([](const QString&) { return IDCANCEL; });
        // False covers both outcomes in the rows: Cancel at the prompt, and a fixed volume that
        // isn't asked about. The recorded texts tell them apart. In the second row both a disc
        // name and a message are given, and the message wins: "Holiday" doesn't appear in the
        // text.
        EXPECT_FALSE(PhotoCDDisc::PromptForDisc(path, row.discName, row.message, {row.volume}));
        if (row.text.isEmpty()) {
            EXPECT_TRUE(prompts.texts.empty());
        } else {
            ASSERT_EQ(prompts.texts.size(), 1u);
            EXPECT_EQ(prompts.texts[0], row.text);
        }
    }
}
