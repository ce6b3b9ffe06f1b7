// What a user reads on the windows and bars of the road: the program
// checks every shown control each time it settles (a "&" shown as itself, a
// "%...%" or "|...|" placeholder, a string's name, a text cut by its
// control), and the road walks the dialogs and bars where such texts were
// found.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRect>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "support/TempDir.h"

using road::ColourBox;
using road::OnTheRoadSite;
using road::PlacePictureFromFile;
using road::SettledView;

namespace {

// The findings so far, one a line, for a failure's message.
std::string Findings(RoadProgram& program)
{
    return program.LabelFindings().join(QLatin1Char('\n')).toStdString();
}

// Opens a window by keys, lets the program check it, and closes it with
// Escape.
void Visit(RoadProgram& program, const QString& window, const QStringList& keys, const QString& title)
{
    ASSERT_TRUE(program.Keys(window, keys));
    const QString shown = program.WaitForWindow(title);
    ASSERT_FALSE(shown.isEmpty()) << title.toStdString() << " opens";
    program.GrabView();
    ASSERT_TRUE(program.Keys(shown, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(title)) << title.toStdString() << " closes";
}

// The walk through the dialogs and bars where wrong labels were found.
void LabelWalkStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    // Page 2's upper box: the rectangle's bar shows its parameter under
    // its own name; a click on the empty page ends what the status bar
    // said of the selection.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
    QImage page = program.GrabView().convertToFormat(QImage::Format_RGB32);
    const QRect box = ColourBox(page, qRgb(0xD0, 0xF0, 0xA0));
    ASSERT_GT(box.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(box.center()));
    program.GrabView();
    ASSERT_TRUE(program.ClickInView(QPoint(box.center().x(), box.bottom() + 120)));
    program.GrabView();
    EXPECT_FALSE(program.StatusText().startsWith(QStringLiteral("Selecting:")))
        << "a click on the empty page leaves no marquee size: " << program.StatusText().toStdString();

    // Page Down on the last page offers to insert pages.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
    Visit(program, window, {QStringLiteral("Next")}, QStringLiteral("^Page Manager$"));
    // Ctrl+K on the selected box: the Hyperlinks dialog.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Prior")}));
    page = program.GrabView().convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(program.ClickInView(ColourBox(page, qRgb(0xD0, 0xF0, 0xA0)).center()));
    Visit(program, window, {QStringLiteral("ctrl+k")}, QStringLiteral("^Hyperlinks$"));
    // The navigation bar's sheet.
    program.GrabView();
    const QRect navigationBar = program.ButtonRect(34660);
    ASSERT_FALSE(navigationBar.isEmpty()) << "the Navigation Bar button shows";
    ASSERT_TRUE(program.Click(navigationBar.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Navigation Bar Settings$"));
    ASSERT_FALSE(sheet.isEmpty()) << "the button opens the sheet";
    program.Settle(1500);
    program.GrabView();
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Navigation Bar Settings$")));
    // File > Publish to Web: the hosting offer, then the publish dialog.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    Visit(program, window, {QStringLiteral("h")}, QStringLiteral("Web Hosting$"));
    const QString publish = program.WaitForWindow(QStringLiteral("^Publish To Web$"));
    ASSERT_FALSE(publish.isEmpty()) << "No Thanks goes on to the publish dialog";
    program.GrabView();
    ASSERT_TRUE(program.Keys(publish, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Publish To Web$")));
    // File > Publish to Disk Folder into a new folder, up to the summary.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("d")}));
    const QString folderDialog = program.WaitForWindow(QStringLiteral("^Publish To Disk Folder$"));
    ASSERT_FALSE(folderDialog.isEmpty()) << "the folder dialog opens";
    program.GrabView();
    ASSERT_TRUE(program.Type(folderDialog, dir.File(QStringLiteral("published"))));
    ASSERT_TRUE(program.Keys(folderDialog, {QStringLiteral("Return")}));
    const QString makeIt = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(makeIt.isEmpty()) << "the program offers to make the folder";
    ASSERT_TRUE(program.Keys(makeIt, {QStringLiteral("alt+y")}));
    const QString summary = program.WaitForWindow(QStringLiteral("^Web Site Publishing$"), 180000);
    ASSERT_FALSE(summary.isEmpty()) << "the summary shows";
    program.GrabView();
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));

    EXPECT_TRUE(program.LabelFindings().isEmpty()) << Findings(program);
}

} // namespace

TEST(Road, TheDialogsAndBarsOfTheRoadShowNoLabelAUserReadsWrong)
{
    OnTheRoadSite(LabelWalkStep);
}

namespace {

// Insert > Picture > From File with a small picture's path typed: Embed
// Picture shows unticked, and the picture placed is linked, as the status
// bar says, not embedded behind the user's back; the dialog's texts show
// whole.
void PictureImportedUntickedStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(0x20, 0x90, 0x40));
    const QString picture = dir.File(QStringLiteral("small.png"));
    ASSERT_TRUE(image.save(picture, "PNG"));
    PlacePictureFromFile(program, window, picture);
    if (::testing::Test::HasFatalFailure())
        return;
    SettledView(program);
    EXPECT_TRUE(program.StatusText().contains(QStringLiteral("Linked Bitmap")))
        << "the status bar says: " << program.StatusText().toStdString();
    EXPECT_FALSE(program.StatusText().contains(QStringLiteral("Emb.")))
        << "the status bar says: " << program.StatusText().toStdString();
    // The file dialog's texts, its type combo's among them, show whole.
    EXPECT_TRUE(program.LabelFindings().isEmpty()) << Findings(program);
}

} // namespace

TEST(Road, APictureImportedWithEmbedUntickedIsLinked)
{
    OnTheRoadSite(PictureImportedUntickedStep);
}
