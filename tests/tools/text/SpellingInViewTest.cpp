/*
 * Checks that a misspelt word is marked once typing has moved past it, and that a suggestion
 * replaces it as a single undo step. The fixture names the registry files, builds the view, and
 * then turns spell checking on at the document's text root. The marks are read as a string of
 * digits that lines up with the story's characters.
 */
#include "TextToolTestSupport.h"

#include <QDir>

#include <cstdlib>

#include "document/text/SpellChecker.h"
#include "document/text/StoryRoot.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CSpell.h"
#include "support/TempDir.h"

using namespace TextToolTests;

namespace {

class SpellingInViewTest : public TextToolTest
{
public:
    void SetUp() override
    {
        // The shipped languages, whatever the build placed beside the program.
        const char* data = std::getenv("TESSARY_TEST_DATA");
        // Set before the base set-up, so the files are already in place when the document and view
        // are prepared. Without the variable, the path is taken from the working directory.
        VCAppRegistry::Instance()->SetFiles(
            m_dir.File(QStringLiteral("user.txt")),
            QDir(QString::fromLocal8Bit(data ? data : ".")).filePath(QStringLiteral("../../resources/registry.txt")));
        TextToolTest::SetUp();
        Document().GetTextRoot().SetSpellCheckEnabled(true);

    }
    void TearDown() override
    {
        TextToolTest::TearDown();
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    // The spelling status of each glyph of the first paragraph, as digits.
    std::string Statuses()
    {
        std::string out;
        const Story::CParagraph& paragraph = *Story()->GetParagraph(0);
        // Stops one short of the size to leave out the paragraph's end. A status maps to one
        // digit, which holds for 0 to 9.
        for (int i = 0; i + 1 < paragraph.size(); ++i)
            out += char('0' + Story::CSpell::GetStatus(paragraph, i));
        return out;
    }
private:
    TempDir m_dir;
};

} // namespace

TEST_F(SpellingInViewTest, TypingAMisspeltWordMarksItOnceItEnds)
{
    ClickInto();
    Type(QStringLiteral("we recieve"));
    // The word being typed is not marked yet.
    EXPECT_EQ(Statuses(), "1100000000");
    Type(QStringLiteral(" it"));
    // "we" is 11, the space 0, the seven letters of "recieve" 2222222; "it" stays 00 because it
    // has not ended yet.
    EXPECT_EQ(Statuses(), "1102222222000");
}

TEST_F(SpellingInViewTest, ChoosingASuggestionIsOneUndoStep)
{
    ClickInto();
    Type(QStringLiteral("we recieve it"));
    // Offset 5 lies inside "recieve" (3 to 9), the word the command then replaces.
    ClickInto(0, 5);
    const int before = UndoCount();
    ASSERT_TRUE(View().OnCmdMsg(38130, CN_COMMAND, nullptr, nullptr));
    Harness().Settle();
    EXPECT_EQ(StoryText(), "we receive it");
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(Statuses().substr(3, 7).find('2'), std::string::npos) << "the word is no longer marked";
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    Harness().Settle();
    EXPECT_EQ(StoryText(), "we recieve it");
}
