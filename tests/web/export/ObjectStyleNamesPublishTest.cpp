// Style and category names are the user's own text: a site whose frame
// follows a style named with any line of the attack strings keeps the names
// through save and open, and publishes the same page as with a plain name,
// one onsgmls accepts.
#include <gtest/gtest.h>

#include <QDir>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "model/text/frames/Frame.h"
#include "support/TempDir.h"
#include "support/document/TextSiteDocument.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"

namespace {

DrawObject* FirstFrame(DornelDoc& document)
{
    for (Tree* node = document.GetSpreads().GetAt(0)->GetNextLayer()->GetFirstChild(); node;
         node = node->GetNextSibling())
        if (auto* frame = dynamic_cast<Frame*>(node))
            return frame;
    return nullptr;
}

// The text site with its first frame following a style of that name in a
// category of that name, saved, opened again and published; the home
// page's path. The names as read back are checked on the way.
QString PublishNamed(const QString& name, TempDir& dir)
{
    const QString site = dir.File(QStringLiteral("site.tsy"));
    {
        DornelDoc document;
        document.SetQuiet(true);
        BuildTextSiteDocument(document, QStringLiteral("quay"));
        ObStyleSheet& sheet = document.GetObjectStyleSheet();
        ObStyleCategoryPtr category(new ObStyleCategory(CString(name), sheet.NewId(), true));
        sheet.AddCategory(category.get());
        ObStylePtr style(new ObStyle);
        style->SetLabel(CString(name));
        style->SetEdited(true);
        category->AddStyle(style.get());
        DrawObject* frame = FirstFrame(document);
        EXPECT_NE(frame, nullptr);
        if (!frame)
            return QString();
        frame->SetObjectStyle(style.get());
        EXPECT_TRUE(document.SavePackageFile(CString(site)));
    }
    DornelDoc document;
    document.SetQuiet(true);
    EXPECT_TRUE(document.OpenPackage(CString(site)));
    ObStyleSheet& sheet = document.GetObjectStyleSheet();
    EXPECT_EQ(sheet.GetCategoryCount(), 1);
    if (sheet.GetCategoryCount() == 1) {
        EXPECT_EQ(sheet.GetCategory(0)->GetName().ToQString().toStdString(), name.toStdString());
        DrawObject* frame = FirstFrame(document);
        ObStyle* style = frame ? frame->GetObjectStyle() : nullptr;
        EXPECT_TRUE(style && style->GetLabel().ToQString() == name) << "the frame keeps its style";
    }
    const QString folder = dir.File(QStringLiteral("out"));
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(PublishSiteOnAllCores(document, folder));
    return QDir(folder).filePath(document.GetPageFileName(0).ToQString());
}

} // namespace

TEST(ObjectStyleNamesPublish, AttackNamesAreKeptAndPublishNothingOfThemselves)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty()) << "TESSARY_TEST_DATA names the test data folder";
    TempDir plainDir;
    const QString plainPage = PublishNamed(QStringLiteral("Plain style"), plainDir);
    ASSERT_TRUE(IsValidHtml401(plainPage));
    const QString plainDom = DumpDomWithChromium(plainPage);
    for (const QString& attack : attacks) {
        SCOPED_TRACE(attack.toStdString());
        TempDir dir;
        const QString page = PublishNamed(attack, dir);
        EXPECT_TRUE(IsValidHtml401(page));
        if (plainDom.isEmpty())
            continue;
        EXPECT_EQ(DumpDomWithChromium(page).toStdString(), plainDom.toStdString());
    }
    if (plainDom.isEmpty())
        GTEST_SKIP() << "chromium did not run: the names were stored, read back and validated only";
}
