/*
 * Checks which pages a preview has to write for a starting page when inline frames on it show
 * other pages of the site. Each case adds frames to a new document, then runs the visitor from
 * page 0 and compares the collected list of page indexes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "support/document/DocumentFixture.h"
#include "web/export/visitors/HTMLExportIFrameVisitor.h"
#include "web/objects/IFrameObject.h"

namespace {

// The page is a zero-based index. The callback fills in the link before the frame receives it, so
// each case decides just where its frame points.
IFrameObject* AddFrame(DornelDoc& document, int page, const std::function<void(Hyperlink&)>& target)
{
    auto* frame = new IFrameObject;
    frame->FitToRect(CRect(36000, 36000, 200000, 200000), false);
    auto* link = new Hyperlink;
    target(*link);
    frame->SetHyperlink(link);
    document.GetSpreadOfPage(page)->GetNextLayer()->AddObject(frame, true);
    return frame;
}

} // namespace

// The pages a page preview writes besides the page: those its inline
// frames show, once each, one level deep.
TEST(IFrameVisitorTest, APageBringsThePagesItsFramesShow)
{
    struct Case
    {
        const char* what;
        std::function<void(DornelDoc&)> build;
        std::vector<int> pages;
    };
    // Page indexes start at zero, so SetSitePage(2) means page 3. The starting page is expected
    // first in every list, and targets outside the site or past its last page add nothing.
    const Case cases[] = {
        {"no frames", [](DornelDoc&) {}, {0}},
        {"a frame of page 3, twice", [](DornelDoc& d) {
             AddFrame(d, 0, [](Hyperlink& l) { l.SetSitePage(2); });
             AddFrame(d, 0, [](Hyperlink& l) { l.SetSitePage(2); });
         }, {0, 2}},
        {"an outside address", [](DornelDoc& d) {
             AddFrame(d, 0, [](Hyperlink& l) { l.SetURL(CString(u"http://example.org/")); });
         }, {0}},
        {"a page past the end", [](DornelDoc& d) {
             AddFrame(d, 0, [](Hyperlink& l) { l.SetSitePage(7); });
         }, {0}},
        {"the framed page's own frames are not followed", [](DornelDoc& d) {
             AddFrame(d, 0, [](Hyperlink& l) { l.SetSitePage(1); });
             AddFrame(d, 1, [](Hyperlink& l) { l.SetSitePage(2); });
         }, {0, 1}},
    };
    for (const Case& c : cases) {
        // A new document for each case keeps the frames of one from adding pages to the next.
        DocumentFixture fixture;
        c.build(fixture.GetDocument());
        HTMLExportIFrameVisitor visitor(&fixture.GetDocument(), 0);
        EXPECT_EQ(visitor.Collect(), c.pages) << c.what;
    }
}
