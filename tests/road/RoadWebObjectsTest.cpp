// The road through the page's web objects as a user meets them: an edit box
// drawn inside a form reaches the published form, a linked file deleted
// from the disk shows in the site checker's list, and a navigation bar is
// inserted where the browser engine cannot start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <unistd.h>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/QuickShape.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"

using road::Bytes;
using road::ChangedPixels;
using road::ExitDiscardingChanges;
using road::FormFlyoutRow;
using road::kPx;
using road::kRulers;
using road::OnTheRoadSite;
using road::OpenRoadSite;
using road::OpenSite;
using road::PublishInto;
using road::SettledView;

namespace {

// A new site whose first page holds a box linked to the file.
bool WriteSiteLinkingAFile(const QString& path, const QString& linked)
{
    DornelDoc document;
    document.OnNewDocument();
    Spread* first = document.GetSpreadOfPage(0);
    if (!first)
        return false;
    Kernel::CPtr<FileResource> file(new FileResource(document.GetResourceManager()));
    if (!file->Create(CString(linked), false, nullptr))
        return false;
    document.GetResourceManager()->AddResource(file.get());
    auto* box = new QuickShape;
    box->SetShapeType(0);
    box->SetSize(CSize(120 * kPx, 60 * kPx));
    const CRect page = first->GetPageRect(0);
    box->SetTransform(V2DLtGeneral(V2DLtTranslate(page.left + 60 * kPx, page.top + 160 * kPx)));
    auto* link = new Hyperlink;
    link->SetFile(file.get(), CString());
    box->SetHyperlink(link);
    first->GetNextLayer()->AddObject(box, true);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

// A blank form dragged out, an edit box dragged out inside it, the site
// published.
void EditBoxInsideAFormStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    FormFlyoutRow(program, 35363, "New Blank Form");
    SettledView(program);
    const QPoint corner = program.ViewRect().topLeft() + QPoint(kRulers + 300, kRulers + 130);
    ASSERT_TRUE(program.Drag(corner, corner + QPoint(240, 110)));
    SettledView(program);
    FormFlyoutRow(program, 35361, "Edit Box");
    SettledView(program);
    ASSERT_TRUE(program.Drag(corner + QPoint(15, 15), corner + QPoint(130, 38)));
    SettledView(program);

    const QString folder = dir.File(QStringLiteral("published"));
    PublishInto(program, window, folder);
    if (::testing::Test::HasFatalFailure())
        return;
    QString withForm;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        if (const QString page = QString::fromUtf8(Bytes(QDir(folder).filePath(name))); page.contains(QStringLiteral("<form")))
            withForm = page;
    ASSERT_FALSE(withForm.isEmpty()) << "a published page holds the form";
    const QRegularExpression formHoldsField(QStringLiteral("<form[^>]*>(?:(?!</form>).)*<input[^>]*type=\"text\""),
                                            QRegularExpression::DotMatchesEverythingOption);
    EXPECT_TRUE(formHoldsField.match(withForm).hasMatch()) << withForm.toStdString();
}

} // namespace

// A blank form dragged out, an edit box dragged out inside it: the site
// published, the box's text field stands inside the published form.
TEST(Road, AnEditBoxDrawnInsideAFormIsPublishedInsideIt)
{
    OnTheRoadSite(EditBoxInsideAFormStep);
}

// The site checker's quick scan lists a file linked from the page once the
// file is deleted, where it listed nothing of it before.
TEST(Road, ADeletedLinkedFileIsListedByTheSiteChecker)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString linked = dir.File(QStringLiteral("given/prices.pdf"));
    QDir().mkpath(QFileInfo(linked).path());
    {
        QFile file(linked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 price list");
    }
    const QString site = dir.File(QStringLiteral("given/linked.tsy"));
    ASSERT_TRUE(WriteSiteLinkingAFile(site, linked));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    const QString window = OpenSite(program, site, QStringLiteral("linked"));
    ASSERT_FALSE(window.isEmpty());

    constexpr unsigned kCheckerList = 25969;
    constexpr unsigned kStart = 25979;
    const auto scan = [&](const QString& name) {
        EXPECT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
        SettledView(program);
        const QRect item = program.ButtonRect(35267);
        EXPECT_FALSE(item.isEmpty()) << "the Tools menu lists the Site Checker";
        if (item.isEmpty() || !program.Click(item.center()))
            return QImage();
        const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
        EXPECT_FALSE(manager.isEmpty()) << "the Site Manager opens on the Site Checker page";
        if (manager.isEmpty())
            return QImage();
        SettledView(program);
        EXPECT_TRUE(program.ClickControl(kStart)) << "the page shows Start";
        program.Settle(2000);
        SettledView(program);
        const QRect list = program.ControlRect(kCheckerList);
        EXPECT_FALSE(list.isEmpty()) << "the page shows its list";
        const QString shot = dir.File(name + QStringLiteral(".png"));
        program.SaveScreen(shot);
        if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
            QFile::copy(shot, QDir(keep).filePath(name + QStringLiteral(".png")));
        const QImage rows = list.isEmpty() ? QImage() : QImage(shot).convertToFormat(QImage::Format_RGB32).copy(list);
        EXPECT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
        EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$")));
        SettledView(program);
        return rows;
    };
    const QImage present = scan(QStringLiteral("checker-file-present"));
    ASSERT_FALSE(present.isNull());
    ASSERT_TRUE(QFile::remove(linked));
    const QImage deleted = scan(QStringLiteral("checker-file-deleted"));
    ASSERT_FALSE(deleted.isNull());
    EXPECT_GT(ChangedPixels(deleted, present), 50) << "the deleted file is listed as a problem";
    ExitDiscardingChanges(program, window);
}

// As root with the engine's sandbox on no browser can start: the sheet
// lists the catalogue's types by name all the same; one chosen and
// Return, the bar stands on the page.
TEST(Road, ANavigationBarIsInsertedWithoutTheBrowserEngine)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only for the root user the engine cannot start";
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    program.WithoutBrowserEngine();
    const QString window = OpenRoadSite(program, dir);
    ASSERT_FALSE(window.isEmpty());
    const QImage before = SettledView(program);

    const QRect insert = program.ButtonRect(34660);
    ASSERT_FALSE(insert.isEmpty()) << "the Navigation Bar button shows";
    ASSERT_TRUE(program.Click(insert.center()));
    const QString sheetTitle = QStringLiteral("^Navigation Bar Settings$");
    const QString sheet = program.WaitForWindow(sheetTitle);
    ASSERT_FALSE(sheet.isEmpty()) << "the button opens the sheet\n" << program.GetErrors().toStdString();
    // The category box comes alive once the catalogue is read.
    const QString owner = QStringLiteral("DornelView");
    constexpr unsigned kCategory = 24339;
    constexpr unsigned kTypeList = 27865;
    for (int i = 0; i < 120 && program.ControlRect(kCategory, owner).isEmpty(); ++i) {
        program.Settle(500);
        program.GrabView();
    }
    ASSERT_FALSE(program.ControlRect(kCategory, owner).isEmpty()) << "the catalogue has loaded";
    const QRect list = program.ControlRect(kTypeList, owner);
    ASSERT_FALSE(list.isEmpty()) << "the types are listed without the browser";
    ASSERT_TRUE(program.Click(QPoint(list.left() + 40, list.top() + 10)));
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Return")}));
    if (!program.WaitForWindowGone(sheetTitle, 5000)) {
        program.GrabView();
        ASSERT_TRUE(program.ClickControl(1, owner)) << "OK is enabled once a type is chosen";
    }
    ASSERT_TRUE(program.WaitForWindowGone(sheetTitle)) << "OK closes the sheet";
    const QImage placed = SettledView(program);
    const QRect page(kRulers, kRulers, placed.width() - kRulers, placed.height() - kRulers);
    EXPECT_GT(ChangedPixels(placed.copy(page), before.copy(page)), 500) << "the bar stands on the page";
    ExitDiscardingChanges(program, window);
}
