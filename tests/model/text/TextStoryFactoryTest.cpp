/*
 * Checks what the shared text story factory hands out: colours, note settings, RTF defaults, and
 * the importer and exporter with their ordered lists of clipboard formats. The copy test goes one
 * step further and runs a selection through the exporter into a data source, then reads the bytes
 * back as an ObStyle. The last test covers the red placeholder story put into a root when a story
 * can't be found. Lengths are in thousandths of a point, and colour words hold red in the lowest
 * byte.
 */
#include <gtest/gtest.h>

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/styles/ObStyleAtt.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/LineAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/MissingStory.h"
#include "model/text/TextStoryFactory.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CAttValue.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CExportFormat.h"
#include "platform/story/transfer/CExporter.h"
#include "platform/story/transfer/CImportFormat.h"
#include "platform/story/transfer/CImportFormatIClassProperty.h"
#include "platform/story/transfer/CImportFormatNative.h"
#include "platform/story/transfer/CImporter.h"

TEST(TextStoryFactoryTest, OneFactoryAndItsColours)
{
    // Two calls have to give the same pointer, so the factory is one shared object and the caller
    // must not delete it.
    TextStoryFactory* factory = GetTextStoryFactory();
    EXPECT_EQ(GetTextStoryFactory(), factory);

    struct Case
    {
        const char* name;
        Kernel::CPtr<ColourAtt> colour;
        DWORD rgb;
        const char16_t* colourName;
    };
    // The word 0xFFFFFFFF means no colour and gives the same result as the call without an
    // argument: black with the name "Black". The word 0 is also black but stays unnamed, so the
    // name is the only thing here that tells the two apart.
    const Case cases[] = {
        {"no colour", factory->NewColorAtt(0xFFFFFFFF), 0, u"Black"},
        {"black word", factory->NewColorAtt(0), 0, u""},
        {"red word", factory->NewColorAtt(0x0000FF), 0x0000FF, u""},
        {"default", factory->NewColorAtt(), 0, u"Black"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.colour->GetRGB(), c.rgb);
        EXPECT_EQ(c.colour->GetColour()->GetName(), CString(c.colourName));
        // This stops the test before the kind is read through a null fill. Even the "no colour"
        // case must have a solid fill.
        ASSERT_TRUE(c.colour->GetFill());
        EXPECT_EQ(c.colour->GetFill()->GetKind(), VorelGDI::CFill::Kind::Solid);
    }
    EXPECT_TRUE(factory->NewStory());
}

TEST(TextStoryFactoryTest, NotesStartWithAHalfPointBlackRuleOneInchLong)
{
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        const Kernel::CPtr<Story::CNoteAtts> atts = GetTextStoryFactory()->NewNoteAtts(type);
        EXPECT_EQ(atts->GetType(), type);
        // The initial line comes back as a more general attribute. The cast gives null for any
        // other type, and the check after it ends the test before the pointer is used.
        const auto* rule = dynamic_cast<const LineAtt*>(atts->GetInitialLine());
        ASSERT_TRUE(rule);
        // At 1000 units to the point, 500 is half a point, and the length of 72000 is 72 points,
        // or one inch.
        EXPECT_EQ(rule->GetLineStyle()->GetWidth(), 500);
        EXPECT_EQ(rule->GetLength(), 72000);
        EXPECT_EQ(rule->GetIndentType(), LineAtt::Column);
        EXPECT_TRUE(rule->IsShown());
        const auto* fill = dynamic_cast<const VorelGDI::CFillSolid*>(rule->GetLineFill());
        ASSERT_TRUE(fill);
        EXPECT_EQ(fill->GetColour().GetRGB(), 0u);
    }
}

TEST(TextStoryFactoryTest, UserRtfStartsWithoutTransparencyWithAPointOutlineAndAColourWithoutFill)
{
    Story::CGlyphAttsDelta delta;
    GetTextStoryFactory()->AddUserRtfDefaults(&delta);
    // One value serves all three lookups. Each Get must succeed before its attribute is read, or
    // the value of the lookup before would be tested again.
    Story::CAttValue value;
    ASSERT_TRUE(delta.Get(Story::CAttKey(Story::GlyphAtt::Transparency), value));
    // A cast to a reference throws on a wrong type instead of giving null, so an attribute of
    // another class fails the test here.
    EXPECT_TRUE(dynamic_cast<const TransparencyAtt&>(*value.GetAtt()).GetTransparency()->IsNone());
    ASSERT_TRUE(delta.Get(Story::CAttKey(Story::GlyphAtt::OutlineStyle), value));
    const auto& outline = dynamic_cast<const LineStyleAtt&>(*value.GetAtt());
    EXPECT_FALSE(outline.GetLineStyle()->IsNone());
    EXPECT_EQ(outline.GetLineStyle()->GetWidth(), 1000);
    ASSERT_TRUE(delta.Get(Story::CAttKey(Story::GlyphAtt::LineColour), value));
    const auto& colour = dynamic_cast<const ColourAtt&>(*value.GetAtt());
    // The colour word is 0, as for black, yet the fill is none. Testing the word alone would not
    // tell this from the solid black that NewColorAtt gives.
    EXPECT_TRUE(colour.GetFill()->IsNone());
    EXPECT_EQ(colour.GetRGB(), 0u);
    // A null delta has to be accepted; the test passes by getting past this call.
    GetTextStoryFactory()->AddUserRtfDefaults(nullptr);
}

// Pasted text is read in our property form first, then in the archive
// forms of the older versions, newest first, then as plain text.
TEST(TextStoryFactoryTest, TheImporterAndExporterListTheProgramsFormsInOrder)
{
    Story::CRoot root;
    std::unique_ptr<Story::CImporter> importer = GetTextStoryFactory()->NewImporter(&root);
    // The six are one property form, four archive forms and plain text. The check is fatal because
    // the indices below rely on it.
    ASSERT_EQ(importer->GetFormatCount(), 6);
    EXPECT_TRUE(importer->FromOle(0)->IsKindOf(RUNTIME_CLASS(Story::CImportFormatIClassProperty)));
    const char16_t* names[] = {u"VorelStoryDornel12", u"VorelStoryDornel11", u"VorelStoryDornel10", u"VorelStory"};
    // Index 0 is the property form, so name i belongs to format i + 1: "VorelStoryDornel12" is
    // format 1 and "VorelStory" is format 4.
    for (int i = 0; i < 4; ++i) {
        const auto* native = dynamic_cast<const Story::CImportFormatNative*>(importer->FromOle(i + 1));
        ASSERT_NE(native, nullptr) << i;
        EXPECT_EQ(native->GetFormatName(), CString(names[i]));
        // Registering a name that is already registered returns the same number, so the test can
        // ask for it again and compare.
        EXPECT_EQ(native->GetClipboardFormat(), RegisterClipboardFormat(CString(names[i])));
        // The oldest form, i = 3, differs from the other three: it has its own description and no
        // file pattern.
        EXPECT_EQ(native->GetDescription(), CString(i < 3 ? u"Textora Text" : u"Textora 8 Text"));
        EXPECT_EQ(native->GetFilePattern(), CString(i < 3 ? u"*.txo" : u""));
    }
    EXPECT_EQ(importer->FromOle(5)->GetClipboardFormat(), CF_UNICODETEXT);

    std::unique_ptr<Story::CExporter> exporter = GetTextStoryFactory()->NewExporter(&root);
    ASSERT_EQ(exporter->GetFormatCount(), 3);
    // The first form written is the first form read, so text copied and pasted within the program
    // goes through the property form.
    EXPECT_EQ(exporter->GetFormat(0)->GetClipboardFormat(), importer->FromOle(0)->GetClipboardFormat());
    EXPECT_EQ(exporter->GetFormat(1)->GetClipboardFormat(), CF_UNICODETEXT);
    // The registered name and the description differ in their first word. Other programs find the
    // data by the registered name, so the two can't be swapped or made alike.
    EXPECT_EQ(exporter->GetFormat(2)->GetClipboardFormat(), RegisterClipboardFormat(CString(u"DN11 Object Style")));
    EXPECT_EQ(exporter->GetFormat(2)->GetDescription(), CString(u"TZX4 Object Style"));
}

// Copied text is offered last as a temporary object style holding the
// attributes where the copy starts and those of its paragraph; text of
// default attributes still gives a style, one with no changes of its own.
TEST(TextStoryFactoryTest, CopiedTextIsOfferedAsAnObjectStyleOfItsLook)
{
    Story::CRoot root;
    const Kernel::CPtr<Story::CStory> story = root.NewStory();
    story->SetText(CString(u"plain bold"));
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphBool::Bold, true);
    // The range is half open: characters 6 to 9 are "bold", while "plain" and the space keep the
    // default attributes.
    story->GetParagraph(0)->ApplyGlyphDelta(6, 10, bold);
    std::unique_ptr<Story::CExporter> exporter = GetTextStoryFactory()->NewExporter(&root);
    const CLIPFORMAT format = RegisterClipboardFormat(CString(u"DN11 Object Style"));

    // Runs one copy from start to end: the selection is cached in a data source, fetched in the
    // style's format and parsed. The lambda returns a value, where a fatal assertion can't be
    // used, so a failed fetch is only recorded and the callers check the style for null.
    const auto copied = [&](int from, int to) {
        Story::CSelection selection(story->ToLogPos(from), story->ToLogPos(to));
        COleDataSource source;
        exporter->CacheData(source, selection);
        QByteArray data;
        EXPECT_TRUE(source.GetData(format, data));
        return ObStyle::ReadClipboardData(data);
    };
    const Kernel::CPtr<ObStyle> boldStyle = copied(6, 10);
    ASSERT_TRUE(boldStyle);
    EXPECT_TRUE(boldStyle->IsTemporary());
    EXPECT_TRUE(boldStyle->Defines(102));
    // The style must hold the glyph attributes as this class, since the flat set that carries Bold
    // is read through it.
    const auto* glyphs = dynamic_cast<const ObStyleAtt_Text_GlyphAtts*>(boldStyle->FindAttribute(ObStyleKind::GlyphAtts));
    ASSERT_TRUE(glyphs);
    EXPECT_TRUE(glyphs->GetFlat().Get(Story::GlyphBool::Bold));
    EXPECT_TRUE(boldStyle->HasAttribute(ObStyleKind::ParaAtts));

    // Characters 0 to 4 are "plain". The attribute must be present here too, only without Bold.
    const Kernel::CPtr<ObStyle> plainStyle = copied(0, 5);
    ASSERT_TRUE(plainStyle);
    const auto* plain = dynamic_cast<const ObStyleAtt_Text_GlyphAtts*>(plainStyle->FindAttribute(ObStyleKind::GlyphAtts));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->GetFlat().Get(Story::GlyphBool::Bold));
}

TEST(MissingStoryTest, AMissingStorySaysSoInRedAtTheEndOfTheRoot)
{
    Story::CRoot root;
    // This story takes index 0, so the placeholder has to be added after it, at index 1, without
    // replacing it.
    root.NewStory()->SetText(CString(u"kept"));
    const Kernel::CPtr<Story::CStory> story = CreateMissingStory(root);
    ASSERT_EQ(root.GetStoryCount(), 2);
    EXPECT_EQ(root.GetStory(1), story.get());
    EXPECT_EQ(story->GetText(), CString(u"<<< Story not found during load! >>>"));
    // Every character is checked, so a colour put on only part of the message would fail.
    for (int offset = 0; offset < story->size(); ++offset) {
        const auto* colour =
            dynamic_cast<const ColourAtt*>(story->GetState(offset).GetAtts()->Get(Story::GlyphAtt::Colour));
        ASSERT_TRUE(colour);
        EXPECT_EQ(colour->GetRGB(), 0x0000FFu);
    }
}
