// The road's steps through importing web pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "RoadDriver.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "support/web/ServedFolder.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/forms/WebFormObject.h"

using road::SettledView;
using road::ColourBox;
using road::Keep;
using road::PageArea;
using road::WriteRoadSiteIn;

namespace {

constexpr unsigned kSourceBox = 24790;
constexpr unsigned kSinglePage = 26258;

// What the site saved at the path holds: its pages, and for each page the
// text of its frames and how many pictures it carries.
struct SavedPage
{
    QString text;
    int pictures = 0;
    int forms = 0;
    int controls = 0;
};

std::vector<SavedPage> PagesOf(const QString& path)
{
    DornelDoc document;
    document.SetQuiet(true);
    std::vector<SavedPage> pages;
    if (!document.OnOpenDocument(CString(path)))
        return pages;
    for (int i = 0; i < document.GetSpreadCount(); ++i) {
        Spread* spread = document.GetSpread(i);
        SavedPage page;
        for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
            for (Tree* node = layer->GetFirstChild(); node; node = node->GetNextSibling()) {
                if (auto* frame = dynamic_cast<Frame*>(node)) {
                    Story::CStory* story = frame->GetStory(0);
                    page.text += story->GetText().ToQString();
                    // Pictures in the flow of the text stand inside it.
                    for (int i = 0; i < story->size(); ++i)
                        if (const auto* glyph = dynamic_cast<const GlyphObject*>(story->GetState(i).GetGlyph()))
                            page.pictures += dynamic_cast<BitmapObject*>(glyph->GetDrawObject()) ? 1 : 0;
                }
                if (dynamic_cast<BitmapObject*>(node))
                    ++page.pictures;
                if (auto* form = dynamic_cast<WebFormObject*>(node)) {
                    ++page.forms;
                    if (Layer* inner = form->GetNextLayer(nullptr))
                        for (Tree* control = inner->GetFirstChild(); control; control = control->GetNextSibling())
                            page.controls += dynamic_cast<WebFormBaseObject*>(control) ? 1 : 0;
                }
            }
        pages.push_back(page);
    }
    return pages;
}

// File > Import > Import Web Pages...: the dialog's window, empty when it
// did not open. "&Import" shares its key with a later entry: the key picks
// the submenu first, Return opens it.
QString OpenImportWebPages(RoadProgram& program, const QString& window)
{
    SettledView(program);
    if (!program.Keys(window, {QStringLiteral("alt+f")}))
        return {};
    SettledView(program);
    if (!program.Keys(window, {QStringLiteral("i")}))
        return {};
    SettledView(program);
    if (!program.Keys(window, {QStringLiteral("Return")}))
        return {};
    SettledView(program);
    if (!program.Keys(window, {QStringLiteral("w")}))
        return {};
    const QString dialog = program.WaitForWindow(QStringLiteral("^Import Web Pages$"));
    EXPECT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    if (!dialog.isEmpty())
        SettledView(program);
    return dialog;
}

} // namespace

// File > Import > Import Web Pages... on a page in a local folder, as a
// single page: the progress finishes by itself, and the site saved on Exit
// has one page more, whose frames carry the page's heading and paragraph
// and which holds the page's picture and its form.
TEST(RoadHtmlImport, ALocalPageImportsAsANewPageWithItsTextPictureAndForm)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = WriteRoadSiteIn(dir);
    ASSERT_FALSE(site.isEmpty());
    const std::vector<SavedPage> before = PagesOf(site);
    ASSERT_FALSE(before.empty());

    const QString folder = dir.File(QStringLiteral("web"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/green.png")));
    const QString page = folder + QStringLiteral("/index.html");
    {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE html><html><head><title>Garden</title></head><body>"
                   "<h1>Spring planting</h1><p>Seeds go in after the last frost.</p>"
                   "<img src='green.png' width='60' height='40' alt='Lawn'>"
                   "<form action='order.php'><label>Your name</label><input name='visitor'>"
                   "<input type='submit' value='Order seeds'></form></body></html>");
    }

    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({site}));
    const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    SettledView(program);
    const QString dialog = OpenImportWebPages(program, window);
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(program.ClickControl(kSourceBox));
    ASSERT_TRUE(program.Type(dialog, page));
    ASSERT_TRUE(program.ClickControl(kSinglePage));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Import Web Pages$"), 30000))
        << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Import"), 180000))
        << "the progress finishes with nothing to report\n"
        << program.VisibleWindows().toStdString();
    SettledView(program);

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(question.isEmpty()) << "Exit asks to save the imported page";
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();

    const std::vector<SavedPage> after = PagesOf(site);
    ASSERT_EQ(after.size(), before.size() + 1) << "the import adds one page";
    const SavedPage& imported = after.back();
    EXPECT_TRUE(imported.text.contains(QStringLiteral("Spring planting"))) << imported.text.toStdString();
    EXPECT_TRUE(imported.text.contains(QStringLiteral("Seeds go in after the last frost."))) << imported.text.toStdString();
    EXPECT_EQ(imported.pictures, 1) << "the page's picture comes along";
    EXPECT_EQ(imported.forms, 1) << "the page's form comes along";
    EXPECT_EQ(imported.controls, 2) << "with its field and its button";
}

namespace {

constexpr unsigned kSitePages = 26259;
constexpr unsigned kSiteTab = 38011;
constexpr unsigned kSiteTree = 31184;
constexpr unsigned kPreview = 34079;
constexpr unsigned kClosePreview = 34568;
constexpr int kTreeRow = 30;
constexpr QRgb kFirstColour = qRgb(255, 255, 0);
constexpr QRgb kSecondColour = qRgb(0, 0, 255);

// A double click at a screen point, through the view's own double click
// (its point is only added to the view's corner).
bool DoubleClickAt(RoadProgram& program, const QPoint& screen)
{
    return program.DoubleClickInView(screen - program.ViewRect().topLeft());
}

// How much of the area shows about that colour.
int ColourPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += std::abs(qRed(pixel) - qRed(colour)) < 8 && std::abs(qGreen(pixel) - qGreen(colour)) < 8 &&
                             std::abs(qBlue(pixel) - qBlue(colour)) < 8
                         ? 1
                         : 0;
        }
    return count;
}

QImage Screen(RoadProgram& program, TempDir& dir)
{
    const QString path = dir.File(QStringLiteral("screen.png"));
    return program.SaveScreen(path) ? QImage(path) : QImage();
}

// Waits until the preview's bar shows Close Preview.
bool PreviewShown(RoadProgram& program)
{
    for (int i = 0; i < 40; ++i) {
        program.GrabView();
        if (!program.ButtonRect(kClosePreview).isEmpty())
            return true;
        program.Settle(250);
    }
    return false;
}

// Waits until the area of the screen shows a good deal of the colour.
QImage ScreenShowing(RoadProgram& program, TempDir& dir, const QRect& area, QRgb colour)
{
    QImage shown;
    for (int i = 0; i < 40; ++i) {
        program.Settle(250);
        shown = Screen(program, dir);
        if (!shown.isNull() && ColourPixels(shown.copy(area), colour) > 5000)
            break;
    }
    return shown;
}

} // namespace

// File > Import > Import Web Pages... on a site served from 127.0.0.1, to
// a depth of one link: the Site tab lists both pages the first one reaches
// (and not the page only the second links to), a double click on each row
// shows its page, and in the preview the first page's link opens the
// second, which the import made a page of the site: the server is gone by
// then.
TEST(RoadHtmlImport, ASiteImportedToADepthOfOneIsListedAndItsLinkOpensTheSecondPage)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = WriteRoadSiteIn(dir);
    ASSERT_FALSE(site.isEmpty());
    const std::vector<SavedPage> before = PagesOf(site);
    ASSERT_FALSE(before.empty());

    const QString folder = dir.File(QStringLiteral("served"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::pair<const char*, const char*> pages[] = {
        {"index.html", "<!DOCTYPE html><html><head><title>Harbour</title></head><body bgcolor='#ffff00'>"
                       "<h1><a href='second.html'>The second page</a></h1><p>Boats leave at noon.</p></body></html>"},
        {"second.html", "<!DOCTYPE html><html><head><title>Quay</title></head><body bgcolor='#0000ff'>"
                        "<h1>The quay</h1><p><a href='third.html'>Further on</a></p></body></html>"},
        {"third.html", "<!DOCTYPE html><html><head><title>Lighthouse</title></head><body>"
                       "<p>Two links away.</p></body></html>"}};
    for (const auto& [name, html] : pages) {
        QFile file(QDir(folder).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    }

    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({site}));
    const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    {
        FolderServer server(folder);
        const QString dialog = OpenImportWebPages(program, window);
        ASSERT_FALSE(dialog.isEmpty());
        ASSERT_TRUE(program.ClickControl(kSourceBox));
        ASSERT_TRUE(program.Type(dialog, server.Url(QStringLiteral("index.html"))));
        ASSERT_TRUE(program.ClickControl(kSitePages)) << "the dialog offers a site";
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Import Web Pages$"), 30000))
            << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Import"), 180000))
            << "the progress finishes with nothing to report\n"
            << program.VisibleWindows().toStdString();
    }
    SettledView(program);

    // The Site tab: each row's page shown by a double click; the two
    // imported pages stand one after the other, in the order of the crawl.
    QRect tree = program.ControlRect(kSiteTree, QStringLiteral("CSitePropertiesDlg"));
    if (tree.isEmpty()) {
        const QRect tab = program.ButtonRect(kSiteTab);
        ASSERT_FALSE(tab.isEmpty()) << "the studio shows the Site tab";
        ASSERT_TRUE(program.Click(tab.center()));
        SettledView(program);
        tree = program.ControlRect(kSiteTree, QStringLiteral("CSitePropertiesDlg"));
    }
    ASSERT_FALSE(tree.isEmpty()) << "the Site tab shows its tree";
    const int rows = int(before.size()) + 2;
    ASSERT_LE(rows * kTreeRow, tree.height()) << "every page's row shows";
    int firstRow = -1, secondRow = -1;
    for (int row = 0; row < rows; ++row) {
        ASSERT_TRUE(DoubleClickAt(program, QPoint(tree.left() + 90, tree.top() + kTreeRow / 2 + row * kTreeRow)));
        const QImage shown = PageArea(SettledView(program));
        Keep(shown, QStringLiteral("import-site-row-%1").arg(row));
        if (ColourPixels(shown, kFirstColour) > 5000)
            firstRow = firstRow < 0 ? row : -2;
        if (ColourPixels(shown, kSecondColour) > 5000)
            secondRow = secondRow < 0 ? row : -2;
    }
    EXPECT_EQ(firstRow, int(before.size())) << "the first page comes after the site's own pages";
    ASSERT_EQ(secondRow, firstRow + 1) << "the page it links to comes next";

    // The first page previewed: a click on its link's words shows the
    // second page.
    ASSERT_TRUE(DoubleClickAt(program, QPoint(tree.left() + 90, tree.top() + kTreeRow / 2 + firstRow * kTreeRow)));
    SettledView(program);
    const QRect area = program.ViewRect();
    const QRect previewButton = program.ButtonRect(kPreview);
    ASSERT_FALSE(previewButton.isEmpty()) << "the Preview button shows";
    ASSERT_TRUE(program.Click(previewButton.center()));
    ASSERT_TRUE(PreviewShown(program)) << "the preview's bar shows\n" << program.GetErrors().toStdString();
    const QImage first = ScreenShowing(program, dir, area, kFirstColour);
    Keep(first, QStringLiteral("import-preview-first"));
    const QRect page = ColourBox(first.copy(area), kFirstColour).translated(area.topLeft());
    ASSERT_GT(page.width(), 200) << "the preview shows the first page";
    // The heading's words, in whatever colour the site gives links: what
    // stands out of the page's colour near its top.
    QRect words;
    for (int y = page.top(); y < page.top() + 150 && y <= page.bottom(); ++y)
        for (int x = page.left(); x <= page.right(); ++x) {
            const QRgb pixel = first.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(kFirstColour)) + std::abs(qGreen(pixel) - qGreen(kFirstColour)) +
                    std::abs(qBlue(pixel) - qBlue(kFirstColour)) >
                150)
                words |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(words.isEmpty()) << "the link's words show at the top of the page";
    ASSERT_TRUE(program.Click(QPoint(words.left() + 20, words.center().y())));
    const QImage followed = ScreenShowing(program, dir, area, kSecondColour);
    Keep(followed, QStringLiteral("import-preview-followed"));
    EXPECT_GT(ColourPixels(followed.copy(area), kSecondColour), 5000) << "the link shows the second page";
    EXPECT_LT(ColourPixels(followed.copy(area), kFirstColour), 500) << "in place of the first";
    ASSERT_TRUE(program.Click(program.ButtonRect(kClosePreview).center()));
    program.GrabView();

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(question.isEmpty()) << "Exit asks to save the imported pages";
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
    const std::vector<SavedPage> after = PagesOf(site);
    ASSERT_EQ(after.size(), before.size() + 2) << "the source and the page it links to, not the page two links away";
    EXPECT_TRUE(after[before.size()].text.contains(QStringLiteral("The second page")));
    EXPECT_TRUE(after[before.size() + 1].text.contains(QStringLiteral("The quay")));
}
