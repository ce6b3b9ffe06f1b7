#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/UniqueAnchorName.h"
#include "platform/mfc/CString.h"

namespace {

// The first "Anchor_<n>" that neither an object anchor nor an anchor in
// text of any page uses; a name that only differs in case or stands on a
// page of its own still counts as taken exactly.
TEST(UniqueAnchorNameTest, TheFirstNumberNoAnchorOfTheSiteUses)
{
    EXPECT_TRUE(MakeUniqueAnchorName(nullptr).IsEmpty());
    struct Row
    {
        const char* name;
        std::vector<const char16_t*> objectAnchors;
        std::vector<const char16_t*> textAnchors;
        const char16_t* expected;
    };
    const Row rows[] = {
        {"no anchors", {}, {}, u"Anchor_1"},
        {"an object takes 1", {u"Anchor_1"}, {}, u"Anchor_2"},
        {"text takes 1, an object 2", {u"Anchor_2"}, {u"Anchor_1"}, u"Anchor_3"},
        {"a gap is used", {u"Anchor_1", u"Anchor_3"}, {}, u"Anchor_2"},
        {"other case and bare base are other names", {u"anchor_1", u"Anchor"}, {u"ANCHOR_1"}, u"Anchor_1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CheckerSite site(2);
        int page = 0;
        for (const char16_t* name : row.objectAnchors) {
            QuickShape* box = site.AddBox(page++ % 2, CRect(10000, 10000, 50000, 50000));
            box->SetAnchorName(CString(name));
        }
        for (const char16_t* name : row.textAnchors)
            PlaceTextAnchor(site.AddText(page++ % 2, QStringLiteral("Some text")), name);
        EXPECT_EQ(MakeUniqueAnchorName(&site.GetDocument()), CString(row.expected));
    }
}

} // namespace
