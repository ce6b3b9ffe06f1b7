#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <QRect>

#include "../TextFrames.h"
#include "app/view/DornelView.h"
#include "model/visitors/links/HyperlinkUpdateVisitor.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/view/ViewHarness.h"

namespace {

// The pixels of the area that are clearly darker than the white page.
int DarkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

} // namespace

// A page deleted, moved or inserted repairs the text links of every page
// (a master's footer of page links, say). The repaired text is laid out
// anew, so the view goes on drawing it; it drew the frame blank, its lines
// set for the text as it was before the repair.
TEST(ViewTextLinksTest, TextWhoseLinksFollowAPageChangeIsStillDrawn)
{
    ViewHarness harness;
    Story::FixedMetricsFontProvider fonts;
    const CRect box(20000, 20000, 320000, 80000);
    const QPoint topLeft = harness.ToClient(CPoint(box.left, box.top));
    const QPoint bottomRight = harness.ToClient(CPoint(box.right, box.bottom));
    const QRect area = QRect(topLeft, bottomRight).normalized();
    const int under = DarkPixels(harness.Grab(), area);
    Frame* frame = AddTextFrame(harness.Document(), 0, box, fonts);
    frame->SetText(CString(u"Home | About | Contact"));
    const auto link = [](int page) {
        Kernel::CPtr<Story::CHyperLinkAtt> att(new Story::CHyperLinkAtt(Story::GlyphHyperLink::PageIndex));
        att->SetString(CString(QString::number(page)));
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(att.get()));
        return delta;
    };
    Story::CParagraph& paragraph = *frame->GetStory(0)->GetParagraph(0);
    paragraph.ApplyGlyphDelta(7, 12, link(1));
    paragraph.ApplyGlyphDelta(15, 22, link(2));
    // The whole view drawn again, as after a scroll or a zoom.
    const auto redrawn = [&] {
        harness.View().RedrawAll(true);
        return DarkPixels(harness.Grab(), area) - under;
    };
    const int drawn = redrawn();
    ASSERT_GT(drawn, 0) << "the text is drawn to start with";

    struct Row
    {
        const char* name;
        std::function<void(HyperlinkUpdateVisitor&)> change;
    };
    const Row rows[] = {
        {"the second page deleted", [](HyperlinkUpdateVisitor& v) { v.SetPagesDeleted(2, 1, 1, 0, -1); }},
        {"the third page moved first", [](HyperlinkUpdateVisitor& v) { v.SetPageMoved(2, 0); }},
        {"a page inserted first", [](HyperlinkUpdateVisitor& v) { v.SetPagesInserted(0, 1); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HyperlinkUpdateVisitor visitor(&harness.Document());
        row.change(visitor);
        visitor.Apply();
        // A link that went loses its underline, no more.
        EXPECT_GT(redrawn(), drawn / 2);
        visitor.Revert();
        EXPECT_EQ(redrawn(), drawn) << "and again when the step is undone";
    }
}
