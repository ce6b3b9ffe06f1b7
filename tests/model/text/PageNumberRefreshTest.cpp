/*
 * Checks that refreshing page numbers composes again the text that depends on the page and leaves
 * other layouts alone. The test objects expand page fields from the global g_page while composing,
 * so a new value there shows only after the master spread's refresh has composed the text anew. A
 * second test counts the fields PageNumberVisitor finds in a story.
 */
#include <gtest/gtest.h>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldWebPageInfo.h"
#include "model/text/fields/PageNumberVisitor.h"
#include "model/text/TextObject.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphString.h"
#include "platform/story/layout/LayoutFixture.h"

using Kernel::CPtr;
using namespace Story;

namespace {

// The page a master is being drawn for, as the frames would tell it.
int g_page = 1;

class CurrentPageExpander : public CFieldExpander
{
public:
    void AddPageNumber(CGlyphString& out) override { out.Add(CString(QString::number(g_page))); }
};

// A text object showing one story in one layout of its own.
class OneStoryObject : public TextObject
{
public:
    OneStoryObject(const QString& text, CGlyph* field, bool withColumn = true)
        : one({text}, 400000, 100000, {}, false)
    {
        if (field)
            one.story->Insert(0, {CLogGlyphState(CPtr<const CGlyph>(field), CGlyphAtts::GetDefault())});
        // The expander has to be in place before the full update below, because fields are turned
        // into text while the layout is composed.
        one.layout.SetFieldExpander(CPtr<CFieldExpander>(new CurrentPageExpander));
        if (!withColumn)
            one.layout.Remove(one.column.get());
        one.layout.FullUpdate();
    }
    CStory* GetStory(int index) const override { return index == 0 ? one.story.get() : nullptr; }
    CLayout* GetLayout(int index) const override
    {
        return index == 0 ? const_cast<LayoutTest::CountingLayout*>(&one.layout) : nullptr;
    }
    // Joins only the generated glyphs, those a field expands to. The typed text is left out, so "
    // of the site" with a page field in front gives "1", not "1 of the site".
    QString Shown() const
    {
        QString text;
        for (const CLinePart& line : one.column->GetComposed()->lines)
            for (const CLogGlyphState& g : line.GetGenerated())
                text += QChar(char16_t(g.GetGlyph()->Get()));
        return text;
    }
    long long Steps() const { return one.layout.GetComposeSteps(); }

    LayoutTest::OneColumn<LayoutTest::CountingLayout> one;
};

} // namespace

TEST(PageNumberRefresh, OnlyStoriesWithPageFieldsAreComposedAgain)
{
    g_page = 1;
    Spread master;
    Layer* layer = master.GetNextLayer();
    ASSERT_TRUE(layer);
    auto* numbered = new OneStoryObject(QStringLiteral(" of the site"), new GlyphFieldPageNumber);
    auto* plain = new OneStoryObject(QStringLiteral("no fields"), nullptr);
    auto* hidden = new OneStoryObject(QStringLiteral(" shown nowhere"), new GlyphFieldPageNumber, false);
    layer->AppendChild(numbered);
    layer->AppendChild(plain);
    layer->AppendChild(hidden);
    ASSERT_EQ(numbered->Shown(), QStringLiteral("1"));
    // Both counters are read after the constructors have composed, so that any later rise can only
    // come from the refresh.
    const long long plainSteps = plain->Steps();
    const int hiddenUncomposed = hidden->one.layout.uncomposed;

    g_page = 12;
    master.RefreshPageNumberFields(nullptr);
    EXPECT_EQ(numbered->Shown(), QStringLiteral("12"));
    EXPECT_EQ(plain->Steps(), plainSteps) << "text without page fields is left as it was";
    EXPECT_EQ(hidden->one.layout.uncomposed, hiddenUncomposed) << "a layout without columns is left alone";
}

TEST(PageNumberRefresh, PageFieldsAreThoseThatDependOnThePage)
{
    CPtr<CStory> story(new CStory);
    story->SetText(CString(u"a\nb"));
    const auto put = [&](int offset, CGlyph* glyph) {
        // Offsets count the fields already put in. After the first insert "a" stands at 1, so 2 is
        // just behind it and 3 just behind the second field.
        story->Insert(offset, {CLogGlyphState(CPtr<const CGlyph>(glyph), CGlyphAtts::GetDefault())});
    };
    put(0, new GlyphFieldPageNumber);
    put(2, new GlyphFieldWebPageInfo(GlyphFieldWebPageInfo::NextPageName));
    put(3, new GlyphFieldPageNumber);
    PageNumberVisitor pages;
    pages.VisitStory(*story);
    // The field naming the next page counts along with the two page numbers, since what it shows
    // also changes with the page.
    EXPECT_EQ(pages.GetAllFields().size(), 3u);
}
