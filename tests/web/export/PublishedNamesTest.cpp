#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>

#include <memory>
#include <vector>

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/shapes/QuickShape.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "support/web/AttackStrings.h"
#include "web/export/ExportTestFiles.h"
#include "web/export/HTMLExport.h"
#include "web/export/RobotsSitemapWriter.h"
#include "support/web/HtmlValidation.h"

namespace {

constexpr int kPx = 750;

// One kind of name no published file or folder may carry.
struct BadName
{
    const char* what;
    QString name;
};

std::vector<BadName> BadNames()
{
    std::vector<BadName> names = {
        {"empty", QString()},
        {"dot", QStringLiteral(".")},
        {"dot dot", QStringLiteral("..")},
        {"control", QStringLiteral("a\x01"
                                   "b.png")},
        {"trailing blank", QStringLiteral("blank.png ")},
        {"trailing dot", QStringLiteral("dot.png.")},
        {"device", QStringLiteral("CON")},
        {"device with extension", QStringLiteral("con.html")},
        {"device in mixed case", QStringLiteral("Lpt1.png")},
        {"device with two extensions", QStringLiteral("nul.tar.gz")},
        {"device with a blank", QStringLiteral("aux .png")},
        {"COM9", QStringLiteral("com9.png")},
        {"PRN", QStringLiteral("PRN.png")},
    };
    for (const char16_t mark : {u'\u200E', u'\u200F', u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E',
                                u'\u2066', u'\u2067', u'\u2068', u'\u2069'})
        names.push_back(
            {"bidirectional mark", QStringLiteral("gnp") + QChar(mark) + QStringLiteral("x.png")});
    for (const char16_t c : {u'\\', u'/', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
        names.push_back({"reserved character", QStringLiteral("a") + QChar(c) + QStringLiteral("b.png")});
    // Attack strings hold most of the reserved characters at once.
    static const QRegularExpression reserved(QStringLiteral("[\\\\/:*?\"<>|]"));
    for (const QString& attack : AttackStrings())
        if (attack.contains(reserved))
            names.push_back({"attack string", attack});
    return names;
}

// A site of page spreads with one printing layer, each page in the site
// tree in page order.
class NamedSite
{
public:
    NamedSite() : m_pInfo(new LayerInfo) { m_pInfo->SetName(u"Layer 1"); }

    DornelDoc& GetDocument() { return m_Document; }

    WebPageProperties* AddPage(const QString& storedName, const WebSiteDirectory* folder = nullptr)
    {
        auto* spread = new Spread(&m_Document, m_Document.GetSpreadCount());
        spread->GetNextLayer()->SetInfo(m_pInfo.get());
        spread->InsertPage(new Page(0, 0, 816 * kPx, 1056 * kPx), nullptr, -1);
        m_Document.GetSpreads().Add(spread);
        WebPageProperties* properties = spread->GetPageProperties();
        properties->SetFileName(CString(storedName));
        if (folder)
            properties->SetDirectory(folder);
        auto* node = new WebSiteDocPage;
        node->SetPageProperties(properties);
        m_Document.GetWebSiteProperties()->GetRoot()->AppendChild(node);
        return properties;
    }

    WebSiteDirectory* AddFolder(const QString& name)
    {
        return new WebSiteDirectory(m_Document.GetWebRootDir(), CString(name));
    }

    // A box on the home page exported as a picture under the user's own
    // name and folder.
    void AddPicture(int number, const QString& name, const WebSiteDirectory* folder)
    {
        auto* shape = new QuickShape;
        shape->SetShapeType(0);
        shape->SetSize(CSize(20 * kPx, 10 * kPx));
        shape->SetTransform(V2DLtTranslate((10 + 25 * (number % 30)) * kPx, (10 + 15 * (number / 30)) * kPx));
        const VorelGDI::CFillSolid fill(0x010203u * static_cast<DWORD>(number + 1));
        shape->SetBrushFill(&fill);
        const VorelGDI::CLineStyleNone none;
        shape->SetLineStyle(&none);
        WebExportInfo* info = shape->GetWebExportInfo(true);
        info->SetWebPictureOption(WebExportInfo::PictureUserName);
        info->GetUserOutputFile().SetExplicitName(CString(name));
        if (folder)
            info->GetUserOutputFile().SetDirectory(folder);
        m_Document.GetSpread(0)->GetNextLayer()->AddObject(shape, true);
    }

    // A site resource copied from the file, under the output name in the
    // folder.
    void AddResource(const QString& file, const QString& outputName, const WebSiteDirectory* folder)
    {
        WriteAll(file, QFileInfo(file).fileName().toUtf8());
        Kernel::CPtr<FileResource> resource(new FileResource());
        ASSERT_TRUE(resource->Create(CString(file), false, nullptr)) << file.toStdString();
        WebOutputFile output;
        output.SetName(CString(outputName));
        if (folder)
            output.SetDirectory(folder);
        m_Document.GetSiteResources()->Add(new ResourceOutputPair(resource, &output));
    }

private:
    DornelDoc m_Document;
    Kernel::CPtr<LayerInfo> m_pInfo;
};

QStringList PathsBelow(const QString& folder)
{
    QStringList paths;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        paths << QDir(folder).relativeFilePath(it.next());
    paths.sort();
    return paths;
}

bool Warned(const QStringList& warnings, const QString& about)
{
    for (const QString& warning : warnings)
        if (warning.contains(u'"' + about + u'"'))
            return true;
    return false;
}

bool WarnedFolder(const QStringList& warnings, const QString& name)
{
    for (const QString& warning : warnings)
        if (warning.startsWith(QStringLiteral("The folder name \"") + name))
            return true;
    return false;
}

} // namespace

// Every kind of refused name as a page's file name, a page's folder, a
// picture's name and folder and a resource's name, folder and source file,
// all published in one run: each gives its expected file or its warning,
// the rest of the site is written, and every path in the output passes the
// name rule with no two names in a folder differing by case alone.
TEST(PublishedNamesTest, EveryRefusedNameGivesWayAndTheSiteIsStillPublished)
{
    const std::vector<BadName> bad = BadNames();
    ASSERT_GT(bad.size(), 40u) << "the attack strings are missing";
    NamedSite site;
    DornelDoc& document = site.GetDocument();
    DocumentKeyValues& keys = document.GetKeyValues();
    keys.m_strSiteBaseUrl = CString(u"../../../../etc/passwd/");
    keys.m_bForceAbsoluteLinks = true;
    keys.m_nWebSearchEngineFlags |= RobotsSitemapWriter::kWriteSitemap;

    site.AddPage(QString());
    // Pages named like the home page in any case.
    for (const char* name : {"index.html", "INDEX.html", "Index.HTML"})
        site.AddPage(QString::fromLatin1(name));
    struct Expected
    {
        std::string what;
        QString file;
        QString warnedName;
    };
    std::vector<Expected> expected;
    // A page storing the name: its default name.
    for (const BadName& b : bad) {
        site.AddPage(b.name);
        const int number = document.GetSpreadCount();
        expected.push_back(
            {std::string("page named ") + b.what, QStringLiteral("page%1.html").arg(number), b.name});
    }
    // One folder of each name holds a page, a picture and a resource. A
    // name that holds a separator never resolves to its folder, so then
    // the files are in the root without a word.
    TempDir sources;
    std::vector<std::pair<QString, QString>> inFolders;
    for (size_t i = 0; i < bad.size(); ++i) {
        WebSiteDirectory* folder = site.AddFolder(bad[i].name);
        const bool resolves =
            !bad[i].name.isEmpty() && !bad[i].name.contains(u'/') && !bad[i].name.contains(u'\\');
        const QString page = QStringLiteral("infolder%1.html").arg(i);
        site.AddPage(page, folder);
        expected.push_back({std::string("page in a folder named ") + bad[i].what, page, QString()});
        const QString picture = QStringLiteral("pic%1.png").arg(i);
        site.AddPicture(static_cast<int>(2 * i), picture, folder);
        expected.push_back({std::string("picture in a folder named ") + bad[i].what,
                            QStringLiteral("tzimages/") + picture, QString()});
        const QString resource = QStringLiteral("own%1.txt").arg(i);
        site.AddResource(sources.File(QStringLiteral("folders/") + resource), resource, folder);
        if (resolves)
            inFolders.emplace_back(bad[i].name, resource);
        // The picture's own name refused: a name made from its pixels.
        site.AddPicture(static_cast<int>(2 * i + 1), bad[i].name, nullptr);
        // The resource's output name refused: its source file's name.
        const QString source = QStringLiteral("res%1.txt").arg(i);
        site.AddResource(sources.File(QStringLiteral("named/") + source), bad[i].name, nullptr);
        expected.push_back({std::string("resource named ") + bad[i].what, source, bad[i].name});
    }
    // Source files whose own names are refused (as a file of this system
    // can be named): the name made to pass.
    const struct
    {
        const char* source;
        const char* written;
    } sourceNames[] = {{"LPT1.png", "_lpt1.png"},
                       {"con.txt", "_con.txt"},
                       {"trail.txt.", "trail.txt"},
                       {"com3.tar.gz", "_com3.tar.gz"}};
    for (const auto& s : sourceNames) {
        site.AddResource(sources.File(QStringLiteral("sources/") + QString::fromLatin1(s.source)), QString(),
                         nullptr);
        expected.push_back(
            {std::string("resource from ") + s.source, QString::fromLatin1(s.written), QString()});
    }

    TempDir out;
    HTMLExport exporter(&document,
                        [&] {
                            std::vector<int> pages;
                            for (int i = 0; i < document.GetNumPages(); ++i)
                                pages.push_back(i);
                            return pages;
                        }(),
                        {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    HTMLExportRequest request;
    request.OutputFolder = CString(out.Path());
    EXPECT_TRUE(exporter.ExportSite(request));
    EXPECT_TRUE(AreAllPagesValidHtml401(out.Path()));
    QStringList warnings;
    for (const WebExportWarning& warning : exporter.GetWarnings())
        warnings << warning.GetText().ToQString();

    for (const auto& [folder, resource] : inFolders) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_TRUE(QFileInfo(QDir(out.Path()).filePath(resource)).isFile()) << resource.toStdString();
        EXPECT_TRUE(WarnedFolder(warnings, folder)) << warnings.join(u'\n').toStdString();
    }
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.what);
        EXPECT_TRUE(QFileInfo(QDir(out.Path()).filePath(e.file)).isFile()) << e.file.toStdString();
        if (!e.warnedName.isEmpty()) {
            EXPECT_TRUE(Warned(warnings, e.warnedName)) << e.warnedName.toStdString() << "\n"
                                                        << warnings.join(u'\n').toStdString();
        }
    }

    // The home page stays index.html; the pages named like it get three
    // other names of their own.
    EXPECT_EQ(MakePageFileName(&document, 0), CString(u"index.html"));
    QSet<QString> others;
    for (int page = 1; page <= 3; ++page) {
        const QString name = MakePageFileName(&document, page).ToQString();
        EXPECT_NE(name.toLower(), QStringLiteral("index.html")) << page;
        EXPECT_TRUE(QFileInfo(QDir(out.Path()).filePath(name)).isFile()) << name.toStdString();
        others.insert(name.toLower());
    }
    EXPECT_EQ(others.size(), 3);

    // Every picture the home page shows is there.
    const QString home = QString::fromUtf8(ReadAll(QDir(out.Path()).filePath("index.html")));
    static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]*)\""));
    int pictures = 0;
    for (auto it = img.globalMatch(home); it.hasNext(); ++pictures) {
        const QString src = it.next().captured(1);
        EXPECT_TRUE(QFileInfo(QDir(out.Path()).filePath(src)).isFile()) << src.toStdString();
    }
    EXPECT_EQ(pictures, static_cast<int>(2 * bad.size()));

    // Without an absolute site address: no sitemap and no absolute links,
    // with one warning.
    EXPECT_FALSE(QFileInfo::exists(QDir(out.Path()).filePath("sitemap.xml")));
    EXPECT_TRUE(Warned(warnings, QStringLiteral("../../../../etc/passwd/")))
        << warnings.join(u'\n').toStdString();

    // Every path in the output: each part passes the rule, no two names of
    // one folder differ by case alone, and nothing names the address.
    const QStringList paths = PathsBelow(out.Path());
    QSet<QString> folded;
    for (const QString& path : paths) {
        for (const QString& part : path.split(u'/'))
            EXPECT_TRUE(IsWebNameComponent(CString(part))) << path.toStdString();
        EXPECT_FALSE(folded.contains(path.toLower())) << path.toStdString();
        folded.insert(path.toLower());
        if (QFileInfo(QDir(out.Path()).filePath(path)).isFile())
            EXPECT_FALSE(ReadAll(QDir(out.Path()).filePath(path)).contains("etc/passwd"))
                << path.toStdString();
    }
}
