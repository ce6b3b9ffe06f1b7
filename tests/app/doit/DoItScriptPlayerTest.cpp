// "Do it for me": the script's statements on the fixture site's page view,
// against the document and its undo history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cmdtargets/CmdTargetSite.h"
#include "app/doit/DoItForMe.h"
#include "app/doit/DoItScriptPlayer.h"
#include "DoItSeedScripts.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/story/text/CStory.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/common/VCUnit.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DQuickShape.h"

namespace {

using DocumentDump::DumpDocument;
using namespace CmdTargetSite;

constexpr UINT kCannot = DoItScriptPlayer::IdsCannotDoIt;
constexpr UINT kSelect = DoItScriptPlayer::IdsSelectionNeeded;

std::vector<std::string> Tokens(const DoItScriptPlayer::Statement& statement)
{
    std::vector<std::string> tokens{statement.keyword.toStdString()};
    for (const QString& argument : statement.arguments)
        tokens.push_back(argument.toStdString());
    return tokens;
}

// Plays the script with the labelled objects selected.
struct Played
{
    Played(const char16_t* script, const std::vector<const char16_t*>& selected)
    {
        commands.Select(selected);
        before = DumpDocument(commands.Doc());
        steps = commands.Stack().UndoSize();
        DoItScriptPlayer player(QString::fromUtf16(script), &commands.View());
        result = player.Run();
        steps = commands.Stack().UndoSize() - steps;
    }
    std::vector<UINT> Shown() const { return boxes.GetShownIds(); }

    ScriptedMessageBoxes boxes;
    Commands commands;
    std::string before;
    int steps = 0;
    QString result;
};

} // namespace

TEST(DoItScriptPlayerTest, StatementsSplitIntoAKeywordAndItsTokens)
{
    const struct
    {
        const char16_t* script;
        std::vector<std::vector<std::string>> statements;
    } rows[] = {
        {u"", {}},
        {u";;  ;\t;", {}},
        {u"SHOW TOOLBAR \"Standard Bar\";", {{"SHOW", "TOOLBAR", "Standard Bar"}}},
        {u"  INSERT   QUICKSHAPE STAR 5 ;SENDTO TOP", {{"INSERT", "QUICKSHAPE", "STAR", "5"}, {"SENDTO", "TOP"}}},
        // A quote before the next blank opens a quoted token there.
        {u"SHOW x\"y z\" w", {{"SHOW", "y z", "w"}}},
        {u"SHOW \"open to the end", {{"SHOW", "open to the end"}}},
        {u"SHOW \"\" next", {{"SHOW", "", "next"}}},
        // The next quote comes after the next blank: ordinary tokens first.
        {u"A b c \"d e\"", {{"A", "b", "c", "d e"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.script).toStdString());
        std::vector<std::vector<std::string>> parsed;
        for (const auto& statement : DoItScriptPlayer::Parse(QString::fromUtf16(row.script)))
            parsed.push_back(Tokens(statement));
        EXPECT_EQ(parsed, row.statements);
    }
}

// Each statement: the messages it shows and the undo steps it leaves. A
// refused statement changes nothing, and the run goes on after it.
TEST(DoItScriptPlayerTest, EachStatementDoesItsStepOrSaysWhyNot)
{
    DoItScriptPlayer::SetColourTarget(0);
    const struct
    {
        const char16_t* script;
        std::vector<const char16_t*> selected;
        std::vector<UINT> shown;
        int steps;
    } rows[] = {
        {u"", {}, {}, 0},
        {u";;", {}, {}, 0},
        {u"INSERT QUICKSHAPE STAR", {}, {}, 1},
        {u"INSERT TEXT", {}, {}, 1},
        // The second finds the first one's text selected.
        {u"INSERT TEXT;INSERT TEXT", {}, {}, 1},
        {u"INSERT QUICKSHAPE POLYGON 7", {}, {}, 1},
        {u"INSERT QUICKSHAPE", {}, {kCannot}, 0},
        {u"INSERT QUICKSHAPE BLOB", {}, {kCannot}, 0},
        {u"INSERT BLOB", {}, {kCannot}, 0},
        {u"INSERT", {}, {kCannot}, 0},
        {u"insert QUICKSHAPE STAR", {}, {kCannot}, 0},
        {u"TRANSFORM MOVE LEFT", {}, {kSelect}, 0},
        {u"TRANSFORM MOVE LEFT", {u"A"}, {}, 1},
        {u"TRANSFORM MOVE SIDEWAYS", {u"A"}, {kCannot}, 0},
        {u"TRANSFORM MOVETO TOP", {u"A"}, {}, 1},
        {u"TRANSFORM FLIP VERTICAL", {u"A"}, {}, 1},
        {u"TRANSFORM FLIP", {u"A"}, {kCannot}, 0},
        {u"TRANSFORM CENTRE", {u"A"}, {}, 1},
        {u"TRANSFORM ROTATE LEFT x", {u"A"}, {kCannot}, 0},
        {u"TRANSFORM SPIN", {u"A"}, {kCannot}, 0},
        {u"SENDTO TOP", {u"A"}, {}, 1},
        {u"SENDTO TOP", {}, {kSelect}, 0},
        {u"SENDTO UP", {u"A"}, {kCannot}, 0},
        {u"SENDTO", {u"A"}, {kCannot}, 0},
        {u"COLOUR PURPLE", {}, {kCannot}, 0},
        {u"COLOUR", {}, {kCannot}, 0},
        {u"SETCOLOUR RGB 255 0", {u"A"}, {kCannot}, 0},
        {u"SETCOLOUR RGB 255 0 0 0", {u"A"}, {kCannot}, 0},
        {u"SETCOLOUR RGB red 0 0", {u"A"}, {kCannot}, 0},
        {u"SETCOLOUR HSV 1 2 3", {u"A"}, {kCannot}, 0},
        {u"SETCOLOUR RGB 255 0 0", {}, {kSelect}, 0},
        {u"SETCOLOUR RGB 255 0 0", {u"A"}, {}, 1},
        {u"SELECTTOOL SHADOW", {}, {kSelect}, 0},
        {u"SELECTTOOL HAMMER", {}, {kCannot}, 0},
        {u"SELECTTOOL", {}, {kCannot}, 0},
        {u"BOGUS", {}, {kCannot}, 0},
        {u"TRANSFORM MOVE LEFT; BOGUS ;SENDTO TOP", {u"A"}, {kCannot}, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.script).toStdString());
        Played played(row.script, row.selected);
        EXPECT_EQ(played.Shown(), row.shown);
        EXPECT_EQ(played.steps, row.steps);
        EXPECT_TRUE(played.result.isEmpty());
        if (row.steps == 0) {
            EXPECT_EQ(DumpDocument(played.commands.Doc()), played.before);
        }
    }
}

// A shape goes on the current spread, selected, as one step Undo takes
// back; its numbers set its parameters.
TEST(DoItScriptPlayerTest, AShapeIsPlacedSelectedAndUndoTakesItBack)
{
    Played played(u"INSERT QUICKSHAPE STAR 9", {});
    ASSERT_EQ(played.steps, 1);
    Selection* selection = played.commands.View().GetSelection();
    ASSERT_EQ(selection->GetCount(), 1);
    auto* star = dynamic_cast<QuickShape*>(selection->GetAt(0));
    ASSERT_TRUE(star);
    EXPECT_EQ(star->GetShapeType(), 2);
    VCUnit points;
    ASSERT_TRUE(star->GetQuickShape()->GetUnitValue(0, points));
    EXPECT_EQ(points.GetValue(), 9);
    played.commands.Stack().Undo();
    EXPECT_EQ(DumpDocument(played.commands.Doc()), played.before);
}

// Artistic text saying "Your Text Here" stands in the middle of the
// current page's margins, selected.
TEST(DoItScriptPlayerTest, TextIsPlacedInTheMiddleOfTheMargins)
{
    Played played(u"INSERT TEXT", {});
    ASSERT_EQ(played.steps, 1);
    Selection* selection = played.commands.View().GetSelection();
    ASSERT_EQ(selection->GetCount(), 1);
    auto* text = dynamic_cast<ArtTextObject*>(selection->GetAt(0));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetArtStory()->GetText(), CString(u"Your Text Here"));
    Spread* spread = played.commands.View().GetCurrentSpread();
    CRect margins;
    for (int i = 0; i < spread->GetPageCount(); ++i)
        margins.UnionRect(margins, spread->GetMarginRect(i));
    const CRect bounds = text->GetWorldBBox();
    EXPECT_GT(bounds.Width(), 0);
    EXPECT_GT(bounds.Height(), 0);
    EXPECT_NEAR(bounds.CenterPoint().x, margins.CenterPoint().x, 2);
    EXPECT_NEAR(bounds.CenterPoint().y, margins.CenterPoint().y, 2);
    EXPECT_LE(bounds.Width(), margins.Width());
}

// Rotations by the default quarter turn and by a given number of degrees.
TEST(DoItScriptPlayerTest, RotationsTurnLeftByDefaultAndRightByTheDegreesGiven)
{
    for (const auto& [script, degrees] : {std::pair{u"TRANSFORM ROTATE LEFT", 90}, {u"TRANSFORM ROTATE RIGHT 45", -45}}) {
        SCOPED_TRACE(QString::fromUtf16(script).toStdString());
        Played played(script, {u"A"});
        ASSERT_EQ(played.steps, 1);
        const int turned = V2DLtRotate(played.commands.Find(u"A")->GetWorldTransform().GetRotation()).GetDeg();
        EXPECT_EQ((turned + 36000) % 36000, (degrees * 100 + 36000) % 36000);
    }
}

// "COLOUR" chooses what later colours go to, for this and later scripts.
TEST(DoItScriptPlayerTest, TheColourTargetOutlivesTheScriptThatSetsIt)
{
    DoItScriptPlayer::SetColourTarget(0);
    {
        Played played(u"COLOUR LINE;SETCOLOUR RGB 255 0 0", {u"A"});
        EXPECT_EQ(played.steps, 1);
        const auto* pen = dynamic_cast<const VorelGDI::CFillSolid*>(played.commands.Find(u"A")->GetPenFill());
        ASSERT_TRUE(pen);
        EXPECT_EQ(pen->GetColour().GetRGB(), 0x0000FFu);
    }
    Played later(u"SETCOLOUR RGB 256 511 1", {u"A"});
    EXPECT_EQ(DoItScriptPlayer::GetColourTarget(), 2);
    const auto* pen = dynamic_cast<const VorelGDI::CFillSolid*>(later.commands.Find(u"A")->GetPenFill());
    ASSERT_TRUE(pen);
    EXPECT_EQ(pen->GetColour().GetRGB(), 0x01FF00u) << "each value masked to 8 bits";
    DoItScriptPlayer::SetColourTarget(0);
}

// The fuzz seeds, as the tutorials send them: each plays without harm, and
// undoing every step it left gives the site back.
TEST(DoItScriptPlayerTest, TheSeedScriptsPlayAndUndoToTheSameSite)
{
    for (const auto& [name, script] : kDoItSeedScripts) {
        SCOPED_TRACE(name);
        Played played(QString::fromUtf8(script).toStdU16String().c_str(), {});
        EXPECT_TRUE(played.result.isEmpty());
        for (int i = 0; i < played.steps; ++i)
            played.commands.Stack().Undo();
        EXPECT_EQ(DumpDocument(played.commands.Doc()), played.before);
    }
    DoItScriptPlayer::SetColourTarget(0);
}

// Without a page view to act on, the How To tab's call tells the user and
// changes nothing.
TEST(DoItScriptPlayerTest, WithoutAPageViewTheUserIsToldItCannotBeDone)
{
    ScriptedMessageBoxes boxes;
    EXPECT_TRUE(DoItForMe(QStringLiteral("INSERT QUICKSHAPE STAR"), nullptr).isEmpty());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{kCannot});
}
