// The Site Manager as a user meets it in the started program: Tools >
// Resource Manager on a site whose page holds a rollover, a drawing-program
// rollover, a pop-up rollover, a video and an applet lists a row for each of
// their files, and Edit on a file of the imported rollover opens its dialog.
// A bar's margin and rollover padding, edited in their dialogs from the
// sheet's option rows, change what is published; a drop-down list bar is
// published as a select of the site's pages.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/docmodel/DocModel.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "support/web/InstalledNavBars.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/options/ScriptNavBarOptionMarginPadding.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverPadding.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/PVRolloverFixture.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/VideoObject.h"

namespace {

// Place and WriteSiteWithSpacedBar multiply their sizes and offsets by this, so 120 * kPx comes to
// 90000 in the document's own units.
constexpr int kPx = 750;
// These ids are matched against the running program's buttons and controls, so they must stay
// equal to the ids the program gives them.
constexpr unsigned kResourceManager = 35259;
constexpr unsigned kResourceList = 26401;
constexpr unsigned kEditButton = 26696;
constexpr unsigned kRolloverFiles = 24667;

// Encodes a one-colour picture as PNG in memory and registers it with the document's resource
// manager under the given name. The returned pointer holds a reference, so a caller may pass its
// get() on within the same expression.
Kernel::CPtr<VorelGDI::BitmapResource> Picture(DornelDoc& document, const QString& name, QRgb colour)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes.constData(), bytes.size(), nullptr);
    resource->SetFileName(CString(name));
    document.GetResourceManager()->AddResource(resource.get());
    return resource;
}

// Writes a filler file at the path and registers it as a resource. The content is 700 letters x
// whatever the extension says, so nothing may try to play or run it. The folder must exist
// already, since QFile makes no directories.
Kernel::CPtr<FileResource> File(DornelDoc& document, const QString& path)
{
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(QByteArray(700, 'x'));
    // Closing flushes the bytes to disk, so the file is complete before the resource is created
    // from its path.
    out.close();
    Kernel::CPtr<FileResource> resource(new FileResource(document.GetResourceManager()));
    resource->Create(CString(path), true, nullptr);
    document.GetResourceManager()->AddResource(resource.get());
    return resource;
}

// Sizes the object, moves it to its row and adds it to the spread's next layer, then hands back
// the same pointer with its own type, so the caller can go on to set images or files on it.
template <class T> T* Place(Spread* spread, T* object, int row)
{
    const CRect page = spread->GetPageRect(0);
    object->SetSize(CSize(120 * kPx, 40 * kPx));
    // Rows start 60 pixels apart and an object is 40 high, which leaves 20 between neighbours: row
    // 0 covers 60 to 100 below the page's top, row 1 covers 120 to 160 and row 4 covers 300 to
    // 340.
    object->SetTransform(V2DLtGeneral(V2DLtTranslate(page.left + 60 * kPx, page.top + (60 + 60 * row) * kPx)));
    spread->GetNextLayer()->AddObject(object, true);
    return object;
}

// A new site whose first page holds the five objects, with nine files
// between them: two rollover states, the export's four pictures, a video
// file, an applet's class and its companion.
bool WriteSiteWithObjectFiles(const QString& path, const QString& folder)
{
    // The site is built with the document classes inside the test's own process; the started
    // program sees only the package file saved at the end.
    DornelDoc document;
    document.OnNewDocument();
    Spread* first = document.GetSpreadOfPage(0);
    if (!first)
        return false;
    auto* rollover = Place(first, new RolloverObject, 0);
    rollover->SetStateImage(RolloverObject::Normal, Picture(document, u"normal.png"_qs, qRgb(200, 40, 40)).get());
    rollover->SetStateImage(2, Picture(document, u"down.png"_qs, qRgb(40, 40, 200)).get());
    auto* drawn = new PVRolloverObject;
    // The import comes before Place, so on failure the object is in no layer yet and has to be
    // deleted here. Once placed, it must not be deleted by this function.
    if (!drawn->ImportRolloverFile(CString(PVRolloverFixture::WriteExport(folder)), &document, true)) {
        delete drawn;
        return false;
    }
    Place(first, drawn, 1);
    auto* popup = Place(first, new PopupRolloverObject, 2);
    popup->SetImage(Picture(document, u"own.png"_qs, qRgb(40, 160, 40)).get());
    popup->GetPopupDrawObject().SetImage(Picture(document, u"pops.png"_qs, qRgb(160, 160, 40)).get());
    auto* video = Place(first, new VideoObject, 3);
    video->GetVideoResources().Add(File(document, QDir(folder).filePath(u"clip.mp4"_qs)));
    auto* applet = Place(first, new JavaAppletObject, 4);
    // The pointer returned by File lives until the end of this full expression, so the raw pointer
    // is still valid when the second CPtr is built from it.
    applet->SetClassResource(Kernel::CPtr<VorelGDI::DocResource>(
        File(document, QDir(folder).filePath(u"Clock.class"_qs)).get()));
    applet->GetJavaResources().Add(File(document, QDir(folder).filePath(u"face.gif"_qs)));
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

// The rows of the list that show text: bands of dark pixels, one per row,
// below the header.
int TextRows(const QImage& list)
{
    // Counts the changes from a light scan line to a dark one. With dark lines at 30 to 38 and 50
    // to 58 the result is 2; rows whose text touches with no light line between them would count
    // as one. An image of 22 lines or fewer gives 0.
    int rows = 0;
    bool inRow = false;
    // The first 22 lines are the header, whose text would otherwise count as a row.
    for (int y = 22; y < list.height(); ++y) {
        bool dark = false;
        // Only the left half is searched, from 4 pixels in, and one pixel darker than grey 110 is
        // enough to call the whole line dark.
        for (int x = 4; x < list.width() / 2 && !dark; ++x)
            dark = qGray(list.pixel(x, y)) < 110;
        if (dark && !inRow)
            ++rows;
        // Remembering the line's state is what makes a band several lines high count once.
        inRow = dark;
    }
    return rows;
}

// A site of two pages whose first page holds a list bar with two options
// of its own: the bar's margin, 1, 2, 3 and 4 pixels from the top round,
// and its links' padding, 4 pixels each way, both written to the style
// sheet.
bool WriteSiteWithSpacedBar(const QString& path)
{
    DornelDoc document;
    document.OnNewDocument();
    // A new document may have fewer than two pages; the loop inserts pages until the count reaches
    // two.
    while (document.GetNumPages() < 2)
        document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
    Spread* first = document.GetSpreadOfPage(0);
    if (!first)
        return false;
    auto* bar = new ScriptNavBarObject;
    bar->SetScriptName(CString(u"listbar"));
    bar->SetNavBarDescription(CString(u"List"));
    bar->SetEntryPoint(CString(u"TzListBar"));
    bar->SetFactoryType(NavBarObject::TopLevel);
    Kernel::CPtr<FileResource> script(new FileResource(document.GetResourceManager()));
    if (!script->Create(CString(Resources() + QStringLiteral("/navbars/listbar.js")), true, nullptr))
        return false;
    // The script is registered with the document's resource manager before the bar is pointed at
    // it, as with the pictures and files of the other site.
    document.GetResourceManager()->AddResource(script.get());
    bar->SetScript(script.get());
    ScriptNavBarOptionTreeRoot tree;
    const auto sheet = ScriptNavBarExportMethod::CSSFile;
    // The order of the two Append calls matters: the margin becomes row 0 and the padding row 1 of
    // the sheet's option list, and the test edits them by those row numbers.
    tree.GetOptionList().Append(new ScriptNavBarOptionMarginPadding(
        CString(u"ul"), CString(u"Bar margin"), false, true, sheet, ScriptNavBarOptionMarginPadding::Margin, 1, 2, 3, 4));
    // The two equal fours are published in the short form, padding:4px. Once the dialog makes them
    // differ, both values are written, as in padding:4px 9px.
    tree.GetOptionList().Append(new ScriptNavBarOptionRolloverPadding(CString(u"a"), CString(u"a:hover"),
                                                                      CString(u"Link padding"), false, true, sheet,
                                                                      4, 4, 0, 0));
    bar->SetOptionTree(&tree);
    const CRect page = first->GetPageRect(0);
    // The bar is given a box 400 pixels wide and 40 high, 60 from the page's left edge and 200
    // from its top.
    bar->FitToRect(CRect(page.left + 60 * kPx, page.top + 200 * kPx, page.left + 460 * kPx, page.top + 240 * kPx),
                   false);
    first->GetNextLayer()->AddObject(bar, true);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

// The box round the pixels that differ between two grabs of one size.
QRect ChangedBox(const QImage& a, const QImage& b)
{
    // The box starts null, and uniting a null rectangle with another gives the other. Differences
    // at (10, 5) and (30, 9) give a box at (10, 5), 21 wide and 5 high. Equal grabs leave it
    // empty, which the caller tests for.
    QRect box;
    for (int y = 0; y < a.height() && y < b.height(); ++y)
        for (int x = 0; x < a.width() && x < b.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Every text file published into the folder, joined.
QString PublishedText(const QString& folder)
{
    // Searching the joined text spares the tests from knowing whether a style rule lands in a page
    // or in a sheet of its own. The newline after each file keeps a phrase from matching across
    // the end of one and the start of the next.
    QString text;
    QDirIterator files(folder, {QStringLiteral("*.html"), QStringLiteral("*.css"), QStringLiteral("*.js")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll()) + u'\n';
    }
    return text;
}

// On the option list of the sheet, the row's value edited in its own
// dialog: the row chosen, F2, the field typed over, Return for OK.
void EditOptionInItsDialog(RoadProgram& program, const QRect& list, int row, const QString& title,
                           unsigned field, const QString& value)
{
    // Rows are 20 pixels apart with the first clicked 22 below the list's top, so row 1 is clicked
    // at 42. A failed ASSERT returns from this helper only, so callers must check HasFatalFailure
    // before they go on.
    ASSERT_TRUE(program.Click(QPoint(list.left() + 40, list.top() + 22 + row * 20)));
    program.Settle(500);
    const QString sheet = program.WaitForWindow(QStringLiteral("^Navigation Bar Settings$"), 3000);
    ASSERT_FALSE(sheet.isEmpty());
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("F2")}));
    // The title goes into a regular expression as it stands, so it should hold no characters with
    // a special meaning there. The anchors keep a longer title that merely contains it from
    // matching.
    const QString dialog = program.WaitForWindow(QStringLiteral("^") + title + QStringLiteral("$"));
    ASSERT_FALSE(dialog.isEmpty()) << "F2 on the row opens its dialog\n" << program.VisibleWindows().toStdString();
    program.Settle(500);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(field)) << "the dialog shows its field";
    // Ctrl+A selects the old value, so that the typed one replaces it instead of being added to
    // it.
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.TypeAtFocus(value, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^") + title + QStringLiteral("$"))) << "OK closes it";
}

} // namespace

TEST(Road, TheResourceManagerListsTheFilesOfRolloversVideosAndApplets)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString folder = dir.File(QStringLiteral("files"));
    // The folder has to be there before the site is written, because the filler files and the
    // rollover's export go straight into it.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString site = dir.File(QStringLiteral("given/objects.tsy"));
    QDir().mkpath(QFileInfo(site).path());
    ASSERT_TRUE(WriteSiteWithObjectFiles(site, folder));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({site}));
    const QString window = program.WaitForWindow(QStringLiteral("objects"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    program.GrabView();
    const QRect item = program.ButtonRect(kResourceManager);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the Resource Manager";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the Resource Manager opens the Site Manager\n"
                                    << program.VisibleWindows().toStdString();
    // The list needs time to fill and paint: its rows are counted from a screenshot, not asked of
    // the program.
    program.Settle(1000);
    program.GrabView();
    const QRect list = program.ControlRect(kResourceList);
    ASSERT_FALSE(list.isEmpty()) << "the Resource page shows its list";
    const QString shot = dir.File(QStringLiteral("resources.png"));
    ASSERT_TRUE(program.SaveScreen(shot));
    const QImage rows = QImage(shot).convertToFormat(QImage::Format_RGB32).copy(list);
    // Two states, four pictures of the export, two of the pop-up, the
    // video's file, the applet's class and its companion.
    EXPECT_GE(TextRows(rows), 11) << "a row for each file the objects hold";

    // The rows go by name: the third is one of the export's pictures. Its
    // Edit opens the imported rollover's own dialog on its files.
    ASSERT_TRUE(program.Click(QPoint(list.left() + 200, list.top() + 63)));
    program.Settle(800);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(kEditButton)) << "the Resource page's Edit";
    const QString rolloverDialog = program.WaitForWindow(QStringLiteral("^Penvale Rollover$"));
    ASSERT_FALSE(rolloverDialog.isEmpty()) << "Edit on the export's picture opens the rollover's dialog\n"
                                           << program.VisibleWindows().toStdString();
    program.Settle(800);
    program.GrabView();
    EXPECT_FALSE(program.ControlRect(kRolloverFiles).isEmpty()) << "the dialog lists the rollover's files";
    // The dialogs close from the innermost outwards: the rollover's dialog was opened from the
    // Site Manager, which needs to have the keyboard back before its own Escape.
    ASSERT_TRUE(program.Keys(rolloverDialog, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Penvale Rollover$"))) << "Escape closes it";

    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    // Exit asks only if the program holds the site to be changed, so the question is optional
    // here: after three seconds without it the test goes on, and if it comes, No is the answer.
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.Describe().toStdString();
    EXPECT_EQ(program.GetExitCode(), 0);
}

TEST(Road, TheMarginAndRolloverPaddingDialogsChangeWhatTheBarPublishes)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = dir.File(QStringLiteral("given/spaced.tsy"));
    QDir().mkpath(QFileInfo(site).path());
    ASSERT_TRUE(WriteSiteWithSpacedBar(site));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    const QString window = road::OpenSite(program, site, QStringLiteral("spaced"));
    ASSERT_FALSE(window.isEmpty());
    // This first publish is the baseline. It shows that the values written into the site reach the
    // output, so a later difference comes from the dialogs.
    const QString before = dir.File(QStringLiteral("before"));
    road::PublishInto(program, window, before);
    // PublishInto reports through assertions that end only the helper itself, so the test has to
    // stop here if one of them failed.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const QString published = PublishedText(before);
    ASSERT_TRUE(published.contains(u"margin:1px 2px 3px 4px;"_qs)) << "the bar's margin as written";
    ASSERT_TRUE(published.contains(u"padding:4px;"_qs)) << "its links' padding as written";

    // Ctrl+A chooses the page's one object, the bar: its handles show
    // where it stands. Its menu's Edit Navigation Bar opens the sheet.
    const QImage plain = road::PageArea(road::SettledView(program));
    // The page area is grabbed without and then with the selection; nothing else may change
    // between the two grabs, or the box of differences would no longer centre on the bar.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    const QImage chosen = road::PageArea(road::SettledView(program));
    const QRect handles = ChangedBox(plain, chosen);
    ASSERT_FALSE(handles.isEmpty()) << "Ctrl+A shows the bar chosen";
    // The box is measured in the page area, which leaves out the rulers. Adding kRulers gives a
    // place in the view, and the view's top left corner, added below, gives the place on the
    // screen.
    const QPoint onBar = handles.center() + QPoint(road::kRulers, road::kRulers);
    // Button 3 is the right mouse button, which opens the bar's menu.
    ASSERT_TRUE(program.Click(program.ViewRect().topLeft() + onBar, 3));
    road::SettledView(program);
    const QRect editItem = program.ButtonRect(34263);
    ASSERT_FALSE(editItem.isEmpty()) << "the bar's menu offers Edit Navigation Bar";
    ASSERT_TRUE(program.Click(editItem.center()));
    const QString sheetTitle = QStringLiteral("^Navigation Bar Settings$");
    const QString sheet = program.WaitForWindow(sheetTitle);
    ASSERT_FALSE(sheet.isEmpty()) << program.VisibleWindows().toStdString();
    program.Settle(1500);
    // The sheet opens on the bar's navigation page. Its tabs stand just
    // above the page: along them, rightwards from past the Type tab (which
    // would load the catalogue), until the Options page shows the bar's
    // option list (Options comes before Style).
    const QString owner = QStringLiteral("DornelView");
    constexpr unsigned kOptionList = 25912;
    constexpr unsigned kSiteChoice = 25786;
    program.GrabView();
    // This control serves as a landmark only: the tabs are looked for at distances from its top
    // left corner.
    const QRect anchor = program.ControlRect(kSiteChoice, owner);
    ASSERT_FALSE(anchor.isEmpty()) << "the sheet opens on the bar's navigation page";
    const QString opened = dir.File(QStringLiteral("sheet.png"));
    if (program.SaveScreen(opened))
        road::Keep(QImage(opened), QStringLiteral("9-spaced-bar-sheet"));
    QRect list;
    // The tabs' exact height is not known, so five distances above the landmark are tried, each
    // with up to 18 clicks 20 pixels apart, from 200 to 540 right of it. The sweep must stop at
    // the first click that shows the list, since a further one could leave the Options page again.
    for (int dy : {26, 34, 42, 20, 50}) {
        for (int x = anchor.left() + 200; x < anchor.left() + 560 && list.isEmpty(); x += 20) {
            ASSERT_TRUE(program.Click(QPoint(x, anchor.top() - dy)));
            program.GrabView();
            list = program.ControlRect(kOptionList, owner);
        }
        if (!list.isEmpty())
            break;
    }
    // When the sweep finds nothing, a picture of the sheet is kept before the assertion below ends
    // the test.
    if (list.isEmpty() && program.SaveScreen(opened))
        road::Keep(QImage(opened), QStringLiteral("9-spaced-bar-no-options"));
    ASSERT_FALSE(list.isEmpty()) << "the Options tab shows the option list";

    // Only the top margin is typed over, so 1, 2, 3, 4 should become 7, 2, 3, 4.
    EditOptionInItsDialog(program, list, 0, QStringLiteral("Bar margin"), 27100, QStringLiteral("7"));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The field edited is the horizontal one; the vertical padding stays at 4, which gives
    // padding:4px 9px.
    EditOptionInItsDialog(program, list, 1, QStringLiteral("Link padding"), 25692, QStringLiteral("9"));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    program.GrabView();
    // Both edits reach the bar only through the sheet's own OK; the owner's class name tells which
    // window's control 1 is meant.
    ASSERT_TRUE(program.ClickControl(1, owner)) << "OK";
    ASSERT_TRUE(program.WaitForWindowGone(sheetTitle)) << "OK closes the sheet";
    road::SettledView(program);

    // A second folder keeps the baseline's files out of the search; with one folder, an old sheet
    // left behind could still show the old margin.
    const QString after = dir.File(QStringLiteral("after"));
    road::PublishInto(program, window, after);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const QString edited = PublishedText(after);
    EXPECT_TRUE(edited.contains(u"margin:7px 2px 3px 4px;"_qs)) << "the new top margin is published";
    EXPECT_FALSE(edited.contains(u"margin:1px 2px 3px 4px;"_qs));
    EXPECT_TRUE(edited.contains(u"padding:4px 9px;"_qs)) << "the new horizontal spacing is published";
    road::ExitDiscardingChanges(program, window);
}

TEST(Road, ADropDownListBarIsPublishedAsASelectOfTheSitesPages)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = dir.File(QStringLiteral("given/jump.tsy"));
    QDir().mkpath(QFileInfo(site).path());
    ASSERT_TRUE(WriteSiteWithListNavigationBar(site));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    const QString window = road::OpenSite(program, site, QStringLiteral("jump"));
    ASSERT_FALSE(window.isEmpty());
    const QString folder = dir.File(QStringLiteral("out"));
    road::PublishInto(program, window, folder);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // The names found here are also the expected option values further down, so the test does not
    // depend on how the pages are named.
    const QStringList pages = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    ASSERT_EQ(pages.size(), 2) << pages.join(u' ').toStdString();
    QString select;
    for (const QString& page : pages) {
        const QString html = QString::fromUtf8(road::Bytes(QDir(folder).filePath(page)));
        // The dot has to match line breaks because a select may run over several lines, and the
        // lazy .*? ends the match at the first closing tag instead of the last.
        const QRegularExpressionMatch found =
            QRegularExpression(QStringLiteral("<select[^>]*>.*?</select>"),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(html);
        // The first select met, in order of page name, is the one examined; later pages cannot
        // replace it.
        if (found.hasMatch() && select.isEmpty())
            select = found.captured(0);
    }
    ASSERT_FALSE(select.isEmpty()) << "the bar's page holds a select";
    for (const QString& page : pages)
        EXPECT_TRUE(select.contains(QStringLiteral("value=\"%1\"").arg(page))) << page.toStdString() << "\n"
                                                                             << select.toStdString();
    // With two pages the count must be exactly 2. Together with the loop above, this rules out an
    // extra entry, such as a prompt, as well as a page left out.
    EXPECT_EQ(select.count(u"<option"_qs), pages.size()) << "an option for each page";
    road::ExitDiscardingChanges(program, window);
}
