/*
 * Runs ConvertSelectionCmd on small fixture documents and checks the pictures that replace the
 * selected objects, as well as the cases where nothing may change. A test sets up a filter manager
 * and a document, hands the command to RunStep, which carries it out inside a transaction, and
 * then reads the pictures from the command it still holds. Where the whole document matters, text
 * dumps taken before and after are compared, so a stray change anywhere shows up. Warnings come
 * through the program-wide UI services pointer, which RecordedWarnings occupies for as long as it
 * lives.
 */
#include <QDir>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShapeFixtures.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ConvertSelectionCmd.h"
#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "model/IModelUIServices.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/pictures/PictureObject.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

using CmdPtr = Kernel::CPtr<SelectionCmd>;

// The warnings the commands show, by string number and text.
class RecordedWarnings : public IModelUIServices
{
public:
    // The services pointer is global, so a recorder has to exist before the command runs. The
    // destructor sets the pointer to null and not to an earlier value, so two recorders must not
    // overlap.
    RecordedWarnings() { ModelServices::SetUIServices(this); }
    ~RecordedWarnings() override { ModelServices::SetUIServices(nullptr); }
    void ShowAdjustingImageStatus() override {}
    bool IsToolBusy() override { return false; }
    void ShowWarning(UINT stringId, const CString& text) override
    {
        // Both lists grow together: ids[i] and texts[i] belong to the same warning.
        ids.push_back(stringId);
        texts.push_back(text);
    }
    std::vector<UINT> ids;
    std::vector<CString> texts;
};

// The selection is taken by value, so the caller's own copy is not the one the command works on.
// The transaction is destroyed on return, which means callers see the finished step and can go to
// the undo stack at once.
void RunStep(DocumentFixture& fixture, const CmdPtr& command, Selection selection)
{
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoSelectionCmd(command, &selection);
}

std::string Dump(DocumentFixture& fixture)
{
    return DocumentDump::DumpDocument(fixture.GetDocument());
}

QStringList TemporaryFilesLeft()
{
    // This looks through the whole temp directory of the system, so a matching file left there by
    // another process would be counted too.
    return QDir::temp().entryList({QStringLiteral("tessary-convert-*")}, QDir::Files);
}

// A filter manager of its own for each test, set to PNG.
struct Filters
{
    // PNG is only the starting point: tests that need a failing export or import set another
    // filter after this.
    Filters() { manager.SetCurrentFilter(CString(u"png")); }
    DNFilterManager manager;
};

// The objects drawn over the box at the export resolution.
QImage Draw(const std::vector<DrawObject*>& objects, const CRect& box)
{
    // Both images of a comparison get the same 32-bit format with separate alpha, so their
    // channels can be compared number by number.
    return DNFilterManager::DrawObjects(objects, box)->GetImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(ConvertSelectionCmdTest, TwoSpreadsMakeTwoPicturesNamedInTurn)
{
    Filters filters;
    DocumentFixture fixture;
    Kernel::CPtr<ConvertSelectionCmd> command(new ConvertSelectionCmd(&filters.manager));
    // Three objects are selected but two pictures are expected, because objects on the same spread
    // go into one picture. The test's pointer and the CmdPtr share the count kept in the command,
    // so it is still there for GetResults after the step.
    RunStep(fixture, CmdPtr(command.get()), fixture.Select({u"A", u"E", u"B"}));
    const Selection& results = command->GetResults();
    ASSERT_EQ(results.GetCount(), 2);
    std::vector<CString> names;
    for (int i = 0; i < results.GetCount(); ++i) {
        auto* picture = dynamic_cast<PictureObject*>(results.GetAt(i));
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->GetResource(), nullptr);
        names.push_back(picture->GetResource()->GetFileName());
    }
    // The second name shows that a number given out earlier in the same run counts as taken.
    EXPECT_EQ(names, (std::vector<CString>{CString(u"Converted 1.png"), CString(u"Converted 2.png")}));
    EXPECT_EQ(fixture.Find(u"A"), nullptr);
    EXPECT_EQ(fixture.Find(u"E"), nullptr);
    EXPECT_TRUE(TemporaryFilesLeft().isEmpty());
}

// "Converted 1" taken by another resource: the first new one is number 2.
TEST(ConvertSelectionCmdTest, ATakenNameMovesOnToTheNextNumber)
{
    Filters filters;
    DocumentFixture fixture;
    ResourceManager* resources = fixture.GetDocument().GetResourceManager();
    // The resource needs no image: its file name alone must be enough to block the number.
    Kernel::CPtr<VorelGDI::BitmapResource> taken(new VorelGDI::BitmapResource(resources));
    taken->SetFileName(CString(u"Converted 1.png"));
    resources->AddResource(taken.get());
    Kernel::CPtr<ConvertSelectionCmd> command(new ConvertSelectionCmd(&filters.manager));
    RunStep(fixture, CmdPtr(command.get()), fixture.Select({u"A"}));
    ASSERT_EQ(command->GetResults().GetCount(), 1);
    auto* picture = dynamic_cast<PictureObject*>(command->GetResults().GetAt(0));
    EXPECT_EQ(picture->GetResource()->GetFileName(), CString(u"Converted 2.png"));
}

TEST(ConvertSelectionCmdTest, ASingleObjectPassesItsTextWrapOnAndSeveralDoNot)
{
    // Each pass builds a new document, since the conversion takes the objects out of the old one.
    for (const bool single : {true, false}) {
        SCOPED_TRACE(single);
        Filters filters;
        DocumentFixture fixture;
        fixture.Find(u"A")->SetWrapOutlineRect(CRect(100, 200, 300, 400), 2, 1);
        fixture.Find(u"A")->SetCropToWrap(true);
        Kernel::CPtr<ConvertSelectionCmd> command(new ConvertSelectionCmd(&filters.manager));
        RunStep(fixture, CmdPtr(command.get()),
                single ? fixture.Select({u"A"}) : fixture.Select({u"A", u"B"}));
        DrawObject* picture = command->GetResults().GetAt(0);
        // Comparing with the flag covers both passes: for one object the style must be 2, for two
        // objects it must be anything but 2.
        EXPECT_EQ(picture->GetWrapOutline().GetWrapStyle() == 2, single);
        EXPECT_EQ(picture->IsCropToWrap(), single);
    }
}

// Undo puts the objects back in their places; Redo swaps again without a
// new export (the filter could not export now).
TEST(ConvertSelectionCmdTest, UndoAndRedoSwapWithoutExportingAgain)
{
    Filters filters;
    DocumentFixture fixture;
    const std::string before = Dump(fixture);
    Kernel::CPtr<ConvertSelectionCmd> command(new ConvertSelectionCmd(&filters.manager));
    // The objects are picked as B, then A. Undo is checked against the dump of the whole document,
    // so both must return to their exact places whatever the order of picking.
    RunStep(fixture, CmdPtr(command.get()), fixture.Select({u"B", u"A"}));
    const std::string after = Dump(fixture);
    // This pointer is used again after Undo has taken the picture out of the document, so the
    // picture must have an owner besides its parent.
    DrawObject* picture = command->GetResults().GetAt(0);
    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
    EXPECT_EQ(picture->GetParent(), nullptr);
    filters.manager.SetCurrentFilter(CString(u"none"));
    ASSERT_TRUE(stack->Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, Dump(fixture));
    EXPECT_NE(picture->GetParent(), nullptr);
}

// An export or an import that fails on every spread warns once a spread
// and changes nothing; no temporary file is left behind.
TEST(ConvertSelectionCmdTest, FailingExportsAndImportsWarnAndChangeNothing)
{
    struct Row
    {
        const char16_t* filter;
        UINT warning;
    };
    // No writer takes "none"; nothing reads back a portable pixmap.
    for (const Row& row : {Row{u"none", 1435}, Row{u"ppm", 1438}}) {
        SCOPED_TRACE(CString(row.filter).ToUtf8().toStdString());
        Filters filters;
        // Replaces the PNG setting made by Filters. One row fails while writing, the other only
        // when the written file is read back, and each has its own warning number.
        filters.manager.SetCurrentFilter(CString(row.filter));
        RecordedWarnings warnings;
        DocumentFixture fixture;
        const std::string before = Dump(fixture);
        Kernel::CPtr<ConvertSelectionCmd> command(new ConvertSelectionCmd(&filters.manager));
        RunStep(fixture, CmdPtr(command.get()), fixture.Select({u"A", u"E"}));
        // A and E lie on different spreads, so one failure for each gives the same number twice; a
        // command that stopped at the first failure would give it once.
        EXPECT_EQ(warnings.ids, (std::vector<UINT>{row.warning, row.warning}));
        ASSERT_EQ(warnings.texts.size(), 2u);
        // The warning names the temporary file, recognised here by its prefix because the rest of
        // the name varies.
        EXPECT_TRUE(warnings.texts[0].ToQString().contains(QStringLiteral("tessary-convert-")));
        EXPECT_EQ(command->GetResults().GetCount(), 0);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
        // The failure path must also release the transaction lock, or later edits of the document
        // would be held up.
        EXPECT_FALSE(fixture.GetDocument().IsTransactionLocked());
        EXPECT_TRUE(TemporaryFilesLeft().isEmpty());
        // Undo must succeed even though the step changed nothing, and must itself change nothing.
        ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
    }
}

// The picture drawn at its export resolution looks as the objects did:
// 99 % of the pixels within 2 of each channel.
TEST(ConvertSelectionCmdTest, ThePictureLooksAsTheObjectsDid)
{
    Filters filters;
    DocumentFixture fixture;
    ShapeFixtures::WithSquares(fixture);
    Selection selection = fixture.Select({u"Q1", u"B", u"Q2"});
    Spread* spread = selection.GetFirstSpread();
    // The box and the reference image are taken before the command runs, while the objects are
    // still in the document. The same box is used for the picture later, so the two images line up
    // pixel for pixel.
    const CRect box = selection.GetBoundsOnSpreadEx(spread, V2DLtGeneral());
    // The list runs B, Q1, Q2 although the selection was made as Q1, B, Q2: the picture has to
    // match this stacking, not the order of picking.
    const QImage objects = Draw({fixture.Find(u"B"), fixture.Find(u"Q1"), fixture.Find(u"Q2")}, box);
    Kernel::CPtr<ConvertSelectionCmd> command(new ConvertSelectionCmd(&filters.manager));
    RunStep(fixture, CmdPtr(command.get()), selection);
    ASSERT_EQ(command->GetResults().GetCount(), 1);
    const QImage picture = Draw({command->GetResults().GetAt(0)}, box);
    // The loop reads both images at the same coordinates, so different sizes must end the test
    // here.
    ASSERT_EQ(picture.size(), objects.size());
    long long close = 0;
    long long inked = 0;
    for (int y = 0; y < objects.height(); ++y)
        for (int x = 0; x < objects.width(); ++x) {
            const QRgb a = objects.pixel(x, y);
            const QRgb b = picture.pixel(x, y);
            // The comparison yields 0 or 1, so this counts the pixels of the reference that are
            // not fully transparent.
            inked += qAlpha(a) != 0;
            close += std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
                     std::abs(qBlue(a) - qBlue(b)) <= 2 && std::abs(qAlpha(a) - qAlpha(b)) <= 2;
        }
    // Widened before multiplying, so that a large image cannot overflow an int, here or in the
    // product with 99 below.
    const long long all = static_cast<long long>(objects.width()) * objects.height();
    // Two blank images would match perfectly, so more than a quarter of the reference must be
    // inked. For 200 by 100 pixels that means more than 5000 inked, and at least 19800 of the
    // 20000 close.
    EXPECT_GT(inked, all / 4) << "the objects drew something";
    EXPECT_GE(close, all * 99 / 100);
}

// Without the program's filter manager nothing can be exported: each
// spread warns and nothing changes.
TEST(ConvertSelectionCmdTest, NoFilterManagerWarnsAndChangesNothing)
{
    // The test only means something if no earlier test left a manager registered, so this is
    // checked first.
    ASSERT_EQ(ModelServices::GetFilterManager(), nullptr);
    RecordedWarnings warnings;
    DocumentFixture fixture;
    const std::string before = Dump(fixture);
    RunStep(fixture, CmdPtr(new ConvertSelectionCmd), fixture.Select({u"A", u"E"}));
    // The number is the one a filter without a writer gives, again once for each of the two
    // spreads.
    EXPECT_EQ(warnings.ids, (std::vector<UINT>{1435, 1435}));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}
