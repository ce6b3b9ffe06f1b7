#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QImageReader>

#include "app/cmdtargets/CmdTargetSite.h"
#include "app/cmdtargets/KeptSetting.h"
#include "dialogs/object/ConvertToPictureDlg.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/RefRawData.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/KeyState.h"
#include "document/text/StoryRoot.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace {

using namespace CmdTargetSite;
using ToolsCmdTargetTest = CmdTargetTest;

constexpr UINT kCropToShape = 34119;
constexpr UINT kConvertToPicture = 34115;
constexpr UINT kAutoFit = 34070;
constexpr UINT kNoAutoFit = 34071;
constexpr UINT kShrinkOnOverflow = 34072;
constexpr UINT kEnlargeText = 34539;
constexpr UINT kShrinkText = 34540;
constexpr UINT kFitTextToCurve = 35272;

// Two curves on the first spread: "Q" first, "R" after it.
void AddCurves(Commands& c)
{
    c.AddCurve(u"Q", {1000});
    c.AddCurve(u"R", {20000});
}

// Cropping to a shape crops the first object in document order by the
// second and deletes the second, as one named step.
TEST_F(ToolsCmdTargetTest, CropToShapeCropsTheFirstByTheSecondAsOneStep)
{
    const auto cropped = [](Commands& c) {
        EXPECT_TRUE(c.Find(u"Q")->HasClipArea());
        EXPECT_EQ(c.Find(u"R"), nullptr);
    };
    const StepRow rows[] = {
        {"Q cropped by R", kCropToShape,
         [](Commands& c) {
             AddCurves(c);
             c.Select({u"Q", u"R"});
         },
         -1, 0, 1563, cropped},
        // The order of picking does not matter: document order decides.
        {"picked the other way round", kCropToShape,
         [](Commands& c) {
             AddCurves(c);
             c.Select({u"R", u"Q"});
         },
         -1, 0, 1563, cropped},
    };
    for (const StepRow& row : rows)
        ExpectOneUndoableStep(row);
}

// The object to crop (the first in document order) answers the capability
// test, in the update as in the command; the shape need not.
TEST_F(ToolsCmdTargetTest, CropToShapeNeedsTwoFreeObjectsAndACroppableFirst)
{
    const struct
    {
        const char* name;
        std::vector<const char16_t*> labels;
        bool enabled;
    } rows[] = {
        {"nothing selected", {}, false},
        {"one curve", {u"Q"}, false},
        {"three objects", {u"Q", u"R", u"A"}, false},
        {"one of them inside a group", {u"Q", u"C"}, false},
        {"a box under a curve: the box cannot be cropped", {u"A", u"Q"}, false},
        {"a curve under a curve", {u"Q", u"R"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Commands c;
        AddCurves(c);
        c.Select(row.labels);
        EXPECT_EQ(c.Update(kCropToShape).enabled, row.enabled);
        if (!row.enabled) {
            const std::string before = DocumentDump::DumpDocument(c.Doc());
            c.Run(kCropToShape);
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
        }
    }
}

// The picture a conversion made, read back by the image codec: its format
// ("png", "gif", "jpeg"), empty when there is none or it does not decode.
QByteArray ConvertedFormat(Commands& c, const char16_t* name)
{
    ResourceManager* resources = c.Doc().GetResourceManager();
    VorelGDI::DocResource* resource = resources ? resources->FindResourceW(CString(name)) : nullptr;
    if (!resource || !resource->GetResourceData())
        return {};
    QByteArray bytes = resource->GetResourceData()->GetBytes();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    return reader.read().isNull() ? QByteArray() : format;
}

// Convert to Picture asks its dialog unless "Picture Convert ShiftOnly" is
// set and Shift is up; then the stored format is used at once. OK is one
// undo step that undo takes back whole; Cancel changes nothing.
TEST_F(ToolsCmdTargetTest, ConvertToPictureAsksItsFormatUnlessShiftOnly)
{
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    struct Restore
    {
        ~Restore()
        {
            ModelServices::SetFilterManager(nullptr);
            SetScriptedModifiers(std::nullopt);
        }
    } restore;
    KeptSetting shiftOnly(u"Picture Convert ShiftOnly");
    KeptSetting format(u"Picture Convert Bitmap Format");
    KeptSetting asWmf(u"Picture Convert As WMF");
    enum Answer
    {
        NotAsked,
        Ok,
        Cancel
    };
    const struct
    {
        const char* name;
        int shiftOnly;
        bool shift;
        int stored;
        Answer answer;
        int chosen; // the list entry picked in the dialog
        const char16_t* picture;
        const char* format;
    } rows[] = {
        {"no Shift-only: asked, JPEG", 0, false, 0, Ok, 2, u"Converted 1.jpg", "jpeg"},
        {"no Shift-only, Shift held: asked, PNG", 0, true, 1, Ok, 0, u"Converted 1.png", "png"},
        {"Shift-only with Shift: asked, GIF", 1, true, 0, Ok, 1, u"Converted 1.gif", "gif"},
        {"Shift-only without Shift: the stored GIF at once", 1, false, 1, NotAsked, 0, u"Converted 1.gif", "gif"},
        {"cancelled", 0, false, 0, Cancel, 2, nullptr, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetAppSetting(u"Picture Convert ShiftOnly", row.shiftOnly);
        SetAppSetting(u"Picture Convert Bitmap Format", row.stored);
        SetScriptedModifiers(row.shift ? Qt::ShiftModifier : Qt::NoModifier);
        Commands c;
        c.Select({u"A"});
        ASSERT_TRUE(c.Update(kConvertToPicture).enabled);
        ScriptedDialogs dialogs;
        const int chosen = row.chosen;
        QString shown;
        const auto pick = [&](QWidget& window) {
            shown = window.metaObject()->className();
            static_cast<ConvertToPictureDlg&>(window).GetFormatList()->setCurrentIndex(chosen);
        };
        if (row.answer == Ok)
            dialogs.AnswerOK(pick);
        else if (row.answer == Cancel)
            dialogs.AnswerCancel(pick);
        const std::string before = DocumentDump::DumpDocument(c.Doc());
        const int steps = c.Stack().UndoSize();
        ASSERT_TRUE(c.Run(kConvertToPicture));
        EXPECT_EQ(dialogs.GetRemaining(), 0);
        if (row.answer != NotAsked) {
            EXPECT_EQ(shown, QStringLiteral("ConvertToPictureDlg"));
        }
        if (!row.picture) {
            EXPECT_EQ(c.Stack().UndoSize(), steps);
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
            continue;
        }
        ASSERT_EQ(c.Stack().UndoSize(), steps + 1);
        EXPECT_EQ(c.Find(u"A"), nullptr);
        EXPECT_EQ(ConvertedFormat(c, row.picture), QByteArray(row.format));
        const std::string after = DocumentDump::DumpDocument(c.Doc());
        EXPECT_NE(before, after);
        DocumentDump::ExpectUndoRedo(c.Doc(), before, after);
        ASSERT_TRUE(c.Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
    }
    Commands c;
    c.Select({});
    EXPECT_FALSE(c.Update(kConvertToPicture).enabled);
}

// A text frame with a caret in its story of a few words.
class TextFitting : public ToolsCmdTargetTest
{
protected:
    TextFitting()
    {
        m_pFrame = new Frame;
        m_pFrame->FitToRect(CRect(36000, 400000, 36000 + 30 * 7200, 400000 + 10 * 12000), false);
        m_pFrame->AttachStoryLayout(&c.Doc().GetTextRoot(), nullptr);
        m_pFrame->SetColumnCount(1);
        m_pFrame->GetFrameLayout()->SetFontProvider(&m_fonts);
        c.View().GetCurrentSpread()->GetNextLayer()->AddObject(m_pFrame, true);
        m_pFrame->GetFrameLayout()->GetStory()->SetText(CString(u"some words to fit"));
        m_pFrame->GetFrameLayout()->ComposeClient(true);
        c.View().SelectObject(m_pFrame, true);
        Story::CSelection* caret = c.View().GetTextSelection();
        caret->SetLayout(m_pFrame->GetFrameLayout());
        caret->SetCaret(m_pFrame->GetFrameLayout()->GetStory()->ToLogPos(0));
    }

    Story::CLayout* Layout() { return m_pFrame->GetFrameLayout(); }

    Commands c;
    Story::FixedMetricsFontProvider m_fonts;
    Frame* m_pFrame = nullptr;
};

// Each mode is one step that Undo takes back, and the three items show which
// mode the layout has.
TEST_F(TextFitting, ModesAreOneStepAndShowTheLayoutsMode)
{
    const struct
    {
        UINT id;
        int mode;
    } rows[] = {{kAutoFit, 2}, {kShrinkOnOverflow, 1}, {kNoAutoFit, 0}};
    Layout()->SetTextAutoFit(Story::TextAutoFit::ShrinkOnOverflow);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        Layout()->SetTextAutoFit(static_cast<Story::TextAutoFit::Type>((row.mode + 1) % 3));
        const int steps = c.Stack().UndoSize();
        EXPECT_TRUE(c.Update(row.id).enabled);
        EXPECT_EQ(c.Update(row.id).check, 0);
        ASSERT_TRUE(c.Run(row.id));
        EXPECT_EQ(c.Stack().UndoSize(), steps + 1);
        EXPECT_EQ(Layout()->GetTextAutoFit(), row.mode);
        for (const auto& other : rows)
            EXPECT_EQ(c.Update(other.id).check, other.id == row.id ? 1 : 0) << other.id;
        ASSERT_TRUE(c.Stack().Undo());
        EXPECT_EQ(Layout()->GetTextAutoFit(), (row.mode + 1) % 3);
    }
}

// The split button stands for the layout's mode but is itself disabled.
TEST_F(TextFitting, OptionsButtonIsDisabledAndUnchecked)
{
    Layout()->SetTextAutoFit(Story::TextAutoFit::BestFit);
    const State state = c.Update(34069);
    EXPECT_FALSE(state.enabled);
    EXPECT_EQ(state.check, 0);
}

TEST_F(TextFitting, EnlargeAndShrinkScaleTheSelectedText)
{
    Story::CSelection* text = c.View().GetTextSelection();
    text->SelectAll();
    for (UINT id : {kEnlargeText, kShrinkText}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(c.Update(id).enabled);
        const int steps = c.Stack().UndoSize();
        ASSERT_TRUE(c.Run(id));
        EXPECT_EQ(c.Stack().UndoSize(), steps + 1);
        ASSERT_TRUE(c.Stack().Undo());
    }
}

TEST_F(ToolsCmdTargetTest, ScalingTextNeedsATextSelection)
{
    Commands c;
    c.Select({u"A"});
    for (UINT id : {kEnlargeText, kShrinkText, kAutoFit, 35246u})
        EXPECT_FALSE(c.Update(id).enabled) << id;
}

// Text and a curve fit; plain boxes do not, and the item says what it does.
TEST_F(ToolsCmdTargetTest, FitTextToCurveNeedsTextAndACurve)
{
    Commands c;
    c.Select({u"A", u"B"});
    const State boxes = c.Update(kFitTextToCurve);
    EXPECT_FALSE(boxes.enabled);
    EXPECT_EQ(boxes.text, LoadResString(34469));
}

} // namespace
