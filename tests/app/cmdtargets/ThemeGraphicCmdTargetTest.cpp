// Convert to Group on the selected theme graphic: one undo step that leaves
// its drawing as ordinary objects, grouped when there are several.

#include <gtest/gtest.h>

#include "app/cmdtargets/CmdTargetSite.h"
#include "model/shapes/GroupObject.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicVisitor.h"
#include "support/ThemeGraphicDrawings.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"
#include "model/themegraphics/ThemeGraphicRuleSetText.h"
#include "platform/ui/services/DialogService.h"
#include "themegraphics/ui/ThemeGraphicUserParamsPageText.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

using namespace CmdTargetSite;
constexpr UINT kConvertToGroup = 34298;
constexpr UINT kEditThemeGraphic = 34302;

// Puts a theme graphic object beside "A" and leaves it as the whole selection. The new definition
// already has one part, the "Face" the tests look up, so the loop adds parts - 1 more: 2 adds one
// "Shine", 1 adds none.
ThemeGraphicObject* PlaceThemeGraphic(Commands& c, int parts)
{
    ThemeGraphic* definition = RegisterNewThemeGraphic(c.Doc(), u"Buttons", u"Home");
    for (int i = 1; i < parts; ++i)
        definition->AppendChild(MakeThemeGraphicPart(u"Shine", RECT{750, 750, 1500, 1500}));
    auto* object = new ThemeGraphicObject(definition, true);
    object->SetLabel(u"TG");
    c.Find(u"A")->GetParent()->AppendChild(object);
    // Comes after AppendChild, so the object already has its parent when it is notified.
    object->NotifyReturnedToDocument();
    c.SelectObjects({object});
    return object;
}

TEST(ThemeGraphicCmdTarget, ConvertToGroupIsOneStepGroupingSeveralParts)
{
    struct Case
    {
        int parts;
        bool grouped;
    };
    for (const Case& row : {Case{2, true}, Case{1, false}}) {
        SCOPED_TRACE(row.parts);
        Commands c;
        ThemeGraphicObject* object = PlaceThemeGraphic(c, row.parts);
        EXPECT_TRUE(c.Update(kConvertToGroup).enabled);
        // Taken with the theme graphic already placed, so undo has to bring back the graphic and
        // not just the document without it.
        const std::string before = DocumentDump::DumpDocument(c.Doc());
        const int steps = c.Stack().UndoSize();
        ASSERT_TRUE(c.Run(kConvertToGroup));
        EXPECT_EQ(c.Stack().UndoSize(), steps + 1);
        // The converted object is detached but must stay alive: the pointer is compared again
        // after Undo, which has to put back this same object and not a copy.
        EXPECT_EQ(object->GetParent(), nullptr);
        DrawObject* face = c.Find(u"Face");
        ASSERT_TRUE(face);
        // Checks both ways: with 2 parts "Face" must sit in a group, with 1 part it must not.
        EXPECT_EQ(dynamic_cast<GroupObject*>(face->GetParent()) != nullptr, row.grouped);
        std::vector<ThemeGraphic*> graphics;
        ThemeGraphicLookup::FindAllGraphics(graphics, &c.Doc());
        EXPECT_TRUE(graphics.empty());
        ASSERT_TRUE(c.Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
        EXPECT_EQ(c.Find(u"TG"), object);
    }
}

TEST(ThemeGraphicCmdTarget, ConvertNeedsOneThemeGraphicObject)
{
    Commands c;
    c.Select({u"A"});
    EXPECT_FALSE(c.Update(kConvertToGroup).enabled);
    ThemeGraphicObject* object = PlaceThemeGraphic(c, 1);
    c.SelectObjects({object, c.Find(u"A")});
    EXPECT_FALSE(c.Update(kConvertToGroup).enabled);
}

// Edit Theme Graphic opens the settings sheet of the one selected object
// with values to set; its OK records the new text as one step.
TEST(ThemeGraphicCmdTarget, EditThemeGraphicOpensItsSettings)
{
    Commands c;
    ThemeGraphicObject* object = PlaceThemeGraphic(c, 1);
    // The definition has no rules yet, so there is no value to set and the command is disabled.
    EXPECT_FALSE(c.Update(kEditThemeGraphic).enabled);
    ThemeGraphicRuleList rules;
    rules.Add(new ThemeGraphicRuleSetText(u"Face", u"Caption"));
    // The rules go on the definition, yet the command's state for the selected object changes with
    // them.
    object->GetThemeGraphic()->SetRules(rules);
    EXPECT_TRUE(c.Update(kEditThemeGraphic).enabled);
    const int steps = c.Stack().UndoSize();
    ScriptedDialogs script;
    // Queued before Run, because the sheet opens and is answered while the command runs.
    script.AnswerOK([](QWidget& sheet) {
        auto* specify = sheet.findChild<QCheckBox*>(QString::number(ThemeGraphicUserParamsPageText::IDC_SPECIFY));
        // A failed ASSERT here leaves only the lambda; the test body goes on after Run.
        ASSERT_NE(specify, nullptr);
        specify->click();
        sheet.findChild<QLineEdit*>(QString::number(ThemeGraphicUserParamsPageText::IDC_TEXT))
            ->setText(QStringLiteral("Hello"));
    });
    ASSERT_TRUE(c.Run(kEditThemeGraphic));
    EXPECT_EQ(script.GetRemaining(), 0);
    EXPECT_EQ(script.GetShown(), std::vector<QString>{QStringLiteral("ThemeGraphicUserParamsDlg")});
    CString text;
    // The text is stored in the object's own parameters under "Caption", the name given to the
    // rule above.
    EXPECT_TRUE(object->GetOwnParams().GetTextMap().Lookup(u"Caption", text, false));
    EXPECT_EQ(text, CString(u"Hello"));
    EXPECT_EQ(c.Stack().UndoSize(), steps + 1);
    // The rules are still there, so only the second selected object can disable the command.
    c.SelectObjects({object, c.Find(u"A")});
    EXPECT_FALSE(c.Update(kEditThemeGraphic).enabled);
}

} // namespace
