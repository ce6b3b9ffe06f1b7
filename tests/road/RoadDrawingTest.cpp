#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QRegularExpression>
#include <QUrl>

#include "RoadDriver.h"
#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "web/navbars/ui/NavBarCustomDlg.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/inet/CSiteListFile.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/inet/UploadServers.h"
#include "platform/pdfimport/PdfDocument.h"
#include "colour/PaletteFiles.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "settings/FillTable.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "support/DatabaseFixtures.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "../platform/common/SwfFixture.h"
#include "../web/objects/PVRolloverFixture.h"

using road::Bytes;
using road::ChangedPixels;
using road::ChoosePictureFile;
using road::ColourBox;
using road::DarkBox;
using road::DarkPixels;
using road::ExitDiscardingChanges;
using road::FormFlyoutRow;
using road::Keep;
using road::kRulers;
using road::PageArea;
using road::PlacePictureFromFile;
using road::PublishUpToTheSummary;
using road::SelectThePagePhoto;
using road::SettledView;
using road::WriteRoadSiteIn;

namespace {

// Page 2's boxes: Ctrl+C on the upper (green) box and Ctrl+Shift+V (Paste
// Format) on the lower (blue) one paints the lower one green; the upper
// box dragged down with the pointer moves there (the drag of the selection
// as data, dropped on its own view); Ctrl+Z twice gives the page back.
void PasteFormatAndDragStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kLower = kPageTwoLower;
    constexpr QRgb kUpper = kPageTwoUpper;
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    Keep(before, QStringLiteral("11-boxes"));
    const QRect upper = ColourBox(before, kUpper);
    const QRect lower = ColourBox(before, kLower);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_GT(lower.width(), 10) << "and the part of the lower box beside it";
    // The lower box shows in a strip left of and above the upper one. Each
    // click starts from no selection: a click on a selected object would
    // select the one below it.
    const QPoint onUpper = upper.center();
    const QPoint onLower(lower.left() + 3, (lower.top() + lower.bottom()) / 2);
    ASSERT_LT(onLower.x(), upper.left() - 10) << "the lower box shows beside the upper one";
    ASSERT_TRUE(program.ClickInView(onUpper));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+c")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.ClickInView(onLower));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+shift+v")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage painted = SettledView(program);
    Keep(painted, QStringLiteral("11-paste-format"));
    const QRect stillBlue = ColourBox(painted, kLower);
    EXPECT_LT(stillBlue.width() * stillBlue.height(), lower.width() * lower.height() / 4)
        << "Paste Format gives the lower box the upper one's colour";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage unpainted = SettledView(program);
    Keep(unpainted, QStringLiteral("11-paste-format-undone"));
    EXPECT_EQ(ColourBox(unpainted, kLower), lower) << "Ctrl+Z gives the lower box its colour back";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.ClickInView(onUpper));
    SettledView(program);
    const QPoint from = program.ViewRect().topLeft() + onUpper;
    ASSERT_TRUE(program.Drag(from, from + QPoint(0, 90)));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage dragged = SettledView(program);
    Keep(dragged, QStringLiteral("11-dragged"));
    const QRect moved = ColourBox(dragged, kUpper);
    EXPECT_GT(moved.top(), upper.top() + 60) << "the dragged box moves with the pointer";
    EXPECT_EQ(moved.left(), upper.left()) << "straight down";
    EXPECT_GT(ColourBox(dragged, kLower).width(), lower.width() - 4) << "the lower box stays";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage back = SettledView(program);
    Keep(back, QStringLiteral("11-drag-undone"));
    EXPECT_EQ(ColourBox(back, kUpper), upper) << "Ctrl+Z puts the box back";
}

// Page 2's objects, all selected, lined up on their left edges through
// Arrange > Align Objects; Ctrl+Z puts the upper box back.
void AlignObjectsStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kLower = kPageTwoLower;
    constexpr QRgb kUpper = kPageTwoUpper;
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kUpper);
    const QRect lower = ColourBox(before, kLower);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_LT(lower.left(), upper.left() - 10) << "the lower box stands further left";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+a")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("a")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Align Objects$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Arrange > Align Objects shows its dialog\n"
                                   << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+l")}));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Align Objects$"))) << "OK closes it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage aligned = SettledView(program);
    Keep(aligned, QStringLiteral("13-aligned-left"));
    // Ctrl+A took the page's text frame too: all three line up on the
    // leftmost edge.
    const QRect upperAligned = ColourBox(aligned, kUpper);
    EXPECT_LT(upperAligned.left(), upper.left() - 10) << "the upper box moved left";
    EXPECT_LE(std::abs(upperAligned.left() - ColourBox(aligned, kLower).left()), 1)
        << "both boxes stand on one left edge";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("13-align-undone"));
    EXPECT_EQ(ColourBox(undone, kUpper), upper) << "Ctrl+Z puts the box back";
}

// The upper box copied by Edit > Replicate with its settings as they come
// (a two by two grid): three more boxes of its colour; Ctrl+Z takes them away.
void ReplicateStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kUpper = qRgb(0xD0, 0xF0, 0xA0);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const QRect upper = ColourBox(before, kUpper);
    ASSERT_GT(upper.width(), 20);
    ASSERT_TRUE(program.ClickInView(upper.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    // "i" is shared with Image Export Options below it: it picks the first.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("i"), QStringLiteral("Return")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Replicate$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Edit > Replicate shows its dialog\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Replicate$"))) << "OK closes it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage copied = SettledView(program);
    Keep(copied, QStringLiteral("13-replicated"));
    const QRect all = ColourBox(copied, kUpper);
    EXPECT_GT(all.width(), upper.width() * 3 / 2) << "copies stand right of the box";
    EXPECT_GT(all.height(), upper.height() * 3 / 2) << "and below it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("13-replicate-undone"));
    EXPECT_EQ(ColourBox(undone, kUpper), upper) << "one Ctrl+Z takes every copy away";
}

// Insert > Picture > Select Source offers the scanner library's test device
// and Return chooses it; Insert > Picture > Acquire scans its page (a grid
// of 10 mm squares), which waits in the placing tool: a click puts it on the
// page and Ctrl+Z takes it away.
static void ScanStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("s")}));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Select Source$"));
    ASSERT_FALSE(chooser.isEmpty()) << "the item lists the scanners\n"
                                    << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Select Source$"))) << "Return chooses the device";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("a")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Scanning$"))) << "the scan ends by itself";
    ASSERT_TRUE(program.WaitForWindow(QStringLiteral("^Tessary$"), 1000).isEmpty())
        << "no message: " << program.VisibleWindows().toStdString();
    // The grid's lines cross the area at any zoom the road uses.
    PlaceThenUndo(program, window, before, QPoint(kRulers + 320, kRulers + 200), QRect(2, 2, 60, 60), 200,
                  QStringLiteral("14-scan"), "the scanned page");
}

// Insert > Picture > From File: the file typed into the picture dialog
// goes to the placing tool, a click puts it on the page, and Ctrl+Z takes
// it away again.
void InsertPictureFromFileStep(RoadProgram& program, const QString& window, const QString& picture,
                               QRgb colour)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(ColourBox(before, colour).isEmpty()) << "the picture's colour is not on the page yet";
    PlacePictureFromFile(program, window, picture);
    if (::testing::Test::HasFatalFailure())
        return;
    PictureShownThenUndone(program, window, colour, QStringLiteral("12-picture"));
}

// Edit > Delete Page... asks which page goes; Cancel leaves the site as it
// was (the page still shows).
void DeletePageCancelledStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("d")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Delete Page$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Delete Page asks first\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Delete Page$")));
    const QImage after = SettledView(program);
    Keep(after, QStringLiteral("12-delete-page-cancelled"));
    EXPECT_EQ(after, before) << "Cancel deletes nothing";
}

// Page 2's upper box: Tools > Convert to Curves makes it a curve in the same
// place and colour, which the curve edit tool takes; its top-left node is
// dragged out; Ctrl+Z takes the drag back, Ctrl+Z again the conversion.
void ConvertToCurvesStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kUpper = qRgb(0xD0, 0xF0, 0xA0);
    const QRect pointer = program.ButtonRect(34993);
    ASSERT_FALSE(pointer.isEmpty());
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Prior"), QStringLiteral("Prior"), QStringLiteral("Prior"),
                                      QStringLiteral("Next")}));
    const QImage before = SettledView(program);
    Keep(before, QStringLiteral("12-box"));
    const QRect upper = ColourBox(before, kUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("v")}));
    const QImage converted = SettledView(program);
    Keep(converted, QStringLiteral("12-converted"));
    EXPECT_EQ(program.CurrentTool().toStdString(), "PolyCurveEditTool") << "the new curve is edited by its nodes";
    const QRect curve = ColourBox(converted, kUpper);
    EXPECT_LE(std::abs(curve.left() - upper.left()) + std::abs(curve.top() - upper.top()), 2)
        << "the curve stands where the box stood";
    EXPECT_LE(std::abs(curve.width() - upper.width()) + std::abs(curve.height() - upper.height()), 2);

    const QPoint node = program.ViewRect().topLeft() + upper.topLeft();
    ASSERT_TRUE(program.Drag(node, node - QPoint(40, 40)));
    const QImage dragged = SettledView(program);
    Keep(dragged, QStringLiteral("12-node-dragged"));
    const QRect grown = ColourBox(dragged, kUpper);
    EXPECT_LT(grown.top(), upper.top() - 20) << "the dragged node takes the outline up";
    EXPECT_LT(grown.left(), upper.left() - 20) << "and to the left";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage nodeBack = SettledView(program);
    Keep(nodeBack, QStringLiteral("12-node-undone"));
    const QRect again = ColourBox(nodeBack, kUpper);
    EXPECT_LE(std::abs(again.left() - upper.left()) + std::abs(again.top() - upper.top()), 2)
        << "Ctrl+Z puts the node back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage boxBack = SettledView(program);
    Keep(boxBack, QStringLiteral("12-conversion-undone"));
    EXPECT_EQ(ColourBox(boxBack, kUpper), upper) << "Ctrl+Z again gives the box back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
}

// The box attached to text on the first page: selected, its attach point
// (the marker drawn at its place in the line) dragged down off the text
// onto the page, where the box then stands on its own; Ctrl+Z puts it back
// in the line.
void AttachPointDragStep(RoadProgram& program, const QString& window)
{
    const QRgb red = qRgb(0xD0, 0x20, 0x20);
    const QImage before = SettledView(program);
    Keep(before, QStringLiteral("attach-before"));
    const QRect box = ColourBox(before, red);
    ASSERT_GT(box.width(), 10) << "the view shows the attached box in its line";
    // A click takes the frame into text editing; Escape leaves the frame
    // selected, and a Ctrl+click on it then picks the object inside it.
    ASSERT_TRUE(program.ClickInView(box.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.CtrlClickInView(box.center()));
    const QImage selected = SettledView(program);
    Keep(selected, QStringLiteral("attach-selected"));
    // The marker: its dark blue outline, at the box's place in the line.
    const QRect marker = ColourBox(selected, qRgb(0, 0, 160));
    ASSERT_FALSE(marker.isEmpty()) << "the selected attached box shows its attach point";
    ASSERT_LT(std::abs(marker.center().x() - box.left()), 20) << "at the box's place in the text";
    const QPoint from = program.ViewRect().topLeft() + marker.center();
    const QPoint to = from + QPoint(40, 260);
    ASSERT_TRUE(program.Drag(from, to));
    const QImage detached = SettledView(program);
    Keep(detached, QStringLiteral("attach-detached"));
    const QRect moved = ColourBox(detached, red);
    ASSERT_FALSE(moved.isEmpty()) << "the box is still shown";
    EXPECT_GT(moved.top(), box.top() + 200) << "the box stands where the attach point was dropped";
    EXPECT_LT(std::abs(moved.left() - (to.x() - program.ViewRect().left())), 12);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("attach-undone"));
    EXPECT_EQ(ColourBox(undone, red), box) << "Ctrl+Z puts the box back in its line";
}

// Page 2's upper box dragged down with the mouse, Escape pressed before the
// button is let go: the drag ends there and the box stays. Dragged again
// and let go, it moves; Ctrl+Z puts it back, so the cancelled drag left no
// step behind.
void DragEndedByEscapeStep(RoadProgram& program, const QString& window)
{
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kPageTwoUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    SettledView(program);
    const QPoint from = program.ViewRect().topLeft() + upper.center();
    ASSERT_TRUE(program.DragAndEscape(from, from + QPoint(0, 90)));
    const QImage escaped = SettledView(program);
    Keep(escaped, QStringLiteral("32-drag-escaped"));
    EXPECT_EQ(ColourBox(escaped, kPageTwoUpper), upper) << "Escape during the drag leaves the box where it was";

    ASSERT_TRUE(program.Drag(from, from + QPoint(0, 90)));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage dragged = SettledView(program);
    Keep(dragged, QStringLiteral("32-dragged"));
    EXPECT_GT(ColourBox(dragged, kPageTwoUpper).top(), upper.top() + 60) << "a drag let go moves the box";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage back = SettledView(program);
    Keep(back, QStringLiteral("32-drag-undone"));
    EXPECT_EQ(ColourBox(back, kPageTwoUpper), upper) << "one Ctrl+Z undoes the drag that moved it";
}

// Page 1's photo: Tools > Convert to Curves makes it a curve filled with the
// photo, which the curve edit tool takes and which shows the photo where it
// stood; Ctrl+Z gives the photo back.
void PictureConvertedToCurvesStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kDisc = qRgb(40, 30, 20);
    const QRect pointer = program.ButtonRect(34993);
    ASSERT_FALSE(pointer.isEmpty());
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    Keep(before, QStringLiteral("13-photo"));
    const QRect disc = ColourBox(PageArea(before), kDisc);
    ASSERT_GT(disc.width(), 20) << "page 1 shows its photo's dark disc";
    ASSERT_TRUE(program.ClickInView(disc.center() + QPoint(kRulers, kRulers)));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("v")}));
    const QImage converted = SettledView(program);
    Keep(converted, QStringLiteral("13-photo-converted"));
    EXPECT_EQ(program.CurrentTool().toStdString(), "PolyCurveEditTool") << "the new curve is edited by its nodes";
    const QRect shown = ColourBox(PageArea(converted), kDisc);
    EXPECT_LE(std::abs(shown.left() - disc.left()) + std::abs(shown.top() - disc.top()), 3)
        << "the curve shows the photo where it stood";
    EXPECT_LE(std::abs(shown.width() - disc.width()) + std::abs(shown.height() - disc.height()), 3);

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("13-photo-undone"));
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 40) << "Ctrl+Z gives the photo back";
}

// The pixels of the hot spot's green outline inside the box.
int HotSpotOutlinePixels(const QImage& image, const QRect& box)
{
    int count = 0;
    for (int y = std::max(0, box.top()); y <= std::min(image.height() - 1, box.bottom()); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(image.width() - 1, box.right()); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.green() > 150 && c.red() < 90 && c.blue() < 90;
        }
    return count;
}

// Select All takes the hot spot and the ellipse; Tools > Fit Hotspot to
// Shape moves the hot spot's outline onto the ellipse; Ctrl+Z takes it back.
void FitHotSpotToShapeStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect ellipse = ColourBox(before, qRgb(0xD0, 0x20, 0x20));
    ASSERT_GT(ellipse.width(), 40) << "the view shows the ellipse";
    const QRect around = ellipse.adjusted(-4, -4, 4, 4);
    const int outlineBefore = HotSpotOutlinePixels(before, around);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    program.Settle();
    program.GrabView();
    const QRect item = program.ButtonRect(34561);
    ASSERT_FALSE(item.isEmpty()) << "Tools offers Fit Hotspot to Shape for a hot spot and a shape";
    ASSERT_TRUE(program.Click(item.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage fitted = SettledView(program);
    Keep(fitted, QStringLiteral("hotspot-fitted"));
    EXPECT_GT(HotSpotOutlinePixels(fitted, around), outlineBefore + 60) << "the hot spot's outline rings the ellipse";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(HotSpotOutlinePixels(undone, around), outlineBefore + 20) << "Ctrl+Z takes the hot spot back";
}

// Arrange > Text Wrap > Wrap Settings on page 1's photo, opened by the
// menu's item; what it shows is read by which distances are enabled.
// Returns the dialog's window, empty when it did not open.
QString OpenWrapSettings(RoadProgram& program, const QString& window)
{
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("alt+a")}));
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    SettledView(program);
    const QRect item = program.ButtonRect(34067);
    EXPECT_FALSE(item.isEmpty()) << "Text Wrap offers Wrap Settings for the selected photo";
    if (item.isEmpty())
        return {};
    EXPECT_TRUE(program.Click(item.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Wrap Settings$"));
    EXPECT_FALSE(dialog.isEmpty()) << "the item opens the dialog\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    return dialog;
}

// The photo wraps no text: the distances are off. Square turns them on,
// OK keeps it (the dialog shows it again), Ctrl+Z takes it back.
void WrapSettingsStep(RoadProgram& program, const QString& window)
{
    constexpr unsigned kSquare = 31204, kLeftDistance = 25378;
    ASSERT_TRUE(SelectThePagePhoto(program, window));

    QString dialog = OpenWrapSettings(program, window);
    ASSERT_FALSE(dialog.isEmpty());
    EXPECT_TRUE(program.ControlRect(kLeftDistance).isEmpty()) << "no wrap: the distances are off";
    ASSERT_TRUE(program.ClickControl(kSquare)) << "the styles are offered";
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(kLeftDistance).isEmpty()) << "Square: the distances apply";
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("14-wrap-settings.png")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Wrap Settings$"))) << "OK closes the dialog";
    SettledView(program);

    // Opened again, then closed by Escape: which distances it shows.
    const auto distancesShown = [&] {
        const QString again = OpenWrapSettings(program, window);
        EXPECT_FALSE(again.isEmpty());
        const bool shown = !program.ControlRect(kLeftDistance).isEmpty();
        EXPECT_TRUE(program.Keys(again, {QStringLiteral("Escape")}));
        EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Wrap Settings$")));
        SettledView(program);
        return shown;
    };
    EXPECT_TRUE(distancesShown()) << "the photo keeps its square wrap";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    EXPECT_FALSE(distancesShown()) << "Ctrl+Z took the wrap away";
}

// A context bar's list clicked open and moved down by rows, then chosen.
void ChooseInBarList(RoadProgram& program, const QString& window, unsigned id, int rowsDown)
{
    const QRect list = program.ButtonRect(id);
    ASSERT_FALSE(list.isEmpty()) << "the bar shows list " << id;
    ASSERT_TRUE(program.Click(list.center()));
    SettledView(program);
    for (int i = 0; i < rowsDown; ++i)
        ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Down")}));
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Return")}));
    SettledView(program);
}

// Page 1's photo made 3-D (Effects > Instant 3D); on the bar's Texture
// page, Front leaves Radial off; Wrap lays the photo round the body (the
// solid looks different) and opens Radial; Ctrl+Z takes the wrap off.
void ThreeDTextureStep(RoadProgram& program, const QString& window)
{
    constexpr unsigned kPageList = 34745, kProjection = 34742, kRadial = 34739;
    ASSERT_TRUE(SelectThePagePhoto(program, window));
    const QRect effectsFlyout = program.ButtonRect(34315);
    ASSERT_FALSE(effectsFlyout.isEmpty()) << "the Tools bar shows the Effects flyout";
    ASSERT_TRUE(program.Click(QPoint(effectsFlyout.right() - 3, effectsFlyout.center().y())));
    SettledView(program);
    const QRect instant = program.ButtonRect(34502);
    ASSERT_FALSE(instant.isEmpty()) << "the flyout offers Instant 3D for the photo";
    ASSERT_TRUE(program.Click(instant.center()));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "ThreeDTool");

    ChooseInBarList(program, window, kPageList, 3);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_FALSE(program.ButtonRect(kProjection).isEmpty()) << "the Texture page shows the projection list";
    EXPECT_TRUE(program.ButtonRect(kRadial).isEmpty()) << "Radial is off for the front projection";
    const QImage front = SettledView(program);
    Keep(front, QStringLiteral("15-photo-3d-front"));

    ChooseInBarList(program, window, kProjection, 2);
    if (::testing::Test::HasFatalFailure())
        return;
    const QImage wrapped = SettledView(program);
    Keep(wrapped, QStringLiteral("15-photo-3d-wrap"));
    EXPECT_FALSE(program.ButtonRect(kRadial).isEmpty()) << "a wrap can run the other way round";
    EXPECT_GT(ChangedPixels(PageArea(wrapped), PageArea(front)), 100) << "the photo lies round the body";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("15-photo-3d-undone"));
    // The solid drawn right after Instant 3D sits a few pixels off where
    // every later drawing puts it, so the front is told by the wrap gone.
    EXPECT_GT(ChangedPixels(PageArea(undone), PageArea(wrapped)), 100) << "Ctrl+Z takes the wrap off";
    EXPECT_TRUE(program.ButtonRect(kRadial).isEmpty()) << "and gives the front projection back";
}

// Page 2's upper box in the Transform tab: 150 typed as its width's
// percentage makes it half as wide again, and Ctrl+Z gives it its size
// back. Then page 2's objects, all chosen, in the Align tab: "Left" lines
// them up on the leftmost edge, and Ctrl+Z puts the upper box back.
void TransformAndAlignTabsStep(RoadProgram& program, const QString& window)
{
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kPageTwoUpper);
    const QRect lower = ColourBox(before, kPageTwoLower);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_LT(lower.left(), upper.left() - 10) << "the lower box stands further left";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    SettledView(program);
    const QRect transformTab = program.ButtonRect(38001);
    ASSERT_FALSE(transformTab.isEmpty()) << "the studio shows the Transform tab";
    ASSERT_TRUE(program.Click(transformTab.center()));
    SettledView(program);
    const QRect percent = program.ControlRect(24767, QStringLiteral("TransformDockDialog"));
    ASSERT_FALSE(percent.isEmpty()) << "the Transform tab shows the box's percentages";
    ASSERT_TRUE(program.Click(QPoint(percent.left() + 12, percent.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("150")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    const QImage wider = SettledView(program);
    Keep(wider, QStringLiteral("9-transform-percent"));
    const QRect widened = ColourBox(wider, kPageTwoUpper);
    EXPECT_NEAR(widened.width(), upper.width() * 3 / 2, 3) << "the box is half as wide again";
    ASSERT_TRUE(program.ClickInView(widened.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-transform-undone"));
    EXPECT_EQ(ColourBox(undone, kPageTwoUpper), upper) << "Ctrl+Z gives the box its size back";

    const QRect alignTab = program.ButtonRect(38000);
    ASSERT_FALSE(alignTab.isEmpty()) << "the studio shows the Align tab";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Click(alignTab.center()));
    SettledView(program);
    const QRect left = program.ControlRect(31335, QStringLiteral("CAlignPropertiesDlg"));
    ASSERT_FALSE(left.isEmpty()) << "the Align tab comes to the front with its buttons";
    ASSERT_TRUE(program.Click(left.center()));
    const QImage aligned = SettledView(program);
    Keep(aligned, QStringLiteral("9-align-tab-left"));
    const QRect upperAligned = ColourBox(aligned, kPageTwoUpper);
    EXPECT_LT(upperAligned.left(), upper.left() - 10) << "the upper box moved left";
    EXPECT_LE(std::abs(upperAligned.left() - ColourBox(aligned, kPageTwoLower).left()), 1)
        << "both boxes stand on one left edge";
    ASSERT_TRUE(program.ClickInView(upperAligned.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage back = SettledView(program);
    EXPECT_EQ(ColourBox(back, kPageTwoUpper), upper) << "Ctrl+Z puts the box back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// Page 1's photo: a right click opens the picture's menu, whose Picture
// Properties shows its facts (the tree of details and the preview); Return
// closes it and the page is as it was.
void PicturePropertiesStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kDisc = qRgb(40, 30, 20);
    const QRect pointer = program.ButtonRect(34993);
    ASSERT_FALSE(pointer.isEmpty());
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const QRect disc = ColourBox(PageArea(before), kDisc);
    ASSERT_GT(disc.width(), 20) << "page 1 shows its photo's dark disc";
    const QPoint onPhoto = disc.center() + QPoint(kRulers, kRulers);
    ASSERT_TRUE(program.ClickInView(onPhoto));
    SettledView(program);
    ASSERT_TRUE(program.Click(program.ViewRect().topLeft() + onPhoto, 3));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("r")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Picture Properties$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the picture's menu offers its properties\n"
                                   << program.VisibleWindows().toStdString();
    program.GrabView();
    EXPECT_FALSE(program.ControlRect(25228).isEmpty())
        << "the dialog shows the tree of the picture's details";
    const QRect preview = program.ControlRect(25232);
    ASSERT_FALSE(preview.isEmpty()) << "the dialog shows the preview";
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Picture Properties$")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage after = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(after), PageArea(before)), 40) << "the page is as it was";
}

// Dark pixels of the ring just outside the box and just inside it: where
// a line stroking the ellipse in the box shows.
int DarkRingPixels(const QImage& view, const QRect& box)
{
    int dark = 0;
    const QRect outer = box.adjusted(-14, -14, 14, 14) & view.rect();
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!box.adjusted(14, 14, -14, -14).contains(x, y) && qGray(view.pixel(x, y)) < 70)
                ++dark;
    return dark;
}

// The ellipse selected: the context bar's Line Style list gives it a solid
// line, a width typed into the Line Width box makes the line thick, and
// two Ctrl+Z take both back.
void LineControlsStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    Keep(before, QStringLiteral("line-controls-before"));
    const QRect ellipse = ColourBox(before, qRgb(0xD0, 0x20, 0x20));
    ASSERT_GT(ellipse.width(), 40) << "the view shows the ellipse";
    ASSERT_TRUE(program.ClickInView(ellipse.center()));
    const int ringBefore = DarkRingPixels(SettledView(program), ellipse);
    const QRect style = program.ButtonRect(34795);
    ASSERT_FALSE(style.isEmpty()) << "the shape's bar shows the Line Style list";
    ASSERT_TRUE(program.Click(style.center()));
    program.Settle();
    // The list opens on "None"; the next entry is the solid line.
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Down"), QStringLiteral("Return")}));
    const QImage lined = SettledView(program);
    Keep(lined, QStringLiteral("line-controls-solid"));
    const int ringLined = DarkRingPixels(lined, ellipse);
    EXPECT_GT(ringLined, ringBefore + 100) << "the ellipse has a line";

    const QRect width = program.ButtonRect(34797);
    ASSERT_FALSE(width.isEmpty()) << "the shape's bar shows the Line Width box";
    ASSERT_TRUE(program.Click(QPoint(width.left() + 8, width.center().y())));
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("12pt"), {QStringLiteral("Return")}));
    const QImage thick = SettledView(program);
    Keep(thick, QStringLiteral("line-controls-thick"));
    EXPECT_GT(DarkRingPixels(thick, ellipse), ringLined * 3) << "12 points make the line thick";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("line-controls-undone"));
    EXPECT_LT(DarkRingPixels(undone, ellipse), ringBefore + 40) << "two Ctrl+Z take the line away";
}

// A new text frame of the web page, a word typed into it, and Insert > Web
// Object > Remote link with an address typed into its dialog: the picture
// stands in the text at the caret, drawn at once; Ctrl+Z takes it out of
// the text again.
void RemotePictureAtTheCaretStep(RoadProgram& program, const QString& window)
{
    const QRect tool = program.ButtonRect(34544);
    ASSERT_FALSE(tool.isEmpty()) << "the toolbox shows the frame tool";
    ASSERT_TRUE(program.Click(QPoint(tool.left() + 10, tool.center().y())));
    const QRect view = program.ViewRect();
    const QPoint from = view.topLeft() + QPoint(kRulers + 120, kRulers + 300);
    const QPoint to = from + QPoint(300, 240);
    const QRect frameArea(from + QPoint(4, 4) - view.topLeft(), to - QPoint(4, 4) - view.topLeft());
    SettledView(program);
    ASSERT_TRUE(program.Drag(from, to));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Sunny ")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("s37-remote-picture-typed"));

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w"), QStringLiteral("l")}));
    const QString title = QStringLiteral("^Link to Remote Picture$");
    const QString dialog = program.WaitForWindow(title);
    ASSERT_FALSE(dialog.isEmpty()) << "the item asks for the address\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("http://example.org/sun.png")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(title)) << "Return takes the address";
    const QImage inserted = SettledView(program);
    Keep(inserted, QStringLiteral("s37-remote-picture-in-text"));
    EXPECT_NE(program.CurrentTool().toStdString(), "PlacementTool") << "the picture went into the text, not to the placing tool";
    EXPECT_GT(ChangedPixels(inserted.copy(frameArea), typed.copy(frameArea)), 300)
        << "the picture is drawn in the frame";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("s37-remote-picture-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(frameArea), typed.copy(frameArea)), 60) << "Ctrl+Z takes the picture out";
}

// Page 1's objects all selected show the Group button in a bar below
// them; a click on it makes them one group, whose bar shows Ungroup in
// its place; Ctrl+Z takes the group back and the Ungroup button with it.
void GroupButtonStep(RoadProgram& program, const QString& window)
{
    const QImage plain = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    const QImage selected = SettledView(program);
    Keep(selected, QStringLiteral("s37-group-button-selected"));
    // Below the selection's lowest edge (its blue bounds) and its handles
    // only the bar's button is drawn dark.
    const QImage page = PageArea(selected);
    int edge = -1;
    for (int y = 0; y < page.height(); ++y) {
        int blue = 0;
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            blue += qBlue(pixel) > 180 && qRed(pixel) < 80 && qGreen(pixel) < 80 ? 1 : 0;
        }
        if (blue > 100)
            edge = y;
    }
    ASSERT_GE(edge, 0) << "the selection's bounds are drawn";
    QRect bar;
    for (int y = edge + 8; y < std::min(page.height(), edge + 40); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 120)
                bar |= QRect(x, y, 1, 1);
    ASSERT_FALSE(bar.isEmpty()) << "a button stands under the selection";
    EXPECT_LE(bar.width(), 24) << "one button in the bar";
    EXPECT_EQ(DarkPixels(PageArea(plain).copy(bar)), 0) << "it is the selection's";
    const QPoint button = bar.center() + QPoint(kRulers, kRulers);
    ASSERT_TRUE(program.ClickInView(button));
    const QImage grouped = SettledView(program);
    Keep(grouped, QStringLiteral("s37-group-button-grouped"));
    EXPECT_NE(PageArea(grouped).copy(bar), PageArea(selected).copy(bar)) << "the bar shows Ungroup now";
    EXPECT_GT(ChangedPixels(PageArea(grouped).copy(bar), PageArea(plain).copy(bar)), 20) << "a button stands there";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("s37-group-button-undone"));
    EXPECT_NE(PageArea(undone).copy(bar), PageArea(grouped).copy(bar)) << "Ctrl+Z takes the group back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
}

// The Standard Objects bar's QuickShape button before any shape was chosen
// from its flyout: a click on its face chooses the shape tool, a click on
// the page places a rectangle there, and Ctrl+Z takes it away.
void QuickShapeButtonFaceStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const QRect face = program.ButtonRect(35225);
    ASSERT_FALSE(face.isEmpty()) << "the Standard Objects bar shows the QuickShape button, enabled";
    ASSERT_TRUE(program.Click(QPoint(face.left() + 6, face.center().y())));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "QShapeTool") << "the button's face chooses the shape tool";
    const QPoint corner(kRulers + 330, kRulers + 120);
    ASSERT_TRUE(program.ClickInView(corner));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("quickshape-face"));
    const QRect area(corner - QPoint(40, 40), QSize(80, 80));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 400) << "a rectangle shows where the page was clicked";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("quickshape-face-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 40) << "Ctrl+Z takes the rectangle away";
}

// The white area round a point of a screen grab: the list or tree a panel
// shows there.
QRect WhiteAreaAround(const QImage& screen, const QPoint& inside)
{
    const auto white = [&screen](int x, int y) {
        return x >= 0 && y >= 0 && x < screen.width() && y < screen.height() &&
               screen.pixel(x, y) == qRgb(255, 255, 255);
    };
    if (!white(inside.x(), inside.y()))
        return {};
    int left = inside.x(), right = inside.x(), top = inside.y(), bottom = inside.y();
    while (white(left - 1, inside.y()))
        --left;
    while (white(right + 1, inside.y()))
        ++right;
    while (white(inside.x(), top - 1))
        --top;
    while (white(inside.x(), bottom + 1))
        ++bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Page 2's upper box chosen; the Effects tab's Shadow gives it a shadow
// beside it as one step that Ctrl+Z takes back. Then the Objects tab: its
// tree opens from the site's row to the page's layer, a click on an
// object's row chooses that object on the page, and Delete there takes it
// off the page; Ctrl+Z brings it back.
void EffectsAndObjectsTabsStep(RoadProgram& program, const QString& window)
{
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kPageTwoUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    const QImage chosen = SettledView(program);

    // The Effects tab lies beyond the end of its group's strip: the strip's
    // right arrow, at the field's right edge (where the Swatches tab's grid
    // above ends), scrolls it into view one tab at a time.
    const QRect galleryTab = program.ButtonRect(38006);
    ASSERT_FALSE(galleryTab.isEmpty()) << "the studio shows the Gallery tab";
    const QRect swatches = program.ControlRect(31150, QStringLiteral("CSwatchPropertiesDlg"));
    ASSERT_FALSE(swatches.isEmpty()) << "the Swatches tab is in front above";
    const QPoint scrollOn(swatches.right() - 3, galleryTab.center().y());
    for (int turn = 0; turn < 5 && program.ButtonRect(38027).isEmpty(); ++turn) {
        ASSERT_TRUE(program.Click(scrollOn));
        SettledView(program);
    }
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("effects-tab-screen.png")));
    const QRect effectsTab = program.ButtonRect(38027);
    ASSERT_FALSE(effectsTab.isEmpty()) << "the Effects tab comes into the strip";
    ASSERT_TRUE(program.Click(effectsTab.center()));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(26645, QStringLiteral("CEffectPropertiesDlg"))) << "the tab shows Shadow";
    const QImage shadowed = SettledView(program);
    Keep(shadowed, QStringLiteral("effects-shadow"));
    // The shadow falls below and to the right of the box.
    const QRect beside(upper.right() + 2, upper.top() + 8, 12, upper.height());
    EXPECT_GT(ChangedPixels(shadowed.copy(beside), chosen.copy(beside)), 40) << "the box casts a shadow";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage unshadowed = SettledView(program);
    EXPECT_LT(ChangedPixels(unshadowed.copy(beside), chosen.copy(beside)), 10) << "Ctrl+Z takes the shadow away";

    const QRect objectsTab = program.ButtonRect(38030);
    ASSERT_FALSE(objectsTab.isEmpty()) << "the studio shows the Objects tab";
    ASSERT_TRUE(program.Click(objectsTab.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage nothing = SettledView(program);
    TempDir shots;
    const QString screenFile = shots.File(QStringLiteral("screen.png"));
    ASSERT_TRUE(program.SaveScreen(screenFile));
    const QRect tree = WhiteAreaAround(QImage(screenFile).convertToFormat(QImage::Format_RGB32),
                                       QPoint(objectsTab.center().x(), objectsTab.top() - 60));
    ASSERT_GT(tree.height(), 100) << "the Objects tab shows its tree above its tab";
    // Rows of 20 pixels, each level 16 pixels further in, the expander 8
    // pixels into its level: the site, its masters, the page, its layer.
    constexpr int kRow = 20;
    const auto expander = [&](int level, int row) {
        return QPoint(tree.left() + 8 + 16 * level, tree.top() + 9 + kRow * row);
    };
    ASSERT_TRUE(program.Click(expander(0, 0)));
    ASSERT_TRUE(program.Click(expander(1, 2)));
    ASSERT_TRUE(program.Click(expander(2, 3)));
    program.Settle(600);
    const QImage opened = ScreenPart(program, tree);
    Keep(opened, QStringLiteral("objects-tree"));
    ASSERT_TRUE(program.Click(QPoint(tree.left() + 90, tree.top() + 9 + kRow * 4)));
    const QImage picked = SettledView(program);
    Keep(picked, QStringLiteral("objects-row-chosen"));
    EXPECT_GT(ChangedPixels(picked, nothing), 20) << "the row's object is chosen on the page";
    program.Settle(600);
    const QImage rows = ScreenPart(program, tree);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Delete")}));
    const QImage deleted = SettledView(program);
    Keep(deleted, QStringLiteral("objects-row-deleted"));
    EXPECT_GT(ChangedPixels(deleted, nothing), 400) << "Delete in the tree takes the object off the page";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage back = SettledView(program);
    EXPECT_LT(ChangedPixels(back, picked), 60) << "Ctrl+Z brings it back";
    program.Settle(600);
    const QImage rowsBack = ScreenPart(program, tree);
    Keep(rowsBack, QStringLiteral("objects-rows-undeleted"));
    EXPECT_LT(ChangedPixels(rowsBack, rows), 20) << "its row comes back in its place, chosen";

    // Brought to the front, the object's row leaves the layer's first row
    // for its last; Ctrl+Z puts the rows back as they were.
    const QRect firstObjectRow(0, kRow * 4, tree.width(), kRow - 2);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+a"), QStringLiteral("f")}));
    SettledView(program);
    program.Settle(600);
    const QImage fronted = ScreenPart(program, tree);
    Keep(fronted, QStringLiteral("objects-row-to-front"));
    EXPECT_GT(ChangedPixels(fronted.copy(firstObjectRow), rows.copy(firstObjectRow)), 100)
        << "another object heads the layer's rows";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    program.Settle(600);
    EXPECT_LT(ChangedPixels(ScreenPart(program, tree), rows), 20) << "Ctrl+Z puts the rows back";
}

}  // namespace

// The road's site on its own: page 2's boxes take a pasted look and a drag.
TEST(Road, PageTwoBoxesTakeAPastedLookAndADrag)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         PasteFormatAndDragStep(program, window);
                     }});
}

TEST(Road, PageTwoBoxesLineUpAndReplicate)
{
    RunOnTheRoadSite(
        RoadSiteView::FirstPage,
        {[](RoadProgram& program, const QString& window, TempDir&) { AlignObjectsStep(program, window); },
         [](RoadProgram& program, const QString& window, TempDir&) { ReplicateStep(program, window); }});
}

// The road's site and the scanner library's test device, named by the
// program's SANE_CONFIG_DIR.
TEST(Road, AScannedPageIsPlacedAndTakenBack)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = WriteRoadSiteIn(dir);
    ASSERT_FALSE(fixture.isEmpty());
    const QString sane = dir.File(QStringLiteral("sane"));
    ASSERT_TRUE(QDir().mkpath(sane));
    for (const auto& [name, text] : {std::pair<const char*, QByteArray>{"dll.conf", "test\n"},
                                     {"test.conf", "number_of_devices 1\nresolution 50.0\nbr_x 80.0\nbr_y 100.0\n"
                                                   "test-picture \"Grid\"\n"}}) {
        QFile file(QDir(sane).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // The program takes this process's environment when it is made.
    const QByteArray was = qgetenv("SANE_CONFIG_DIR");
    qputenv("SANE_CONFIG_DIR", sane.toLocal8Bit());
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    if (was.isEmpty())
        qunsetenv("SANE_CONFIG_DIR");
    else
        qputenv("SANE_CONFIG_DIR", was);
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    ScanStep(program, window);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

TEST(Road, APictureFromAFileIsPlacedAndTakenBackAndDeletePageIsCancelled)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = WriteRoadSiteIn(dir);
    ASSERT_FALSE(fixture.isEmpty());
    constexpr QRgb kPicture = qRgb(0x20, 0x90, 0x40);
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(kPicture);
    const QString picture = dir.File(QStringLiteral("road-picture.png"));
    ASSERT_TRUE(image.save(picture, "PNG"));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    InsertPictureFromFileStep(program, window, picture, kPicture);
    if (HasFatalFailure())
        return;
    DeletePageCancelledStep(program, window);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

TEST(Road, ABoxConvertedToCurvesHasItsNodeDraggedAndBothUndone)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         ConvertToCurvesStep(program, window);
                     }});
}

TEST(Road, AnAttachedBoxIsDraggedOffItsTextByItsAttachPointAndUndone)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/attached.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithAttachedObject(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("attached"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    AttachPointDragStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

TEST(Road, ADragOfAnObjectEndsWhenEscapeIsPressed)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         DragEndedByEscapeStep(program, window);
                     }});
}

TEST(Road, APhotoConvertedToCurvesStillShowsAndIsUndone)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         PictureConvertedToCurvesStep(program, window);
                     }});
}

TEST(Road, AHotSpotIsFittedToAShapeFromTheToolsMenu)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/hotspot.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithHotSpotAndEllipse(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("hotspot"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    FitHotSpotToShapeStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

TEST(Road, APhotosWrapIsSetInTheWrapSettingsDialogAndUndone)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         WrapSettingsStep(program, window);
                     }});
}

TEST(Road, APhotoMade3DTakesAWrapTextureAndIsUndone)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         ThreeDTextureStep(program, window);
                     }});
}

TEST(Road, PageTwosBoxIsScaledInTheTransformTabAndLinedUpInTheAlignTab)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         TransformAndAlignTabsStep(program, window);
                     }});
}

TEST(Road, APicturesMenuShowsItsProperties)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         PicturePropertiesStep(program, window);
                     }});
}

TEST(Road, TheShapeBarsLineControlsGiveAShapeAThickLine)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/lines.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithHotSpotAndEllipse(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("lines"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    LineControlsStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

TEST(Road, ARemotePictureGoesIntoTheWebTextAtTheCaretAndIsUndone)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         RemotePictureAtTheCaretStep(program, window);
                     }});
}

TEST(Road, TheGroupButtonUnderTheSelectedObjectsGroupsThemAndUndoTakesItBack)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         GroupButtonStep(program, window);
                     }});
}

TEST(Road, TheQuickShapeButtonChoosesItsToolBeforeAnyShapeWasChosen)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         QuickShapeButtonFaceStep(program, window);
                     }});
}

TEST(Road, PageTwosBoxTakesAShadowFromTheEffectsTabAndIsDeletedAndBroughtToTheFrontFromTheObjectsTab)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         EffectsAndObjectsTabsStep(program, window);
                     }});
}
