#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

// The fixture's pages with a frame of text on the first two.
class SearchTextTest : public ::testing::Test
{
protected:
    SearchTextTest() { CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox)); }

    Story::CStory* AddFrame(int spread, const QString& text)
    {
        auto* frame = new Frame;
        frame->FitToRect(CRect(36000, 400000, 300000, 500000), false);
        frame->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
        Doc().GetSpread(spread)->GetNextLayer()->AddObject(frame, true);
        Story::CStory* story = frame->GetFrameLayout()->GetStory();
        story->SetText(CString(text));
        return story;
    }

    DornelDoc& Doc() { return m_fixture.GetDocument(); }

    DocumentFixture m_fixture;
};

std::string Utf8(const CString& text)
{
    return text.ToQString().toStdString();
}

} // namespace

// A page's keywords: its words of more than three characters, once each,
// in lower case, a word with apostrophes also without them; punctuation
// and typographic quotes part words.
TEST_F(SearchTextTest, KeywordsAreThePagesLongerWordsOnce)
{
    AddFrame(0, QStringLiteral("Don\u2019t stop the music, we'll (dance) at 'Joe's' place! Stop \u201Cnow\u201D."));
    const std::vector<CString> keywords = Doc().GetPageKeywords(false);
    ASSERT_EQ(keywords.size(), size_t(Doc().GetSpreadCount()));
    EXPECT_EQ(Utf8(keywords[0]), " don't dont stop music we'll well dance 'joe's' joes place ");
    EXPECT_EQ(Utf8(keywords[1]), " ");
}

// A page's summary: the first 200 characters of its text, without line
// breaks, apostrophes, double quotes or backslashes.
TEST_F(SearchTextTest, ASummaryIsTheFirstTwoHundredCharacters)
{
    AddFrame(0, QStringLiteral("It's \"quoted\"\nand a back\\slash"));
    QString many;
    for (int i = 0; i < 100; ++i)
        many += QStringLiteral("word ");
    ASSERT_EQ(many.size(), 500);
    AddFrame(1, many);
    const std::vector<CString> summaries = Doc().GetPageSummaries(false);
    ASSERT_GE(summaries.size(), 2u);
    EXPECT_EQ(Utf8(summaries[0]), "Its quoted and a backslash ");
    EXPECT_EQ(Utf8(summaries[1]), many.left(200).toStdString());
}

// All the document's text: the lasting stories in order, a form feed
// between two; an open editor's temporary story is left out.
TEST_F(SearchTextTest, AllTheTextLeavesTemporaryStoriesOut)
{
    AddFrame(0, QStringLiteral("first page"));
    Kernel::CPtr<Story::CStory> editing(new Story::CStory);
    editing->SetText(CString(u"being edited"));
    editing->SetIsTemporary(true);
    Doc().GetTextRoot().Append(editing);
    AddFrame(1, QStringLiteral("second page"));
    CString text(u"before: ");
    ASSERT_TRUE(Doc().GetAllStoryText(text));
    EXPECT_EQ(Utf8(text), "before: first page\fsecond page");
}
