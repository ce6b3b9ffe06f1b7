// A published theme-graphic bar without sub-menus: one rollover picture a
// button, its off and over pictures written as files and swapped by the
// page's script under the mouse, each linking to its page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/themegraphics/ThemeGraphicObjectRollover.h"
#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicRuleHide.h"
#include "model/themegraphics/ThemeGraphicRuleIf.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/GermanLocale.h"
#include "support/TempDir.h"
#include "support/web/AttackStrings.h"
#include "support/ThemeGraphicDrawings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "themegraphics/ThemeGraphicNavBarObject.h"
#include "web/objects/NavSiteFixture.h"

namespace {

using F = NavSiteFixture;

// A button whose "Mark" shows only under the mouse.
ThemeGraphic* RegisterMarkedButton(IDornelDoc& document)
{
    PolyCurveObject* face = MakeThemeGraphicPart(u"Face", RECT{0, 0, 15000, 7500});
    PolyCurveObject* mark = MakeThemeGraphicPart(u"Mark", RECT{3000, 2000, 12000, 5500});
    const VorelGDI::CFillSolid blue(VorelGDI::MakeColourWord(0, 0, 255));
    const VorelGDI::CFillSolid yellow(VorelGDI::MakeColourWord(255, 255, 0));
    face->SetBrushFill(&blue);
    mark->SetBrushFill(&yellow);
    Selection parts(&document);
    parts.AddObject(face);
    parts.AddObject(mark);
    auto* definition = new ThemeGraphic(parts, u"Marked", ThemeGraphicInsertNormal);
    delete face;
    delete mark;
    auto* over = new ThemeGraphicRuleIf(ThemeGraphicParam(u"$MouseState", ThemeGraphicParamText, false), u"Over");
    over->GetFalseList().Add(new ThemeGraphicRuleHide(u"Mark"));
    ThemeGraphicRuleList rules;
    rules.Add(over);
    definition->SetRules(rules);
    document.GetThemeGraphicMgr()->RegisterRenaming(&definition, u"Set");
    return definition;
}

QByteArray ReadPage(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct PublishedBar
{
    QString path;
    QString page;
};

// The bar on the About page (whose sub-page Team has Contact below it),
// published; the page it is on.
PublishedBar PublishBar(NavSiteFixture& site, ThemeGraphicNavBarObject* bar, const TempDir& out)
{
    bar->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
    site.PageSpread(F::About)->GetNextLayer()->AddObject(bar, true);
    bar->UpdateGenerated();
    PublishedBar published;
    if (!PublishSiteWithWarnings(site.doc, out.Path(), nullptr))
        return published;
    std::vector<CString> names, folders;
    site.doc.GetPageFileNames(names, &folders);
    published.path = QDir(out.Path()).filePath((folders[F::About] + names[F::About]).ToQString());
    published.page = QString::fromUtf8(ReadPage(published.path));
    return published;
}

// Runs the script at the end of a copy of the page in Chromium; the title
// it leaves.
QString RunInChromium(const PublishedBar& published, const QString& script)
{
    QString probe = published.page;
    probe.replace(QStringLiteral("</body>"),
                  QStringLiteral("<script type=\"text/javascript\">") + script + QStringLiteral("</script></body>"));
    const QString path = QFileInfo(published.path).dir().filePath(QStringLiteral("probe.html"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(probe.toUtf8());
    file.close();
    return DomTitle(DumpDomWithChromium(path));
}

QString MenuVariable(const QString& page)
{
    static const QRegularExpression declared(QStringLiteral("var (\\w+) = new tz_menus\\(\\);"));
    return declared.match(page).captured(1);
}

} // namespace

TEST(ThemeGraphicPublish, ABarWithoutMenusWritesOneRolloverAButton)
{
    NavSiteFixture site;
    auto* bar = new ThemeGraphicNavBarObject;
    bar->SetThemeGraphic(RegisterMarkedButton(site.doc));
    bar->GetMenu().m_bEnabled = false;
    bar->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
    site.PageSpread(F::Welcome)->GetNextLayer()->AddObject(bar, true);
    ASSERT_TRUE(bar->UpdateGenerated());

    TempDir out;
    ASSERT_TRUE(PublishSiteWithWarnings(site.doc, out.Path(), nullptr));
    std::vector<CString> names, folders;
    site.doc.GetPageFileNames(names, &folders);
    const QString path = QDir(out.Path()).filePath((folders[F::Welcome] + names[F::Welcome]).ToQString());
    const QString page = QString::fromUtf8(ReadPage(path));
    EXPECT_TRUE(IsValidHtml401(path)) << page.toStdString();

    // The link carries the swap handlers, its picture the off state.
    static const QRegularExpression image(QStringLiteral(
        "<a href=\"([^\"]+)\" onMouseOut=\"DNImgAction\\('out','(\\w+)'\\)\" "
        "onMouseOver=\"DNImgAction\\('over','\\2'\\)\"[^>]*><img src=\"([^\"]+)\"[^>]* id=\"\\2\""));
    int count = 0;
    QString firstId, firstOff;
    for (auto it = image.globalMatch(page); it.hasNext(); ++count) {
        const QRegularExpressionMatch match = it.next();
        if (firstId.isEmpty()) {
            firstId = match.captured(2);
            firstOff = match.captured(3);
        }
        EXPECT_TRUE(QFile::exists(QFileInfo(path).dir().filePath(match.captured(3))))
            << match.captured(3).toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("DNImgInit('%1','%2','").arg(match.captured(2), match.captured(3))))
            << page.toStdString();
    }
    // Welcome, About, Services and the outside blog.
    EXPECT_EQ(count, 4) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("https://blog.example.org/"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("tz_menus")));

    // Under the mouse the first button shows its over picture, another file.
    static const QRegularExpression init(QStringLiteral("DNImgInit\\('(\\w+)','([^']+)','([^']+)'"));
    const QRegularExpressionMatch first = init.match(page);
    ASSERT_TRUE(first.hasMatch());
    EXPECT_NE(first.captured(2), first.captured(3));
    QByteArray probe = page.toUtf8();
    probe.replace("</body>", QStringLiteral("<script type=\"text/javascript\">var i=document.getElementById('%1');"
                                            "i.parentNode.onmouseover();document.title='SRC '+i.src;</script></body>")
                                 .arg(firstId)
                                 .toUtf8());
    const QString probePath = QFileInfo(path).dir().filePath(QStringLiteral("probe.html"));
    QFile file(probePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(probe);
    file.close();
    const QString title = DomTitle(DumpDomWithChromium(probePath));
    EXPECT_TRUE(title.startsWith(QStringLiteral("SRC "))) << title.toStdString();
    EXPECT_TRUE(title.endsWith(first.captured(3))) << title.toStdString();
    EXPECT_FALSE(title.endsWith(firstOff)) << title.toStdString();
}


// The bar's top links with sub-pages get pop-up menus: the menu object in
// the head with its menus nested as the site is, one picture item a button,
// and under the mouse in Chromium the button's over picture and its menu.
TEST(ThemeGraphicPublish, ABarWithSubPagesWritesItsMenus)
{
    NavSiteFixture site;
    auto* bar = new ThemeGraphicNavBarObject;
    bar->SetThemeGraphic(RegisterMarkedButton(site.doc));
    bar->GetMenu().m_nOpacity = 50;
    TempDir out;
    const PublishedBar published = PublishBar(site, bar, out);
    const QString& page = published.page;
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(IsValidHtml401(published.path)) << page.toStdString();
    const QString var = MenuVariable(page);
    ASSERT_FALSE(var.isEmpty()) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("tzscripts/jsMenus.js"))) << page.toStdString();
    EXPECT_TRUE(page.contains(var + QStringLiteral(".m_mozOpacity = 0.500000;"))) << page.toStdString();
    EXPECT_TRUE(page.contains(var + QStringLiteral(".m_filterOpacity = 50;")));
    // About is the second link; Team its first sub-page, Contact below it;
    // Hidden is left out.
    const int about = page.indexOf(var + QStringLiteral(".BeginMenu('%1_P2');").arg(var));
    const int team = page.indexOf(QStringLiteral(".AddLink('%1_P2_I1','Team',").arg(var));
    const int contact = page.indexOf(var + QStringLiteral(".BeginMenu('%1_P2_P1');").arg(var));
    EXPECT_TRUE(about >= 0 && team > about && contact > team) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral(",'%1_P2_P1',").arg(var))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("Secret")));
    EXPECT_EQ(page.count(QStringLiteral(".InitElement('")), 4) << page.toStdString();
    EXPECT_EQ(page.count(QStringLiteral("onmouseover=\"tz_MenuItemOver('")), 4);
    EXPECT_TRUE(page.contains(QStringLiteral("tz_MenuItemOver('%1_2',%1,").arg(var))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("tz_MenuItemOver('%1_1',%1,null);").arg(var)));
    // The sub-menus' arrows are pictures of their own, written beside the page.
    for (const char* which : {"m_imagearrow", "m_imagearrowhl"}) {
        const QRegularExpression arrow(var + QStringLiteral(".%1 = '([^']+)';").arg(QString::fromLatin1(which)));
        const QString url = arrow.match(page).captured(1);
        ASSERT_FALSE(url.isEmpty()) << which << page.toStdString();
        const QImage picture(QFileInfo(published.path).dir().filePath(url));
        EXPECT_EQ(picture.size(), QSize(9, 7)) << url.toStdString();
    }

    const QString title = RunInChromium(
        published, QStringLiteral("var i=document.getElementById('%1_2');var before=i.src;i.onmouseover();"
                                  "var t=document.getElementById('%1_P2_I1');"
                                  "document.title=(i.src!=before)+' '+(t?t.parentNode.style.visibility:'none')"
                                  "+' '+(t?t.textContent:'');")
                       .arg(var));
    EXPECT_EQ(title, QStringLiteral("true visible Team")) << page.toStdString();
}

// A sub-menu's label has its placeholder words replaced before it is escaped
// as markup, then for the script string.
TEST(ThemeGraphicPublish, SubMenuLabelsHaveTheirPlaceholdersExpanded)
{
    NavSiteFixture site;
    WebPageProperties* team = site.PageSpread(F::Team)->GetPageProperties();
    team->SetPageName(u"Team of %sitepages% <b>");
    site.doc.UpdateAllViews(nullptr, 60, nullptr);
    auto* bar = new ThemeGraphicNavBarObject;
    bar->SetThemeGraphic(RegisterMarkedButton(site.doc));
    TempDir out;
    const PublishedBar published = PublishBar(site, bar, out);
    const QString var = MenuVariable(published.page);
    ASSERT_FALSE(var.isEmpty()) << published.page.toStdString();
    EXPECT_TRUE(published.page.contains(QStringLiteral(".AddLink('%1_P2_I1','Team of %2 \\x26lt;b\\x26gt;',")
                                            .arg(var)
                                            .arg(site.doc.GetSpreadCount())))
        << published.page.toStdString();
}

// A back bar never gets menus, nor does one whose links have no shown
// sub-pages (menus on), nor one whose menus are off.
TEST(ThemeGraphicPublish, BackBarsAndBarsWithoutSubPagesWriteRollovers)
{
    for (const int kind : {int(NavBarObject::Back), int(NavBarObject::Home), -1}) {
        NavSiteFixture site;
        auto* bar = new ThemeGraphicNavBarObject;
        bar->SetThemeGraphic(RegisterMarkedButton(site.doc));
        if (kind >= 0)
            bar->SetFactoryType(kind);
        else
            bar->GetMenu().m_bEnabled = false;
        const bool back = kind == NavBarObject::Back;
        TempDir out;
        const PublishedBar published = PublishBar(site, bar, out);
        ASSERT_FALSE(published.page.isEmpty());
        EXPECT_FALSE(published.page.contains(QStringLiteral("tz_menus"))) << back;
        EXPECT_TRUE(published.page.contains(QStringLiteral("DNImgAction('over'"))) << back;
    }
}

// The menu numbers are written without the user's locale.
TEST(ThemeGraphicPublish, MenuNumbersIgnoreTheLocale)
{
    GermanLocale german;
    if (!german.IsActive())
        GTEST_SKIP() << "no German locale";
    NavSiteFixture site;
    auto* bar = new ThemeGraphicNavBarObject;
    bar->SetThemeGraphic(RegisterMarkedButton(site.doc));
    bar->GetMenu().m_nOpacity = 50;
    TempDir out;
    const PublishedBar published = PublishBar(site, bar, out);
    EXPECT_TRUE(published.page.contains(QStringLiteral(".m_mozOpacity = 0.500000;"))) << published.page.toStdString();
}

// Generic families are written in lower case; any other family as typed,
// with the serif fallback, and inside its script string whatever it holds.
TEST(ThemeGraphicPublish, MenuFontFamilies)
{
    struct Case
    {
        const char16_t* family;
        const char16_t* written;
    };
    const Case cases[] = {{u"Monospace", u"monospace"}, {u"sans-serif", u"sans-serif"}, {u"Verdana", u"Verdana,serif"}};
    for (const Case& test : cases) {
        NavSiteFixture site;
        auto* bar = new ThemeGraphicNavBarObject;
        bar->SetThemeGraphic(RegisterMarkedButton(site.doc));
        bar->GetMenu().SetFontName(test.family);
        TempDir out;
        const PublishedBar published = PublishBar(site, bar, out);
        const QString var = MenuVariable(published.page);
        EXPECT_TRUE(published.page.contains(
            QStringLiteral("%1.m_fontfamily = '%2';").arg(var, QString::fromUtf16(test.written))))
            << published.page.toStdString();
    }
}

// Each attack line as the menu font family, the button text and the title
// of a page under a bar: the page validates, the script sees the family as
// set, and the page's elements are those of a plain text.
TEST(ThemeGraphicPublish, AttackStringsStayInTheirPlace)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    auto structure = [](const QString& dom) { return DomStructure(dom); };
    auto publish = [](const QString& text, const TempDir& out, NavSiteFixture& site) {
        auto* bar = new ThemeGraphicNavBarObject;
        bar->SetThemeGraphic(RegisterMarkedButton(site.doc));
        bar->GetMenu().SetFontName(CString(text));
        site.PageSpread(F::Team)->GetPageProperties()->SetPageName(CString(text));
        return PublishBar(site, bar, out);
    };
    NavSiteFixture plainSite;
    TempDir plainOut;
    const PublishedBar plain = publish(QStringLiteral("plain"), plainOut, plainSite);
    const QStringList plainTags = structure(DumpDomWithChromium(plain.path));
    for (const QString& attack : attacks) {
        NavSiteFixture site;
        TempDir out;
        const PublishedBar published = publish(attack, out, site);
        ASSERT_FALSE(published.page.isEmpty());
        EXPECT_TRUE(IsValidHtml401(published.path)) << attack.toStdString();
        const QString var = MenuVariable(published.page);
        // Percent-encoded, so that the title holds no markup of its own.
        const QString title =
            RunInChromium(published, QStringLiteral("document.title=encodeURIComponent(%1.m_fontfamily);").arg(var));
        EXPECT_EQ(title.toStdString(),
                  QUrl::toPercentEncoding(attack + QStringLiteral(",serif"), "!~*'()").toStdString());
        EXPECT_EQ(structure(DumpDomWithChromium(published.path)), plainTags) << attack.toStdString();
    }
}

namespace {

// A bar drawn as text, its items blue on white, yellow on red under the
// pointer, with lines between them.
ThemeGraphicNavBarObject* TextBar(NavSiteFixture& site, bool menus)
{
    auto* bar = new ThemeGraphicNavBarObject;
    bar->SetThemeGraphic(RegisterMarkedButton(site.doc));
    bar->SetTextOnly(true);
    bar->GetMenu().m_bEnabled = menus;
    WebNavMenuProperties& look = bar->GetTextMenu();
    const std::pair<WebNavMenuProperties::Colour, COLORREF> colours[] = {
        {WebNavMenuProperties::FontColour, VorelGDI::MakeColourWord(0, 0, 255)},
        {WebNavMenuProperties::MenuColour, VorelGDI::MakeColourWord(255, 255, 255)},
        {WebNavMenuProperties::FontHiColour, VorelGDI::MakeColourWord(255, 255, 0)},
        {WebNavMenuProperties::MenuHiColour, VorelGDI::MakeColourWord(255, 0, 0)}};
    for (const auto& [which, word] : colours) {
        const VorelGDI::CRGBColour colour(word);
        look.SetColour(which, &colour);
    }
    look.m_bLinesBetweenItems = true;
    return bar;
}

} // namespace

// A bar drawn as text is published as text: its box, then one span a link,
// each in its link, the caption as the page's title, lines between them;
// no picture is written for it, and under the pointer an item takes its
// highlight colours.
TEST(ThemeGraphicPublish, ATextBarWritesItsItemsAsText)
{
    NavSiteFixture site;
    TempDir out;
    const PublishedBar published = PublishBar(site, TextBar(site, false), out);
    const QString& page = published.page;
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(IsValidHtml401(published.path)) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<div class=\"txtnavbar\" style=\"left: "))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("DNImgAction"))) << page.toStdString();
    static const QRegularExpression item(QStringLiteral(
        "<a style=\"text-decoration:none\" href=\"([^\"]+)\" target=\"[^\"]*\"><span onmouseover=\"[^\"]+\" "
        "onmouseout=\"[^\"]+\" class=\"txtnavbaritem\" style=\"([^\"]+)\">([^<]*)</span></a>"));
    QStringList captions;
    int separators = 0;
    for (auto it = item.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        captions << match.captured(3);
        separators += match.captured(2).contains(QStringLiteral("border-right: 1px solid")) ? 1 : 0;
        EXPECT_TRUE(match.captured(2).contains(QStringLiteral("color: #0000ff;"))) << match.captured(2).toStdString();
    }
    // Welcome, About, Services and the outside blog, a line after all but the last.
    EXPECT_EQ(captions.size(), 4) << page.toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("About"))) << captions.join(u',').toStdString();
    EXPECT_EQ(separators, 3);
    EXPECT_TRUE(page.contains(QStringLiteral("https://blog.example.org/")));

    const QString title = RunInChromium(
        published, QStringLiteral("var s=document.getElementsByClassName('txtnavbaritem')[1];"
                                  "var before=getComputedStyle(s).color;s.onmouseover();"
                                  "document.title=before+' '+s.style.color+' '+s.style.backgroundColor+' '+"
                                  "s.getBoundingClientRect().width;"));
    EXPECT_TRUE(title.startsWith(QStringLiteral("rgb(0, 0, 255) rgb(255, 255, 0) rgb(255, 0, 0) ")))
        << title.toStdString();
    EXPECT_GT(title.section(u' ', -1).toDouble(), 30.0) << title.toStdString();
}

// With pop-up menus the text items are driven by the menu script: each
// carries its id and handlers, the script knows the items' colours, and
// under the pointer an item with sub-pages takes the highlight and opens
// its menu.
TEST(ThemeGraphicPublish, ATextBarWithSubPagesOpensItsMenusFromItsItems)
{
    NavSiteFixture site;
    TempDir out;
    const PublishedBar published = PublishBar(site, TextBar(site, true), out);
    const QString& page = published.page;
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(IsValidHtml401(published.path)) << page.toStdString();
    const QString var = MenuVariable(page);
    ASSERT_FALSE(var.isEmpty()) << page.toStdString();
    EXPECT_TRUE(page.contains(var + QStringLiteral(".m_txtnbclr = '#0000ff';"))) << page.toStdString();
    EXPECT_TRUE(page.contains(var + QStringLiteral(".m_txtnbbkgndclrinv = '#ff0000';")));
    EXPECT_EQ(page.count(QStringLiteral(".InitElement('")), 4) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<span id=\"%1_2\" onmouseover=\"tz_MenuItemOver('%1_2',%1,'").arg(var)))
        << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("<img alt=\""))) << page.toStdString();

    const QString title = RunInChromium(
        published, QStringLiteral("var i=document.getElementById('%1_2');i.onmouseover();"
                                  "var t=document.getElementById('%1_P2_I1');"
                                  "document.title=i.style.backgroundColor+' '+"
                                  "(t?t.parentNode.style.visibility:'none')+' '+(t?t.textContent:'');")
                       .arg(var));
    EXPECT_EQ(title, QStringLiteral("rgb(255, 0, 0) visible Team")) << page.toStdString();
}

// Each attack line as the title of a page under a text bar stays its
// caption's text: the page validates and its elements are a plain title's.
TEST(ThemeGraphicPublish, AttackStringsStayTextInATextBar)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    auto publish = [](const QString& text, const TempDir& out, NavSiteFixture& site) {
        site.PageSpread(F::About)->GetPageProperties()->SetPageName(CString(text));
        site.doc.UpdateAllViews(nullptr, 60, nullptr);
        return PublishBar(site, TextBar(site, false), out);
    };
    NavSiteFixture plainSite;
    TempDir plainOut;
    const QStringList plainTags = DomStructure(DumpDomWithChromium(publish(QStringLiteral("plain"), plainOut, plainSite).path));
    for (const QString& attack : attacks) {
        NavSiteFixture site;
        TempDir out;
        const PublishedBar published = publish(attack, out, site);
        ASSERT_FALSE(published.page.isEmpty());
        EXPECT_TRUE(IsValidHtml401(published.path)) << attack.toStdString();
        EXPECT_EQ(DomStructure(DumpDomWithChromium(published.path)), plainTags) << attack.toStdString();
    }
}
