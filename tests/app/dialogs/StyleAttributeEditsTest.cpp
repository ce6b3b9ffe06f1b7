// An object style's attributes edited in their own dialogs, answered
// through the dialog service: OK changes exactly the attribute, anything
// else leaves the style as it was stored.

#include <gtest/gtest.h>

#include "platform/ui/units/VUIUnitSpinningEdit.h"

#include <memory>

#include <QCheckBox>

#include "dialogs/object/PropertyFill.h"
#include "dialogs/object/PropertyFillSolid.h"
#include "dialogs/object/PropertyOutline.h"
#include "dialogs/object/PropertyOutlineDlg.h"
#include "dialogs/object/PropertyTrans.h"
#include "dialogs/object/PropertyTransSolid.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "dialogs/text/TextStylesOptionsManagerPage.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleAtt_BrushTransparency.h"
#include "model/styles/ObStyleAtt_LineFill.h"
#include "model/styles/ObStyleAtt_LineStyle.h"
#include "model/styles/ObStyleAtt_LineTransparency.h"
#include "model/styles/ObStyleAtt_TextComponent_GlyphAtts.h"
#include "model/styles/ObStyleAtt_TextComponent_ParaAtts.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/styles/ObStyleAtt_Text_ParaAtts.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/ui/services/DialogService.h"
#include "support/RoundTrip.h"
#include "support/document/DocumentFixture.h"

namespace {

// A style of every fill kind: red fill, blue line, 25 % transparent, a
// line transparency.
ObStylePtr FillStyle()
{
    // Both the edited and the expected styles start from here, so a byte comparison between them
    // shows just what an edit changed.
    ObStylePtr style(new ObStyle);
    // The low byte is the red channel, so 0x0000FF is red and 0xFF0000 is blue.
    const VorelGDI::CFillSolid red(0x0000FFu), blue(0xFF0000u);
    // The flat transparency holds a grey level, not a percentage. The expected style uses the same
    // conversion, so rounding cannot make the two sides differ.
    const VorelGDI::CTransparencyFlat quarter(PropertyTrans::PercentToGrey(25));
    style->AddAttribute(new ObStyleAtt_BrushFill(&red));
    style->AddAttribute(new ObStyleAtt_BrushTransparency(&quarter));
    style->AddAttribute(new ObStyleAtt_LineFill(&blue));
    style->AddAttribute(new ObStyleAtt_LineTransparency(&quarter));
    // The line transparency is added as an attribute but is not entered among the defined ids,
    // unlike the other three kinds.
    for (int kind : {ObStyleKind::BrushFill, ObStyleKind::BrushTransparency, ObStyleKind::LineFill})
        style->GetDefinedIds().Add(kind);
    return style;
}

QByteArray Stored(ObStyle& style)
{
    // Comparing the serialized bytes covers whatever Serialize writes, so a change to a
    // neighbouring attribute shows up as well as one to the edited attribute.
    return ArchiveBytes([&](CArchive& ar) { style.Serialize(ar); });
}

// The percentage typed on the flat page.
void TypePercent(QWidget& window, int percent)
{
    // The cast is unchecked, so this helper may be used just where the scripted window is the
    // transparency dialog.
    auto& dialog = static_cast<PropertyTrans&>(window);
    dialog.GetSolidPage()->GetPercentEdit()->setText(QString::number(percent));
    // Text set from code is not typing, so the page's handler is called by hand to take the new
    // percentage.
    dialog.GetSolidPage()->OnPercentEdited();
}

} // namespace

TEST(StyleAttributeEdits, TheTransparencyDialogChangesExactlyTheTransparency)
{
    DocumentFixture site;
    ObStylePtr style = FillStyle();
    // Edit needs the style to belong to a document; without one it answers false and opens
    // nothing.
    style->SetDocument(&site.GetDocument());
    ObStyleAtt* transparency = style->FindAttribute(ObStyleKind::BrushTransparency);
    ASSERT_TRUE(transparency);

    ObStylePtr expected = FillStyle();
    const VorelGDI::CTransparencyFlat forty(PropertyTrans::PercentToGrey(40));
    // The expected result is made without a dialog, by putting the 40 % fill straight into a
    // second, identical style. SetFill gets a heap copy that the test does not delete.
    static_cast<ObStyleAtt_Fill*>(expected->FindAttribute(ObStyleKind::BrushTransparency))->SetFill(forty.Clone());
    // The two styles are separate objects, so the id is carried over to keep identity out of the
    // comparison.
    expected->SetId(style->GetId());
    {
        ScriptedDialogs dialogs;
        // The answer is queued before Edit is called, because Edit runs the dialog and returns
        // after it has been answered.
        dialogs.AnswerOK([](QWidget& window) { TypePercent(window, 40); });
        EXPECT_TRUE(transparency->Edit(*style));
        EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("PropertyTrans")});
    }
    // The transparency goes from 25 to 40 %, while the red fill, the blue line and the line
    // transparency must come out byte for byte as before.
    EXPECT_EQ(Stored(*style), Stored(*expected));
}

// The fill and the line colour open the fill dialog on their own fill;
// OK changes exactly that one, Cancel neither.
TEST(StyleAttributeEdits, TheFillDialogChangesExactlyTheFillItOpenedOn)
{
    DocumentFixture site;
    for (const int kind : {ObStyleKind::BrushFill, ObStyleKind::LineFill}) {
        // Each round starts from a fresh style, so the line fill round does not inherit the brush
        // fill already changed to none.
        ObStylePtr style = FillStyle();
        style->SetDocument(&site.GetDocument());
        const QByteArray before = Stored(*style);
        {
            ScriptedDialogs dialogs;
            dialogs.AnswerCancel([](QWidget& window) {
                // Cancel makes the same pick as the OK run below. The unchanged bytes therefore
                // show that the pick was dropped, not that there was nothing to drop.
                static_cast<PropertyFill&>(window).GetSolidPage()->OnSwatchPicked(0);
            });
            EXPECT_FALSE(style->FindAttribute(kind)->Edit(*style));
            EXPECT_EQ(Stored(*style), before);
        }
        ObStylePtr expected = FillStyle();
        static_cast<ObStyleAtt_Fill*>(expected->FindAttribute(kind))->SetFill(new VorelGDI::CFillNone);
        expected->SetId(style->GetId());
        ScriptedDialogs dialogs;
        // The style's own colour opens on the solid page; the none cell is
        // picked.
        dialogs.AnswerOK([](QWidget& window) {
            auto& dialog = static_cast<PropertyFill&>(window);
            // The page kind is checked before the pick, while the dialog still shows the fill it
            // was opened on.
            EXPECT_EQ(dialog.GetKind(), PropertyFill::Solid);
            dialog.GetSolidPage()->OnSwatchPicked(0);
        });
        EXPECT_TRUE(style->FindAttribute(kind)->Edit(*style));
        EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("PropertyFill")});
        EXPECT_EQ(Stored(*style), Stored(*expected)) << kind;
    }
}

TEST(StyleAttributeEdits, CancellingLeavesTheStyleAsItWasStored)
{
    DocumentFixture site;
    ObStylePtr style = FillStyle();
    style->SetDocument(&site.GetDocument());
    const QByteArray before = Stored(*style);
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel([](QWidget& window) { TypePercent(window, 70); });
    EXPECT_FALSE(style->FindAttribute(ObStyleKind::BrushTransparency)->Edit(*style));
    // Edit would also answer false, with the bytes unchanged, if no dialog had opened. The used-up
    // answer proves that it did open and was cancelled.
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    EXPECT_EQ(Stored(*style), before);
}

// The line style opens the line page on its own line; OK gives the page's
// line, Cancel keeps the stored one.
TEST(StyleAttributeEdits, TheLineStyleOpensTheLinePage)
{
    DocumentFixture site;
    ObStylePtr style = FillStyle();
    // Widths count thousandths of a point: 2000 is 2 pt, and the "5pt" typed below comes back as
    // 5000.
    const VorelGDI::CLineStyleSolid line(2000);
    style->AddAttribute(new ObStyleAtt_LineStyle(&line));
    style->SetDocument(&site.GetDocument());
    const QByteArray before = Stored(*style);
    // The cancel and OK runs share this action, so the way the dialog is closed is the one
    // difference between them.
    const auto typeWeight = [](QWidget& window) {
        PropertyOutline& page = *static_cast<PropertyOutlineDlg&>(window).GetLinePage();
        page.GetWeightEdit()->setText(QStringLiteral("5pt"));
        // The typed weight reaches the page's line when the controls are applied; setting the text
        // alone is not relied on.
        page.ApplyControls();
    };
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel(typeWeight);
        EXPECT_FALSE(style->FindAttribute(ObStyleKind::LineStyle)->Edit(*style));
        EXPECT_EQ(Stored(*style), before);
    }
    ScriptedDialogs dialogs;
    dialogs.AnswerOK(typeWeight);
    EXPECT_TRUE(style->FindAttribute(ObStyleKind::LineStyle)->Edit(*style));
    EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("PropertyOutlineDlg")});
    // The attribute is looked up again after the edit, so the check holds even if the edit put a
    // new object in the style.
    const auto* edited = static_cast<ObStyleAtt_LineStyle*>(style->FindAttribute(ObStyleKind::LineStyle));
    ASSERT_NE(edited->GetLineStyle(), nullptr);
    EXPECT_EQ(edited->GetLineStyle()->GetWidth(), 5000);
    // Nothing but the line's weight changed.
    ObStylePtr expected = FillStyle();
    // The expected style repeats the original recipe with the width 5000 in place of 2000.
    const VorelGDI::CLineStyleSolid wider(5000);
    expected->AddAttribute(new ObStyleAtt_LineStyle(&wider));
    expected->SetId(style->GetId());
    EXPECT_EQ(Stored(*style), Stored(*expected));
}

// The line transparency has no dialog, and a style outside any document
// has nothing to edit in.
TEST(StyleAttributeEdits, KindsWithoutADialogOrContextAnswerFalseAndOpenNothing)
{
    DocumentFixture site;
    const struct
    {
        const char* name;
        int kind;
        // The brush transparency does open a dialog when its style is in a document, so in the
        // second case the missing document is what makes Edit answer false.
        bool inDocument;
    } cases[] = {
        {"line transparency", ObStyleKind::LineTransparency, true},
        {"transparency outside a document", ObStyleKind::BrushTransparency, false},
    };
    for (const auto& c : cases) {
        ObStylePtr style = FillStyle();
        const VorelGDI::CLineStyleSolid line(2000);
        style->AddAttribute(new ObStyleAtt_LineStyle(&line));
        if (c.inDocument)
            style->SetDocument(&site.GetDocument());
        const QByteArray before = Stored(*style);
        ScriptedDialogs dialogs;
        EXPECT_FALSE(style->FindAttribute(c.kind)->Edit(*style)) << c.name;
        // A cancelled dialog would also give false and unchanged bytes; the empty list is what
        // tells "nothing opened" from "opened and cancelled".
        EXPECT_TRUE(dialogs.GetShown().empty()) << c.name;
        EXPECT_EQ(Stored(*style), before) << c.name;
    }
}

// A text component opens the text options on its own page with the style's
// values; OK takes the page's changes into the attribute, Cancel none.
TEST(StyleAttributeEdits, TheTextComponentsOpenTheTextOptionsOnTheirPage)
{
    DocumentFixture site;
    ObStylePtr style(new ObStyle);
    auto* glyphs = new ObStyleAtt_Text_GlyphAtts;
    // The font name and the size are there to be kept: after the underline is ticked, both must
    // still have these values.
    glyphs->GetFlat().Set(Story::GlyphString::FontName, CString(u"Serif"));
    glyphs->GetFlat().Set(Story::GlyphInt::Size, 14000);
    style->AddAttribute(glyphs);
    auto* paras = new ObStyleAtt_Text_ParaAtts;
    style->AddAttribute(paras);
    style->SetDocument(&site.GetDocument());
    const auto tickUnderline = [](QWidget& window) {
        auto* box = window.findChild<QCheckBox*>(QStringLiteral("26688"));
        // A fatal assertion returns from the lambda alone, so after a failure here the dialog is
        // still answered and the test carries on.
        ASSERT_NE(box, nullptr);
        // A click toggles the box and sends its signals as a user's click would, so the page
        // notices the change.
        box->click();
    };
    ObStyleAtt_TextComponent* face = glyphs->FindComponent(102);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(face->IsEditable());
    {
        const QByteArray before = Stored(*style);
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel(tickUnderline);
        // Unlike the fill and line attributes, a text component answers true even after Cancel.
        // The unchanged bytes below are what prove that the tick was dropped.
        EXPECT_TRUE(face->Edit(*style)) << "the dialog showed";
        EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("TextStyleOptionsManager")});
        EXPECT_EQ(Stored(*style), before);
    }
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK(tickUnderline);
        EXPECT_TRUE(face->Edit(*style));
    }
    // The underline was not set before, so one tick must store 1.
    EXPECT_EQ(glyphs->GetFlat().Get(Story::GlyphInt::Underline), 1);
    EXPECT_EQ(glyphs->GetFlat().Get(Story::GlyphString::FontName), CString(u"Serif"));
    EXPECT_EQ(glyphs->GetFlat().Get(Story::GlyphInt::Size), 14000);

    // Each paragraph component opens on the page of its value (the dialog
    // has no drop-cap or tab page yet: those open on its first page).
    const struct
    {
        int id;
        // "page" is the page the component asks for and "shown" the one the dialog displays.
        // Component 251 asks for 20142 and gets 20340, the page that component 202 asks for.
        UINT page;
        UINT shown;
    } pages[] = {{202, 20340, 20340}, {226, 20141, 20141}, {251, 20142, 20340}, {301, 20145, 20340}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.id);
        auto* component = dynamic_cast<ObStyleAtt_TextComponent_ParaAtts*>(paras->FindComponent(p.id));
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->GetEditPage(), p.page);
        ScriptedDialogs dialogs;
        // Zero matches none of the expected pages, so a dialog that never opens, or that shows no
        // page, fails the comparison below.
        UINT shown = 0;
        dialogs.AnswerCancel([&shown](QWidget& window) {
            auto& options = static_cast<TextStyleOptionsManager&>(window);
            shown = options.GetShownPage() ? options.GetShownPage()->GetID() : 0;
        });
        EXPECT_TRUE(component->Edit(*style));
        EXPECT_EQ(shown, p.shown);
    }
    // Outside a document nothing opens.
    style->SetDocument(nullptr);
    ScriptedDialogs none;
    // This component opened its dialog twice above, so the false answer comes from the document
    // having been taken away.
    EXPECT_FALSE(face->Edit(*style));
    EXPECT_TRUE(none.GetShown().empty());
}
