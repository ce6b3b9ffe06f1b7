/*
 * Drives the word count wizard through its own controls and buttons, and reads the totals back
 * from the labels on its results page. The fixture supplies a document with text in a frame, and
 * each test builds its wizard on that document. The checks sit in a function handed to
 * ScriptedDialogs before DoModal is called, because DoModal does not return until the wizard has
 * been answered. Since label text is compared, counting and display are tested together.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "dialogs/text/WordCountWizard.h"
#include "dialogs/text/WordCountWizardResults.h"
#include "dialogs/text/WordCountWizardType.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/DialogService.h"
#include "support/document/DocumentFixture.h"

namespace {

// A site whose first page holds a text frame of four words.
class WordCountWizardTest : public ::testing::Test
{
protected:
    // Runs before each test, so the second test counts over this text too. It holds no "the", so
    // it adds nothing to the totals there.
    void SetUp() override { AddFrame(u"Four words in frame"); }
    DornelDoc& Doc() { return m_site.GetDocument(); }
    // A frame on the first page with the text as its story.
    void AddFrame(const char16_t* text)
    {
        auto* frame = new Frame;
        frame->SetSize(CSize(200000, 100000));
        frame->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
        frame->SetColumnCount(1);
        frame->GetFrameLayout()->SetFontProvider(&m_fonts);
        // The frame joins the layer that holds the object found as "A". If that parent is not a
        // Layer the cast gives null, and the assertion leaves AddFrame before the layer is used.
        auto* layer = dynamic_cast<Layer*>(m_site.Find(u"A")->GetParent());
        ASSERT_NE(layer, nullptr);
        layer->AddObject(frame, true);
        frame->GetFrameLayout()->GetStory()->SetText(CString(text));
    }
    // A control is found by its object name, which is its id in decimal. The result is null when
    // the page has no child of that name and type.
    template <typename Widget> static Widget* Control(QWidget& page, UINT id)
    {
        return page.findChild<Widget*>(QString::number(id));
    }
    // A missing label gives an empty string, so a comparison with the expected text fails instead
    // of dereferencing null.
    static QString Shown(WordCountWizard& wizard, UINT id)
    {
        QLabel* label = Control<QLabel>(*wizard.GetResultsPage(), id);
        return label ? label->text() : QString();
    }

    DocumentFixture m_site;
    Story::FixedMetricsFontProvider m_fonts;
};

// Without a story shown: the current story cannot be chosen, every story
// is, and Next counts the site's text; Back and Next count afresh.
TEST_F(WordCountWizardTest, CountsEveryStoryWithoutAStoryShown)
{
    WordCountWizard wizard(&Doc(), nullptr, CString(u"Word Count Wizard"));
    ScriptedDialogs scripted;
    scripted.AnswerOK([&](QWidget&) {
        WordCountWizardType& type = *wizard.GetTypePage();
        EXPECT_FALSE(Control<QRadioButton>(type, WordCountWizardType::IDC_CURRENT_STORY)->isEnabled());
        EXPECT_TRUE(Control<QRadioButton>(type, WordCountWizardType::IDC_ALL_STORIES)->isChecked());
        EXPECT_FALSE(Control<QLineEdit>(type, WordCountWizardType::IDC_WORD)->isEnabled());
        wizard.PressButton(PSBTN_NEXT);
        ASSERT_EQ(wizard.GetActivePage(), wizard.GetResultsPage());
        EXPECT_EQ(Shown(wizard, WordCountWizardResults::IDC_WORDS), QStringLiteral("4"));
        // The words have 4 + 5 + 2 + 5 = 16 letters, and the three spaces between them make 19
        // characters.
        EXPECT_EQ(Shown(wizard, WordCountWizardResults::IDC_CHARACTERS), QStringLiteral("19"));
        EXPECT_EQ(Shown(wizard, WordCountWizardResults::IDC_WITHOUT_SPACES), QStringLiteral("16"));
        EXPECT_EQ(Shown(wizard, WordCountWizardResults::IDC_PARAGRAPHS), QStringLiteral("1"));
        // isVisibleTo tells whether the label would show if the page did, so the result does not
        // depend on the page being on screen.
        EXPECT_TRUE(Control<QLabel>(*wizard.GetResultsPage(), WordCountWizardResults::IDC_WORDS_LABEL)
                        ->isVisibleTo(wizard.GetResultsPage()));
        // More text, then Back and Next: counted again from nothing.
        AddFrame(u"two more");
        wizard.PressButton(PSBTN_BACK);
        wizard.PressButton(PSBTN_NEXT);
        // The new frame adds 2 to the first 4. A total carried over from the first count would
        // show 10.
        EXPECT_EQ(Shown(wizard, WordCountWizardResults::IDC_WORDS), QStringLiteral("6"));
    });
    EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
}

// One word: an empty word counts nothing; choosing all words and then one
// word again ticks "&Match case" again.
TEST_F(WordCountWizardTest, SpecificWordCounts)
{
    // Only whole words count: "theme" is in neither total, "The" counts only when case is ignored,
    // and "the" counts both times.
    AddFrame(u"The theme the end");
    struct Case
    {
        const char* name;
        const char16_t* word;
        bool matchCase;
        int words;
    };
    const Case cases[] = {
        {"an empty word counts nothing", u"", true, 0},
        {"a word without regard to case", u"the", false, 2},
        {"a word with its case", u"the", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WordCountWizard wizard(&Doc(), nullptr, CString(u"Word Count Wizard"));
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget&) {
            WordCountWizardType& type = *wizard.GetTypePage();
            auto* specific = Control<QRadioButton>(type, WordCountWizardType::IDC_SPECIFIC_WORD);
            auto* all = Control<QRadioButton>(type, WordCountWizardType::IDC_ALL_WORDS);
            auto* matchCase = Control<QCheckBox>(type, WordCountWizardType::IDC_MATCH_CASE);
            // click() emits the clicked signal as a mouse press would, which setChecked() does
            // not.
            specific->click();
            matchCase->setChecked(false);
            all->click();
            specific->click();
            EXPECT_TRUE(matchCase->isChecked());
            Control<QLineEdit>(type, WordCountWizardType::IDC_WORD)->setText(QString::fromUtf16(c.word));
            // This has to follow the radio button clicks, because choosing one word ticks the box
            // again and would undo a false set earlier.
            matchCase->setChecked(c.matchCase);
            wizard.PressButton(PSBTN_NEXT);
            EXPECT_TRUE(wizard.m_bSpecificWord);
            EXPECT_EQ(Shown(wizard, WordCountWizardResults::IDC_WORDS).toInt(), c.words);
            EXPECT_TRUE(Control<QLabel>(*wizard.GetResultsPage(), WordCountWizardResults::IDC_SPECIFIED_LABEL)
                            ->isVisibleTo(wizard.GetResultsPage()));
        });
        EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
    }
}

} // namespace
