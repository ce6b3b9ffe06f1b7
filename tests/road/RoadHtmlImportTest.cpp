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
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/forms/WebFormObject.h"

using road::SettledView;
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
                if (auto* frame = dynamic_cast<Frame*>(node))
                    page.text += frame->GetStory(0)->GetText().ToQString();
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
    // "&Import" shares its key with a later entry: the key picks the
    // submenu first, Return opens it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("i")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Import Web Pages$"));
    ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    SettledView(program);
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
