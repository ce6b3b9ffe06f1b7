// A published theme-graphic bar without sub-menus: one rollover picture a
// button, its off and over pictures written as files and swapped by the
// page's script under the mouse, each linking to its page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/themegraphics/ThemeGraphicObjectRollover.h"
#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicRuleHide.h"
#include "model/themegraphics/ThemeGraphicRuleIf.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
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

} // namespace

TEST(ThemeGraphicPublish, ABarWithoutSubMenusWritesOneRolloverAButton)
{
    NavSiteFixture site;
    auto* bar = new ThemeGraphicNavBarObject;
    bar->SetThemeGraphic(RegisterMarkedButton(site.doc));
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

