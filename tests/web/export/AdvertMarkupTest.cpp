// The advert's markup: its code as it stands, between its two code items,
// in the object's place.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "support/web/AttackStrings.h"
#include "support/web/HtmlValidation.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/TextExportFixture.h"
#include "web/objects/GoogleAdsenseObject.h"

namespace {

constexpr LONG kPixel = 750;

GoogleAdsenseObject* PlaceAdvert(TextExportFixture& page, const QString& code)
{
    auto* advert = new GoogleAdsenseObject;
    // The box is 100 by 100 pixels, unlike the 468 by 60 named in the first test's code, so a
    // written width of 468px cannot come from this rectangle.
    advert->FitToRect(CRect(10 * kPixel, 20 * kPixel, 110 * kPixel, 120 * kPixel), false);
    advert->SetCode(CString(code));
    advert->SetObjectID(CString(u"adsense_1"));
    page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(advert, true);
    return advert;
}

// The visitor writes through the page's exporter, and the text is read back from the page's body.
// Nothing here empties that body first, so a second call on the same fixture could also return the
// earlier markup.
QString Written(TextExportFixture& page, DrawObject* object)
{
    HTMLExportVisitor visitor(&page.exporter, 1);
    object->Accept(&visitor);
    // Without the target's indent, which starts every line of the div.
    QString body = page.body.Text;
    // Spaces after a line break go, so "\r\n    <p>" becomes "\r\n<p>" and multi-line code can be
    // searched for as one string. Code with indented lines of its own would lose that indent too
    // and no longer match.
    body.replace(QRegularExpression(QStringLiteral("\r\n +")), QStringLiteral("\r\n"));
    return body;
}

} // namespace

TEST(AdvertMarkup, TheCodeStandsInTheAdvertsPlaceBetweenItsCodeItems)
{
    const QString code = QStringLiteral("<script type=\"text/javascript\"><!--\r\ngoogle_ad_width = 468;\r\n"
                                        "google_ad_height = 60;\r\n//--></script>");
    TextExportFixture page;
    GoogleAdsenseObject* advert = PlaceAdvert(page, code);
    // The annotation is written through this pointer next, so a null must end the test here.
    ASSERT_NE(advert->GetAnnotationPart().FindAnnotation(GoogleAdsenseObject::kBeforePlacement), nullptr);
    *advert->GetAnnotationPart().FindAnnotation(GoogleAdsenseObject::kBeforePlacement) =
        CString(u"<p>before</p>");
    *advert->GetAnnotationPart().FindAnnotation(GoogleAdsenseObject::kAfterPlacement) =
        CString(u"<p>after</p>");
    const QString body = Written(page, advert);
    const qsizetype div = body.indexOf(QStringLiteral("id=\"adsense_1\""));
    const qsizetype before = body.indexOf(QStringLiteral("<p>before</p>"));
    const qsizetype written = body.indexOf(code);
    const qsizetype after = body.indexOf(QStringLiteral("<p>after</p>"));
    // indexOf gives -1 for text that is absent. With div at 0 or more, the strict comparisons
    // below also prove the other three present: a missing "before" would be -1 and fail the first
    // of them.
    ASSERT_GE(div, 0) << body.toStdString();
    EXPECT_LT(div, before);
    EXPECT_LT(before, written) << body.toStdString();
    EXPECT_LT(written, after) << body.toStdString();
    // indexOf finds just the first copy, so the count is what rules out the code being written
    // twice.
    EXPECT_EQ(body.count(code), 1);
    // The box is the code's size.
    EXPECT_TRUE(body.contains(QStringLiteral("width:468px"))) << body.toStdString();
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("advert.html"))));
}

// Advert code is the user's own and runs as given, whatever it holds.
TEST(AdvertMarkup, TheCodeTheUserPastesIsWrittenAsItStands)
{
    for (const QString& attack : AttackStrings()) {
        SCOPED_TRACE(attack.toStdString());
        // A new fixture for each line keeps one advert's markup out of the next one's body.
        TextExportFixture page;
        GoogleAdsenseObject* advert = PlaceAdvert(page, attack);
        // The whole line must be found unchanged; writing "<" as "&lt;" would already fail this.
        EXPECT_TRUE(Written(page, advert).contains(attack));
    }
}
