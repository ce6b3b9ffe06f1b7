// A design template's wizard fields turned into the user's details: each
// field of the name becomes a user-details field of the kind asked for,
// keeping the wizard field's prefix and postfix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "model/text/fields/ReplaceWizardFieldGlyph.h"
#include "model/text/fields/VisitorWizardFieldGlyph.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/ScopedRegistryFiles.h"
#include "support/document/DocumentFixture.h"

namespace {

GlyphFieldWizardString* Wizard(const char16_t* name, const char16_t* prefix, const char16_t* postfix)
{
    auto* field = new GlyphFieldWizardString(CString(name), CString(u"template value"));
    field->SetPrefix(CString(prefix));
    field->SetPostfix(CString(postfix));
    return field;
}

// A frame after the fixture's "A" holding "Card: " and the fields given.
struct WizardText
{
    explicit WizardText(std::vector<Kernel::CPtr<const Story::CGlyph>> fields, bool laidOut = true)
    {
        if (laidOut) {
            frame = new Frame;
            frame->SetSize(CSize(400000, 200000));
            frame->AttachStoryLayout(&fixture.GetDocument().GetTextRoot(), nullptr);
            frame->SetColumnCount(1);
            frame->GetFrameLayout()->SetFontProvider(&fonts);
            frame->SetText(CString(u"Card: "));
            story = frame->GetStory(0);
            fixture.Find(u"A")->InsertAfter(frame);
        } else {
            // A story of the root that no frame shows.
            const Kernel::CPtr<Story::CStory> unshown = fixture.GetDocument().GetStoryRoot()->NewStory();
            story = unshown.get();
        }
        Story::CSelection end(story->GetLast(), story->GetLast());
        end.SetCaretToLast();
        if (laidOut)
            end.SetLayout(frame->GetLayout(0));
        Story::CCmdInsertGlyphs(std::move(fields), false).Do(&end);
    }
    // Each field of the story: "user <kind> <prefix>|<value>|<postfix>",
    // "wizard <name>" or a line break as "LF".
    std::string Fields() const
    {
        std::string out;
        for (int p = 0; p < story->GetParagraphCount(); ++p) {
            for (const auto& state : *story->GetParagraph(p)) {
                if (const auto* user = dynamic_cast<const GlyphFieldUserDetails*>(state.GetGlyph()))
                    out += "user " + std::to_string(user->GetKind()) + " " + user->GetPrefix().ToUtf8().toStdString() +
                           "|" + user->GetValue().ToUtf8().toStdString() + "|" +
                           user->GetPostfix().ToUtf8().toStdString() + "; ";
                else if (const auto* wizard = dynamic_cast<const GlyphFieldWizardString*>(state.GetGlyph()))
                    out += "wizard " + wizard->GetName().ToUtf8().toStdString() + "; ";
            }
            if (p + 1 < story->GetParagraphCount())
                out += "LF; ";
        }
        return out;
    }

    ScopedRegistryFiles registry;
    Story::FixedMetricsFontProvider fonts;
    DocumentFixture fixture;
    Frame* frame = nullptr;
    Story::CStory* story = nullptr;
};

} // namespace

// Every field of the name (in any case) becomes the detail, with the
// registry's value and the wizard field's prefix and postfix; other names
// stay wizard fields. Asked to break lines, a postfix that is only a line
// feed becomes a line break after the field; any other postfix stays.
TEST(WizardFieldConversion, EachFieldOfTheNameBecomesTheUsersDetail)
{
    struct Case
    {
        const char* name;
        bool breakAfter;
        std::string expected;
    };
    const Case cases[] = {
        {"postfixes kept", false, "user 0 Name: |Ada|\n; wizard Company name; user 0 (|Ada|); "},
        {"line feed as a break", true, "user 0 Name: |Ada|; LF; wizard Company name; user 0 (|Ada|); "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WizardText text({Kernel::CPtr<const Story::CGlyph>(Wizard(u"Your name", u"Name: ", u"\n")),
                         Kernel::CPtr<const Story::CGlyph>(Wizard(u"Company name", u"", u"")),
                         Kernel::CPtr<const Story::CGlyph>(Wizard(u"YOUR NAME", u"(", u")"))});
        ASSERT_TRUE(GlyphFieldUserDetails::WriteDetail(0, CString(u"Ada")));
        ReplaceWizardFieldGlyph conversion;
        EXPECT_TRUE(conversion.ReplaceWithUserDetails(text.fixture.GetDocument(), CString(u"your name"), 0,
                                                      c.breakAfter));
        EXPECT_EQ(text.Fields(), c.expected);
        EXPECT_FALSE(VisitorWizardFieldGlyph().FindFirst(text.fixture.GetDocument(), CString(u"Your name")));
    }
}

// A field in a story no frame shows stops the conversion with false and is
// left as it was.
TEST(WizardFieldConversion, AStoryWithoutLayoutStopsIt)
{
    WizardText text({Kernel::CPtr<const Story::CGlyph>(Wizard(u"Your name", u"", u""))}, false);
    ReplaceWizardFieldGlyph conversion;
    EXPECT_FALSE(conversion.ReplaceWithUserDetails(text.fixture.GetDocument(), CString(u"Your name"), 0, false));
    EXPECT_EQ(text.Fields(), "wizard Your name; ");
}

// The search in one story finds only that story's field of the name.
TEST(WizardFieldConversion, FindInStoryLooksInThatStoryAlone)
{
    WizardText text({Kernel::CPtr<const Story::CGlyph>(Wizard(u"E-mail", u"", u""))});
    VisitorWizardFieldGlyph finder;
    GlyphFieldWizardString* found = finder.FindInStory(*text.story, CString(u"e-mail"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetName().ToQString(), QStringLiteral("E-mail"));
    const Kernel::CPtr<Story::CStory> other = text.fixture.GetDocument().GetStoryRoot()->NewStory();
    EXPECT_FALSE(finder.FindInStory(*other, CString(u"E-mail")));
}
