// Linked pictures as the page writer publishes them: an image element with
// the address as its source, escaped, and never one that runs script.

#include <gtest/gtest.h>

#include <QDir>

#include "model/Layer.h"
#include "model/Spread.h"
#include "support/web/AttackStrings.h"
#include "support/web/HtmlValidation.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/TextExportFixture.h"
#include "web/objects/RemotePictureObject.h"

namespace {

// Puts the picture on the page's layer and visits just that object, so the returned body holds its
// markup. The rectangle is 75000 by 37500 units, and at 750 units a pixel that gives the 100 by 50
// expected below.
QString Written(TextExportFixture& page, const CString& url)
{
    auto* picture = new RemotePictureObject(url);
    picture->FitToRect(CRect(7500, 15000, 82500, 52500), false);
    page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(picture, true);
    HTMLExportVisitor visitor(&page.exporter, 1);
    picture->Accept(&visitor);
    return page.body.Text;
}

} // namespace

TEST(RemotePictureMarkup, TheAddressIsTheImagesSource)
{
    struct Row
    {
        const char16_t* url;
        const char* src;
    };
    // In the query, "&" becomes "&amp;" and each quote "%22", so the value cannot end the
    // attribute early. A script address is replaced by "#" and the element stays.
    const Row rows[] = {
        {u"http://127.0.0.1/sky.png", "<img src=\"http://127.0.0.1/sky.png\" width=\"100\" height=\"50\""},
        {u"http://127.0.0.1/a.png?x=1&y=\"2\"", "<img src=\"http://127.0.0.1/a.png?x=1&amp;y=%222%22\""},
        {u"javascript:alert(1)", "<img src=\"#\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.url).toStdString());
        // A new page for each row keeps earlier markup out of the body.
        TextExportFixture page;
        const QString body = Written(page, CString(row.url));
        EXPECT_TRUE(body.contains(QString::fromUtf8(row.src))) << body.toStdString();
        EXPECT_TRUE(QDir(page.out.Path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty())
            << "no picture file is written for it";
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("remote.html"))));
    }
}

TEST(RemotePictureMarkup, AnyAddressLeavesAValidPage)
{
    // Only two things are asked of arbitrary text: no script element appears, and the whole page
    // still validates as HTML 4.01.
    for (const QString& attack : AttackStrings()) {
        SCOPED_TRACE(attack.toStdString());
        TextExportFixture page;
        const QString body = Written(page, CString(attack));
        EXPECT_FALSE(body.contains(QStringLiteral("<script"))) << body.toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("remote.html"))));
    }
}
