/*
 * Drives the line and border property sheet through the commands 34516 and 34796, with scripted
 * answers in place of a user. A test first gives the objects, or the document's defaults, a known
 * one-point line, so that a later change can be told from it. It then queues an answer and runs
 * the command, which hands the sheet's window to the answer's callback; the answer therefore has
 * to be queued before the run. The callbacks edit the sheet through LinePage and TypeWeight.
 * Results are read from the undo stack, the objects' effective lines or the document's attributes.
 */
#include <gtest/gtest.h>

#include "app/cmdtargets/CmdTargetSite.h"
#include <QComboBox>

#include "dialogs/object/PropertyDecoration.h"
#include "dialogs/object/PropertyOutline.h"
#include "dialogs/object/PropertyOutlineDlg.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/ui/services/DialogService.h"
#include "model/shapes/DecorationObject.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "support/ShippedBorderDesigns.h"

namespace {

using DocumentDump::DumpDocument;
using namespace CmdTargetSite;
using LineBorderCommandsTest = CmdTargetTest;

// Widths are in thousandths of a point: 4 * kPoint is 4000, which TypeWeight types as "4pt".
constexpr int kPoint = 1000;

PropertyOutline& LinePage(QWidget& window)
{
    // The cast to a reference throws std::bad_cast when another window is open, so it also checks
    // that the command brought up this sheet.
    auto& sheet = dynamic_cast<PropertyOutlineDlg&>(window);
    // This holds in the border art test too, whose sheet has an art page beside the line page.
    EXPECT_EQ(sheet.GetPage(1), nullptr);
    return *sheet.GetLinePage();
}

// The weight should be a whole multiple of kPoint, since the division drops the rest: 4500 would
// be typed as "4pt".
void TypeWeight(QWidget& window, int weight)
{
    PropertyOutline& page = LinePage(window);
    page.GetWeightEdit()->setText(QString::number(weight / kPoint) + QStringLiteral("pt"));
    // The text is set by code and not typed, so the page is told to take over what its controls
    // show.
    page.ApplyControls();
}

// A and B get the same line, so the sheet has a common weight to show, and a width of 1000 found
// later means that an object was left alone.
void GiveLines(Commands& c)
{
    const VorelGDI::CLineStyleSolid line(kPoint);
    // Red is the low byte and blue the high one: 0x0000FF is red here, and 0xFF0000 is the blue
    // used further down.
    const VorelGDI::CFillSolid red(0x0000FFu);
    for (const char16_t* label : {u"A", u"B"}) {
        c.Find(label)->SetLineStyle(&line);
        c.Find(label)->SetPenFill(&red);
    }
}

} // namespace

// The sheet over the selection: OK is one step "Set Line Style and Border"
// that undoes to the document as it was; Cancel changes nothing.
TEST_F(LineBorderCommandsTest, TheLineAndBorderSheetIsOneStep)
{
    for (const UINT command : {34516u, 34796u}) {
        SCOPED_TRACE(command);
        Commands c;
        GiveLines(c);
        if (command == 34516)
            c.Select({u"A", u"B"});
        else
            c.Select({u"A"});
        // Dumped after GiveLines, so the comparisons cover what the sheet does and not this
        // preparation.
        const std::string before = DumpDocument(c.Doc());
        {
            // The scope ends the cancelled script before the next one is set up.
            ScriptedDialogs scripted;
            scripted.AnswerCancel([](QWidget& window) { TypeWeight(window, 4 * kPoint); });
            ASSERT_TRUE(c.Run(command));
            // GiveLines leaves no undo step, so the stack is still empty after Cancel.
            EXPECT_EQ(c.Stack().UndoSize(), 0);
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
        }
        ScriptedDialogs scripted;
        scripted.AnswerOK([](QWidget& window) {
            PropertyOutline& page = LinePage(window);
            EXPECT_FALSE(page.GetWeightEdit()->text().isEmpty());
            TypeWeight(window, 4 * kPoint);
            // The cap picked with 0 on the page reads back from the line as 2; the two numberings
            // differ.
            page.OnCap(0);
        });
        ASSERT_TRUE(c.Run(command));
        ASSERT_EQ(c.Stack().UndoSize(), 1);
        EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(1632));
        EXPECT_EQ(c.Find(u"A")->GetEffectiveLineStyle().GetWidth(), 4 * kPoint);
        EXPECT_EQ(c.Find(u"A")->GetEffectiveLineStyle().GetCap(), 2);
        // B is selected for 34516 only, and gets 4000 there; for 34796 it has to keep its 1000.
        EXPECT_EQ(c.Find(u"B")->GetEffectiveLineStyle().GetWidth(), command == 34516 ? 4 * kPoint : kPoint);
        ASSERT_TRUE(c.Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
    }
}

// With nothing selected the line style command edits the document's
// default line: written back on OK, with no undo step.
TEST_F(LineBorderCommandsTest, LineStyleWithNothingSelectedSetsTheDefaults)
{
    Commands c;
    c.Select({});
    VCAttributesMgr& attributes = c.Doc().GetAttributes();
    const VorelGDI::CLineStyleSolid start(kPoint);
    // The cast is there for Set's parameter; start is a const object, so nothing may write through
    // this pointer.
    attributes.Set(CString(u"DefaultLineStyle"), const_cast<VorelGDI::CLineStyleSolid*>(&start));
    const std::string before = DumpDocument(c.Doc());
    {
        ScriptedDialogs scripted;
        scripted.AnswerCancel([](QWidget& window) { TypeWeight(window, 5 * kPoint); });
        ASSERT_TRUE(c.Run(34796));
    }
    const VorelGDI::CLineStyle* kept = nullptr;
    ASSERT_TRUE(attributes.GetConst(CString(u"DefaultLineStyle"), kept));
    EXPECT_EQ(kept->GetWidth(), kPoint);

    ScriptedDialogs scripted;
    scripted.AnswerOK([](QWidget& window) {
        EXPECT_TRUE(dynamic_cast<PropertyOutlineDlg&>(window).IsDefaultsOnly());
        TypeWeight(window, 5 * kPoint);
        const VorelGDI::CFillSolid blue(0xFF0000u);
        LinePage(window).OnColourPicked(&blue);
    });
    ASSERT_TRUE(c.Run(34796));
    EXPECT_EQ(c.Stack().UndoSize(), 0);
    const VorelGDI::CLineStyle* style = nullptr;
    ASSERT_TRUE(attributes.GetConst(CString(u"DefaultLineStyle"), style));
    EXPECT_EQ(style->GetWidth(), 5 * kPoint);
    const VorelGDI::CFill* pen = nullptr;
    ASSERT_TRUE(attributes.GetConst(CString(u"DefaultPenFill"), pen));
    // Another kind of fill gives null here and stops the test before GetColour is called.
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(pen);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->GetColour().GetRGB(), 0xFF0000u);
}

// The sheet over objects that take border art has the border art page: a
// design of the shipped gallery chosen there and a weight on the line page
// are one step, which undoes to the document as it was but for the
// design's picture, which stays among the site's resources.
TEST_F(LineBorderCommandsTest, BorderArtAndLineAreOneStep)
{
    // Declared first, so the designs are in place before the site opens its sheet and go away
    // after it.
    ShippedBorderDesigns installation;
    Commands c;
    GiveLines(c);
    c.Select({u"A", u"B"});
    ASSERT_TRUE(c.Find(u"A")->CanHaveBorder());
    const std::string before = DumpDocument(c.Doc());
    ScriptedDialogs scripted;
    scripted.AnswerOK([](QWidget& window) {
        auto& sheet = dynamic_cast<PropertyOutlineDlg&>(window);
        PropertyDecoration* art = sheet.GetBorderArtPage();
        // A failed ASSERT leaves this callback and not the test, which then goes on with the
        // answer.
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->GetCommonMask(), 0u) << "neither object has border art yet";
        ASSERT_TRUE(art->InitDialog());
        art->FillStyleList();
        ASSERT_GT(art->GetStyleList()->count(), 1);
        // Index 1 is picked, hence the count above 1; OnStyleChosen then makes the page take the
        // design.
        art->GetStyleList()->setCurrentIndex(1);
        art->OnStyleChosen();
        ASSERT_NE(art->GetDecoration(), nullptr);
        TypeWeight(window, 3 * kPoint);
    });
    ASSERT_TRUE(c.Run(34516));
    // Two pages were changed, yet one step holds both, so the single Undo below must take back art
    // and weight together.
    ASSERT_EQ(c.Stack().UndoSize(), 1);
    EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(1632));
    for (const char16_t* label : {u"A", u"B"}) {
        const auto* art = dynamic_cast<const DecorationObject*>(c.Find(label)->GetFrontDecoration());
        ASSERT_NE(art, nullptr);
        EXPECT_TRUE(art->GetDisplayName().ToQString().startsWith(QStringLiteral("Frames: ")));
        EXPECT_EQ(c.Find(label)->GetEffectiveLineStyle().GetWidth(), 3 * kPoint);
    }
    ASSERT_TRUE(c.Stack().Undo());
    // Checked object by object, since a comparison of whole dumps would also meet the picture that
    // stays behind.
    for (const char16_t* label : {u"A", u"B"}) {
        EXPECT_EQ(c.Find(label)->GetFrontDecoration(), nullptr);
        EXPECT_EQ(c.Find(label)->GetEffectiveLineStyle().GetWidth(), kPoint);
    }
}
