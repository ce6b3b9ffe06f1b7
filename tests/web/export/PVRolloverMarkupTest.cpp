// Rollovers exported by the drawing program, as the page writer publishes
// them: the table in its box with its file names pointed at the rollover's
// folder, the pictures copied there, the head script once a page, and the
// swap working in the browser.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "support/TempDir.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/TextExportFixture.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/PVRolloverFileNames.h"
#include "web/objects/PVRolloverFixture.h"

namespace {

// Document units in a pixel. The box from (10, 20) to (130, 75) used below is thus 120 x 55
// pixels, or 90000 x 41250 units.
constexpr LONG kPixel = 750;

// The fixture's export imported and placed at (10, 20) of page 0, its
// files going to the site folder "buttons".
PVRolloverObject* PlaceImported(TextExportFixture& page, TempDir& source)
{
    DornelDoc& document = page.fixture.GetDocument();
    auto* rollover = new PVRolloverObject;
    // The function returns a value, so this cannot be an ASSERT: a failed import is reported and
    // the placing goes on.
    EXPECT_TRUE(rollover->ImportRolloverFile(CString(PVRolloverFixture::WriteExport(source.Path())), &document, true));
    rollover->FitToRect(CRect(10 * kPixel, 20 * kPixel, 130 * kPixel, 75 * kPixel), false);
    rollover->SetOutputDirectory(new WebSiteDirectory(document.GetWebRootDir(), CString(u"buttons")));
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(rollover, true);
    return rollover;
}

void Write(TextExportFixture& page, DrawObject* object)
{
    // Visits this one object without a whole site export. The markup goes to the fixture's body
    // text, while the head script is held in the exporter's page scripts until a test fetches it.
    HTMLExportVisitor visitor(&page.exporter, 1);
    object->Accept(&visitor);
}

} // namespace

TEST(PVRolloverMarkup, TheTablePointsAtThePicturesCopiedIntoItsFolder)
{
    TempDir source;
    TextExportFixture page;
    PVRolloverObject* rollover = PlaceImported(page, source);
    Write(page, rollover);
    QString body = page.body.Text;
    // Takes away the indent after each line break, so the checks below compare tags and line
    // breaks without depending on how deep the markup is nested.
    body.replace(QRegularExpression(QStringLiteral("\r\n +")), QStringLiteral("\r\n"));
    EXPECT_TRUE(body.contains(QStringLiteral(" style=\"text-align:left;\">\r\n<table border=\"0\""))) << body.toStdString();
    for (const char* name : PVRolloverFixture::kPictures) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(QFile::exists(page.out.File(QStringLiteral("buttons/") + QString::fromLatin1(name))));
    }
    // Every name the table gives, by "src" or through the bar function,
    // now starts with the folder, and none twice.
    const std::vector<PVRolloverFileNames::Reference> names = PVRolloverFileNames::Find(body);
    // The number is checked first, since the loop below would pass on an empty list.
    ASSERT_EQ(names.size(), 6u) << body.toStdString();
    // The second condition catches a folder put on twice, as in buttons/buttons/home.png.
    for (const auto& reference : names)
        EXPECT_TRUE(reference.name.startsWith(QStringLiteral("buttons/")) &&
                    !reference.name.startsWith(QStringLiteral("buttons/buttons/")))
            << reference.name.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("<img name=\"home\" src=\"buttons/home.png\""))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("Vorel_navBar('home','buttons/home_over.png')"))) << body.toStdString();
    EXPECT_TRUE(page.exporter.GetPageScripts().lateHeadText.ToQString().contains(QStringLiteral("function Vorel_navBar")));
    // The folder is put only into the written text. Were it put into the stored table, a second
    // export would start from names that already have it.
    EXPECT_EQ(rollover->GetCode().ToQString().count(QStringLiteral("buttons/")), 0) << "the stored table stays as imported";
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("imported.html"))));
}

TEST(PVRolloverMarkup, TheLongestHeadScriptOfThePageIsKept)
{
    TempDir source;
    TextExportFixture page;
    PVRolloverObject* first = PlaceImported(page, source);
    PVRolloverObject* second = PlaceImported(page, source);
    // This script is next to empty and is written after the full one. A rule by which the last
    // script wins would therefore fail the check on the head text.
    second->SetHeaderScript(CString(u"<script type=\"text/javascript\"></script>"));
    Write(page, first);
    Write(page, second);
    EXPECT_EQ(page.exporter.GetPageScripts().lateHeadText, first->GetHeaderScript());
    // Only the head script is shared; each rollover still writes its own table.
    EXPECT_EQ(page.body.Text.count(QStringLiteral("<table border")), 2);
}

TEST(PVRolloverMarkup, AFileThatCannotBeWrittenLeavesTheRolloverOut)
{
    TempDir source;
    TextExportFixture page;
    PVRolloverObject* rollover = PlaceImported(page, source);
    // A plain file where the rollover's folder should be.
    QFile blocker(page.out.File(QStringLiteral("buttons")));
    // Opening for writing creates an empty file. With that name taken, no folder called buttons
    // can be made beside it, and copying the pictures has to fail.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Write(page, rollover);
    EXPECT_FALSE(page.body.Text.contains(QStringLiteral("<table"))) << page.body.Text.toStdString();
    EXPECT_TRUE(page.exporter.GetPageScripts().lateHeadText.IsEmpty());
    const WebExportWarningList& warnings = page.exporter.GetWarnings();
    // The whole list is searched, so the check does not depend on where the warning stands among
    // others.
    bool said = false;
    for (int i = 0; i < warnings.GetCount(); ++i)
        said |= warnings.GetAt(i).GetText().ToQString().startsWith(
            QStringLiteral("The Penvale Rollover object Penvale Rollover could not be included"));
    EXPECT_TRUE(said);
}

TEST(PVRolloverInBrowser, MovingThePointerOverShowsTheOverPictureFromItsFolder)
{
    TempDir source;
    TextExportFixture page;
    PVRolloverObject* rollover = PlaceImported(page, source);
    Write(page, rollover);
    // The visitor leaves the script in the page scripts and does not write it to the head. Without
    // this line the page would lack the function that its mouse handlers call.
    page.head.Text += page.exporter.GetPageScripts().lateHeadText.ToQString();
    // The script is added after the table, because the picture named home must exist when it runs.
    // The event is sent to the element around the picture and the resulting src is put into the
    // title, where the DOM dump can show it.
    page.body.Text += QStringLiteral(
        "<script type=\"text/javascript\">\r\n"
        "var img = document.images['home'];\r\n"
        "img.parentNode.dispatchEvent(new MouseEvent('mouseover', {bubbles: true}));\r\n"
        "document.title = img.getAttribute('src');\r\n"
        "</script>\r\n");
    const QString dom = DumpDomWithChromium(page.WritePage(QStringLiteral("swap.html")));
    EXPECT_EQ(DomTitle(dom).toStdString(), "buttons/home_over.png") << dom.toStdString();
}

TEST(PVRolloverMarkup, APublishedNameStaysInsideItsQuotes)
{
    TempDir source;
    // The pictures must exist in the source folder to be copied from there; their content does not
    // matter, so each just holds its own name.
    for (const char* name : {"it's.png", "a&b c.png"}) {
        QFile picture(source.File(QString::fromUtf8(name)));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write(name);
    }
    QByteArray text = PVRolloverFixture::ExportText();
    // Puts the two extra pictures in front of the table, so the import meets their names in the
    // exported file. The rollover is then placed by the same steps as in PlaceImported, which
    // writes an export of its own and cannot take this one.
    text.replace("<table", "<img src=\"it's.png\"><img src=\"a&b c.png\">\r\n<table");
    const QString path = source.File(QStringLiteral("quoted.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    TextExportFixture page;
    DornelDoc& document = page.fixture.GetDocument();
    auto* rollover = new PVRolloverObject;
    ASSERT_TRUE(rollover->ImportRolloverFile(CString(path), &document, true));
    rollover->FitToRect(CRect(10 * kPixel, 20 * kPixel, 130 * kPixel, 75 * kPixel), false);
    rollover->SetOutputDirectory(new WebSiteDirectory(document.GetWebRootDir(), CString(u"buttons")));
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(rollover, true);
    Write(page, rollover);
    const QString body = page.body.Text;
    // The apostrophe becomes %27 and the space %20, as a URL needs, while the ampersand becomes
    // &amp; for the attribute. Only the markup is changed: the copied file is still called
    // it's.png.
    EXPECT_TRUE(body.contains(QStringLiteral("<img src=\"buttons/it%27s.png\">"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("<img src=\"buttons/a&amp;b%20c.png\">"))) << body.toStdString();
    EXPECT_TRUE(QFile::exists(page.out.File(QStringLiteral("buttons/it's.png"))));
}

TEST(PVRolloverMarkup, AFolderTheSiteNoLongerHasSendsTheFilesToTheRoot)
{
    TempDir source;
    TextExportFixture page;
    PVRolloverObject* rollover = PlaceImported(page, source);
    // PlaceImported has connected the rollover to buttons. The saved path replaces that with a
    // folder the site lacks, so the picture is expected as plain home.png, with no folder in
    // front.
    rollover->GetDirectoryConnection().SetSavedPath(CString(u"gone"));
    Write(page, rollover);
    EXPECT_TRUE(page.body.Text.contains(QStringLiteral("<img name=\"home\" src=\"home.png\""))) << page.body.Text.toStdString();
    EXPECT_TRUE(QFile::exists(page.out.File(QStringLiteral("home.png"))));
    EXPECT_FALSE(QDir(page.out.Path()).exists(QStringLiteral("gone"))) << "no folder the site does not know";
}
