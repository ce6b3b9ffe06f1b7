/*
 * Places a picture in a frame's text at several positions, exports the frame and has Chromium
 * measure where the picture really appears. The script finds the absolutely positioned element
 * round the picture, takes all positions relative to it, and narrows the visible part by each
 * clipping ancestor. It leaves its numbers as JSON in an added element, which MeasuredBox reads
 * back. The test compares them with the model's own boxes, converted to pixels.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "support/web/BrowserDom.h"
#include "web/export/ExportUnits.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/PageTextObjects.h"
#include "web/export/TextExportFixture.h"

namespace {

// Where the page's one picture shows in Chromium, against the text frame's
// box it stands in: its whole box and the part left visible by every
// element round it that clips (both relative to the frame's top left).
constexpr const char* kBoxScript = R"(<script type="text/javascript">
(function() {
  var img = document.getElementsByTagName('img')[0];
  var frame = img.parentNode;
  while (frame && frame.tagName != 'BODY' && getComputedStyle(frame).position != 'absolute')
    frame = frame.parentNode;
  var f = frame.getBoundingClientRect();
  var r = img.getBoundingClientRect();
  var v = {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
  for (var e = img.parentNode; e && e.tagName != 'HTML'; e = e.parentNode) {
    var s = getComputedStyle(e);
    if (s.overflow == 'visible' && s.overflowX == 'visible' && s.overflowY == 'visible')
      continue;
    var c = e.getBoundingClientRect();
    v.left = Math.max(v.left, c.left); v.top = Math.max(v.top, c.top);
    v.right = Math.min(v.right, c.right); v.bottom = Math.min(v.bottom, c.bottom);
  }
  var pre = document.createElement('pre');
  pre.id = 'measured-box';
  pre.textContent = JSON.stringify({x: r.left - f.left, y: r.top - f.top, w: r.width, h: r.height,
                                    vx: v.left - f.left, vy: v.top - f.top,
                                    vw: Math.max(0, v.right - v.left), vh: Math.max(0, v.bottom - v.top)});
  document.body.appendChild(pre);
})();
</script>
)";

// Text that isn't valid JSON, an empty string included, gives an empty object here, so callers
// have to check for that before they read values.
QJsonObject MeasuredBox(const QString& pagePath)
{
    const QString json = PreTextAfterScriptInChromium(pagePath, QString::fromLatin1(kBoxScript),
                                                      QStringLiteral("measured-box"), QSize(1000, 800));
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

} // namespace

// A picture placed floating in a frame's text, after words or at the
// text's start, shows whole in the browser, where it stands on the page:
// nothing round it cuts its top.
TEST(FloatingPictureTest, APictureFloatingInTextShowsWholeAtItsPlace)
{
    // The index counts characters of the text: in "Before after", 7 is just after the blank and 12
    // is the end. In the long line, 40 is the place right after "second".
    const struct
    {
        const char* what;
        const char* text;
        int at;
    } cases[] = {
        {"after a word", "Before after", 7},
        {"after the text", "Before after", 12},
        {"after the words of a wrapped line", "Words enough to wrap round onto a second line of the frame", 40},
        {"before the text", "Before after", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextExportFixture page;
        DornelDoc& document = page.fixture.GetDocument();
        const CRect placed(100000, 100000, 500000, 400000);
        Frame* frame = AddTextFrame(document, 0, placed, QString::fromUtf8(c.text));
        QuickShape* box = AddObjectInText(document, frame, c.at, true);
        // The visitor writes into the fixture's body, so the frame has to be visited before
        // WritePage saves the page that Chromium loads.
        HTMLExportVisitor visitor(&page.exporter, 1);
        frame->Accept(&visitor);
        const QString path = page.WritePage(QStringLiteral("floating.html"));
        const QJsonObject shown = MeasuredBox(path);
        // Absent values would read as 0, so the test stops here with the body instead of failing
        // on misleading numbers.
        ASSERT_FALSE(shown.isEmpty()) << "Chromium measured the picture:\n" << page.body.Text.toStdString();
        // Both boxes are taken from the document after the picture was inserted. Subtracting the
        // frame's corner gives the same frame-relative position the script measures, whatever the
        // frame's place on the page.
        const CRect onPage = box->GetBBox(true);
        const CRect frameBox = frame->GetBBox(true);
        const double x = UnitsToPixels(onPage.left - frameBox.left);
        const double y = UnitsToPixels(onPage.top - frameBox.top);
        const double w = UnitsToPixels(onPage.Width());
        const double h = UnitsToPixels(onPage.Height());
        const std::string body = page.body.Text.toStdString();
        EXPECT_NEAR(shown.value(u"w").toDouble(), w, 1) << body;
        EXPECT_NEAR(shown.value(u"h").toDouble(), h, 1) << body;
        EXPECT_NEAR(shown.value(u"x").toDouble(), x, 1.5) << body;
        EXPECT_NEAR(shown.value(u"y").toDouble(), y, 1.5) << body;
        // All of it is seen.
        EXPECT_NEAR(shown.value(u"vw").toDouble(), shown.value(u"w").toDouble(), 0.5) << body;
        // A parent that cut 10 pixels off a picture 60 high would leave the whole height at 60 but
        // the visible one at 50. The position and size checks above would still pass, so only this
        // comparison shows the cut.
        EXPECT_NEAR(shown.value(u"vh").toDouble(), shown.value(u"h").toDouble(), 0.5) << body;
    }
}
