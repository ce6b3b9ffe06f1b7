// A style's border and decoration edited in their style dialogs, answered
// through the dialog service (the borders with the installation's designs:
// Beads, Checker, Ribbon): OK changes exactly the attribute, anything else
// leaves the style as it was stored.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "dialogs/object/PropertyBorder.h"
#include "dialogs/object/PropertyDecoration.h"
#include "model/Border.h"
#include "model/shapes/DecorationObject.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_Border.h"
#include "model/styles/ObStyleAtt_Decoration.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "support/RoundTrip.h"
#include "support/ShippedBorderDesigns.h"
#include "support/document/DocumentFixture.h"
#include "ui/panels/ObjectStyleBorder.h"
#include "ui/panels/ObjectStyleBorderDlg.h"
#include "ui/panels/ObjectStyleDecoration.h"
#include "ui/panels/ObjectStyleDecorationDlg.h"

namespace {

// A null border still adds the attribute and marks its kind as defined. "No border" is therefore
// an attribute without a value, and BorderOf finds one in either case.
ObStylePtr BorderStyle(const Border* border)
{
    ObStylePtr style(new ObStyle);
    style->AddAttribute(new ObStyleAtt_Border(border));
    style->GetDefinedIds().Add(ObStyleKind::Border);
    return style;
}

// Comparing the serialized bytes of the whole style catches a change in any stored part of it, not
// just in the attribute being edited.
QByteArray Stored(ObStyle& style)
{
    return ArchiveBytes([&](CArchive& ar) { style.Serialize(ar); });
}

ObStyleAtt_Border& BorderOf(ObStyle& style)
{
    // There is no null check, so the style has to come from BorderStyle or otherwise carry a
    // border attribute.
    return *static_cast<ObStyleAtt_Border*>(style.FindAttribute(ObStyleKind::Border));
}

PropertyBorder& Page(QWidget& window)
{
    // The cast is unchecked: call this only from an answer given to ObjectStyleBorderDlg.
    return *static_cast<ObjectStyleBorderDlg&>(window).GetBorderPage();
}

// Chooses the design in a list as the user would.
void PickSide(QWidget& window, const QString& design)
{
    // QComboBox emits activated() only for a choice made by the user, not for setCurrentIndex, so
    // the page's handler is called by hand. A design missing from the list gives index -1, which
    // leaves nothing selected.
    PropertyBorder& page = Page(window);
    page.GetSideList()->setCurrentIndex(page.GetSideList()->findText(design));
    page.OnSideChanged();
}

} // namespace

TEST(ObjectStyleBorderEdit, OkChangesExactlyTheBorderAndCancelNothing)
{
    const Border start = BeadsBorder(9000);
    const struct
    {
        const char* name;
        bool hasBorder;
        bool ok;
        std::function<void(QWidget&)> action;
        // What Edit has to return: true when the style was changed. It is false after Cancel, and
        // also after OK when there was no border before and there is none after.
        bool answer;
        // The border expected afterwards; null for none.
        std::function<std::unique_ptr<Border>()> expected;
    } cases[] = {
        {"a design picked with keep-same takes side and corner", true, true,
         [](QWidget& w) { PickSide(w, QStringLiteral("Ribbon")); }, true,
         [] {
             // Only the two names differ from the start, so the weight must still be exactly 9000
             // in the stored bytes, although the page shows it rounded to the document's unit. An
             // OK that wrote the displayed weight back could fail here.
             auto border = std::make_unique<Border>(BeadsBorder(9000));
             border->SetSideName(u"Ribbon");
             border->SetCornerName(u"Ribbon");
             return border;
         }},
        {"alignment, behind and scale stored on OK", true, true,
         [](QWidget& w) {
             // The boxes are toggled, not set, so the expected true values rely on BeadsBorder
             // starting with both off.
             Page(w).GetAlignButton(2)->click();
             Page(w).GetBehindBox()->click();
             Page(w).GetScaleBox()->click();
         },
         true,
         [] {
             auto border = std::make_unique<Border>(BeadsBorder(9000));
             border->SetAlign(2);
             border->SetDrawnBeforeFill(true);
             border->SetScalable(true);
             return border;
         }},
        {"both lists on None leave no border", true, true,
         [](QWidget& w) {
             // Index 0 is the "None" entry. Setting the side alone is enough, because the corner
             // follows it while keep-same is on.
             Page(w).GetSideList()->setCurrentIndex(0);
             Page(w).OnSideChanged();
         },
         true, [] { return std::unique_ptr<Border>(); }},
        {"a style without a border gains one", false, true,
         [](QWidget& w) { PickSide(w, QStringLiteral("Checker")); }, true,
         [] {
             auto border = std::make_unique<Border>();
             border->SetSideName(u"Checker");
             border->SetCornerName(u"Checker");
             // There was no earlier weight to keep, so the new border takes the page's default.
             // Both names are expected as Checker, so keep-same holds for a style without a border
             // too.
             border->SetWidth(PropertyBorder::kDefaultWeight);
             return border;
         }},
        {"no border before and none after reports no change",
         false,
         true,
         {},
         false,
         [] { return std::unique_ptr<Border>(); }},
        {"cancel keeps the border", true, false, [](QWidget& w) { PickSide(w, QStringLiteral("Ribbon")); },
         false, [] { return std::make_unique<Border>(BeadsBorder(9000)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFixture site;
        ObStylePtr style = BorderStyle(c.hasBorder ? &start : nullptr);
        style->SetDocument(&site.GetDocument());
        std::unique_ptr<Border> value = c.expected();
        ObStylePtr expected = BorderStyle(value.get());
        // The two styles are built separately, so the id is copied over; a difference in the bytes
        // then comes from the border and not from the identity.
        expected->SetId(style->GetId());
        const QByteArray before = Stored(*style);
        {
            ScriptedDialogs dialogs;
            dialogs.Answer(c.ok ? IDOK : IDCANCEL, c.action);
            EXPECT_EQ(BorderOf(*style).Edit(*style), c.answer);
            // The whole list is compared, so exactly one dialog may open, and it must open even in
            // the row that ends without a change.
            EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("ObjectStyleBorderDlg")});
        }
        // After Cancel the style is held to its own earlier bytes, and the row's expected border
        // plays no part in this comparison.
        EXPECT_EQ(Stored(*style), c.ok ? Stored(*expected) : before);
    }
}

TEST(ObjectStyleBorderEdit, WithoutADocumentNothingOpens)
{
    const Border start = BeadsBorder(9000);
    ObStylePtr style = BorderStyle(&start);
    // The attribute is editable, so the refusal below comes from the missing document. No answer
    // is queued either, as no dialog may open.
    ASSERT_TRUE(BorderOf(*style).IsEditable());
    ScriptedDialogs dialogs;
    EXPECT_FALSE(BorderOf(*style).Edit(*style));
    EXPECT_TRUE(dialogs.GetShown().empty());
}

// The page as the style's border shows it: what one border decides, with
// the corner list held to the side while they are the same.
TEST(ObjectStyleBorderEdit, ThePageShowsTheBorderItWasGiven)
{
    DocumentFixture site;
    Border start = BeadsBorder(9000);
    start.SetAlign(1);
    start.SetScalable(true);
    // Alignment and scale were changed above so that the page has something other than the plain
    // Beads border to show.
    ObjectStyleBorderDlg dialog(&site.GetDocument(), &start);
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel([](QWidget& window) {
        PropertyBorder& page = Page(window);
        // A single border agrees with itself on everything, so every bit of the mask is set.
        EXPECT_EQ(page.GetCommonMask(), unsigned(PropertyBorder::CommonAll));
        EXPECT_EQ(page.GetSideList()->itemText(0), QStringLiteral("None"));
        EXPECT_EQ(page.GetSideList()->currentText(), QStringLiteral("Beads"));
        EXPECT_EQ(page.GetCornerList()->currentText(), QStringLiteral("Beads"));
        // Side and corner both name Beads, which is why the box starts checked and the corner list
        // is disabled.
        EXPECT_TRUE(page.GetKeepSameBox()->isChecked());
        EXPECT_FALSE(page.GetCornerList()->isEnabled());
        EXPECT_TRUE(page.GetAlignButton(1)->isChecked());
        EXPECT_EQ(page.GetScaleBox()->checkState(), Qt::Checked);
        EXPECT_EQ(page.GetBehindBox()->checkState(), Qt::Unchecked);
        double weight = 0;
        EXPECT_TRUE(page.GetWeightEdit()->GetValue(weight));
        // Shown in the document's unit, rounded.
        EXPECT_NEAR(weight, 9000, 200);
        // Both lists on None: nothing to weigh.
        page.GetSideList()->setCurrentIndex(0);
        page.OnSideChanged();
        EXPECT_FALSE(page.GetWeightEdit()->isEnabled());
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// Borders of several objects: what differs is left undecided, and OK then
// sets only what was decided.
TEST(PropertyBorderGathering, WhatDiffersIsLeftOutOfTheMask)
{
    // Gather narrows the mask with each object. The first border sets every bit; the second
    // differs in weight, 4500 against 9000, and in alignment, so those two bits go while the
    // shared design stays.
    PropertyBorder page(nullptr);
    Border first = BeadsBorder(9000);
    Border second = BeadsBorder(4500);
    second.SetAlign(2);
    page.Gather(&first);
    EXPECT_EQ(page.GetCommonMask(), unsigned(PropertyBorder::CommonAll));
    page.Gather(&second);
    EXPECT_EQ(page.GetCommonMask(), unsigned(PropertyBorder::CommonAll & ~PropertyBorder::CommonWeight &
                                             ~PropertyBorder::CommonAlign));
    // An object without a border has nothing in common with the earlier ones, so the mask drops to
    // 0.
    page.Gather(nullptr);
    EXPECT_EQ(page.GetCommonMask(), 0u);

    // Objects that all lack a border do agree, so the mask is full while GetBorder is null. The
    // mask is what tells this case from the mixed one above.
    PropertyBorder none(nullptr);
    none.Gather(nullptr);
    none.Gather(nullptr);
    EXPECT_EQ(none.GetCommonMask(), unsigned(PropertyBorder::CommonAll));
    EXPECT_EQ(none.GetBorder(), nullptr);
}

namespace {

// As with BorderStyle, a null decoration still adds a defined attribute, which the test needs in
// order to find it and call Edit.
ObStylePtr DecorationStyle(const DecorationObject* decoration)
{
    ObStylePtr style(new ObStyle);
    style->AddAttribute(new ObStyleAtt_Decoration(decoration));
    style->GetDefinedIds().Add(ObStyleKind::Decoration);
    return style;
}

PropertyDecoration& DecorationPage(QWidget& window)
{
    return *static_cast<ObjectStyleDecorationDlg&>(window).GetDecorationPage();
}

// No picture is set, and the gathering test depends on that: it expects the design bit to be
// missing from the very first object.
DecorationObject Framed(DWORD flags)
{
    DecorationObject decoration;
    decoration.SetWeight(9000);
    decoration.SetBorderFlags(flags);
    decoration.SetDisplayName(u"Road frame");
    return decoration;
}

} // namespace

TEST(ObjectStyleDecorationEdit, OkChangesExactlyTheDecorationAndCancelNothing)
{
    constexpr DWORD kEdges = PropertyDecoration::EdgeBits;
    const DecorationObject start = Framed(kEdges);
    const struct
    {
        const char* name;
        bool hasDecoration;
        bool ok;
        std::function<void(QWidget&)> action;
        bool answer;
        // The flags expected afterwards; -1 for no decoration.
        long long flags;
    } cases[] = {
        {"inside, behind and centre set on OK", true, true,
         [](QWidget& w) {
             // From kEdges, alignment button 2 is expected to add 0x800, and the two boxes to add
             // their own flags; the edge bits must come through unchanged.
             DecorationPage(w).GetAlignButton(2)->click();
             DecorationPage(w).GetBehindBox()->click();
             DecorationPage(w).GetCentreBox()->click();
         },
         true, kEdges | 0x800 | PropertyDecoration::BehindFlag | PropertyDecoration::CentreFlag},
        {"stretched", true, true, [](QWidget& w) { DecorationPage(w).GetTypeButton(1)->click(); }, true,
         kEdges | 0x100},
        {"None leaves no decoration", true, true,
         [](QWidget& w) {
             // The handler is called by hand because setting the index from code does not count as
             // a user's choice.
             DecorationPage(w).GetStyleList()->setCurrentIndex(0);
             DecorationPage(w).OnStyleChosen();
         },
         true, -1},
        {"no decoration before and none after reports no change", false, true, {}, false, -1},
        {"cancel keeps the decoration", true, false,
         [](QWidget& w) { DecorationPage(w).GetScaleBox()->click(); }, false, kEdges},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFixture site;
        ObStylePtr style = DecorationStyle(c.hasDecoration ? &start : nullptr);
        style->SetDocument(&site.GetDocument());
        // For -1 the cast gives 0xFFFFFFFF, but that value goes unused because the next line
        // passes null for negative flags. The long long column leaves room for -1 beside the full
        // DWORD range.
        const DecorationObject value = Framed(DWORD(c.flags));
        ObStylePtr expected = DecorationStyle(c.flags < 0 ? nullptr : &value);
        expected->SetId(style->GetId());
        const QByteArray before = Stored(*style);
        // The attribute is reached through its base type, so IsEditable and Edit are called as on
        // any other style attribute.
        ObStyleAtt& attribute = *style->FindAttribute(ObStyleKind::Decoration);
        ASSERT_TRUE(attribute.IsEditable());
        {
            ScriptedDialogs dialogs;
            dialogs.Answer(c.ok ? IDOK : IDCANCEL, c.action);
            EXPECT_EQ(attribute.Edit(*style), c.answer);
            EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("ObjectStyleDecorationDlg")});
        }
        EXPECT_EQ(Stored(*style), c.ok ? Stored(*expected) : before);
    }
}

// Decorations of several objects: what differs is left out, and a single
// picture takes neither weight nor scale.
TEST(PropertyDecorationGathering, WhatDiffersIsLeftOutOfTheMask)
{
    PropertyDecoration page(nullptr);
    const DecorationObject first = Framed(PropertyDecoration::EdgeBits);
    // The extra 0x400 makes the alignment differ from the first decoration, and the weight below
    // differs as 4500 against 9000.
    DecorationObject second = Framed(PropertyDecoration::EdgeBits | 0x400);
    second.SetWeight(4500);
    page.Gather(&first);
    // No picture: the design is not one to keep.
    EXPECT_EQ(page.GetCommonMask(),
              unsigned(PropertyDecoration::CommonAll & ~PropertyDecoration::CommonDesign));
    // Bits are only taken away: the design stays out from the first object, and weight and
    // alignment now follow it.
    page.Gather(&second);
    EXPECT_EQ(page.GetCommonMask(),
              unsigned(PropertyDecoration::CommonAll & ~PropertyDecoration::CommonDesign &
                       ~PropertyDecoration::CommonWeight & ~PropertyDecoration::CommonAlign));
    // One object without a decoration among others that have one empties the mask, and the page
    // then has no decoration to give.
    page.Gather(nullptr);
    EXPECT_EQ(page.GetCommonMask(), 0u);
    EXPECT_EQ(page.GetDecoration(), nullptr);

    const DecorationObject single = Framed(PropertyDecoration::EdgeBits | 0x200);
    // Reset starts again from this one decoration, so the mask comes back from 0. With 0x200 set,
    // the full mask is CommonAllSingle instead of CommonAll.
    page.Reset(&single);
    EXPECT_EQ(page.GetCommonMask(),
              unsigned(PropertyDecoration::CommonAllSingle & ~PropertyDecoration::CommonDesign));
    // The button's numbering is not a plain copy of the edge bits. Edge 0x2 becomes 0x4 and
    // converts back to 0x2, while 0x9, which is 0x8 and 0x1, stays the same.
    EXPECT_EQ(PropertyDecoration::EdgesToButton(0x2), 0x4);
    EXPECT_EQ(PropertyDecoration::ButtonToEdges(0x4), 0x2);
    EXPECT_EQ(PropertyDecoration::EdgesToButton(0x9), 0x9);
}
