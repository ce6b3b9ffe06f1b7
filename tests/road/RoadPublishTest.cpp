// The publish steps of a user's road: a site made from the Harbour design
// published and laid out by Chromium as the editor lays it out, a word
// linked to a file published with the file, "Publish All Pages" kept from
// one F5 to the next, and a saved site published again leaving nothing to
// save at Exit.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/text/CStory.h"
#include "support/MetricFontsDesktop.h"
#include "support/TempDir.h"
#include "support/document/EditorTextLines.h"
#include "support/web/BrowserDom.h"
#include "../wizard/ShippedTemplatePath.h"

using road::Bytes;
using road::DarkBox;
using road::ExitDiscardingChanges;
using road::kPx;
using road::kRulers;
using road::OpenRoadSite;
using road::PageArea;
using road::SettledView;

namespace {

QStringList PagesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// F5 (Publish to Disk Folder) into the folder: the folder typed when one is
// given (else the one the dialog offers), Yes to the question that follows
// when one is expected (making the folder, or writing over the pages there),
// and the summary closed.
void PublishWithF5(RoadProgram& program, const QString& window, const QString& folder, bool expectQuestion)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("F5")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Publish To Disk Folder$"));
    ASSERT_FALSE(dialog.isEmpty()) << "F5 opens the folder dialog\n" << program.VisibleWindows().toStdString();
    if (!folder.isEmpty())
        ASSERT_TRUE(program.Type(dialog, folder));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    if (expectQuestion) {
        const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
        ASSERT_FALSE(question.isEmpty()) << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")}));
    }
    const QString summary = program.WaitForWindow(QStringLiteral("^Web Site Publishing$"), 180000);
    ASSERT_FALSE(summary.isEmpty()) << program.VisibleWindows().toStdString() << "\n"
                                    << program.GetErrors().toStdString();
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
}

// File > Exit with no question about saving, and the program ends well.
void ExitWithoutAQuestion(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000);
    EXPECT_TRUE(question.isEmpty()) << "Exit asks to save a site that nothing changed since its save";
    if (!question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
    EXPECT_EQ(program.GetExitCode(), 0);
}

} // namespace

// A new site from the Harbour design (the start-up wizard's first design),
// published with F5 on a desktop with the metric-compatible faces: each
// frame of its home page breaks into the editor's lines in Chromium, each
// line starting and ending with the editor's characters on a baseline
// within 2 pixels. F5 again into a new folder, with only Return, publishes
// every page: the first publish's "Publish All Pages" is kept.
TEST(Road, TheHarbourDesignIsPublishedInTheEditorsLinesAndPublishAllIsKept)
{
    const MetricFontsDesktop desktop;
    if (!desktop.IsReady())
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Startup Wizard$"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(wizard.isEmpty()) << program.GetErrors().toStdString();
    ASSERT_TRUE(program.ClickInWindow(wizard, QPoint(120, 246)));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Create New Site From Template$"));
    ASSERT_FALSE(chooser.isEmpty()) << program.VisibleWindows().toStdString();
    program.Settle(2000);
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    const QString window = program.WaitForWindow(QStringLiteral("^Site[0-9]+ - "));
    ASSERT_FALSE(window.isEmpty()) << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    SettledView(program);

    const QString first = dir.File(QStringLiteral("harbour"));
    PublishWithF5(program, window, first, true);
    if (HasFatalFailure())
        return;
    const QString again = dir.File(QStringLiteral("harbour-again"));
    PublishWithF5(program, window, again, true);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(PagesIn(again), PagesIn(first)) << "the second F5 keeps Publish All Pages";
    EXPECT_GT(PagesIn(again).size(), 1);

    // The design as the editor lays it out, beside the browser's layout of
    // what was published.
    DornelDoc design;
    design.SetQuiet(true);
    const QString designPath = ShippedTemplatePath("harbour.tsy");
    ASSERT_FALSE(designPath.isEmpty());
    ASSERT_TRUE(design.OnOpenDocument(CString(designPath)));
    Spread& home = *design.GetSpreadOfPage(0);
    const CRect page = home.GetPageRect(0);
    const QSize window96(page.Width() / kPx, page.Height() / kPx);
    const QString published = QDir(first).filePath(QStringLiteral("index.html"));
    int frames = 0;
    for (Layer* layer = home.GetNextLayer(); layer; layer = home.GetNextLayer(layer))
        for (Tree* object = layer->GetFirstChild(); object; object = object->GetNextSibling()) {
            auto* frame = dynamic_cast<Frame*>(object);
            if (!frame)
                continue;
            frame->Compose();
            const std::vector<BrowserTextLine> ours = EditorLines(*frame, home);
            if (ours.empty())
                continue;
            ++frames;
            // The frame's box on the page, in pixels.
            const VCRect box = frame->GetBBox(true);
            QRect area;
            for (POINT corner : {POINT{box.left, box.top}, POINT{box.right, box.bottom}}) {
                frame->GetWorldTransform().ApplyTo(corner);
                area |= QRect(int((corner.x - page.left) / kPx), int((corner.y - page.top) / kPx), 1, 1);
            }
            area.adjust(-4, -4, 4, 4);
            const QList<BrowserTextLine> theirs = TextLinesInChromium(published, area, window96);
            if (theirs.isEmpty())
                GTEST_SKIP() << "chromium gave no layout";
            SCOPED_TRACE(::testing::Message() << "the frame at " << area.x() << "," << area.y());
            EXPECT_EQ(size_t(theirs.size()), ours.size());
            for (size_t line = 0; line < std::min(ours.size(), size_t(theirs.size())); ++line) {
                EXPECT_EQ(QString(theirs[qsizetype(line)].first) + theirs[qsizetype(line)].last,
                          QString(ours[line].first) + ours[line].last)
                    << "line " << line;
                EXPECT_LE(std::abs(theirs[qsizetype(line)].baseline - ours[line].baseline), 2.0) << "line " << line;
            }
        }
    EXPECT_GT(frames, 0) << "the design's home page holds text";

    ExitDiscardingChanges(program, window);
}

// A word of the road's site linked to a file through Ctrl+K > File with
// "Embed file into site" ticked: the published page links the word to the
// file's copy beside it. Saved, published again with F5 into the folder it
// was published to, the site has nothing to save: Exit asks nothing.
TEST(Road, AWordLinkedToAFileIsPublishedWithItAndAPublishLeavesNothingToSave)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString brochure = dir.File(QStringLiteral("brochure.pdf"));
    {
        QFile file(brochure);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 the road's brochure");
    }
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    const QString window = OpenRoadSite(program, dir);
    if (HasFailure())
        return;

    const QRect text = DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(QPoint(text.left() + 60, text.center().y())));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+k")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Hyperlinks$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Ctrl+K opens the hyperlink dialog\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    const QRect kinds = program.ControlRect(27542);
    ASSERT_FALSE(kinds.isEmpty()) << "the dialog lists the kinds of link";
    ASSERT_TRUE(program.Click(QPoint(kinds.left() + 40, kinds.top() + 10)));
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("File")));
    program.Settle(500);
    program.GrabView();
    ASSERT_FALSE(program.ControlRect(24865).isEmpty()) << "the File kind shows its embed box";
    ASSERT_TRUE(program.ClickControl(24956));
    ASSERT_TRUE(program.Type(dialog, brochure));
    // The path box keeps Return for itself: OK is clicked.
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(1)) << "the OK button shows";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Hyperlinks$")))
        << "OK closes the dialog\n" << program.VisibleWindows().toStdString();
    SettledView(program);

    const QString folder = dir.File(QStringLiteral("published"));
    PublishWithF5(program, window, folder, true);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Bytes(QDir(folder).filePath(QStringLiteral("brochure.pdf"))), QByteArray("%PDF-1.4 the road's brochure"))
        << "the linked file is copied into the site";
    const QString index = QString::fromUtf8(Bytes(QDir(folder).filePath(QStringLiteral("index.html"))));
    EXPECT_TRUE(index.contains(QRegularExpression(QStringLiteral("<a href=\"brochure\\.pdf\"[^>]*>"))))
        << index.toStdString();

    // Saved, then published where it was published: nothing left to save.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+s")}));
    program.Settle(2000);
    PublishWithF5(program, window, QString(), true);
    if (HasFatalFailure())
        return;
    ExitWithoutAQuestion(program, window);
}
