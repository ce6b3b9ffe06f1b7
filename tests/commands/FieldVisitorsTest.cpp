#include <gtest/gtest.h>

#include <vector>

#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldWebPageInfo.h"
#include "model/text/fields/MarkIndexVisitor.h"
#include "model/text/fields/PageNumberVisitor.h"
#include "model/text/frames/Frame.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentFixture.h"

using Kernel::CPtr;
using namespace Story;

namespace {

// A text frame filling the page of the spread, "page " then the glyphs.
Frame* FrameWith(DornelDoc& doc, int spreadIndex, std::vector<CGlyph*> glyphs)
{
    Spread* spread = doc.GetSpread(spreadIndex);
    auto* frame = new Frame;
    frame->FitToRect(spread->GetPage(0)->GetMarginRect(), false);
    frame->AttachStoryLayout(&doc.GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    frame->SetText(CString(u"page "));
    spread->GetNextLayer()->AddObject(frame, true);
    int at = 5;
    for (CGlyph* glyph : glyphs)
        frame->GetStory(0)->Insert(at++, {CLogGlyphState(CPtr<const CGlyph>(glyph), CGlyphAtts::GetDefault())});
    frame->GetLayout(0)->FullUpdate();
    return frame;
}

// The glyphs listed story by story, as kinds: P page number, W web page
// information, I index mark; "|" ends a story's list.
std::string Kinds(const PowerFieldVisitor& visitor)
{
    std::string out;
    for (int s = 0; s < visitor.GetStoryCount(); ++s) {
        for (int e = 0; e < visitor.GetFieldCount(s); ++e) {
            const CGlyph* glyph = visitor.GetField(s, e)->Field.Glyph;
            out += dynamic_cast<const GlyphFieldPageNumber*>(glyph)    ? 'P'
                   : dynamic_cast<const GlyphFieldWebPageInfo*>(glyph) ? 'W'
                   : dynamic_cast<const CGlyphIndex*>(glyph)           ? 'I'
                                                                       : '?';
        }
        out += '|';
    }
    return out;
}

} // namespace

// Four frames: no field on the first page, a page number there too, web
// page information on the second, a page number and an index mark on the
// third.
TEST(FieldVisitorsTest, EachKindListsItsFieldsStoryByStory)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    ASSERT_GE(doc.GetSpreadCount(), 3);
    FrameWith(doc, 0, {});
    FrameWith(doc, 0, {new GlyphFieldPageNumber});
    FrameWith(doc, 1, {new GlyphFieldWebPageInfo(GlyphFieldWebPageInfo::NextPageName)});
    Frame* third = FrameWith(doc, 2, {new GlyphFieldPageNumber, new CGlyphIndex(u"Harbour", u"", u"", false, false)});

    struct Case
    {
        const char* name;
        std::unique_ptr<PowerFieldVisitor> visitor;
        // The lists of the stories with frames, in the document's order.
        std::string kinds;
        size_t all;
    };
    std::vector<Case> cases;
    cases.push_back({"every field", std::make_unique<PowerFieldVisitor>(-1), "|P|W|PI|", 4});
    cases.push_back({"page fields", std::make_unique<PageNumberVisitor>(-1), "|P|W|P|", 3});
    cases.push_back({"index marks", std::make_unique<MarkIndexVisitor>(), "|||I|", 1});
    cases.push_back({"from the third page", std::make_unique<PowerFieldVisitor>(2), "|||P|", 1});
    cases.push_back({"page fields from the second page", std::make_unique<PageNumberVisitor>(1), "||W|P|", 2});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.visitor->VisitDocument(&doc);
        // The fixture's own stories come first when it has any.
        const std::string kinds = Kinds(*c.visitor);
        ASSERT_GE(kinds.size(), c.kinds.size());
        EXPECT_EQ(kinds.substr(kinds.size() - c.kinds.size()), c.kinds);
        EXPECT_EQ(c.visitor->GetAllFields().size(), c.all);
    }

    // Entries know their story, paragraph and place.
    MarkIndexVisitor marks;
    marks.VisitDocument(&doc);
    const PowerFieldVisitor::FieldEntry* mark = marks.GetField(marks.GetStoryCount() - 1, 0);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->Story, third->GetStory(0));
    EXPECT_EQ(mark->Paragraph, third->GetStory(0)->GetParagraph(0));
    EXPECT_EQ(mark->Field.Position.GetIGlyph(), 6);
    EXPECT_EQ(marks.GetField(marks.GetStoryCount(), 0), nullptr);
    EXPECT_EQ(marks.GetField(0, 5), nullptr);
    EXPECT_EQ(marks.GetFieldCount(-1), 0);

    // A second walk starts afresh.
    marks.VisitDocument(&doc);
    EXPECT_EQ(marks.GetAllFields().size(), 1u);
}
