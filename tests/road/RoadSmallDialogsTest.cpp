// The road's steps through the small dialogs of design-template authoring.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRect>
#include <QRegularExpression>

#include <algorithm>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Spread.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"

using road::Bytes;
using road::DarkBox;
using road::kRulers;
using road::Keep;
using road::PublishUpToTheSummary;
using road::PageArea;
using road::SettledView;
using road::WriteRoadSiteIn;

namespace {

constexpr unsigned kTemplateSpreadManager = 31407;
constexpr unsigned kSelectNone = 27637;
constexpr unsigned kInsertFootnote = 34636;
constexpr unsigned kUndo = 57643;
constexpr unsigned kRedo = 57644;

// Each page's default flag of the site saved at the path.
std::vector<bool> DefaultPagesOf(const QString& path)
{
    DornelDoc document;
    document.SetQuiet(true);
    std::vector<bool> flags;
    if (!document.OnOpenDocument(CString(path)))
        return flags;
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        flags.push_back(document.GetSpread(i)->GetIncludeByDefault());
    return flags;
}

// What the site saved at the path says of its footnotes: how many notes
// its stories hold and the footnotes' number format; no notes and -1 when
// it does not open.
struct SavedNotes
{
    int notes = 0;
    int format = -1;
};

SavedNotes NotesOfSite(const QString& path)
{
    SavedNotes saved;
    DornelDoc document;
    document.SetQuiet(true);
    if (!document.OnOpenDocument(CString(path)))
        return saved;
    Story::CRoot& root = document.GetTextRoot();
    saved.format = root.GetStyleSheet()->GetNoteAtts(0).GetNumberFormat();
    for (int s = 0; s < root.GetStoryCount(); ++s) {
        const Story::CStory* story = root.GetStory(s);
        for (int p = 0; story && p < story->GetParagraphCount(); ++p)
            for (const Story::CLogGlyphState& state : *story->GetParagraph(p))
                saved.notes += dynamic_cast<const Story::CGlyphNote*>(state.GetGlyph()) ? 1 : 0;
    }
    return saved;
}

} // namespace

// The program started for template authoring: its Wizard Mode menu, at the
// end of the bar, opens the template's default pages; Select None and OK
// clear them, and the site saved on Exit keeps no default page.
TEST(RoadSmallDialogs, TheTemplateAuthorClearsTheDefaultPagesAndTheSavedSiteKeepsIt)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = WriteRoadSiteIn(dir);
    ASSERT_FALSE(site.isEmpty());
    const std::vector<bool> before = DefaultPagesOf(site);
    ASSERT_GE(before.size(), 2u);
    ASSERT_NE(before, std::vector<bool>(before.size(), false)) << "the written site has default pages";

    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({QStringLiteral("/Wizard"), site}));
    const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    SettledView(program);
    // From the File menu, Left wraps round to the last menu of the bar.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Left")}));
    SettledView(program);
    const QRect item = program.ButtonRect(kTemplateSpreadManager);
    ASSERT_FALSE(item.isEmpty()) << "the Wizard Mode menu offers the template's pages";
    ASSERT_TRUE(program.Click(item.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Wizard Template Default Spread$"));
    ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kSelectNone, QStringLiteral("DornelView")));
    SettledView(program);
    // The dialog stands over the site's view, whose class names its controls.
    ASSERT_TRUE(program.ClickControl(1, QStringLiteral("DornelView")));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Wizard Template Default Spread$")));

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(question.isEmpty()) << "Exit asks to save the changed pages";
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
    EXPECT_EQ(DefaultPagesOf(site), std::vector<bool>(before.size(), false));
}

// A click in a frame's words, End, Insert > Footnote: the notes sheet
// opens, its number format is set to small Roman numerals by the keyboard
// and "&Insert" puts a note at the caret, which the site saved by Ctrl+S
// keeps; Edit > Undo takes note and format back as one step. Redone, the
// site published shows the note's mark after its word, raised, in Roman.
TEST(RoadSmallDialogs, InsertFootnoteNumbersANoteInRomanAndUndoTakesItBack)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = dir.File(QStringLiteral("given/words.tsy"));
    QDir().mkpath(QFileInfo(site).path());
    ASSERT_TRUE(WriteSiteWithWords(site));
    const SavedNotes given = NotesOfSite(site);
    ASSERT_EQ(given.notes, 0);
    ASSERT_EQ(given.format, Story::NumberFormat::Decimal);
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({site}));
    const QString window = program.WaitForWindow(QStringLiteral("words"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    const QRect words = DarkBox(PageArea(SettledView(program)));
    ASSERT_FALSE(words.isEmpty()) << "the view shows the frame's words";
    // The caret at the end of the line, after "wall".
    ASSERT_TRUE(program.ClickInView(words.translated(kRulers, kRulers).center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("End")}));
    SettledView(program);

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    SettledView(program);
    const QRect item = program.ButtonRect(kInsertFootnote);
    ASSERT_FALSE(item.isEmpty()) << "the Insert menu offers Footnote at the caret";
    ASSERT_TRUE(program.Click(item.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Footnotes/Endnotes$"));
    ASSERT_FALSE(sheet.isEmpty()) << program.VisibleWindows().toStdString();
    SettledView(program);
    // Decimal, upper-case Roman, lower-case Roman.
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Down")}));
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Footnotes/Endnotes$")));
    Keep(PageArea(SettledView(program)), QStringLiteral("small-dialogs-footnote-inserted"));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+s")}));
    program.Settle(2000);
    const SavedNotes inserted = NotesOfSite(site);
    EXPECT_EQ(inserted.notes, 1) << "Insert puts one note in the frame's words";
    EXPECT_EQ(inserted.format, Story::NumberFormat::LowerRoman) << "the footnotes are numbered i, ii, iii";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    SettledView(program);
    const QRect undo = program.ButtonRect(kUndo);
    ASSERT_FALSE(undo.isEmpty()) << "the Edit menu offers Undo";
    ASSERT_TRUE(program.Click(undo.center()));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+s")}));
    program.Settle(2000);
    const SavedNotes undone = NotesOfSite(site);
    EXPECT_EQ(undone.notes, 0) << "Undo takes the note back";
    EXPECT_EQ(undone.format, Story::NumberFormat::Decimal) << "and the format with it, in the same step";

    // Redone and published, the page shows the note's mark raised after
    // "wall".
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    SettledView(program);
    const QRect redo = program.ButtonRect(kRedo);
    ASSERT_FALSE(redo.isEmpty()) << "the Edit menu offers Redo";
    ASSERT_TRUE(program.Click(redo.center()));
    SettledView(program);
    const QString folder = dir.File(QStringLiteral("published"));
    QString summary;
    PublishUpToTheSummary(program, window, folder, false, summary);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
    QString page, pagePath;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        const QString html = QString::fromUtf8(Bytes(QDir(folder).filePath(name)));
        if (html.contains(QStringLiteral("garden"))) {
            page = html;
            pagePath = QDir(folder).filePath(name);
        }
    }
    ASSERT_FALSE(page.isEmpty()) << "a published page holds the frame's words";
    EXPECT_TRUE(IsValidHtml401(pagePath));
    static const QRegularExpression marked(QStringLiteral("wall(</span>)?<span class=\"([^\"]+)\">i</span>"));
    const QRegularExpressionMatch mark = marked.match(page);
    ASSERT_TRUE(mark.hasMatch()) << "the note's mark follows its word\n"
                                 << page.mid(std::max(0, int(page.indexOf(QStringLiteral("wall"))) - 200), 400)
                                        .toStdString();
    const QRegularExpression raised(QStringLiteral("\\.") + QRegularExpression::escape(mark.captured(2)) +
                                    QStringLiteral("\\s*\\{[^}]*vertical-align:40%"));
    // The page's styles, in its head or in the site's style sheets.
    QString styles = page;
    QDirIterator sheets(folder, {QStringLiteral("*.css")}, QDir::Files, QDirIterator::Subdirectories);
    while (sheets.hasNext())
        styles += QString::fromUtf8(Bytes(sheets.next()));
    EXPECT_TRUE(raised.match(styles).hasMatch()) << "the mark is raised";
    road::ExitDiscardingChanges(program, window);
}
