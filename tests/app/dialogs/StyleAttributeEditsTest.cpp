// An object style's attributes edited in their own dialogs, answered
// through the dialog service: OK changes exactly the attribute, anything
// else leaves the style as it was stored.

#include <gtest/gtest.h>

#include "platform/ui/VUIUnitSpinningEdit.h"

#include <memory>

#include "app/dialogs/PropertyTrans.h"
#include "app/dialogs/PropertyTransSolid.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleAtt_BrushTransparency.h"
#include "model/styles/ObStyleAtt_LineFill.h"
#include "model/styles/ObStyleAtt_LineTransparency.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/ui/DialogService.h"
#include "support/RoundTrip.h"
#include "support/document/DocumentFixture.h"

namespace {

// A style of every fill kind: red fill, blue line, 25 % transparent, a
// line transparency.
ObStylePtr FillStyle()
{
    ObStylePtr style(new ObStyle);
    const VorelGDI::CFillSolid red(0x0000FFu), blue(0xFF0000u);
    const VorelGDI::CTransparencyFlat quarter(PropertyTrans::PercentToGrey(25));
    style->AddAttribute(new ObStyleAtt_BrushFill(&red));
    style->AddAttribute(new ObStyleAtt_BrushTransparency(&quarter));
    style->AddAttribute(new ObStyleAtt_LineFill(&blue));
    style->AddAttribute(new ObStyleAtt_LineTransparency(&quarter));
    for (int kind : {ObStyleKind::BrushFill, ObStyleKind::BrushTransparency, ObStyleKind::LineFill})
        style->GetDefinedIds().Add(kind);
    return style;
}

QByteArray Stored(ObStyle& style)
{
    return ArchiveBytes([&](CArchive& ar) { style.Serialize(ar); });
}

// The percentage typed on the flat page.
void TypePercent(QWidget& window, int percent)
{
    auto& dialog = static_cast<PropertyTrans&>(window);
    dialog.GetSolidPage()->GetPercentEdit()->setText(QString::number(percent));
    dialog.GetSolidPage()->OnPercentEdited();
}

} // namespace

TEST(StyleAttributeEdits, TheTransparencyDialogChangesExactlyTheTransparency)
{
    DocumentFixture site;
    ObStylePtr style = FillStyle();
    style->SetDocument(&site.GetDocument());
    ObStyleAtt* transparency = style->FindAttribute(ObStyleKind::BrushTransparency);
    ASSERT_TRUE(transparency);

    ObStylePtr expected = FillStyle();
    const VorelGDI::CTransparencyFlat forty(PropertyTrans::PercentToGrey(40));
    static_cast<ObStyleAtt_Fill*>(expected->FindAttribute(ObStyleKind::BrushTransparency))->SetFill(forty.Clone());
    expected->SetId(style->GetId());
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) { TypePercent(window, 40); });
        EXPECT_TRUE(transparency->Edit(*style));
        EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("PropertyTrans")});
    }
    EXPECT_EQ(Stored(*style), Stored(*expected));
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
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    EXPECT_EQ(Stored(*style), before);
}

// The fill and line colour wait for their dialog, the line transparency
// has none, and a style outside any document has nothing to edit in.
TEST(StyleAttributeEdits, KindsWithoutADialogOrContextAnswerFalseAndOpenNothing)
{
    DocumentFixture site;
    const struct
    {
        const char* name;
        int kind;
        bool inDocument;
    } cases[] = {
        {"fill", ObStyleKind::BrushFill, true},
        {"line colour", ObStyleKind::LineFill, true},
        {"line transparency", ObStyleKind::LineTransparency, true},
        {"transparency outside a document", ObStyleKind::BrushTransparency, false},
    };
    for (const auto& c : cases) {
        ObStylePtr style = FillStyle();
        if (c.inDocument)
            style->SetDocument(&site.GetDocument());
        const QByteArray before = Stored(*style);
        ScriptedDialogs dialogs;
        EXPECT_FALSE(style->FindAttribute(c.kind)->Edit(*style)) << c.name;
        EXPECT_TRUE(dialogs.GetShown().empty()) << c.name;
        EXPECT_EQ(Stored(*style), before) << c.name;
    }
}
