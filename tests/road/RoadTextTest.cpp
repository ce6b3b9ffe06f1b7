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

// The default left field: How To in front on the how-to home page the
// program ships (its links drawn blue), Text Styles one click away.
void HowToTabStep(RoadProgram& program, const QString& shot)
{
    const QString howTo = QStringLiteral("CHowtoPropertiesDlg");
    program.GrabView();
    ASSERT_FALSE(program.ControlRect(31335, howTo).isEmpty()) << "How To is in front in the left field";
    EXPECT_TRUE(program.ControlRect(27655, QStringLiteral("CTextStylesPropertiesDlg")).isEmpty())
        << "Text Styles waits behind it";
    // The page, below the buttons (the browser itself lies under its own
    // drawing surface and is not reported).
    const QRect home = program.ControlRect(31335, howTo);
    const QRect page(home.left(), home.bottom() + 8, 220, 160);
    int links = 0;
    QImage screen;
    for (int i = 0; i < 40 && links < 20; ++i) {
        if (program.SaveScreen(shot)) {
            screen = QImage(shot);
            QFile::remove(shot);
            links = 0;
            for (int y = page.top(); y <= page.bottom() && y < screen.height(); ++y)
                for (int x = page.left(); x <= page.right() && x < screen.width(); ++x) {
                    const QRgb pixel = screen.pixel(x, y);
                    links += qBlue(pixel) > 150 && qRed(pixel) < 100 && qGreen(pixel) < 100 ? 1 : 0;
                }
        }
        if (links < 20)
            program.Settle(1000);
    }
    Keep(screen, QStringLiteral("9-how-to-home"));
    EXPECT_GE(links, 20) << "the How To tab shows the how-to home page with its links";
    ShowTextStylesTab(program);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_FALSE(program.ControlRect(27655, QStringLiteral("CTextStylesPropertiesDlg")).isEmpty())
        << "a click on its tab brings Text Styles to the front";
    EXPECT_TRUE(program.ControlRect(31335, howTo).isEmpty()) << "How To goes behind";
}

// The Text Styles tab, brought to the front in the left field: with "Show All" ticked
// it lists the site's heading style, which a click gives the paragraph of
// the text the view shows where the caret is (a caret, not a chosen
// range, whose highlight would hide the change); Ctrl+Z takes it back.
// "Show All" is unticked again after.
void TextStylesStep(RoadProgram& program, const QString& window, const QRect& shownText)
{
    // Inside the first column, clear of the gap between the two.
    ASSERT_FALSE(shownText.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(QPoint(shownText.left() + 60, shownText.center().y())));
    ShowTextStylesTab(program);
    if (::testing::Test::HasFatalFailure())
        return;
    const QImage plain = SettledView(program);
    const QRect showAll = program.ControlRect(27655, QStringLiteral("CTextStylesPropertiesDlg"));
    ASSERT_FALSE(showAll.isEmpty()) << "the Text Styles tab shows in the left field";
    ASSERT_TRUE(program.Click(QPoint(showAll.left() + 8, showAll.center().y())));
    SettledView(program);
    const QRect list = program.ControlRect(31155, QStringLiteral("CTextStylesPropertiesDlg"));
    ASSERT_FALSE(list.isEmpty()) << "the tab shows its list of styles";
    // Clear Formatting and Reapply Styles, then the heading: rows of 33
    // pixels, as the list previews each style.
    ASSERT_TRUE(program.Click(QPoint(list.left() + 40, list.top() + 2 + 2 * 33 + 16)));
    const QImage styled = SettledView(program);
    Keep(styled, QStringLiteral("9-text-style"));
    EXPECT_GT(ChangedPixels(styled, plain), 500) << "the paragraph takes the heading style";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-text-style-undone"));
    // The caret blinks in the text: either image may hold it.
    EXPECT_LT(ChangedPixels(undone, plain), 150) << "Ctrl+Z gives the paragraph its own style back";
    ASSERT_TRUE(program.Click(QPoint(showAll.left() + 8, showAll.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The page's text clicked and the story editor opened on its story.
struct StoryEditorVisit
{
    QRect text;
    QImage clicked;
    QString editor;
};

// A click in the page's text, then Ctrl+E opens the story editor there.
void OpenStoryEditorOnText(RoadProgram& program, const QString& window, StoryEditorVisit& visit)
{
    const QImage before = SettledView(program);
    visit.text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(visit.text.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(visit.text.center()));
    visit.clicked = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+e")}));
    visit.editor = program.WaitForWindow(QStringLiteral(" - Textora$"));
    ASSERT_FALSE(visit.editor.isEmpty()) << "Ctrl+E opens the story editor\n" << program.VisibleWindows().toStdString();
}

// Finish (Ctrl+E in the editor) closes it; what was done there shows in
// the page's frame, and one Ctrl+Z on the page takes it back.
void FinishStoryEditorAndUndo(RoadProgram& program, const QString& window, const StoryEditorVisit& visit,
                              const QString& keep)
{
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("ctrl+e")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral(" - Textora$"))) << "Finish closes the editor";
    const QImage edited = SettledView(program);
    Keep(edited, keep);
    const QRect area = visit.text.translated(-kRulers, -kRulers).adjusted(-4, -4, 200, 4 + visit.text.height());
    const int changed = ChangedPixels(PageArea(edited).copy(area), PageArea(visit.clicked).copy(area));
    EXPECT_GT(changed, 100) << "the editor's change shows in the page's frame";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, keep + QStringLiteral("-undone"));
    // The caret blinks and moves: each image may hold a bar of about a
    // line's height (some 45 pixels, antialiased 3 wide) at a different place.
    const int left = ChangedPixels(PageArea(undone).copy(area), PageArea(visit.clicked).copy(area));
    EXPECT_LT(left, 2 * 3 * 45) << "Ctrl+Z takes the editor's change back";
    EXPECT_GT(changed, left * 3) << "the editor's change made the difference";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// Insert > Navigation Bar: the sheet's catalogue shows the built-in bars
// with their "Select" buttons; the first one's button picks it and the
// sheet moves on to its navigation page, whose OK places the bar in the
// middle of the view; Ctrl+Z takes it away again.
// Edit > Edit Story (Ctrl+E) on the text of the page: the story editor
// opens on the frame's story with the caret where it was; Find and
// Replace (Ctrl+F) from the editor finds the word typed there and the
// Spell Checker (F7) opens as the editor's own; the word shows in the
// page's frame once the editor is closed with Finish (Ctrl+E in the
// editor), and Ctrl+Z on the page takes the word back.
void StoryEditorStep(RoadProgram& program, const QString& window)
{
    StoryEditorVisit visit;
    OpenStoryEditorOnText(program, window, visit);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString& editor = visit.editor;
    ASSERT_TRUE(program.Type(editor, QStringLiteral("Zebra ")));
    // Find and Replace from the editor finds the word typed there, forward
    // from the story's start.
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("ctrl+Home"), QStringLiteral("ctrl+f")}));
    const QString find = program.WaitForWindow(QStringLiteral("^Find and Replace$"));
    ASSERT_FALSE(find.isEmpty()) << "Ctrl+F in the editor opens Find and Replace\n"
                                 << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(find, QStringLiteral("Zebra")));
    ASSERT_TRUE(program.Keys(find, {QStringLiteral("Return")}));
    // A message would say the word was not found, or the search wrapped.
    const QString message = program.WaitForWindow(QStringLiteral("^Tessary$"), 1500);
    EXPECT_TRUE(message.isEmpty()) << "the word is found";
    if (!message.isEmpty())
        ASSERT_TRUE(program.Keys(message, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.Keys(find, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Find and Replace$")));
    // F7 in the editor opens its Spell Checker; Escape closes it.
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("F7")}));
    const QString checker = program.WaitForWindow(QStringLiteral("^Spell Checker"));
    ASSERT_FALSE(checker.isEmpty()) << "F7 in the editor opens the Spell Checker\n"
                                    << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(checker, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Spell Checker")));
    // The editor's typing is one step of the page's undo history (typed
    // characters merge into one step).
    FinishStoryEditorAndUndo(program, window, visit, QStringLiteral("9-story-editor-typed"));
}

// In the story editor, a key asks for a file in the dialog of that title;
// the file chosen goes in at the caret without a message and shows in the
// page's frame after Finish; one Ctrl+Z on the page takes it back.
void StoryEditorImportFileStep(RoadProgram& program, const QString& window, const QString& key,
                               const QString& dialogTitle, const QString& file, const QString& keep)
{
    StoryEditorVisit visit;
    OpenStoryEditorOnText(program, window, visit);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(visit.editor, {key}));
    const QString pattern = QLatin1Char('^') + dialogTitle + QLatin1Char('$');
    const QString files = program.WaitForWindow(pattern);
    ASSERT_FALSE(files.isEmpty()) << key.toStdString() << " in the editor asks for the file\n"
                                  << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(files, file));
    ASSERT_TRUE(program.Keys(files, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(pattern));
    // A message would say the file was not read (or, for a picture, ask
    // to shrink it).
    const QString message = program.WaitForWindow(QStringLiteral("^Tessary$"), 1500);
    EXPECT_TRUE(message.isEmpty()) << "the file is read and fits";
    if (!message.isEmpty())
        ASSERT_TRUE(program.Keys(message, {QStringLiteral("Escape")}));
    FinishStoryEditorAndUndo(program, window, visit, keep);
}

// The story editor's Insert > Text File (Ctrl+T).
void StoryEditorImportTextStep(RoadProgram& program, const QString& window, const QString& textFile)
{
    StoryEditorImportFileStep(program, window, QStringLiteral("ctrl+t"), QStringLiteral("Open"), textFile,
                              QStringLiteral("9-story-editor-import-text"));
}

// Ctrl+Shift+S (insert other character) while a text frame is edited:
// the Insert Symbol window opens with the grid focused; a typed "W" selects
// that character and each Return inserts it at the caret. Close hides the
// window, and Ctrl+Z takes each insertion back.
void InsertSymbolStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(text.center()));
    const QImage clicked = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+shift+s")}));
    const QString symbols = program.WaitForWindow(QStringLiteral("^Insert Symbol$"));
    ASSERT_FALSE(symbols.isEmpty()) << "Ctrl+Shift+S opens Insert Symbol\n" << program.VisibleWindows().toStdString()
                                    << program.GetErrors().toStdString();
    ASSERT_TRUE(program.Type(symbols, QStringLiteral("W")));
    ASSERT_TRUE(program.Keys(symbols, {QStringLiteral("Return"), QStringLiteral("Return"), QStringLiteral("Return")}));
    const QImage inserted = SettledView(program);
    Keep(inserted, QStringLiteral("9-insert-symbol"));
    const QRect area = text.translated(-kRulers, -kRulers).adjusted(-40, -4, 200, 4 + text.height());
    const int changed = ChangedPixels(PageArea(inserted).copy(area), PageArea(clicked).copy(area));
    EXPECT_GT(changed, 150) << "three W's stand at the caret";
    ASSERT_TRUE(program.Keys(symbols, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Insert Symbol$"))) << "Close hides the window";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z"), QStringLiteral("ctrl+z"), QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-insert-symbol-undone"));
    const int left = ChangedPixels(PageArea(undone).copy(area), PageArea(clicked).copy(area));
    // The caret blinks: a bar of a line's height may differ.
    EXPECT_LT(left, 2 * 3 * 45) << "Ctrl+Z takes the symbols back";
    EXPECT_GT(changed, left * 3) << "the symbols made the difference";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// A click at the end of the frame's last line and words typed: they show
// after it; Ctrl+Z takes them away again.
void TypeIntoTabbedFrameStep(RoadProgram& program, const QString& window, QRect& text)
{
    const QImage before = SettledView(program);
    // Measured before the frame is selected, whose handles are dark too.
    text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the view shows the frame's text";
    const int line = text.height() / 3;
    ASSERT_TRUE(program.ClickInView(QPoint(text.right() - 1, text.bottom() - line / 2)));
    SettledView(program);
    ASSERT_TRUE(program.Type(window, QStringLiteral(" again")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("12-typed"));
    const QRect after = QRect(text.left(), text.bottom() - line, text.width() + 120, line + 2)
                            .translated(-kRulers, -kRulers);
    EXPECT_GT(DarkPixels(PageArea(typed).copy(after)), DarkPixels(PageArea(before).copy(after)) + 40)
        << "the typed word shows after the last line";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(std::abs(DarkPixels(PageArea(undone).copy(after)) - DarkPixels(PageArea(before).copy(after))), 60)
        << "Ctrl+Z takes the typing away";
}

// The ruler while text is edited: with the caret in the first paragraph of
// the frame the ruler shows its tab stop, which the other paragraphs lack;
// dragging the stop right moves the text after the tab with it, and Ctrl+Z
// puts the text back.
void RulerTabDragStep(RoadProgram& program, const QString& window, const QRect& text)
{
    const QImage before = SettledView(program);
    ASSERT_FALSE(text.isEmpty()) << "the view shows the frame's text";
    const int line = text.height() / 3;
    // The ruler of a paragraph without stops, then of the tabbed one.
    ASSERT_TRUE(program.ClickInView(QPoint(text.left() + 4, text.top() + line + line / 2)));
    const QImage plainRuler = SettledView(program).copy(0, 0, before.width(), kRulers);
    ASSERT_TRUE(program.ClickInView(QPoint(text.left() + 4, text.top() + line / 2)));
    const QImage clicked = SettledView(program);
    Keep(clicked, QStringLiteral("12-ruler-tab-before"));
    const QImage tabbedRuler = clicked.copy(0, 0, before.width(), kRulers);
    // The stop's stroke: the leftmost column of the ruler's marker strip
    // that differs between the two.
    int stroke = -1;
    for (int x = kRulers; x < tabbedRuler.width() && stroke < 0; ++x)
        for (int y = 12; y < 20; ++y)
            if (tabbedRuler.pixel(x, y) != plainRuler.pixel(x, y)) {
                stroke = x;
                break;
            }
    ASSERT_GE(stroke, 0) << "the ruler shows the first paragraph's tab stop";
    Keep(plainRuler, QStringLiteral("12-ruler-plain"));
    Keep(tabbedRuler, QStringLiteral("12-ruler-tabbed"));
    EXPECT_GT(stroke, text.left()) << "the stop stands inside the column";

    const QPoint origin = program.ViewRect().topLeft();
    ASSERT_TRUE(program.Drag(origin + QPoint(stroke, 16), origin + QPoint(stroke + 60, 16)));
    const QImage dragged = SettledView(program);
    Keep(dragged, QStringLiteral("12-ruler-tab-dragged"));
    const QRect firstLine = QRect(text.left(), text.top(), text.width() + 80, line).translated(-kRulers, -kRulers);
    const int moved = ChangedPixels(PageArea(dragged).copy(firstLine), PageArea(clicked).copy(firstLine));
    EXPECT_GT(moved, 100) << "the words after the tab follow the stop";
    const QRect otherLines = QRect(text.left(), text.top() + line + 2, text.width(), 2 * line - 4)
                                 .translated(-kRulers, -kRulers);
    EXPECT_LT(ChangedPixels(PageArea(dragged).copy(otherLines), PageArea(clicked).copy(otherLines)), 20)
        << "the paragraphs without the stop stay";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("12-ruler-tab-undone"));
    EXPECT_LT(ChangedPixels(PageArea(undone).copy(firstLine), PageArea(clicked).copy(firstLine)), moved / 4)
        << "Ctrl+Z puts the words back in one step";
    // A click on the empty page below leaves nothing selected.
    ASSERT_TRUE(program.ClickInView(QPoint(text.left(), text.bottom() + 300)));
    SettledView(program);
}

// The program on a site of its own whose first page holds the frame of
// tabbed text (WriteSiteWithTabbedText), its view grabbed once.
struct TabbedSiteRun
{
    TabbedSiteRun(const RoadDisplay& display, TempDir& dir)
        : fixture(dir.File(QStringLiteral("given/tabbed.tsy"))), program(display, dir.File(QStringLiteral("home")))
    {
    }
    QString fixture;
    RoadProgram program;
    QString window;
};

void StartOnTabbedSite(TabbedSiteRun& run)
{
    QDir().mkpath(QFileInfo(run.fixture).path());
    ASSERT_TRUE(WriteSiteWithTabbedText(run.fixture));
    ASSERT_TRUE(run.program.Start({run.fixture}));
    run.window = run.program.WaitForWindow(QStringLiteral("tabbed"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(run.window.isEmpty()) << run.program.GetErrors().toStdString();
    run.program.GrabView();
}

// Runs of at least ten pixel columns without text in the rows of the
// box, from its left edge up to the first run as wide as the gap between a
// frame and what stands beside it: the gutters between a frame's columns.
int TextGutters(const QImage& image, const QRect& text)
{
    constexpr int kBeside = 40;
    int gutters = 0;
    int empty = 0;
    for (int x = text.left(); x <= text.right() && empty < kBeside; ++x) {
        bool dark = false;
        for (int y = text.top(); y <= text.bottom() && !dark; ++y)
            dark = qGray(image.pixel(x, y)) < 80;
        empty = dark ? 0 : empty + 1;
        gutters += empty == 10 ? 1 : 0;
    }
    // The run that ended the scan stands beside the frame.
    return empty >= kBeside ? gutters - 1 : gutters;
}

// Format > Frame Setup on the first page's frame of two columns: three
// columns typed into its count and OK lay the words out in three; Ctrl+Z
// gives the two back.
void FrameSetupStep(RoadProgram& program, const QString& window)
{
    const QRect pointer = program.ButtonRect(34993);
    ASSERT_FALSE(pointer.isEmpty());
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage shown = SettledView(program);
    const QRect text = DarkBox(PageArea(shown)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the first page shows its words";
    // A click puts the caret in the words; Escape leaves the frame chosen.
    ASSERT_TRUE(program.ClickInView(QPoint(text.left() + 40, text.top() + 20)));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    // Lines of the frame below its top handles and above the table; the
    // scan starts at their first word.
    const QRect band(text.left(), text.top() + 30, text.width(), 100);
    const QRect words = DarkBox(before.copy(band)).translated(band.topLeft());
    EXPECT_EQ(TextGutters(before, words), 1) << "the words stand in two columns";
    // Frame Setup and Fill share their mnemonic, so F picks the first and
    // Return runs it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+o")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("f"), QStringLiteral("Return")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Frame Setup$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Format > Frame Setup shows its dialog\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(24511).isEmpty()) << "the dialog lists the columns";
    ASSERT_TRUE(program.ClickControl(25857)) << "the dialog shows its column count";
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("3")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Frame Setup$"))) << "OK closes it";
    const QImage three = SettledView(program);
    Keep(three, QStringLiteral("14-frame-setup-three-columns"));
    EXPECT_EQ(TextGutters(three, words), 2) << "the words stand in three columns";
    EXPECT_GT(ChangedPixels(three, before), 1000) << "the words are laid out again";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("14-frame-setup-undone"));
    EXPECT_LT(ChangedPixels(undone, before), 150) << "Ctrl+Z gives the two columns back";
    EXPECT_EQ(TextGutters(undone, words), 1);
}

// The tabbed line holds a named anchor that a bookmark links to: the line
// selected and Delete asks first. No keeps the line; Yes takes it, with the
// bookmark, in one step that Ctrl+Z gives back.
void BookmarkedAnchorDeleteStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the view shows the frame's text";
    const int line = text.height() / 3;
    const QRect firstLine = QRect(text.left(), text.top(), text.width(), line).translated(-kRulers, -kRulers);
    const int shown = DarkPixels(PageArea(before).copy(firstLine));
    ASSERT_TRUE(program.ClickInView(QPoint(text.left() + 2, text.top() + line / 2)));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Home"), QStringLiteral("shift+End")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Delete")}));
    QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 5000);
    ASSERT_FALSE(question.isEmpty()) << "Delete asks about the bookmark\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Tessary$")));
    const QImage kept = SettledView(program);
    Keep(kept, QStringLiteral("bookmark-delete-kept"));
    EXPECT_GT(DarkPixels(PageArea(kept).copy(firstLine)), shown / 2) << "No keeps the line";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Delete")}));
    question = program.WaitForWindow(QStringLiteral("^Tessary$"), 5000);
    ASSERT_FALSE(question.isEmpty()) << "Delete asks again";
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Tessary$")));
    const QImage deleted = SettledView(program);
    Keep(deleted, QStringLiteral("bookmark-delete-yes"));
    EXPECT_LT(DarkPixels(PageArea(deleted).copy(firstLine)), shown / 4) << "Yes takes the line";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("bookmark-delete-undone"));
    EXPECT_GT(DarkPixels(PageArea(undone).copy(firstLine)), shown / 2) << "Ctrl+Z gives the line back";
}

// The story editor's Insert > Picture File (Ctrl+G): the picture chosen in
// the Import Picture dialog goes into the text at the editor's caret.
void StoryEditorImportPictureStep(RoadProgram& program, const QString& window, const QString& pictureFile)
{
    StoryEditorImportFileStep(program, window, QStringLiteral("ctrl+g"), QStringLiteral("Import Picture"),
                              pictureFile, QStringLiteral("story-editor-import-picture"));
}

// The box attached to the first page's text: a click in the text after it,
// the story editor opened there and a word typed; after Finish the page's
// frame still shows the box in its line (the editor's own layout took it
// out of the frame), and the words after it have moved on.
void StoryEditorKeepsTheAttachedBoxStep(RoadProgram& program, const QString& window)
{
    const QRgb red = qRgb(0xD0, 0x20, 0x20);
    const QRect box = ColourBox(SettledView(program), red);
    ASSERT_GT(box.width(), 10) << "the view shows the attached box in its line";
    // In "grow", after the box.
    ASSERT_TRUE(program.ClickInView(QPoint(box.right() + 40, box.bottom() - 5)));
    StoryEditorVisit visit;
    visit.clicked = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+e")}));
    visit.editor = program.WaitForWindow(QStringLiteral(" - Textora$"));
    ASSERT_FALSE(visit.editor.isEmpty()) << "Ctrl+E opens the story editor\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(visit.editor, QStringLiteral("Red ")));
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("ctrl+e")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral(" - Textora$"))) << "Finish closes the editor";
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("story-editor-attached-typed"));
    EXPECT_EQ(ColourBox(typed, red), box) << "the box stays in its line on the page";
    const QRect after(box.right() + 2, box.top() - 4, 400, box.height() + 8);
    EXPECT_GT(ChangedPixels(typed.copy(after), visit.clicked.copy(after)), 100) << "the typed word shows after the box";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_EQ(ColourBox(undone, red), box) << "and after Ctrl+Z";
}

// A picture imported at the story editor's caret stands in the page's text
// once the editor is finished: the words after it move right by about its
// width, and none of them is hidden under it. Ctrl+Z on the page takes it
// back.
void StoryEditorPictureInTextStep(RoadProgram& program, const QString& window, const QString& pictureFile)
{
    StoryEditorVisit visit;
    OpenStoryEditorOnText(program, window, visit);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("ctrl+g")}));
    ChoosePictureFile(program, pictureFile, "Ctrl+G in the editor asks for the picture");
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("ctrl+e")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral(" - Textora$"))) << "Finish closes the editor";
    const QImage edited = SettledView(program);
    Keep(edited, QStringLiteral("9-story-editor-picture-in-text"));
    // The line and room to its right for the words pushed along; above
    // and below it stand the frame's handles.
    const QRect line = visit.text.translated(-kRulers, -kRulers).adjusted(-2, 0, 120, 0);
    const QImage before = PageArea(visit.clicked).copy(line);
    const QImage after = PageArea(edited).copy(line);
    const QRect picture = ColourBox(after, qRgb(240, 180, 60));
    ASSERT_FALSE(picture.isEmpty()) << "the picture shows in the page's frame";
    const QRect wordsBefore = DarkBox(before);
    const QRect wordsAfter = DarkBox(after);
    EXPECT_GE(wordsAfter.right() - wordsBefore.right(), picture.width() - 4)
        << "the words after the picture make room for it";
    // The caret bar may stand in one image and not the other.
    EXPECT_NEAR(DarkPixels(after), DarkPixels(before), 3 * 45) << "no word is drawn over";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_TRUE(ColourBox(PageArea(undone).copy(line), qRgb(240, 180, 60)).isEmpty()) << "Ctrl+Z takes it back";
    EXPECT_LE(std::abs(DarkBox(PageArea(undone).copy(line)).right() - wordsBefore.right()), 2);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// A word of the page's text chosen by a double-click takes a swatch of the Swatches tab, the colour target
// being the fill, as its highlight: the change stays on the word's line and
// the frame is not filled; Ctrl+Z takes the highlight off.
void SwatchHighlightsTheChosenWordStep(RoadProgram& program, const QString& window)
{
    const QImage start = SettledView(program);
    // The frame's text in the left part of the page, clear of the pictures.
    const QRect left(kRulers, kRulers, 300, 200);
    const QRect shownText = DarkBox(start.copy(left)).translated(left.topLeft());
    ASSERT_FALSE(shownText.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.DoubleClickInView(QPoint(shownText.left() + 12, shownText.top() + 6)));
    const QImage chosen = SettledView(program);
    Keep(chosen, QStringLiteral("15-word-chosen"));
    const QRect selected = HighlightBox(chosen.copy(left)).translated(left.topLeft());
    ASSERT_FALSE(selected.isEmpty()) << "the first word shows selected";
    ASSERT_LT(selected.width(), shownText.width() / 2) << "only a word is selected";

    const QRect swatchesTab = program.ButtonRect(38020);
    ASSERT_FALSE(swatchesTab.isEmpty()) << "the studio shows the Swatches tab";
    ASSERT_TRUE(program.Click(swatchesTab.center()));
    SettledView(program);
    const QRect grid = program.ControlRect(31150, QStringLiteral("CSwatchPropertiesDlg"));
    ASSERT_FALSE(grid.isEmpty()) << "the Swatches tab comes to the front";
    ASSERT_TRUE(program.Click(QPoint(grid.left() + 30, grid.top() + 10)));
    const QImage highlighted = SettledView(program);
    Keep(highlighted, QStringLiteral("15-word-highlighted"));
    // Outside the word's line (with a margin for the caret and its handles)
    // nothing changes: the frame keeps its own fill.
    const QRect line = selected.adjusted(-6, -6, 6, 6);
    QImage outside = highlighted, outsideBefore = chosen;
    for (QImage* image : {&outside, &outsideBefore})
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = line.left(); x <= line.right(); ++x)
                if (image->rect().contains(x, y))
                    image->setPixel(x, y, 0);
    EXPECT_LT(ChangedPixels(PageArea(outside), PageArea(outsideBefore)), 60) << "the frame is not filled";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage shownAlone = SettledView(program);
    Keep(shownAlone, QStringLiteral("15-word-highlight-shown"));
    EXPECT_GT(ChangedPixels(shownAlone.copy(selected), start.copy(selected)), selected.width() * selected.height() / 4)
        << "the word stands on the swatch's colour";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("15-word-highlight-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(selected), start.copy(selected)), selected.width() * selected.height() / 10)
        << "Ctrl+Z takes the highlight off";
}

// Insert > Picture > From File while the page's text is edited: a picture
// taller than its line goes into the text at the caret and stands from its
// line down with the words around it, none drawn over; Ctrl+Z takes it
// away again.
void TallPictureInTheTextStep(RoadProgram& program, const QString& window, const QString& pictureFile)
{
    const QImage before = SettledView(program);
    const QRect text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(QPoint(text.left() + 2, text.top() + 4)));
    const QImage clicked = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("f")}));
    ChoosePictureFile(program, pictureFile, "From File asks for the picture");
    if (::testing::Test::HasFatalFailure())
        return;
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-tall-picture-in-text"));
    const QRect picture = ColourBox(PageArea(placed), qRgb(40, 150, 220));
    ASSERT_FALSE(picture.isEmpty()) << "the picture shows in the frame";
    EXPECT_GT(picture.height(), 40) << "at its own height";
    // No word under the picture: what was dark there now shows the picture,
    // and the words the picture pushed along are still all there.
    EXPECT_EQ(DarkPixels(PageArea(placed).copy(picture.adjusted(2, 2, -2, -2))), 0) << "no word is drawn over it";
    EXPECT_GE(DarkPixels(PageArea(placed)), DarkPixels(PageArea(clicked)) - 3 * 45) << "no word is hidden";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_TRUE(ColourBox(PageArea(undone), qRgb(40, 150, 220)).isEmpty()) << "Ctrl+Z takes it back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// File > Export Text in the story editor: the save dialog offers the text
// formats; the story is written to the file typed, which takes the text
// format's extension, and the editor stays.
void StoryEditorExportTextStep(RoadProgram& program, const QString& window, const QString& typed)
{
    const QString path = typed + QStringLiteral(".txt");
    StoryEditorVisit visit;
    OpenStoryEditorOnText(program, window, visit);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("t")}));
    const QString files = program.WaitForWindow(QStringLiteral("^(Save As|Save|Export Text)$"));
    ASSERT_FALSE(files.isEmpty()) << "Export Text asks where to\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(files, typed));
    ASSERT_TRUE(program.Keys(files, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^(Save As|Save|Export Text)$")));
    SettledView(program);
    const QByteArray written = Bytes(path);
    EXPECT_GT(written.size(), 3) << "the story's text is in the file";
    ASSERT_TRUE(program.Keys(visit.editor, {QStringLiteral("ctrl+e")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral(" - Textora$"))) << "Finish closes the editor";
    SettledView(program);
}

// The text bar's Sort on the page's line and a typed "Apple": the Sort
// sheet opens, and OK (ascending) puts "Apple" first; Ctrl+Z gives the
// typed order back.
void SortParagraphsStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(QPoint(text.right() - 1, text.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Apple")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    const QImage typed = SettledView(program);
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("9-sort-typed.png")));
    const QRect sortButton = program.ButtonRect(35426);
    ASSERT_FALSE(sortButton.isEmpty()) << "the text bar offers Sort";
    ASSERT_TRUE(program.Click(sortButton.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Sort$"));
    ASSERT_FALSE(sheet.isEmpty()) << "Sort opens its sheet\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Sort$"))) << "OK sorts";
    const QImage sorted = SettledView(program);
    Keep(sorted, QStringLiteral("9-sorted"));
    const QRect lines = text.translated(-kRulers, -kRulers).adjusted(-4, -4, 120, text.height() + 8);
    EXPECT_GT(ChangedPixels(PageArea(sorted).copy(lines), PageArea(typed).copy(lines)), 100)
        << "the two paragraphs changed places";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-sort-undone"));
    // The selection's highlight may differ from the typed text's: the
    // order is what must come back.
    EXPECT_GT(ChangedPixels(PageArea(undone).copy(lines), PageArea(sorted).copy(lines)), 100)
        << "Ctrl+Z gives the typed order back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// Find and Replace on the page (Ctrl+F): the Replace box's ">" menu opens the
// text format dialog (Format > Character...), whose Underline is the format
// Replace All puts on the word found; Ctrl+Z takes it off again.
void FindReplaceFormatStep(RoadProgram& program, const QString& window, const QRect& line)
{
    ASSERT_TRUE(program.ClickInView(QPoint(line.right() - 1, line.center().y())));
    ASSERT_TRUE(program.Type(window, QStringLiteral(" Zebra")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("63-find-typed"));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+f")}));
    const QString find = program.WaitForWindow(QStringLiteral("^Find and Replace$"));
    ASSERT_FALSE(find.isEmpty()) << "Ctrl+F opens Find and Replace\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(find, QStringLiteral("Zebra")));
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(26328)) << "the Replace box's > button";
    // The menu has the keyboard: Format, then Character...
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("f"), QStringLiteral("c")}));
    const QString format = program.WaitForWindow(QStringLiteral("^Text Style$"));
    ASSERT_FALSE(format.isEmpty()) << "Character... opens the text format dialog\n"
                                   << program.VisibleWindows().toStdString();
    program.GrabView();
    // A check box takes clicks on its mark and label only, not its whole width.
    const QRect underline = program.ControlRect(26688);
    ASSERT_FALSE(underline.isEmpty()) << "the Font page's Underline box";
    ASSERT_TRUE(program.Click(QPoint(underline.left() + underline.height() / 2, underline.center().y())));
    ASSERT_TRUE(program.Keys(format, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Text Style$"))) << "OK closes the text format dialog";
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(26334)) << "Replace All";
    const QString replaced = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(replaced.isEmpty()) << "Replace All says what it replaced\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(replaced, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.Keys(find, {QStringLiteral("Escape")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Find and Replace$")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+End")}));
    const QImage underlined = SettledView(program);
    Keep(underlined, QStringLiteral("63-find-underlined"));
    // Under the typed word a long level run of dark pixels, which neither
    // letters nor the caret's bar make.
    const QRect word(line.right() + 2, line.top(), 120, line.height() * 3 / 2);
    const auto longestRun = [&word](const QImage& image) {
        int longest = 0;
        for (int y = word.top(); y <= std::min(word.bottom(), image.height() - 1); ++y)
            for (int x = word.left(), run = 0; x <= std::min(word.right(), image.width() - 1); ++x) {
                run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        return longest;
    };
    EXPECT_LT(longestRun(typed), 20) << "the typed word stands without a line";
    EXPECT_GT(longestRun(underlined), 30) << "the replaced word is underlined";
    // Replace All left the match selected; Ctrl+End took the selection
    // away, and its highlight with it.
    int highlighted = 0;
    for (int y = word.top(); y <= std::min(word.bottom(), underlined.height() - 1); ++y)
        for (int x = word.left(); x <= std::min(word.right(), underlined.width() - 1); ++x) {
            const QRgb pixel = underlined.pixel(x, y);
            highlighted += qBlue(pixel) > qRed(pixel) + 25 && qGray(pixel) > 100 ? 1 : 0;
        }
    EXPECT_LT(highlighted, 20) << "no highlight is left on the word";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+End")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("63-find-undone"));
    EXPECT_LT(longestRun(undone), 20) << "Ctrl+Z takes the underline off";
}

// The third page's words, all chosen in their frame, take a font clicked in
// the Fonts tab (behind Text Styles in the left field); Ctrl+Z gives them
// their own font back, and Text Styles comes to the front again.
void FontsTabStep(RoadProgram& program, const QString& window, const QRect& shownText)
{
    ASSERT_FALSE(shownText.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(QPoint(shownText.left() + 20, shownText.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    const QImage chosen = SettledView(program);
    const QRect fontsTab = program.ButtonRect(38005);
    const QRect textStylesTab = program.ButtonRect(38022);
    ASSERT_FALSE(fontsTab.isEmpty()) << "the studio shows the Fonts tab";
    ASSERT_TRUE(program.Click(fontsTab.center()));
    SettledView(program);
    const QRect list = program.ControlRect(31153, QStringLiteral("CFontPropertiesDlg"));
    ASSERT_FALSE(list.isEmpty()) << "the Fonts tab comes to the front with its list";
    // Below the two section headers ("Websafe", closed, and "All Fonts"),
    // rows of 26 pixels: the monospaced face first, as it differs most
    // from the words' own.
    QImage changed;
    for (const int row : {2, 0, 1, 3}) {
        ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 2 + 2 * 20 + 26 * row + 13)));
        changed = SettledView(program);
        if (ChangedPixels(changed, chosen) > 300)
            break;
    }
    Keep(changed, QStringLiteral("9-fonts-tab"));
    EXPECT_GT(ChangedPixels(changed, chosen), 300) << "the words take the clicked font";
    ASSERT_TRUE(program.ClickInView(QPoint(shownText.left() + 20, shownText.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-fonts-tab-undone"));
    EXPECT_LT(ChangedPixels(undone, chosen), 150) << "Ctrl+Z gives the words their own font back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    ASSERT_FALSE(textStylesTab.isEmpty());
    ASSERT_TRUE(program.Click(textStylesTab.center()));
    SettledView(program);
}

// The third page's line of text as a user edits it: a click puts the caret
// in, Shift+Home selects back to the line's start and Right lets go; a triple
// click takes the paragraph. Copied and pasted at the line's end with Ctrl+C
// and Ctrl+V, the line goes in twice at once, without a question about
// flowing on, and Ctrl+Z takes the paste back. A double click takes a word.
void SelectAndPasteInTheFrameStep(RoadProgram& program, const QString& window, const QRect& text)
{
    ASSERT_TRUE(program.ClickInView(text.center()));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "FrameEditTool") << "a click in the text edits it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("End")}));
    const QImage plain = SettledView(program);
    ASSERT_TRUE(HighlightBox(plain.copy(text)).isEmpty());
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("shift+Home")}));
    const QImage line = SettledView(program);
    Keep(line, QStringLiteral("49-shift-home"));
    const QRect around = text.adjusted(-4, -4, 4, 4);
    const QRect lineBox = HighlightBox(line.copy(around));
    EXPECT_GT(lineBox.width(), text.width() * 3 / 4) << "Shift+Home selects the line back to its start";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Right")}));
    EXPECT_TRUE(HighlightBox(SettledView(program).copy(text)).isEmpty()) << "Right lets the selection go";

    program.Settle(700);
    ASSERT_TRUE(program.MultiClickInView(QPoint(text.left() + 6, text.center().y()), 3));
    const QImage paragraph = SettledView(program);
    Keep(paragraph, QStringLiteral("49-triple-click"));
    EXPECT_GT(HighlightBox(paragraph.copy(around)).width(), lineBox.width() * 9 / 10)
        << "a triple click selects the paragraph";

    // The line's row of the page, out to the view's right edge.
    const QRect row(text.left(), text.top(), plain.width() - text.left(), text.height());
    const int words = DarkPixels(plain.copy(row));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+c"), QStringLiteral("End"), QStringLiteral("ctrl+v")}));
    EXPECT_TRUE(program.WaitForWindow(QStringLiteral("^Tessary$"), 1500).isEmpty())
        << "a paste at the caret asks nothing";
    const QImage pasted = SettledView(program);
    Keep(pasted, QStringLiteral("49-pasted"));
    EXPECT_GT(DarkPixels(pasted.copy(row)), words * 17 / 10) << "the line stands twice";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(std::abs(DarkPixels(undone.copy(row)) - words), words / 5) << "Ctrl+Z takes the paste back";

    program.Settle(700);
    ASSERT_TRUE(program.DoubleClickInView(QPoint(text.left() + 6, text.center().y())));
    const QImage word = SettledView(program);
    Keep(word, QStringLiteral("49-double-click"));
    const QRect wordBox = HighlightBox(word.copy(around));
    EXPECT_FALSE(wordBox.isEmpty()) << "a double click selects the word";
    EXPECT_LT(wordBox.width(), lineBox.width() * 3 / 4) << "the word, not the line";
}

// The frame of that text, a click in its text and Escape making it the
// object edited, Ctrl-dragged by its edge: a copy with the same words stands
// below, the frame stays; Ctrl+Z takes the copy away.
void CtrlDragTheEditedFrameStep(RoadProgram& program, const QString& window, const QRect& text)
{
    program.Settle(700);
    ASSERT_TRUE(program.ClickInView(text.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    Keep(before, QStringLiteral("49-frame-as-object"));
    const QPoint edge = program.ViewRect().topLeft() + QPoint(text.left() - 4, text.bottom());
    constexpr int kDown = 140;
    ASSERT_TRUE(program.DragHolding(QStringLiteral("ctrl"), edge, edge + QPoint(0, kDown)));
    const QImage copied = SettledView(program);
    Keep(copied, QStringLiteral("49-ctrl-dragged"));
    const QRect below = text.translated(0, kDown);
    EXPECT_GT(DarkPixels(copied.copy(below)), DarkPixels(before.copy(text)) / 2) << "a copy stands below";
    EXPECT_GT(DarkPixels(copied.copy(text)), DarkPixels(before.copy(text)) * 3 / 4) << "the frame stays";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(DarkPixels(undone.copy(below)), DarkPixels(before.copy(text)) / 5) << "Ctrl+Z takes the copy away";
}

}  // namespace

// The road's site on its third page: its text takes styles, goes through the
// story editor, imports text and takes a symbol.
TEST(Road, TheThirdPagesTextTakesStylesAndSymbols)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;

    HowToTabStep(program, dir.File(QStringLiteral("how-to.png")));
    if (HasFatalFailure())
        return;
    // Before the Transparency step colours the text frame: its words show.
    TextStylesStep(program, window, DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers));
    if (HasFatalFailure())
        return;
    StoryEditorStep(program, window);
    if (HasFatalFailure())
        return;
    {
        const QString textFile = dir.File(QStringLiteral("import.txt"));
        QFile file(textFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Quagga Quagga ");
    }
    StoryEditorImportTextStep(program, window, dir.File(QStringLiteral("import.txt")));
    if (HasFatalFailure())
        return;
    InsertSymbolStep(program, window);
    if (HasFatalFailure())
        return;

    ExitDiscardingChanges(program, window);
}

// Text typed into a frame, a tab stop dragged on the ruler and undone; then
// a word linked to a page through Insert > Hyperlink and published.
TEST(Road, ARulerTabDragIsUndoneAndALinkedWordIsPublished)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    TabbedSiteRun run(display, dir);
    StartOnTabbedSite(run);
    if (HasFatalFailure())
        return;
    RoadProgram& program = run.program;
    const QString& window = run.window;
    QRect text;
    TypeIntoTabbedFrameStep(program, window, text);
    if (HasFatalFailure())
        return;
    RulerTabDragStep(program, window, text);
    if (HasFatalFailure())
        return;
    // Once published, the next publish keeps "Publish All Pages".
    PublishToFolder(program, window, dir.File(QStringLiteral("published")), false);
    if (HasFatalFailure())
        return;
    PublishToFolder(program, window, dir.File(QStringLiteral("published-all")), false);
    if (HasFatalFailure())
        return;
    HyperlinkStep(program, window, dir.File(QStringLiteral("published-all")), dir.File(QStringLiteral("linked")));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

// Typed with Caps Lock on by mistake: "hELLO" and a space become "Hello "
// and Caps Lock goes off, so the next letter comes small. Exit saves the
// site, whose text then holds the corrected word.
TEST(Road, AWordTypedWithCapsLockOnIsCorrectedAndCapsLockGoesOff)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    TabbedSiteRun run(display, dir);
    StartOnTabbedSite(run);
    if (HasFatalFailure())
        return;
    RoadProgram& program = run.program;
    const QString& window = run.window;
    const QImage before = SettledView(program);
    const QRect text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the view shows the frame's text";
    const int line = text.height() / 3;
    ASSERT_TRUE(program.ClickInView(QPoint(text.right() - 1, text.bottom() - line / 2)));
    SettledView(program);
    // Shift with Caps Lock on gives the small letter.
    ASSERT_TRUE(program.KeysKeepingLocks(window, {QStringLiteral("Caps_Lock"), QStringLiteral("space"),
                                                  QStringLiteral("shift+h"), QStringLiteral("e"), QStringLiteral("l"),
                                                  QStringLiteral("l"), QStringLiteral("o"), QStringLiteral("space"),
                                                  QStringLiteral("x")}));
    Keep(SettledView(program), QStringLiteral("caps-lock-corrected"));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 10000);
    ASSERT_FALSE(question.isEmpty()) << "Exit asks whether to save the typed text\n"
                                     << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
    const QString saved = StoryTextOfSite(run.fixture);
    EXPECT_TRUE(saved.contains(QStringLiteral("morning Hello x"))) << saved.toStdString();
    EXPECT_FALSE(saved.contains(QStringLiteral("hELLO"))) << saved.toStdString();
}

TEST(Road, AFrameTakesThreeColumnsFromFrameSetupAndUndoesThem)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir&) { FrameSetupStep(program, window); }});
}

TEST(Road, DeletingTextWithABookmarkedAnchorAsksFirst)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/anchored.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithBookmarkedAnchor(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("anchored"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    BookmarkedAnchorDeleteStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

TEST(Road, TheStoryEditorImportsAPictureIntoTheText)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         const QString picture = dir.File(QStringLiteral("square.png"));
                         QImage image(24, 24, QImage::Format_RGB32);
                         image.fill(QColor(20, 20, 160));
                         ASSERT_TRUE(image.save(picture, "PNG"));
                         StoryEditorImportPictureStep(program, window, picture);
                     }});
}

TEST(Road, TheStoryEditorTypedInLeavesTheAttachedBoxOnThePage)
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
    StoryEditorKeepsTheAttachedBoxStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

TEST(Road, APictureImportedInTheStoryEditorStandsInThePagesText)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         const QString picture = dir.File(QStringLiteral("orange.png"));
                         QImage image(24, 24, QImage::Format_RGB32);
                         image.fill(QColor(240, 180, 60));
                         ASSERT_TRUE(image.save(picture, "PNG"));
                         StoryEditorPictureInTextStep(program, window, picture);
                     }});
}

TEST(Road, ASwatchHighlightsTheChosenWordOfAFrame)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         SwatchHighlightsTheChosenWordStep(program, window);
                     }});
}

TEST(Road, ParagraphsSortedATallPictureInTheTextAndTheStoryExported)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage,
                     {[](RoadProgram& program, const QString& window, TempDir&) {
                          SortParagraphsStep(program, window);
                      },
                      [](RoadProgram& program, const QString& window, TempDir& dir) {
                          const QString picture = dir.File(QStringLiteral("tall.png"));
                          QImage image(20, 90, QImage::Format_RGB32);
                          image.fill(QColor(40, 150, 220));
                          ASSERT_TRUE(image.save(picture, "PNG"));
                          TallPictureInTheTextStep(program, window, picture);
                      },
                      [](RoadProgram& program, const QString& window, TempDir& dir) {
                          StoryEditorExportTextStep(program, window, dir.File(QStringLiteral("story")));
                      }});
}

// The frame tool from the toolbox, a frame drawn on the blank lower part of
// the third page, and typing at once: the words stand in the new frame,
// and Ctrl+Z takes them away again.
TEST(Road, AFrameJustDrawnTakesTheTypedWords)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         // The face of the frames button, left of its flyout arrow.
                         const QRect tool = program.ButtonRect(34544);
                         ASSERT_FALSE(tool.isEmpty()) << "the toolbox shows the frame tool";
                         ASSERT_TRUE(program.Click(QPoint(tool.left() + 10, tool.center().y())));
                         const QRect view = program.ViewRect();
                         const QPoint from = view.topLeft() + QPoint(kRulers + 120, kRulers + 330);
                         const QPoint to = from + QPoint(260, 90);
                         const QRect area(from + QPoint(4, 4), to - QPoint(4, 4));
                         SettledView(program);
                         ASSERT_TRUE(program.Drag(from, to));
                         const QImage drawn = SettledView(program);
                         Keep(drawn, QStringLiteral("frame-drawn"));
                         const int empty = DarkPixels(drawn.copy(area.translated(-view.topLeft())));
                         ASSERT_TRUE(program.Type(window, QStringLiteral("Typed at once")));
                         const QImage typed = SettledView(program);
                         Keep(typed, QStringLiteral("frame-typed"));
                         EXPECT_GT(DarkPixels(typed.copy(area.translated(-view.topLeft()))), empty + 100)
                             << "the words stand in the frame just drawn";
                         ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
                         const QImage undone = SettledView(program);
                         EXPECT_LT(DarkPixels(undone.copy(area.translated(-view.topLeft()))), empty + 20)
                             << "Ctrl+Z takes the words away";
                     }});
}

TEST(Road, FindAndReplaceGivesTheReplacedWordTheFormatChosenInTheTextFormatDialog)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;
    const QRect line = DarkBox(PageArea(shown)).translated(kRulers, kRulers);
    ASSERT_FALSE(line.isEmpty()) << "the third page shows its line of text";
    FindReplaceFormatStep(program, window, line);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

TEST(Road, TheThirdPagesWordsTakeAFontFromTheFontsTab)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;
    FontsTabStep(program, window, DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers));
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

TEST(Road, TheThirdPagesTextIsSelectedPastedIntoAndItsFrameCtrlDraggedToACopy)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         const QRect text = DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers);
                         ASSERT_FALSE(text.isEmpty()) << "the third page shows its line";
                         SelectAndPasteInTheFrameStep(program, window, text);
                         if (::testing::Test::HasFatalFailure())
                             return;
                         CtrlDragTheEditedFrameStep(program, window, text);
                     }});
}
