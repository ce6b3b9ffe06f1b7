/*
 * Sends the two picture import commands to a page view and checks what reaches the placing tool,
 * the text at the caret, the undo stack and the message boxes. A test prepares a file, queues its
 * path as the file dialog's answer, sends the command with Run and asks Placing for the object
 * that waits for a click. The answer has to be queued first, because the dialog is opened and
 * answered inside Run. Settings and the filter manager are shared with the program's own code, so
 * the fixture sets them up before each test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <optional>

#include "app/IPlacementTool.h"
#include "app/view/DornelView.h"
#include "dialogs/PictureImportDlg.h"
#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/layout/CColumn.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "document/text/ObjectMoveQueue.h"
#include "document/text/StoryRoot.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/kernel/CVariant.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "support/MetafileWriter.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/text/TextEditTool.h"
#include "web/objects/AnimatedGIFObject.h"

namespace {

// Command ids that Run sends to the view, From File first and Animated GIF second.
constexpr UINT kFromFile = 35149;
constexpr UINT kAnimatedGif = 34615;

// The settings saved by SetUp and restored by TearDown. The location is among them although no
// test sets it, so a value written during an import does not outlast the test.
const char16_t* const kKeys[] = {u"Picture Import Embed", u"Picture Import Raster",
                                 u"Picture Import Suggest Embed Size", u"Picture Import Location"};

// Insert > Picture > From File and Animated GIF in a page view of the small
// site, with the program's picture filters and the file dialog and
// messages scripted.
class PictureImportCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The services keep a plain pointer to this member, so TearDown has to withdraw it before
        // the fixture is destroyed.
        ModelServices::SetFilterManager(&filters);
        for (const char16_t* key : kKeys) {
            CVariant value;
            // An absent key is kept as nullopt rather than as an empty value, so that TearDown can
            // tell "was not there" from "was there" and leave the key absent again.
            kept.emplace_back(CString(key), GetAppAttributes()->Get(CString(key), value) ? std::optional(value)
                                                                                         : std::nullopt);
        }
        // Embed or link as the setting says, whatever the file's size.
        GetAppAttributes()->Set(CString(u"Picture Import Suggest Embed Size"), -1);
        // The common starting point is embedded and not rasterised; tests about linking or
        // rasterising change these two settings themselves before they call Run.
        GetAppAttributes()->Set(CString(u"Picture Import Embed"), true);
        GetAppAttributes()->Set(CString(u"Picture Import Raster"), false);
        harness.View().SetSnapping(false);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().ClearSelection(false);
        // Cleared last among the document steps, so that the undo counts in the tests start from
        // zero.
        harness.Document().GetCmdStack()->Clear();
        harness.Settle();
    }
    void TearDown() override
    {
        // Each key is removed first and set again only if it had a value. A key that a test
        // created therefore disappears, and one that existed gets its old value back.
        for (const auto& [key, value] : kept) {
            GetAppAttributes()->RemoveKey(key);
            if (value)
                GetAppAttributes()->Set(key, *value);
        }
        ModelServices::SetFilterManager(nullptr);
    }

    // Goes through the view's command routing, as a menu choice does. The scripted dialog answer
    // must already be queued, since the results are checked as soon as this returns.
    void Run(UINT id) { harness.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

    // The object waiting for a click, or null. Null has two causes: the current tool is no
    // placement tool, or it is one that holds nothing. Tests that expect null accept either.
    DrawObject* Placing()
    {
        auto* tool = dynamic_cast<IPlacementTool*>(harness.CurrentTool());
        return tool ? tool->GetPlacementObject() : nullptr;
    }

    // Puts raw bytes into the temporary folder under a name of the caller's choice, so content and
    // extension can disagree. The file object closes, and so flushes, when it goes out of scope,
    // before the import opens the path.
    CString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.File(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return CString(path);
    }

    // A valid picture of 40 by 30 pixels in one colour, for the cases in which reading has to
    // succeed.
    CString Png(const QString& name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = dir.File(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return CString(path);
    }

    // Takes an animation from the program's own resources, found relative to the folder in
    // TESSARY_TEST_DATA. That variable has to be set for the run, otherwise the path leads nowhere
    // useful.
    static CString Gif()
    {
        return CString(QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) +
                       QStringLiteral("/../../resources/pictures/15202.gif"));
    }

    // Declared ahead of the harness, and so destroyed after it: the filters outlive the view and
    // the document that import through them.
    DNFilterManager filters;
    ViewHarness harness;
    Story::FixedMetricsFontProvider fonts;
    ScriptedFileDialogs files;
    ScriptedMessageBoxes boxes;
    TempDir dir;
    // Each saved key with its former value, or nullopt where the key did not exist.
    std::vector<std::pair<CString, std::optional<CVariant>>> kept;
};

// Follows one picture from the dialog to the page: it is held by the placing tool with nothing
// recorded, a click turns it into one undo step, and a single Undo makes the page's dump equal to
// the one taken at the start.
TEST_F(PictureImportCommandTest, APictureGoesToThePlacingToolAndAClickPutsItDownAsOneStep)
{
    // The imported picture stays in the store after Undo, unused, as a
    // pasted one does: the page is compared.
    const std::string before = DocumentDump::DumpTree(*harness.View().GetCurrentSpread());
    files.AnswerPath(Png(QStringLiteral("green.png")));
    Run(kFromFile);
    ASSERT_EQ(files.GetAsked().size(), 1u);
    const VCFileDialog& asked = files.GetAsked()[0];
    EXPECT_EQ(asked.GetTitle(), LoadResString(3417));
    EXPECT_TRUE(asked.HasFlag(OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST)) << "several pictures at once";
    // The pointer is used again after the click. That it then belongs to the current spread shows
    // that the imported object itself is placed, not a copy of it.
    auto* picture = dynamic_cast<BitmapObject*>(Placing());
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetBitmapResource(), nullptr);
    EXPECT_TRUE(picture->GetBitmapResource()->IsEmbedded());
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 0) << "nothing recorded before the click";

    // The click is offset by 150000 paper units in y from the centre of "A", so the position
    // follows the page instead of fixed window pixels.
    harness.Click(harness.PaperCentreOf(u"A") + CPoint(0, 150000));
    harness.Settle();
    ASSERT_EQ(harness.Document().GetCmdStack()->UndoSize(), 1);
    EXPECT_EQ(picture->GetSpread(), harness.View().GetCurrentSpread());
    ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpTree(*harness.View().GetCurrentSpread()));
}

// Runs the same import with the embed setting off and then on, and expects the bitmap resource to
// agree each time without a message.
TEST_F(PictureImportCommandTest, LinkingFollowsTheDialogsChoice)
{
    for (const bool embed : {false, true}) {
        SCOPED_TRACE(embed ? "embedded" : "linked");
        // Leaves the placing tool that still holds the last round's picture. Otherwise Placing
        // could find that old picture when the new import had failed.
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        GetAppAttributes()->Set(CString(u"Picture Import Embed"), embed);
        // The rounds use different file names, so neither can meet a resource made from the
        // other's path.
        files.AnswerPath(Png(embed ? QStringLiteral("in.png") : QStringLiteral("out.png")));
        Run(kFromFile);
        auto* picture = dynamic_cast<BitmapObject*>(Placing());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetBitmapResource()->IsEmbedded(), embed);
    }
    EXPECT_TRUE(boxes.GetShown().empty());
}

// While text is edited the picture goes into the text at the caret, one
// picture at a time, as one step.
TEST_F(PictureImportCommandTest, WhileTextIsEditedOnePictureGoesInAtTheCaret)
{
    // The frame is 30 x 7200 = 216000 units wide and 10 x 12000 = 120000 high, which leaves plenty
    // of room for the ten letters of text.
    auto* frame = new ::Frame;
    frame->FitToRect(CRect(36000, 400000, 36000 + 30 * 7200, 400000 + 10 * 12000), false);
    frame->AttachStoryLayout(&harness.Document().GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    frame->GetFrameLayout()->SetFontProvider(&fonts);
    harness.View().GetCurrentSpread()->GetNextLayer()->AddObject(frame, true);
    Story::CStory* story = frame->GetFrameLayout()->GetStory();
    story->SetText(CString(u"some words"));
    frame->GetFrameLayout()->ComposeClient(true);
    harness.View().SelectObject(frame, true);
    // The text selection must exist before the text tool is used, as the caret is taken from it
    // below.
    harness.View().GetSelection()->EnsureTextSelection();
    harness.UseTool(RUNTIME_CLASS(TextEditTool));
    ASSERT_NE(dynamic_cast<TextEditTool*>(harness.CurrentTool()), nullptr);
    Story::CSelection* caret = harness.View().GetTextSelection();
    ASSERT_NE(caret, nullptr);
    caret->SetLayout(frame->GetFrameLayout());
    // Position 4 lies between "some" and the blank after it, so the picture goes inside the text
    // and not at its end.
    caret->SetCaret(story->ToLogPos(4));
    // Drops whatever the preparation recorded, so that the single step expected later can only
    // come from the import.
    harness.Document().GetCmdStack()->Clear();
    const CString text = story->GetText();
    const std::string before = DocumentDump::DumpTree(*harness.View().GetCurrentSpread());

    files.AnswerPath(Png(QStringLiteral("inline.png")));
    Run(kFromFile);
    ASSERT_EQ(files.GetAsked().size(), 1u);
    EXPECT_FALSE(files.GetAsked()[0].HasFlag(OFN_ALLOWMULTISELECT)) << "one picture into text";
    EXPECT_EQ(Placing(), nullptr) << "nothing waits to be placed";
    ASSERT_EQ(harness.Document().GetCmdStack()->UndoSize(), 1);
    // A picture in the text counts as one character. The length is compared with the text read
    // before the import, so it does not matter whether the story adds characters of its own.
    EXPECT_EQ(story->GetText().GetLength(), text.GetLength() + 1) << "the picture stands in the text";
    ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
    EXPECT_EQ(story->GetText(), text);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpTree(*harness.View().GetCurrentSpread()));
}

// A picture taller than its line, put in at the caret by the document's
// placement defaults, is placed by its frame from the line down and the
// words stand clear of it; none is left under the picture.
TEST_F(PictureImportCommandTest, ATallPictureAtTheCaretStandsInItsFrameClearOfTheWords)
{
    auto* frame = new ::Frame;
    frame->FitToRect(CRect(36000, 400000, 36000 + 30 * 7200, 400000 + 10 * 12000), false);
    frame->AttachStoryLayout(&harness.Document().GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    frame->GetFrameLayout()->SetFontProvider(&fonts);
    harness.View().GetCurrentSpread()->GetNextLayer()->AddObject(frame, true);
    Story::CStory* story = frame->GetFrameLayout()->GetStory();
    story->SetText(CString(u"some words of text that run on along the first line and the next ones too"));
    frame->GetFrameLayout()->ComposeClient(true);
    harness.View().SelectObject(frame, true);
    harness.View().GetSelection()->EnsureTextSelection();
    harness.UseTool(RUNTIME_CLASS(TextEditTool));
    Story::CSelection* caret = harness.View().GetTextSelection();
    ASSERT_NE(caret, nullptr);
    caret->SetLayout(frame->GetFrameLayout());
    // Position 5 is just before "words", in the first line, so there is text on both sides of the
    // picture.
    caret->SetCaret(story->ToLogPos(5));

    // Made here because the helper's picture is only 30 pixels high; this one is 60, enough to
    // exceed the two line heights checked below.
    QImage tall(40, 60, QImage::Format_RGB32);
    tall.fill(Qt::darkBlue);
    const QString path = dir.File(QStringLiteral("tall.png"));
    ASSERT_TRUE(tall.save(path, "PNG"));
    files.AnswerPath(CString(path));
    Run(kFromFile);
    // The moves the layout queued are made when the program is idle.
    harness.Document().GetObjectMoveQueue().ApplyAll();
    // The stack was last cleared in SetUp, so this count also relies on the frame's preparation
    // recording no step.
    ASSERT_EQ(harness.Document().GetCmdStack()->UndoSize(), 1);
    const GlyphObject* glyph = nullptr;
    // The caret stood in the first paragraph, so only that one is searched. The cast gives null
    // for ordinary characters, and the loop ends at the first picture found.
    const Story::CParagraph& paragraph = *story->GetParagraph(0);
    for (int g = 0; g < paragraph.size() && !glyph; ++g)
        glyph = dynamic_cast<const GlyphObject*>(paragraph[g].GetGlyph());
    ASSERT_NE(glyph, nullptr) << "the picture stands in the text";
    ASSERT_TRUE(glyph->GetSettings().isFloating) << "by the document's defaults";
    FrameLayout* layout = frame->GetFrameLayout();
    const Story::CWrapShape* shape = glyph->GetLayoutInfo(layout);
    ASSERT_NE(shape, nullptr) << "the picture fits its column";
    const CRect box = shape->GetPolyPolygonBBox();
    EXPECT_GT(box.Height(), 2 * 12000) << "taller than a line";
    EXPECT_EQ(glyph->GetDrawObject()->GetParent(), frame) << "its frame draws it";
    // Two boxes overlap when each starts before the other ends, in both directions. The
    // comparisons are strict, so words ending exactly where the picture begins count as clear.
    // Lines with no used width are passed over, since an empty line has no words to hide.
    for (const Story::CLinePart& line : layout->GetColumn(0)->GetComposed()->lines) {
        const CRect words = line.GetContentRect();
        if (line.GetUsedWidth() > 0)
            EXPECT_FALSE(words.left < box.right && box.left < words.right && words.top < box.bottom &&
                         box.top < words.bottom)
                << "a line at " << words.top << " lies under the picture";
    }
}

// The name promises a PNG but the bytes are plain text, so the failure comes from reading the
// content. The message must carry the file's name in place of its "%s".
TEST_F(PictureImportCommandTest, AFileNoFilterReadsSaysSoAndPlacesNothing)
{
    files.AnswerPath(Write(QStringLiteral("broken.png"), QByteArray("not a picture at all")));
    Run(kFromFile);
    ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{2381});
    EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().contains(QStringLiteral("broken.png")));
    EXPECT_FALSE(boxes.GetShown()[0].text.ToQString().contains(QStringLiteral("%s")));
    EXPECT_EQ(Placing(), nullptr);
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 0);
}

// Of several files, every one no filter reads is named in the one message,
// and no file that was read is; the pictures read are still placed.
TEST_F(PictureImportCommandTest, SeveralFilesNameEachFileThatWasNotRead)
{
    const CString good = Png(QStringLiteral("good.png"));
    const CString broken = Write(QStringLiteral("broken.png"), QByteArray("not a picture at all"));
    // A file of zero bytes is the second kind of unreadable input, next to one with the wrong
    // content.
    const CString empty = Write(QStringLiteral("empty.jpg"), QByteArray());
    // One choice in the dialog: the paths picked, the names the message must and must not contain,
    // and whether a picture is left to place.
    struct Case
    {
        std::vector<CString> chosen;
        std::vector<QString> named;
        std::vector<QString> unnamed;
        bool placed;
    };
    const Case cases[] = {
        {{broken, good, empty}, {u"broken.png"_qs, u"empty.jpg"_qs}, {u"good.png"_qs}, true},
        {{good, broken}, {u"broken.png"_qs}, {u"good.png"_qs}, true},
        {{broken, empty}, {u"broken.png"_qs, u"empty.jpg"_qs}, {}, false},
        {{good}, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named.size());
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        // The scripted boxes collect messages over all rounds, so the count from before the import
        // is needed to see what this round added.
        const size_t shown = boxes.GetShown().size();
        files.AnswerPaths(c.chosen);
        Run(kFromFile);
        EXPECT_EQ(Placing() != nullptr, c.placed);
        // With nothing to name there must be no new message, and the checks on the last message
        // would look at an earlier round's.
        if (c.named.empty()) {
            EXPECT_EQ(boxes.GetShown().size(), shown);
            continue;
        }
        ASSERT_EQ(boxes.GetShown().size(), shown + 1) << "one message for all of them";
        EXPECT_EQ(boxes.GetShown().back().stringId, 2381u);
        const QString text = boxes.GetShown().back().text.ToQString();
        for (const QString& name : c.named)
            EXPECT_TRUE(text.contains(name)) << text.toStdString();
        for (const QString& name : c.unnamed)
            EXPECT_FALSE(text.contains(name)) << text.toStdString();
    }
    // The pictures read in these rounds only waited in the tool and were never clicked down, so no
    // round may have left an undo step.
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 0);
}

// Imports one metafile twice. With the raster setting off it arrives as a metafile object, with it
// on as a bitmap.
TEST_F(PictureImportCommandTest, PlaceAsRasterMakesAMetafileABitmapForThatImportOnly)
{
    const CString chart = Write(QStringLiteral("chart.wmf"), MetafileWriter::SampleWmf());
    EXPECT_TRUE(filters.CanConvertToRaster(CString(u"WMF")));
    EXPECT_FALSE(filters.CanConvertToRaster(CString(u"png")));
    for (const bool raster : {false, true}) {
        SCOPED_TRACE(raster ? "as raster" : "as drawn");
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        GetAppAttributes()->Set(CString(u"Picture Import Raster"), raster);
        files.AnswerPath(chart);
        Run(kFromFile);
        EXPECT_TRUE(boxes.GetShown().empty());
        DrawObject* placing = Placing();
        ASSERT_NE(placing, nullptr);
        EXPECT_EQ(dynamic_cast<BitmapObject*>(placing) != nullptr, raster);
        EXPECT_EQ(dynamic_cast<MetaFileObject*>(placing) != nullptr, !raster);
        // The setting reaches the filters as a switch on the shared manager. If it stayed on after
        // the second round, a later import would be rasterised without being asked to.
        EXPECT_FALSE(filters.GetPlaceAsRaster()) << "the switch is given back";
    }
}

// The raster choice can be changed only for pictures drawn from shapes,
// for the typed names or, with none typed, the filter.
TEST_F(PictureImportCommandTest, TheRasterChoiceIsOpenOnlyForPicturesDrawnFromShapes)
{
    PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, false, 0, CString());
    // The order of these calls gives the filter numbers used below: 0 for metafiles, 1 for
    // pictures.
    dialog.AddFilter(CString(u"Metafiles"), CString(u"*.wmf;*.emf"));
    dialog.AddFilter(CString(u"Pictures"), CString(u"*.png;*.jpg"));
    struct Case
    {
        const char16_t* typed;
        int filter;
        bool open;
    };
    // Typed names win over the filter: "chart.wmf" is open even under filter 1, and one shape file
    // among several is enough. With nothing typed the filter decides, and number 7, which was
    // never added, counts as closed.
    const Case cases[] = {
        {u"chart.wmf", 1, true},           {u"photo.PNG", 0, false},   {u"\"a.png\" \"b.emf\"", 1, true},
        {u"\"a.png\" \"b.jpg\"", 0, false}, {u"", 0, true},             {u"", 1, false},
        {u"", 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialog.CanBeRaster(CString(c.typed), c.filter), c.open)
            << CString(c.typed).ToQString().toStdString() << " filter " << c.filter;
}

TEST_F(PictureImportCommandTest, AnAnimatedGifIsPlacedAsOneAndAnythingElseIsRefused)
{
    // The same kind of PNG imports well through From File, so the refusal here belongs to the
    // Animated GIF command.
    files.AnswerPath(Png(QStringLiteral("still.png")));
    Run(kAnimatedGif);
    ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{3523});
    EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().contains(QStringLiteral("still.png")));
    EXPECT_EQ(Placing(), nullptr);

    harness.UseTool(RUNTIME_CLASS(SelectTool));
    files.AnswerPath(Gif());
    Run(kAnimatedGif);
    // Dialogs are collected as well, so the second entry is the one for the real animation.
    ASSERT_EQ(files.GetAsked().size(), 2u);
    EXPECT_EQ(files.GetAsked()[1].GetTitle(), LoadResString(3415));
    auto* gif = dynamic_cast<AnimatedGIFObject*>(Placing());
    ASSERT_NE(gif, nullptr);
    EXPECT_NE(gif->GetResource(), nullptr);
    // Still the one message from the refused PNG; the animation added none.
    EXPECT_EQ(boxes.GetShown().size(), 1u);
}

} // namespace
