// The road's steps through fonts that come while the program runs, the
// font grid and the story editor's notes.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QThread>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "support/TempDir.h"

using road::ChangedPixels;
using road::ColourBox;
using road::DarkBox;
using road::ExitDiscardingChanges;
using road::Keep;
using road::kRulers;
using road::OnTheRoadSite;
using road::OpenRoadSite;
using road::PageArea;
using road::SelectThePagePhoto;
using road::SettledView;

namespace {

constexpr unsigned kFontFaceBox = 35108;
const QString kLiberation = QStringLiteral("/usr/share/fonts/truetype/liberation2/");

// A fontconfig set-up of the tests' own fonts and a font folder of the
// test's own, as a user's font folder is; the set-up file's path.
QString WriteFontsConf(TempDir& dir, const QString& fonts)
{
    QDir().mkpath(fonts);
    const QString path = dir.File(QStringLiteral("fonts.conf"));
    QFile conf(path);
    if (!conf.open(QIODevice::WriteOnly))
        return {};
    conf.write("<?xml version=\"1.0\"?>\n<fontconfig>\n");
    if (const QByteArray tests = qgetenv("FONTCONFIG_FILE"); !tests.isEmpty())
        conf.write("  <include>" + tests + "</include>\n");
    conf.write("  <dir>" + fonts.toUtf8() + "</dir>\n</fontconfig>\n");
    return path;
}

// The first page's words all chosen (a click into them, Ctrl+A): the text
// bar shows the font box.
void ChooseTheFirstPagesWords(RoadProgram& program, const QString& window)
{
    const QRect shown = DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers);
    ASSERT_FALSE(shown.isEmpty()) << "the view shows the page";
    ASSERT_TRUE(program.ClickInView(QPoint(shown.left() + 30, shown.top() + 8)));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    SettledView(program);
    ASSERT_FALSE(program.ComboItems(kFontFaceBox).isEmpty()) << "the text bar shows the font box";
}

} // namespace

// A font copied into a font folder while the program runs joins the text
// bar's font list, and the chosen words take it.
TEST(RoadCommands, AFontInstalledWhileTheProgramRunsJoinsTheFontList)
{
    if (!QFileInfo::exists(kLiberation + QStringLiteral("LiberationSerif-Regular.ttf")))
        GTEST_SKIP() << "the Liberation fonts are not installed";
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fonts = dir.File(QStringLiteral("fonts"));
    const QString conf = WriteFontsConf(dir, fonts);
    ASSERT_FALSE(conf.isEmpty());
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    program.SetEnvironment(QStringLiteral("FONTCONFIG_FILE"), conf);
    const QString window = OpenRoadSite(program, dir);
    ASSERT_FALSE(window.isEmpty());
    ChooseTheFirstPagesWords(program, window);
    if (HasFatalFailure())
        return;
    const QString face = QStringLiteral("Liberation Serif");
    ASSERT_FALSE(program.ComboItems(kFontFaceBox).contains(face)) << "the face is not installed yet";
    const QImage before = SettledView(program);

    ASSERT_TRUE(QFile::copy(kLiberation + QStringLiteral("LiberationSerif-Regular.ttf"),
                            QDir(fonts).filePath(QStringLiteral("LiberationSerif-Regular.ttf"))));
    const QDeadlineTimer deadline(int(30000 * RoadProgram::TimeScale()));
    while (!program.ComboItems(kFontFaceBox).contains(face) && !deadline.hasExpired()) {
        QThread::msleep(300);
        SettledView(program);
    }
    ASSERT_TRUE(program.ComboItems(kFontFaceBox).contains(face))
        << "the font box lists the new face: " << program.ComboItems(kFontFaceBox).join(u',').toStdString();

    // Typed into the box, the face goes onto the chosen words.
    const QRect box = program.ButtonRect(kFontFaceBox);
    ASSERT_FALSE(box.isEmpty());
    ASSERT_TRUE(program.Click(QPoint(box.left() + 20, box.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(window, face));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    const QImage after = SettledView(program);
    Keep(after, QStringLiteral("commands-installed-font"));
    EXPECT_GT(ChangedPixels(PageArea(after), PageArea(before)), 300) << "the words are drawn in the new face";
    ExitDiscardingChanges(program, window);
}

// A right click on the first page's photo opens the picture's menu on the
// bars; its first item, Cut, takes the photo off the page, and Ctrl+Z puts
// it back.
TEST(RoadCommands, ARightClickOnThePageOpensItsMenuWhoseFirstItemRuns)
{
    constexpr QRgb kDisc = qRgb(40, 30, 20);
    constexpr unsigned kCut = 57635, kPictureProperties = 31315;
    OnTheRoadSite([](RoadProgram& program, const QString& window, TempDir&) {
        QPoint onPhoto;
        ASSERT_TRUE(SelectThePagePhoto(program, window, &onPhoto));
        ASSERT_TRUE(program.Click(program.ViewRect().topLeft() + onPhoto, 3));
        SettledView(program);
        const QRect cut = program.ButtonRect(kCut);
        ASSERT_FALSE(cut.isEmpty()) << "the picture's menu opens with Cut enabled";
        EXPECT_FALSE(program.ButtonRect(kPictureProperties).isEmpty()) << "it is the picture's own menu";
        ASSERT_TRUE(program.Click(cut.center()));
        const QImage cutAway = SettledView(program);
        Keep(cutAway, QStringLiteral("commands-menu-cut"));
        EXPECT_LT(ColourBox(PageArea(cutAway), kDisc).width(), 5) << "Cut takes the photo off the page";
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
        EXPECT_GT(ColourBox(PageArea(SettledView(program)), kDisc).width(), 20) << "Ctrl+Z puts it back";
    });
}

// The story editor opened on a story with a footnote (a click in the
// page's words, Ctrl+E): View > Note Pane opens the note pane at the foot
// of the editor, showing the note's words.
TEST(RoadCommands, TheStoryEditorShowsANoteOfTheStoryInItsNotePane)
{
    constexpr unsigned kNotePane = 35052, kFootnotes = 12;
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/footnote.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithFootnote(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("footnote"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    const QRect words = DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers);
    ASSERT_FALSE(words.isEmpty()) << "the view shows the frame's words";
    ASSERT_TRUE(program.ClickInView(QPoint(words.left() + 20, words.top() + 6)));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+e")}));
    const QString editor = program.WaitForWindow(QStringLiteral(" - Textora$"));
    ASSERT_FALSE(editor.isEmpty()) << "Ctrl+E opens the story editor\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_TRUE(program.ControlRect(kFootnotes).isEmpty()) << "no note pane before it is asked for";

    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("alt+v")}));
    SettledView(program);
    const QRect item = program.ButtonRect(kNotePane);
    ASSERT_FALSE(item.isEmpty()) << "the View menu offers Note Pane";
    ASSERT_TRUE(program.Click(item.center()));
    SettledView(program);
    const QRect pane = program.ControlRect(kFootnotes);
    ASSERT_FALSE(pane.isEmpty()) << "the footnotes show at the editor's foot";
    const QString shot = dir.File(QStringLiteral("note-pane.png"));
    ASSERT_TRUE(program.SaveScreen(shot));
    const QImage screen(shot);
    Keep(screen, QStringLiteral("commands-story-note-pane"));
    // The note's words, dark on the pane's light ground.
    const QRect text = DarkBox(screen.copy(pane.adjusted(0, 0, -20, 0)));
    EXPECT_GT(text.width(), 60) << "the note's words are drawn in the pane";
    EXPECT_LT(text.height(), pane.height() / 2) << "one short note, not a filled pane";
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("ctrl+e")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral(" - Textora$"))) << "Finish closes the editor";
    ExitDiscardingChanges(program, window);
}

