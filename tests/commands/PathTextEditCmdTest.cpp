/*
 * Checks the command that edits text laid along a path: moving its start or end, shifting it
 * vertically, and swapping the path itself. The tests build a PathTextDocument, whose text sits on
 * sub-curve 1 and leaves sub-curve 0 empty. Edits that should take effect go through
 * CheckUndoRedo, with one check for the edited state and one for the state before. Edits that
 * should be refused go through ChangesNothing, which compares document dumps.
 */
#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "commands/text/PathTextEditCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Selection.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "CommandTestSupport.h"

namespace {

V2DCurve Line(const CPoint& from, const CPoint& to)
{
    V2DCurve curve;
    curve.StartCurve(from);
    curve.AddLine(to);
    return curve;
}

// Runs the command on the path text and answers whether the document is
// as it was.
bool ChangesNothing(DornelDoc& document, PathTextObject* text, SelectionCmd* command)
{
    const std::string before = DocumentDump::DumpDocument(document);
    Selection selection(&document, text);
    {
        // The inner scope ends the transaction before the second dump, so the comparison also
        // covers whatever closing it does to the document.
        CmdTransaction transaction(&document, CString(u"Path text"));
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
    }
    return DocumentDump::DumpDocument(document) == before;
}

// Path text "P" after the fixture's object "A": text on the second of two
// lines, 40,000 long.
struct PathTextDocument
{
    PathTextDocument()
    {
        V2DPolyCurve path;
        path.AddCurve(Line(CPoint(0, 0), CPoint(20000, 0)));
        path.AddCurve(Line(CPoint(0, 10000), CPoint(40000, 10000)));
        text = new PathTextObject(path);
        text->SetLabel(u"P");
        // The object is not in the document yet, so it is lent the document's text root while
        // CreateCurve runs, and the cache is cleared straight after.
        text->SetStoryRootCache(&Doc().GetTextRoot());
        curve = text->CreateCurve(1);
        text->SetStoryRootCache(nullptr);
        curve->GetFirstLayout()->SetFontProvider(&fonts);
        curve->GetStory()->SetText(CString(u"Along the path"));
        // Start and end are fractions of the sub-curve's length: 0.25 of 40,000 puts the start at
        // distance 10,000.
        curve->SetStart(0.25);
        curve->SetEnd(0.75);
        curve->SetVerticalAdjust(0.2);
        curve->ComposeText(true);
        fixture.Find(u"A")->InsertAfter(text);
    }
    DornelDoc& Doc() { return fixture.GetDocument(); }

    // Declared before the fixture so that it is destroyed after it: the layout is given a pointer
    // to this provider.
    Story::FixedMetricsFontProvider fonts;
    DocumentFixture fixture;
    PathTextObject* text = nullptr;
    PathTextCurve* curve = nullptr;
};

} // namespace

TEST(PathTextEditCmdTest, ValueEditsUndoAndRedoThroughTheStack)
{
    struct Case
    {
        int kind;
        UINT description;
        double value;
        double (PathTextCurve::*read)() const;
        double before;
    };
    // Each new value differs from the fixture's, and the start stays below the end: 0.5 against
    // 0.75, then 0.25 against 1.0.
    const Case cases[] = {
        {PathTextEditCmd::MoveTextStart, 1691, 0.5, &PathTextCurve::GetStart, 0.25},
        {PathTextEditCmd::MoveTextEnd, 1690, 1.0, &PathTextCurve::GetEnd, 0.75},
        {PathTextEditCmd::AdjustTextVertical, 1692, 0.9, &PathTextCurve::GetVerticalAdjust, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PathTextDocument doc;
        auto* command = new PathTextEditCmd(c.kind, 1, c.value);
        EXPECT_EQ(command->GetDescription(0), LoadResString(c.description));
        CheckUndoRedo(
            doc.Doc(), command, Selection(&doc.Doc(), doc.text),
            [&] { EXPECT_DOUBLE_EQ((doc.curve->*c.read)(), c.value); },
            [&] { EXPECT_DOUBLE_EQ((doc.curve->*c.read)(), c.before); });
    }
}

TEST(PathTextEditCmdTest, ValueEditOfASubCurveWithoutTextChangesNothing)
{
    PathTextDocument doc;
    EXPECT_TRUE(ChangesNothing(doc.Doc(), doc.text, new PathTextEditCmd(PathTextEditCmd::MoveTextStart, 0, 0.5)));
    // The edit names sub-curve 0; the text on sub-curve 1 must not move in its place.
    EXPECT_DOUBLE_EQ(doc.curve->GetStart(), 0.25);
}

TEST(PathTextEditCmdTest, CurveEditReplacesThePathOfAsManySubCurves)
{
    PathTextDocument doc;
    V2DPolyCurve longer;
    longer.AddCurve(Line(CPoint(0, 0), CPoint(20000, 0)));
    longer.AddCurve(Line(CPoint(0, 10000), CPoint(80000, 10000)));
    CheckUndoRedo(
        doc.Doc(), new PathTextEditCmd(0, longer, 1), Selection(&doc.Doc(), doc.text),
        [&] {
            EXPECT_EQ(*doc.text->GetPath(), longer);
            // The start keeps its fraction of 0.25, so doubling the line from 40,000 to 80,000
            // doubles the distance from 10,000 to 20,000.
            EXPECT_DOUBLE_EQ(doc.curve->GetStartDistance(), 20000);
        },
        [&] { EXPECT_DOUBLE_EQ(doc.curve->GetStartDistance(), 10000); });
    // A path of another number of sub-curves is not taken.
    V2DPolyCurve single;
    single.AddCurve(Line(CPoint(0, 0), CPoint(5000, 0)));
    // A copy, so the last check compares with the path as it was, even if a dump should leave the
    // path out.
    const V2DPolyCurve before = *doc.text->GetPath();
    EXPECT_TRUE(ChangesNothing(doc.Doc(), doc.text, new PathTextEditCmd(0, single, 0)));
    EXPECT_EQ(*doc.text->GetPath(), before);
}
