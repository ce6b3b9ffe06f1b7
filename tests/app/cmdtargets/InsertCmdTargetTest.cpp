#include <gtest/gtest.h>

#include <algorithm>

#include <QByteArray>
#include <QCheckBox>
#include <QListWidget>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Tool.h"
#include "app/cmdtargets/InsertCmdTarget.h"
#include "app/cmdtargets/WebObjectEditor.h"
#include "app/view/DornelView.h"
#include "dialogs/fields/InsertFieldPickerDlg.h"
#include <QFile>
#include <QPushButton>
#include "document/DornelDoc.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "support/TempDir.h"
#include "web/objects/PVRolloverFixture.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/RemotePictureObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/ui/RemotePictureDlg.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/ui/CWebServiceDlg.h"
#include "web/objects/ui/SoundDlg.h"
#include "web/objects/ui/VideoDlg.h"
#include "web/objects/ui/ShockwaveDlg.h"
#include "app/IPlacementTool.h"
#include "platform/ui/services/MessageBoxService.h"
#include "../../platform/common/SwfFixture.h"
#include "web/objects/ui/WebYoutubeDlg.h"
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/IRSSObject.h"
#include "web/rss/ui/CRSSDialog.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/ui/AnimatedMarqueeDlg.h"
#include "web/objects/ui/AnimatedMarqueePage.h"
#include "web/objects/ui/GoogleMapsDlg.h"
#include "support/ScopedBrowserMaker.h"
#include <QPlainTextEdit>
#include "web/objects/ui/JavaAppletDlg.h"
#include "document/TextGenerator.h"
#include "document/text/StoryRoot.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/pictures/SMetaFileObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/fields/GlyphFieldDateTime.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/IAnchorDlg.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/MessageClock.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "dialogs/AnchorDlg.h"
#include "dialogs/AnchorRemoveDlg.h"
#include "platform/ui/services/DialogService.h"
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "support/ArchiveBytes.h"
#include "support/view/ViewHarness.h"
#include "app/tile/TileEngine.h"
#include "document/web/DocAssetManager.h"
#include "model/Selection.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include <QLineEdit>
#include "web/navbars/ui/ScriptNavBarNavTreePage.h"
#include "web/navbars/ui/ScriptNavBarPropSheet.h"
#include "web/navbars/ui/ScriptNavBarTypePage.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include "commands/text/IInsertFieldDlg.h"
#include "commands/text/PlaceholderTextFiller.h"

namespace {

// What the next field dialog answers.
struct FieldScript
{
    bool ok = true;
    int choice = 0;
    bool field = true;
    int runs = 0;
};
FieldScript g_field;


// What the next anchor dialog answers, and what it was shown.
struct AnchorScript
{
    bool ok = true;
    bool remove = false;
    CString name;
    CString title;
    CString shownName;
    bool shownExisting = false;
};
AnchorScript g_anchor;

// The real anchor dialog answers as the script says: it notes the name it
// proposes and whether it knows the anchor, then takes the script's name
// or removes the anchor (deleting the links to it).
void AnswerAnchor(ScriptedDialogs& dialogs)
{
    const AnchorScript script = g_anchor;
    dialogs.Answer(script.ok ? IDOK : IDCANCEL, [script, &dialogs](QWidget& window) {
        auto& dialog = static_cast<AnchorDlg&>(window);
        g_anchor.shownName = CString(dialog.GetNameEdit()->text());
        g_anchor.shownExisting = dialog.IsExisting();
        if (!script.ok)
            return;
        if (script.remove) {
            dialogs.AnswerOK([](QWidget& remove) {
                static_cast<AnchorRemoveDlg&>(remove).GetChoiceButton(AnchorRemoveDlg::DeleteLinks)->setChecked(true);
            });
            dialog.GetRemoveButton()->click();
            return;
        }
        dialog.GetNameEdit()->setText(script.name.ToQString());
    });
}

// The real field picker answers as the script says: the row whose value
// is the script's choice, "Update automatically" as the script's field.
void AnswerField(ScriptedDialogs& dialogs)
{
    const FieldScript script = g_field;
    dialogs.Answer(script.ok ? IDOK : IDCANCEL, [script](QWidget& window) {
        ++g_field.runs;
        auto& picker = dynamic_cast<InsertFieldPickerDlg&>(window);
        QListWidget* list = picker.GetList();
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == script.choice)
                list->setCurrentRow(row);
        if (QCheckBox* update = picker.GetUpdateBox())
            update->setChecked(script.field);
    });
}

constexpr UINT kFillerText = 34634;
constexpr UINT kRemoveHyperlink = 34966;
constexpr UINT kAnchor = 34703;
constexpr UINT kDate = 34652;
constexpr UINT kPageInfo = 34704;
constexpr UINT kPageNumber = 34668;
constexpr UINT kDisplayPreview = 34606;

// The page view of the fixture site with its command targets, a text frame
// of thirty glyphs a line and ten lines on the current page, and a shape.
class InsertCmdTargetTest : public ::testing::Test
{
public:
    InsertCmdTargetTest()
    {
        g_field = FieldScript();
        g_anchor = AnchorScript();
        m_pFrame = AddFrame(CRect(36000, 400000, 36000 + 30 * 7200, 400000 + 10 * 12000));
        m_pShape = new QuickShape;
        m_pShape->SetShapeType(0);
        m_pShape->FitToRect(CRect(300000, 100000, 372000, 172000), false);
        m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(m_pShape, false);
    }

    Frame* AddFrame(const CRect& box)
    {
        auto* frame = new Frame;
        frame->FitToRect(box, false);
        frame->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
        frame->SetColumnCount(1);
        frame->GetFrameLayout()->SetFontProvider(&m_fonts);
        m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(frame, true);
        frame->GetFrameLayout()->ComposeClient(true);
        return frame;
    }

    DornelDoc& Doc() { return m_view.Document(); }
    bool Run(UINT id) { return m_view.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        m_view.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    }
    bool Enabled(UINT id) { return Update(id).IsEnabled(); }
    int Steps() { return Doc().GetCmdStack()->UndoSize(); }
    std::string LastStep() { return Doc().GetCmdStack()->GetUndoDescription(0, 200).ToQString().toStdString(); }
    // The stored forms of every page spread and of the text with its styles.
    QByteArray Bytes()
    {
        return StoredBytes([this](CArchive& ar) {
            for (int i = 0; i < Doc().GetSpreadCount(); ++i)
                Doc().GetSpread(i)->Serialize(ar);
            Doc().GetTextRoot().Serialize(ar);
        });
    }
    InsertCmdTarget& Target()
    {
        auto* target = dynamic_cast<InsertCmdTarget*>(
            m_view.View().GetCommandTargets().FindByClassName("InsertCmdTarget"));
        EXPECT_NE(target, nullptr);
        return *target;
    }

    Story::CStory* StoryOf(Frame* frame) { return frame->GetFrameLayout()->GetStory(); }
    std::string TextOf(Frame* frame) { return StoryOf(frame)->GetText().ToQString().toStdString(); }
    // The caret at the offset of the frame's story, the frame selected.
    void PutCaret(Frame* frame, int offset)
    {
        m_view.View().SelectObject(frame, true);
        Story::CSelection* caret = m_view.View().GetTextSelection();
        ASSERT_NE(caret, nullptr);
        caret->SetLayout(frame->GetFrameLayout());
        caret->SetCaret(StoryOf(frame)->ToLogPos(offset));
        ASSERT_TRUE(caret->HasPosition());
    }
    void SelectShape() { m_view.View().SelectObject(m_pShape, true); }

    ViewHarness m_view;
    // The anchor dialog's answers, queued by AnswerAnchor.
    ScriptedDialogs m_anchorDialogs;
    Story::FixedMetricsFontProvider m_fonts;
    Frame* m_pFrame = nullptr;
    QuickShape* m_pShape = nullptr;
};

// One row per command that does its work here: the state its update gives
// after the set-up, and its effect as one named step that Undo takes back
// to the very bytes of before.
TEST_F(InsertCmdTargetTest, EachCommandAnswersItsStateAndMakesOneStep)
{
    struct Row
    {
        const char* name;
        UINT id;
        std::function<void(InsertCmdTargetTest&)> setUp;
        // Null for a step whose name the text engine gives.
        const char* step;
        std::function<void(InsertCmdTargetTest&)> check;
        int checked = -1;
    };
    const Row rows[] = {
        {"placeholder text", kFillerText, [](InsertCmdTargetTest& t) { t.PutCaret(t.m_pFrame, 0); },
         "Insert Placeholder Text",
         [](InsertCmdTargetTest& t) {
             EXPECT_GT(t.TextOf(t.m_pFrame).size(), 100u);
             EXPECT_FALSE(t.m_pFrame->GetLayout(0)->IsOverflowed());
         }},
        {"remove hyperlink", kRemoveHyperlink,
         [](InsertCmdTargetTest& t) {
             auto* link = new Hyperlink;
             link->SetURL(CString(u"https://example.org/"));
             t.m_pShape->SetHyperlink(link);
             t.SelectShape();
         },
         "Remove Hyperlink", [](InsertCmdTargetTest& t) { EXPECT_EQ(t.m_pShape->GetHyperlink(), nullptr); }},
        {"anchor", kAnchor,
         [](InsertCmdTargetTest& t) {
             g_anchor.name = u"top";
             AnswerAnchor(t.m_anchorDialogs);
             t.SelectShape();
         },
         "Insert Anchor",
         [](InsertCmdTargetTest& t) { EXPECT_EQ(t.m_pShape->GetAnchorName(), CString(u"top")); }},
        {"date as plain text", kDate,
         [](InsertCmdTargetTest& t) {
             g_field.field = false;
             g_field.choice = 104;
             AnswerField(t.m_anchorDialogs);
             t.PutCaret(t.m_pFrame, 0);
         },
         nullptr,
         [](InsertCmdTargetTest& t) {
             EXPECT_EQ(QString::fromStdString(t.TextOf(t.m_pFrame)).trimmed(),
                       GlyphFieldDateTime(104).GetText().ToQString());
         }},
        {"page information as plain text", kPageInfo,
         [](InsertCmdTargetTest& t) {
             g_field.field = false;
             AnswerField(t.m_anchorDialogs);
             t.PutCaret(t.m_pFrame, 0);
         },
         "Page Info", [](InsertCmdTargetTest&) { EXPECT_EQ(g_field.runs, 1); }},
        {"page number", kPageNumber,
         [](InsertCmdTargetTest& t) {
             t.Doc().SetDocMode(0);
             t.PutCaret(t.m_pFrame, 0);
         },
         nullptr,
         [](InsertCmdTargetTest& t) {
             const Story::CGlyph* glyph = (*t.StoryOf(t.m_pFrame)->GetParagraph(0))[0].GetGlyph();
             EXPECT_NE(dynamic_cast<const GlyphFieldPageNumber*>(glyph), nullptr);
         }},
        {"display preview", kDisplayPreview,
         [](InsertCmdTargetTest& t) {
             Kernel::CPtr<VorelGDI::SMetaFileResource> resource(new VorelGDI::SMetaFileResource);
             resource->SetFileName(u"drawing.smf");
             auto* picture = new SMetaFileObject(resource.get());
             picture->FitToRect(CRect(100000, 100000, 172000, 172000), false);
             t.m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(picture, false);
             t.m_view.View().SelectObject(picture, true);
         },
         "Change Preview Mode",
         [](InsertCmdTargetTest& t) {
             auto* picture = dynamic_cast<SMetaFileObject*>(t.m_view.View().GetSelection()->GetSingleObject());
             ASSERT_NE(picture, nullptr);
             EXPECT_TRUE(picture->GetPreviewMode());
             EXPECT_EQ(t.Update(kDisplayPreview).GetCheck(), 1) << "checked once the preview shows";
         },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InsertCmdTargetTest& t = *this;
        row.setUp(t);
        const CCmdUI state = Update(row.id);
        EXPECT_TRUE(state.IsEnabled());
        if (row.checked >= 0) {
            EXPECT_EQ(state.GetCheck(), row.checked);
        }
        const QByteArray before = Bytes();
        const int steps = Steps();
        ASSERT_TRUE(Run(row.id));
        ASSERT_EQ(Steps(), steps + 1);
        if (row.step) {
            EXPECT_EQ(LastStep(), row.step);
        }
        row.check(t);
        ASSERT_TRUE(Doc().GetCmdStack()->Undo());
        EXPECT_TRUE(Bytes() == before) << "undo gives back the document as it was";
        g_field = FieldScript();
        g_anchor = AnchorScript();
        m_view.View().GetSelection()->Clear();
    }
}

// Without what a command needs, its update disables it.
TEST_F(InsertCmdTargetTest, CommandsAreDisabledWithoutWhatTheyActOn)
{
    struct Row
    {
        const char* name;
        UINT id;
        std::function<void(InsertCmdTargetTest&)> setUp;
    };
    const Row rows[] = {
        {"placeholder text with the frame selected but no caret", kFillerText,
         [](InsertCmdTargetTest& t) { t.m_view.View().SelectObject(t.m_pFrame, true); }},
        {"placeholder text with a shape", kFillerText, [](InsertCmdTargetTest& t) { t.SelectShape(); }},
        {"remove hyperlink from an object without one", kRemoveHyperlink,
         [](InsertCmdTargetTest& t) { t.SelectShape(); }},
        {"anchor with nothing selected", kAnchor, [](InsertCmdTargetTest&) {}},
        {"date without a caret", kDate, [](InsertCmdTargetTest& t) { t.SelectShape(); }},
        {"page number without a caret", kPageNumber,
         [](InsertCmdTargetTest& t) {
             t.Doc().SetDocMode(0);
             t.SelectShape();
         }},
        {"page number in a web document", kPageNumber,
         [](InsertCmdTargetTest& t) {
             t.Doc().SetDocMode(1);
             t.PutCaret(t.m_pFrame, 0);
         }},
        {"display preview of a shape", kDisplayPreview, [](InsertCmdTargetTest& t) { t.SelectShape(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_view.View().GetSelection()->Clear();
        row.setUp(*this);
        EXPECT_FALSE(Enabled(row.id));
    }
}

// The table of contents, index and bookmark buttons are kept, enabled,
// and do nothing.
TEST_F(InsertCmdTargetTest, TableOfContentsIndexAndBookmarkDoNothing)
{
    for (UINT id : {34699u, 34650u, 34619u}) {
        EXPECT_TRUE(Enabled(id)) << id;
        const QByteArray before = Bytes();
        EXPECT_TRUE(Run(id)) << id;
        EXPECT_EQ(Steps(), 0) << id;
        EXPECT_TRUE(Bytes() == before) << id;
    }
}

// Commands whose dialog, tool or object the program lacks show their text
// and stay disabled; sent anyway they change nothing.
TEST_F(InsertCmdTargetTest, CommandsWithoutTheirCalleeAreDisabledAndChangeNothing)
{
    PutCaret(m_pFrame, 0);
    const UINT ids[] = {34663, 34696,
                        34970, 34641,
                        35234, 34935, 35046, 34981};
    const QByteArray before = Bytes();
    for (UINT id : ids) {
        EXPECT_FALSE(Enabled(id)) << id;
        Run(id);
    }
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(Bytes() == before);
}

// An empty frame fills up to the last word that fits: one more word of the
// text would make it overflow.
TEST_F(InsertCmdTargetTest, PlaceholderTextFillsTheFrameAndNeverOverflows)
{
    // Auto-fit is off while the text goes in, and back on afterwards.
    m_pFrame->SetTextAutoFit(1);
    PutCaret(m_pFrame, 0);
    ASSERT_TRUE(Run(kFillerText));
    EXPECT_EQ(m_pFrame->GetTextAutoFit(), 1);
    m_pFrame->SetTextAutoFit(0);
    Story::CLayout* layout = m_pFrame->GetLayout(0);
    layout->FullUpdate();
    EXPECT_FALSE(layout->IsOverflowed());
    const std::string filled = TextOf(m_pFrame);
    EXPECT_GE(filled.size(), 240u) << "ten lines of thirty nearly full: " << filled;

    // The style the text carries is in the sheet, and Undo takes it out.
    Story::CStyleSheet* sheet = Doc().GetTextRoot().GetStyleSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet->Get(PlaceholderTextFiller::GetStyleName()), nullptr);
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_EQ(sheet->Get(PlaceholderTextFiller::GetStyleName()), nullptr);
    EXPECT_EQ(TextOf(m_pFrame), "");
}

// A frame tall enough takes whole paragraphs, each ended and set apart by
// an empty line, and still never overflows.
TEST_F(InsertCmdTargetTest, PlaceholderTextTakesWholeParagraphsWhereTheyFit)
{
    Frame* tall = AddFrame(CRect(36000, 36000, 36000 + 30 * 7200, 36000 + 120 * 12000));
    PutCaret(tall, 0);
    ASSERT_TRUE(Run(kFillerText));
    Story::CStory* story = StoryOf(tall);
    tall->GetLayout(0)->FullUpdate();
    EXPECT_FALSE(tall->GetLayout(0)->IsOverflowed());
    ASSERT_GE(story->GetParagraphCount(), 3) << TextOf(tall);
    // Every paragraph but the last is a whole paragraph of the text.
    TextGenerator text;
    for (int i = 0; i + 1 < story->GetParagraphCount(); ++i) {
        QString paragraph = story->GetParagraph(i)->GetText().ToQString();
        paragraph.remove(QChar(0x2028));
        paragraph.remove(QChar(11));
        paragraph = paragraph.trimmed();
        ASSERT_FALSE(paragraph.isEmpty()) << i;
        EXPECT_TRUE(text.GetText().ToQString().contains(paragraph + QChar(10))) << paragraph.toStdString();
    }
}

// The selected text makes way; where the text meets a following space, one
// space stays; text after a word gets a space before it.
TEST_F(InsertCmdTargetTest, PlaceholderTextReplacesTheSelectionAndLeavesNoDoubledSpace)
{
    StoryOf(m_pFrame)->SetText(CString(u"ab old cd"));
    PutCaret(m_pFrame, 2);
    Story::CSelection* text = m_view.View().GetTextSelection();
    text->SetRange(StoryOf(m_pFrame)->ToLogPos(2), StoryOf(m_pFrame)->ToLogPos(6));
    ASSERT_TRUE(Run(kFillerText));
    const QString filled = QString::fromStdString(TextOf(m_pFrame));
    EXPECT_TRUE(filled.startsWith(QStringLiteral("ab "))) << filled.toStdString();
    EXPECT_TRUE(filled.endsWith(QStringLiteral(" cd"))) << filled.toStdString();
    EXPECT_FALSE(filled.contains(QStringLiteral("old")));
    EXPECT_FALSE(filled.contains(QStringLiteral("  "))) << filled.toStdString();
    EXPECT_GT(filled.size(), 200);
    EXPECT_EQ(Steps(), 1);
}

// A frame whose text already runs over gets nothing, and no empty step.
TEST_F(InsertCmdTargetTest, PlaceholderTextInAnOverflowingFrameInsertsNothing)
{
    Frame* small = AddFrame(CRect(36000, 100000, 36000 + 5 * 7200, 100000 + 12000));
    StoryOf(small)->SetText(CString(u"one two three four five six seven"));
    small->GetFrameLayout()->FullUpdate();
    ASSERT_TRUE(small->GetLayout(0)->IsOverflowed());
    PutCaret(small, 3);
    const std::string text = TextOf(small);
    const QByteArray before = Bytes();
    ASSERT_TRUE(Run(kFillerText));
    EXPECT_EQ(TextOf(small), text);
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(Bytes() == before);
}

// Text after a word gets a space first; the fill starts at a paragraph
// that the clock chooses, so two ticks give two different texts.
TEST_F(InsertCmdTargetTest, TwoClockTicksGiveTwoTexts)
{
    Frame* second = AddFrame(CRect(36000, 100000, 36000 + 30 * 7200, 100000 + 10 * 12000));
    StoryOf(m_pFrame)->SetText(CString(u"Start"));
    StoryOf(second)->SetText(CString(u"Start"));
    m_view.Clock().Advance(1);
    PutCaret(m_pFrame, 5);
    ASSERT_TRUE(Run(kFillerText));
    m_view.Clock().Advance(7919);
    PutCaret(second, 5);
    ASSERT_TRUE(Run(kFillerText));
    const std::string first = TextOf(m_pFrame);
    const std::string other = TextOf(second);
    EXPECT_EQ(first.rfind("Start ", 0), 0u) << "a space between the word and the text";
    EXPECT_EQ(other.rfind("Start ", 0), 0u);
    EXPECT_NE(first, other);
    EXPECT_EQ(Steps(), 2);
}

// Two plain-text fields in a row stay two steps: the second never merges
// into the first.
TEST_F(InsertCmdTargetTest, PlainFieldInsertsNeverMerge)
{
    g_field.field = false;
    g_field.choice = 101;
    AnswerField(m_anchorDialogs);
    AnswerField(m_anchorDialogs);
    PutCaret(m_pFrame, 0);
    ASSERT_TRUE(Run(kDate));
    Story::CSelection* caret = m_view.View().GetTextSelection();
    caret->SetCaret(StoryOf(m_pFrame)->ToLogPos(StoryOf(m_pFrame)->GetText().GetLength()));
    ASSERT_TRUE(Run(kDate));
    EXPECT_EQ(Steps(), 2);
    const CString once = GlyphFieldDateTime(101).GetText();
    EXPECT_EQ(StoryOf(m_pFrame)->GetText(), once + once);
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_EQ(StoryOf(m_pFrame)->GetText(), once);
}

// Removing an anchor and giving the object a new one are two steps, each
// with its own name; the dialog sees the anchor the object has.
TEST_F(InsertCmdTargetTest, AnchorRemovalAndInsertionAreTwoNamedSteps)
{
    SelectShape();
    m_view.Hints().Clear();
    g_anchor.name = u"first";
    AnswerAnchor(m_anchorDialogs);
    ASSERT_TRUE(Run(kAnchor));
    EXPECT_EQ(LastStep(), "Insert Anchor");
    EXPECT_EQ(g_anchor.shownName, CString(u"Anchor")) << "a new anchor is offered the default name";
    EXPECT_FALSE(g_anchor.shownExisting);

    g_anchor.remove = true;
    AnswerAnchor(m_anchorDialogs);
    ASSERT_TRUE(Run(kAnchor));
    EXPECT_EQ(LastStep(), "Remove Anchor");
    EXPECT_EQ(g_anchor.shownName, CString(u"first"));
    EXPECT_EQ(m_view.Hints().Count(61), 2) << "each change tells the views the anchors changed";
    EXPECT_TRUE(g_anchor.shownExisting) << "the object's own anchor is among those of the page";
    EXPECT_TRUE(m_pShape->GetAnchorName().IsEmpty());

    g_anchor.remove = false;
    g_anchor.name = u"second";
    AnswerAnchor(m_anchorDialogs);
    ASSERT_TRUE(Run(kAnchor));
    EXPECT_EQ(LastStep(), "Insert Anchor");
    EXPECT_EQ(Steps(), 3);

    // Renaming the anchor is a modification.
    g_anchor.name = u"third";
    AnswerAnchor(m_anchorDialogs);
    ASSERT_TRUE(Run(kAnchor));
    EXPECT_EQ(LastStep(), "Modify Anchor");
    EXPECT_EQ(m_pShape->GetAnchorName(), CString(u"third"));

    const int steps = Steps();
    g_anchor.ok = false;
    AnswerAnchor(m_anchorDialogs);
    ASSERT_TRUE(Run(kAnchor));
    EXPECT_EQ(Steps(), steps) << "Cancel changes nothing";
}

// Insert > Java Applet hands the applet the dialog describes to the placing
// tool (nothing is in the document yet); Cancel hands over nothing. Edit
// Java Applet puts the edited applet in the old one's place as one step.
// Attach HTML opens the code editor on the selected object; cancelled, it
// changes nothing. HTML chooses the fragment tool.
TEST_F(InsertCmdTargetTest, AttachHtmlOpensTheCodeEditorAndHtmlTheFragmentTool)
{
    m_view.View().ClearSelection(false);
    EXPECT_FALSE(Enabled(34251)) << "nothing selected";
    SelectShape();
    const QByteArray before = Bytes();
    for (UINT id : {34251u, 35459u}) {
        ASSERT_TRUE(Enabled(id)) << id;
        ScriptedDialogs script;
        script.AnswerCancel();
        ASSERT_TRUE(Run(id)) << id;
        EXPECT_EQ(script.GetShown(), std::vector<QString>{QStringLiteral("HtmlObjectEditDlg")}) << id;
    }
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(Bytes() == before);
    // The tool comes with the tools library, which this program may lack.
    if (!CRuntimeClass::FromName("HTMLFragmentTool"))
        return;
    m_view.View().ClearSelection(false);
    ASSERT_TRUE(Enabled(34642));
    ASSERT_TRUE(Run(34642));
    ASSERT_NE(m_view.View().GetCurrentTool(), nullptr);
    EXPECT_STREQ(m_view.View().GetCurrentTool()->GetRuntimeClass()->m_lpszClassName, "HTMLFragmentTool");
}

// Sound, Video, YouTube Video and the site search results and box: Cancel places nothing; OK hands the
// dialog's object to the placing tool, and nothing is a step yet.
TEST_F(InsertCmdTargetTest, MediaInsertsPlaceTheirDialogsObject)
{
    TempDir folder;
    const QString film = folder.File(QStringLiteral("film.wmv"));
    {
        QFile file(film);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("media");
    }
    const struct
    {
        UINT command;
        const CRuntimeClass* cls;
        ScriptedDialogs::Action ok;
    } rows[] = {
        {34686, RUNTIME_CLASS(SoundObject),
         [](QWidget& window) {
             window.findChild<QRadioButton*>(QString::number(SoundDlg::kTexts.urlRadio))->click();
             window.findChild<QComboBox*>(QString::number(SoundDlg::kTexts.urlCombo))
                 ->setEditText(QStringLiteral("http://example.com/a.mp3"));
         }},
        {34701, RUNTIME_CLASS(VideoObject),
         [&film](QWidget& window) {
             window.findChild<QComboBox*>(QString::number(VideoDlg::kTexts.fileCombo))->setEditText(film);
         }},
        {34705, RUNTIME_CLASS(YoutubeObject),
         [](QWidget& window) {
             window.findChild<QLineEdit*>(QString::number(WebYoutubeDlg::IDC_ADDRESS))->setText(QStringLiteral("abc"));
         }},
        {35600, RUNTIME_CLASS(SiteSearchObject), [](QWidget&) {}},
        {35601, RUNTIME_CLASS(SiteSearchQueryObject), [](QWidget&) {}},
    };
    const QByteArray before = Bytes();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        EXPECT_TRUE(Enabled(row.command));
        {
            ScriptedDialogs script;
            script.AnswerCancel();
            ASSERT_TRUE(Run(row.command));
            EXPECT_FALSE(Target().IsPlacingObjectOfClass(row.cls));
        }
        if (CRuntimeClass::FromName("PlacementTool")) {
            ScriptedDialogs script;
            script.AnswerOK(row.ok);
            ASSERT_TRUE(Run(row.command));
            EXPECT_TRUE(Target().IsPlacingObjectOfClass(row.cls));
            EXPECT_EQ(Update(row.command).GetCheck(), 1);
        }
    }
    EXPECT_EQ(Steps(), 0);
}

// Flash...: the movie goes to the placing tool at its stage size, 750 units
// a pixel; a file that is no movie is refused with its message. Flash
// Properties edits the movie as one step.
TEST_F(InsertCmdTargetTest, AFlashMovieIsPlacedAtItsStageSizeAndEditedAsOneStep)
{
    TempDir folder;
    const auto write = [&folder](const char* name, const QByteArray& bytes) {
        QFile file(folder.File(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return folder.File(QString::fromLatin1(name));
    };
    const QString movie = write("stage.swf", MakeSwfHeader(550, 400, true));
    const QString bad = write("bad.swf", "FWS not a movie");
    const auto choose = [](const QString& path) {
        return [path](QWidget& window) { static_cast<ShockwaveDlg&>(window).GetFileCombo()->setEditText(path); };
    };
    EXPECT_TRUE(Enabled(34683));
    const QByteArray before = Bytes();
    {
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        script.AnswerCancel();
        script.AnswerOK(choose(bad));
        ASSERT_TRUE(Run(34683));
        ASSERT_TRUE(Run(34683));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{5558});
        EXPECT_FALSE(Target().IsPlacingObjectOfClass(RUNTIME_CLASS(VideoObject)));
    }
    EXPECT_TRUE(Bytes() == before);
    if (CRuntimeClass::FromName("PlacementTool")) {
        ScriptedDialogs script;
        script.AnswerOK(choose(movie));
        ASSERT_TRUE(Run(34683));
        ASSERT_TRUE(Target().IsPlacingObjectOfClass(RUNTIME_CLASS(VideoObject)));
        EXPECT_EQ(Update(34683).GetCheck(), 1);
        auto* placement = dynamic_cast<IPlacementTool*>(m_view.View().GetCurrentTool());
        auto* placed = placement ? dynamic_cast<VideoObject*>(placement->GetPlacementObject()) : nullptr;
        ASSERT_TRUE(placed);
        EXPECT_TRUE(placed->GetIsShockwaveFile());
        EXPECT_EQ(placed->GetDefaultSize(), CSize(412500, 300000));
        EXPECT_EQ(placed->GetBBox(true).Size(), CSize(412500, 300000));
    }
    EXPECT_EQ(Steps(), 0);

    auto* flash = new VideoObject;
    flash->SetIsShockwaveFile(true);
    flash->FitToRect(CRect(10000, 10000, 85000, 60000), false);
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(flash, true);
    m_view.View().SelectObject(flash, true);
    EXPECT_TRUE(Enabled(34285));
    const QByteArray placed = Bytes();
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        ASSERT_TRUE(Run(34285));
    }
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(Bytes() == placed);
    {
        ScriptedDialogs script;
        script.AnswerOK(choose(movie));
        ASSERT_TRUE(Run(34285));
        EXPECT_EQ(script.GetShown(), std::vector<QString>{QStringLiteral("ShockwaveDlg")});
    }
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(LastStep(), "Edit Flash");
    auto* edited = dynamic_cast<VideoObject*>(m_view.View().GetSelection()->GetSingleObject());
    ASSERT_TRUE(edited && edited != flash);
    ASSERT_TRUE(edited->GetMediaFile());
    EXPECT_EQ(edited->GetMediaFile()->GetFileName().ToQString(), movie);
    EXPECT_EQ(edited->GetBBox(true), flash->GetBBox(true));
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_TRUE(Bytes() == placed);
}

// Penvale Rollover...: the drawing program's export goes to the placing
// tool at its table's size; a page that is no export gives 2090, and one
// whose markers are out of order 2089; neither changes the document.
TEST_F(InsertCmdTargetTest, AnExportedRolloverIsPlacedAtItsTablesSizeAndOtherPagesAreRefused)
{
    TempDir folder;
    const QString exported = PVRolloverFixture::WriteExport(folder.Path());
    const auto write = [&folder](const char* name, const QByteArray& bytes) {
        QFile file(folder.File(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return CString(folder.File(QString::fromLatin1(name)));
    };
    const CString plain = write("plain.html", "<html><body><img src=\"home.png\"></body></html>");
    QByteArray cut = PVRolloverFixture::ExportText();
    cut.replace("<!-- Stop copying the HTML above this line.", "");
    const CString unended = write("unended.html", cut);
    EXPECT_TRUE(Enabled(34630));
    const QByteArray before = Bytes();
    {
        ScriptedFileDialogs files;
        ScriptedMessageBoxes boxes;
        files.AnswerCancel();
        files.AnswerPath(plain);
        files.AnswerPath(unended);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(Run(34630));
        EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{2090, 2089}));
        EXPECT_FALSE(Target().IsPlacingObjectOfClass(RUNTIME_CLASS(PVRolloverObject)));
        // The newer file dialog asks, with its own embed box.
        ASSERT_FALSE(files.GetAsked().empty());
        EXPECT_EQ(files.GetAsked()[0].GetCheckBoxText(), CString(u"Embed Picture"));
    }
    EXPECT_TRUE(Bytes() == before);
    if (CRuntimeClass::FromName("PlacementTool")) {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(exported));
        ASSERT_TRUE(Run(34630));
        ASSERT_TRUE(Target().IsPlacingObjectOfClass(RUNTIME_CLASS(PVRolloverObject)));
        auto* placement = dynamic_cast<IPlacementTool*>(m_view.View().GetCurrentTool());
        auto* placed = placement ? dynamic_cast<PVRolloverObject*>(placement->GetPlacementObject()) : nullptr;
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->GetRolloverResources().GetSize(), 4);
        EXPECT_EQ(placed->GetBBox(true).Size(), CSize(120 * 750, 55 * 750));
    }
    EXPECT_EQ(Steps(), 0);
}

TEST_F(InsertCmdTargetTest, AJavaAppletIsPlacedAndEditedThroughItsDialog)
{
    TempDir folder;
    const QString classFile = folder.File(QStringLiteral("Clock.class"));
    {
        QFile file(classFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xCA\xFE\xBA\xBE");
    }
    const QByteArray before = Bytes();
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        ASSERT_TRUE(Run(34655));
        EXPECT_FALSE(Target().IsPlacingObjectOfClass(RUNTIME_CLASS(JavaAppletObject)));
    }
    if (CRuntimeClass::FromName("PlacementTool")) {
        ScriptedDialogs script;
        ScriptedFileDialogs files;
        files.AnswerPath(CString(classFile));
        script.AnswerOK([](QWidget& window) { static_cast<JavaAppletDlg&>(window).GetBrowseButton()->click(); });
        ASSERT_TRUE(Run(34655));
        EXPECT_TRUE(Target().IsPlacingObjectOfClass(RUNTIME_CLASS(JavaAppletObject)));
        EXPECT_EQ(Update(34655).GetCheck(), 1);
    }
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(Bytes() == before);

    auto* applet = new JavaAppletObject;
    applet->FitToRect(CRect(10000, 10000, 85000, 60000), false);
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(applet, true);
    m_view.View().SelectObject(applet, true);
    const QByteArray placed = Bytes();
    {
        ScriptedDialogs script;
        ScriptedFileDialogs files;
        files.AnswerPath(CString(classFile));
        script.AnswerOK([](QWidget& window) { static_cast<JavaAppletDlg&>(window).GetBrowseButton()->click(); });
        ASSERT_TRUE(Run(34656));
    }
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(LastStep(), "Edit Java Applet");
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_TRUE(Bytes() == placed);
}

// Insert > Animated Marquee: Cancel places nothing; OK hands a marquee of
// the typed lines to the placing tool. Editing one is one step "Edit
// Animated Marquee", Cancel changes nothing, Undo gives the marquee back.
TEST_F(InsertCmdTargetTest, AMarqueeIsPlacedFromItsSheetAndEditedAsOneStep)
{
    Doc().SetDocMode(1);
    EXPECT_TRUE(Enabled(34617));
    const QByteArray before = Bytes();
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        ASSERT_TRUE(Run(34617));
        EXPECT_FALSE(Target().IsPlacingObjectOfClass(RUNTIME_CLASS(AnimatedMarqueeObject)));
    }
    EXPECT_TRUE(Bytes() == before);
    if (CRuntimeClass::FromName("PlacementTool")) {
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        script.AnswerOK([](QWidget& window) {
            auto& sheet = static_cast<AnimatedMarqueeDlg&>(window);
            ASSERT_TRUE(sheet.SetActivePage(0));
            sheet.GetLinePage(0)->GetTextEdit()->setText(QStringLiteral("Open all week"));
        });
        ASSERT_TRUE(Run(34617));
        ASSERT_TRUE(Target().IsPlacingObjectOfClass(RUNTIME_CLASS(AnimatedMarqueeObject)));
        EXPECT_EQ(Update(34617).GetCheck(), 1);
        auto* placement = dynamic_cast<IPlacementTool*>(m_view.View().GetCurrentTool());
        auto* placed = placement ? dynamic_cast<AnimatedMarqueeObject*>(placement->GetPlacementObject()) : nullptr;
        ASSERT_TRUE(placed);
        ASSERT_EQ(placed->GetMessageCount(), 1);
        EXPECT_EQ(placed->GetMessage(0)->GetText().ToQString().toStdString(), "Open all week");
    }
    EXPECT_EQ(Steps(), 0);

    auto* marquee = new AnimatedMarqueeObject;
    auto* line = new AnimatedMarqueeParam;
    line->SetText(CString(u"old"));
    marquee->AddMessage(line);
    marquee->FitToRect(CRect(10000, 10000, 226000, 82000), false);
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(marquee, true);
    m_view.View().SelectObject(marquee, true);
    const QByteArray placed = Bytes();
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        ASSERT_TRUE(Run(34618));
    }
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(Bytes() == placed);
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& sheet = static_cast<AnimatedMarqueeDlg&>(window);
            ASSERT_TRUE(sheet.SetActivePage(0));
            sheet.GetLinePage(0)->GetTextEdit()->setText(QStringLiteral("new"));
        });
        ASSERT_TRUE(Run(34618));
    }
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(LastStep(), "Edit Animated Marquee");
    auto* edited = dynamic_cast<AnimatedMarqueeObject*>(m_view.View().GetSelection()->GetSingleObject());
    ASSERT_TRUE(edited && edited != marquee);
    EXPECT_EQ(edited->GetMessage(0)->GetText().ToQString().toStdString(), "new");
    EXPECT_EQ(edited->GetBBox(true), marquee->GetBBox(true));
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_TRUE(Bytes() == placed);
}

// Insert > Google Map hands the editor's map to the placing tool; Edit
// Google Map replaces the map as one step, and Undo gives it back.
TEST_F(InsertCmdTargetTest, AMapIsPlacedFromItsEditorAndEditedAsOneStep)
{
    // The editor's OK needs its map.
    ScopedBrowserMaker browsers;
    Doc().SetDocMode(1);
    EXPECT_TRUE(Enabled(34639));
    const QByteArray before = Bytes();
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        ASSERT_TRUE(Run(34639));
    }
    EXPECT_TRUE(Bytes() == before);
    if (CRuntimeClass::FromName("PlacementTool")) {
        ScriptedDialogs script;
        script.AnswerOK();
        ASSERT_TRUE(Run(34639));
        EXPECT_TRUE(Target().IsPlacingObjectOfClass(RUNTIME_CLASS(GoogleMapsObject)));
        EXPECT_EQ(Update(34639).GetCheck(), 1);
    }
    EXPECT_EQ(Steps(), 0);

    auto* map = new GoogleMapsObject;
    map->SetMapZoom(CString(u"7"));
    map->FitToRect(CRect(10000, 10000, 328750, 276250), false);
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(map, true);
    m_view.View().SelectObject(map, true);
    const QByteArray placed = Bytes();
    {
        // A map page that does not answer shows its message here instead of
        // leaving a real box open that nobody closes.
        ScriptedMessageBoxes boxes;
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            static_cast<GoogleMapsDlg&>(window).GetControl(GoogleMapsDlg::IDC_WHEEL_ZOOM)->setProperty("checked", true);
        });
        ASSERT_TRUE(Run(34640));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{});
    }
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(LastStep(), "Edit Google Map");
    auto* edited = dynamic_cast<GoogleMapsObject*>(m_view.View().GetSelection()->GetSingleObject());
    ASSERT_TRUE(edited && edited != map);
    EXPECT_TRUE(edited->GetEnableMouseScrollWheelZoom());
    EXPECT_EQ(edited->GetMapZoom().ToQString().toStdString(), "7");
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_TRUE(Bytes() == placed);
}

// Insert > RSS Reader: Cancel places nothing. Edit RSS Viewer writes the
// dialog's settings into a copy the reader takes over as one step, and
// Undo gives the old one back; Cancel there is no step.
TEST_F(InsertCmdTargetTest, AReaderIsEditedAsOneStepAndCancelChangesNothing)
{
    ScopedBrowserMaker browsers;
    Doc().SetDocMode(1);
    EXPECT_TRUE(Enabled(35221));
    const QByteArray before = Bytes();
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        ASSERT_TRUE(Run(35221));
    }
    EXPECT_TRUE(Bytes() == before);
    EXPECT_FALSE(Target().IsPlacingObjectOfClass(RUNTIME_CLASS(IRSSObject)));
    EXPECT_FALSE(Enabled(34279)) << "nothing selected";

    auto* reader = new IRSSObject;
    reader->m_strTarget = CString(u"http://127.0.0.1/feed.xml");
    reader->FitToRect(CRect(10000, 10000, 328750, 276250), false);
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(reader, true);
    m_view.View().SelectObject(reader, true);
    ASSERT_TRUE(Enabled(34279));
    const QByteArray placed = Bytes();
    const int steps = Steps();
    {
        ScriptedDialogs script;
        script.AnswerCancel([](QWidget& window) {
            static_cast<CRSSDialog&>(window).GetUrlEdit()->setText(QStringLiteral("http://127.0.0.1/x.xml"));
        });
        ASSERT_TRUE(Run(34279));
    }
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(Bytes() == placed);
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            static_cast<CRSSDialog&>(window).GetUrlEdit()->setText(QStringLiteral("http://127.0.0.1/f.php?a=1&b=2"));
        });
        ASSERT_TRUE(Run(34279));
    }
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(LastStep(), "Edit RSS Viewer");
    // The reader takes the copy's state in its own place.
    auto* edited = dynamic_cast<IRSSObject*>(m_view.View().GetSelection()->GetSingleObject());
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->m_strTarget, CString(u"http://127.0.0.1/f.php?a=1%26b=2"));
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_TRUE(Bytes() == placed);
}

// Edit Smart Object: the page's choice, taken on OK, is one step that
// Undo takes back; Cancel after the same choice changes nothing. A smart
// object from a template says so first and loses its mark.
TEST_F(InsertCmdTargetTest, ASmartObjectIsEditedOnItsServicePageInOneStep)
{
    Doc().SetDocMode(1);
    EXPECT_FALSE(Enabled(34310)) << "nothing selected";
    auto* object = new IWebServiceObject;
    object->SetTarget(CString(u"http://127.0.0.1/control.php?lang=en&uid=old"));
    object->SetName(CString(u"Old poll"));
    object->SetNeedsReplacement(true);
    object->FitToRect(CRect(10000, 10000, 160000, 85000), false);
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(object, true);
    m_view.View().SelectObject(object, true);
    ASSERT_TRUE(Enabled(34310));
    EXPECT_EQ(WebObjectEditor::GetEditCommandId(object), 34310u);
    const QByteArray placed = Bytes();
    const int steps = Steps();
    const auto choose = [](QWidget& window) {
        static_cast<CWebServiceDlg&>(window).SetTargetUID(QStringLiteral("new9"), QStringLiteral("ANYx120"),
                                                           QStringLiteral("New poll"));
    };
    ScriptedMessageBoxes messages;
    {
        ScriptedDialogs script;
        script.AnswerCancel(choose);
        ASSERT_TRUE(Run(34310));
    }
    EXPECT_EQ(messages.GetShownIds(), std::vector<UINT>{6848});
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(Bytes() == placed);
    {
        ScriptedDialogs script;
        script.AnswerOK(choose);
        ASSERT_TRUE(Run(34310));
    }
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(LastStep(), "Edit Smart Object");
    auto* edited = dynamic_cast<IWebServiceObject*>(m_view.View().GetSelection()->GetSingleObject());
    ASSERT_TRUE(edited);
    EXPECT_TRUE(edited->GetTarget().ToQString().endsWith(QStringLiteral("/control.php?lang=en&uid=new9")));
    EXPECT_EQ(edited->GetShape(), CString(u"ANYx120"));
    EXPECT_EQ(edited->GetName(), CString(u"New poll"));
    EXPECT_FALSE(edited->GetNeedsReplacement());
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_TRUE(Bytes() == placed);
}

// Insert > Navigation Bar: Cancel changes nothing; a bar picked from the
// catalogue goes to the middle of what the view shows, kept on the page,
// selected, as one step; editing it is one more, and Undo gives back each
// state exactly.
TEST_F(InsertCmdTargetTest, ANavigationBarIsInsertedAtTheViewsMiddleAndEditedInOneStepEach)
{
    Doc().SetDocMode(1);
    ASSERT_TRUE(Enabled(34660));
    const QByteArray before = Bytes();
    const auto assets = [this] {
        DocAssetManager* manager = DocAssetManager::Of(&Doc());
        return manager ? manager->GetAssets().size() : 0u;
    };
    const std::size_t assetsBefore = assets();
    const auto pickFirst = [](QWidget& window) {
        auto& sheet = dynamic_cast<ScriptNavBarPropSheet&>(window);
        ScriptNavBarTypePage* types = sheet.GetTypePage();
        QElapsedTimer timer;
        timer.start();
        while ((types->GetCategoryCombo()->count() == 0 || types->IsBusy()) && timer.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        types->SelectNavBar(0);
        ASSERT_NE(sheet.GetWorkingBar(), nullptr);
    };
    {
        ScriptedDialogs script;
        script.AnswerCancel(pickFirst);
        ASSERT_TRUE(Run(34660));
    }
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(Bytes() == before);
    EXPECT_EQ(assets(), assetsBefore);
    {
        ScriptedDialogs script;
        script.AnswerOK(pickFirst);
        ASSERT_TRUE(Run(34660));
    }
    ASSERT_EQ(Steps(), 1);
    EXPECT_EQ(LastStep(), "Navigation Bar");
    Selection* selection = m_view.View().GetSelection();
    ASSERT_EQ(selection->GetCount(), 1);
    auto* bar = dynamic_cast<ScriptNavBarObject*>(selection->GetAt(0));
    ASSERT_NE(bar, nullptr);
    const QRect client = m_view.View().viewport()->rect();
    CPoint middle = m_view.View().ClientToPaper(CPoint(client.width() / 2, client.height() / 2));
    Spread* spread = m_view.View().GetCurrentSpread();
    m_view.View().GetTileEngine()->GetSpreadTransform(spread).GetInverse().ApplyTo(middle);
    CRect box(bar->GetBBox(true));
    bar->GetWorldTransform().ApplyTo(box);
    box.NormalizeRect();
    // Centred there, unless that would hang it over the page's edge.
    const CRect page = spread->GetPageRect(0);
    const auto kept = [](double centre, double half, LONG low, LONG high) {
        return std::clamp(centre, low + half, std::max(low + half, high - half));
    };
    EXPECT_NEAR((box.left + box.right) / 2.0, kept(middle.x, box.Width() / 2.0, page.left, page.right), 2.0);
    EXPECT_NEAR((box.top + box.bottom) / 2.0, kept(middle.y, box.Height() / 2.0, page.top, page.bottom), 2.0);
    EXPECT_GE(box.left, page.left);
    EXPECT_LE(box.right, page.right);
    const QByteArray placed = Bytes();

    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& sheet = dynamic_cast<ScriptNavBarPropSheet&>(window);
            EXPECT_EQ(sheet.GetActiveIndex(), 1) << "an edited bar opens on its navigation page";
            // Same Level instead of Top Level.
            sheet.GetNavTreePage()->GetKindButtons()->GetButton(2)->click();
        });
        ASSERT_TRUE(Enabled(34263));
        ASSERT_TRUE(Run(34263));
    }
    ASSERT_EQ(Steps(), 2);
    EXPECT_EQ(LastStep(), "Edit Navigation Object");
    ASSERT_EQ(selection->GetCount(), 1);
    auto* edited = dynamic_cast<ScriptNavBarObject*>(selection->GetAt(0));
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->GetFactoryType(), 2);
    CRect editedBox(edited->GetBBox(true));
    edited->GetWorldTransform().ApplyTo(editedBox);
    editedBox.NormalizeRect();
    EXPECT_EQ(editedBox, box) << "the new bar stands where the old one stood";
    const QByteArray changed = Bytes();
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_TRUE(Bytes() == placed);
    ASSERT_TRUE(Doc().GetCmdStack()->Redo());
    EXPECT_TRUE(Bytes() == changed);
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_TRUE(Bytes() == before);
}

// Edit Style and Edit Custom Navigation Tree open the asset's dialog by
// name; OK is one step on the asset, which every sharing bar shows.
TEST_F(InsertCmdTargetTest, TheBarsStyleAndTreeAreEditedInOneStepEach)
{
    Doc().SetDocMode(1);
    auto* bar = new ScriptNavBarObject;
    bar->SetScriptName(CString(u"Tabs"));
    bar->FitToRect(CRect(10000, 10000, 310000, 40000), false);
    Kernel::CPtr<NavBarStyleDocAsset> style(new NavBarStyleDocAsset);
    auto* blue = new NavBarStyle;
    blue->SetName(CString(u"Blue"));
    blue->SetType(CString(u"Tabs"));
    blue->SetOptionTree(new ScriptNavBarOptionTreeRoot, true);
    style->SetStyle(blue, true);
    bar->SetNavBarStyleDocAsset(style.get());
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(bar, true);
    bar->OnReturnedToDocument();
    m_view.View().SelectObject(bar, true);
    EXPECT_TRUE(Enabled(34264));
    EXPECT_FALSE(Enabled(35475)) << "only a bar of a custom tree edits one";
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            if (auto* name = window.findChild<QLineEdit*>(QStringLiteral("25647")))
                name->setText(QStringLiteral("Navy"));
        });
        ASSERT_TRUE(Run(34264));
    }
    ASSERT_EQ(Steps(), 1);
    EXPECT_EQ(LastStep(), "Edit Navigation Style");
    EXPECT_EQ(bar->GetNavBarStyle()->GetName().ToQString(), QStringLiteral("Navy"));

    Kernel::CPtr<NavTreeDocAsset> tree(new NavTreeDocAsset);
    tree->ResetFromSite(&Doc());
    tree->GetNavTree()->SetName(CString(u"Links"));
    bar->SetNavTreeDocAsset(tree.get());
    bar->SetFactoryType(10);
    EXPECT_TRUE(Enabled(35475));
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            if (auto* name = window.findChild<QLineEdit*>(QStringLiteral("25647")))
                name->setText(QStringLiteral("Main"));
        });
        ASSERT_TRUE(Run(35475));
    }
    ASSERT_EQ(Steps(), 2);
    EXPECT_EQ(LastStep(), "Edit Navigation Tree");
    EXPECT_EQ(bar->GetNavTree()->GetName().ToQString(), QStringLiteral("Main"));
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_EQ(bar->GetNavTree()->GetName().ToQString(), QStringLiteral("Links"));
}

// Remote Picture...: in HTML text the address becomes a picture at the
// caret, one step that Undo takes back; with the caret in other text, or
// none, the picture goes to the placing tool. Cancel makes nothing.
TEST_F(InsertCmdTargetTest, ARemotePictureGoesIntoHtmlTextAtTheCaretAndElsewhereToThePlacingTool)
{
    // The dialog keeps the addresses given in a registry of the test's own.
    struct OwnRegistry
    {
        OwnRegistry()
        {
            VCAppRegistry::Instance()->SetFiles(folder.File("user/registry.txt"), folder.File("install/registry.txt"));
        }
        ~OwnRegistry()
        {
            VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
        }
        TempDir folder;
    } registry;
    const auto address = [](QWidget& window) {
        auto* dialog = qobject_cast<RemotePictureDlg*>(&window);
        ASSERT_NE(dialog, nullptr);
        dialog->GetAddressCombo()->setEditText(QStringLiteral("http://example.com/a.png"));
    };
    Frame* html = AddFrame(CRect(36000, 100000, 36000 + 30 * 7200, 100000 + 10 * 12000));
    html->SetStoryProxyFlag(true);
    PutCaret(html, 0);
    const QByteArray before = Bytes();
    {
        ScriptedDialogs script;
        script.AnswerCancel(address);
        ASSERT_TRUE(Run(34679));
    }
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(Bytes() == before);

    const int length = StoryOf(html)->size();
    {
        ScriptedDialogs script;
        script.AnswerOK(address);
        ASSERT_TRUE(Run(34679));
    }
    ASSERT_EQ(StoryOf(html)->size(), length + 1);
    const auto* glyph = dynamic_cast<const GlyphObject*>(StoryOf(html)->GetState(0).GetGlyph());
    ASSERT_NE(glyph, nullptr);
    auto* picture = dynamic_cast<RemotePictureObject*>(glyph->GetDrawObject());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetUrl().ToQString(), QStringLiteral("http://example.com/a.png"));
    EXPECT_FALSE(picture->GetBBox(true).IsRectEmpty()) << "the picture has its own size in the text";
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(LastStep(), "Insert Object in Text");
    EXPECT_FALSE(Target().IsPlacingObjectOfClass(RUNTIME_CLASS(RemotePictureObject)));
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_TRUE(Bytes() == before);

    // The tool comes with the tools library, which this program may lack.
    if (!CRuntimeClass::FromName("PlacementTool"))
        return;
    struct Row
    {
        const char* where;
        Frame* caretIn;
    };
    for (const Row& row : {Row{"ordinary text", m_pFrame}, Row{"no caret", nullptr}}) {
        SCOPED_TRACE(row.where);
        if (row.caretIn)
            PutCaret(row.caretIn, 0);
        else
            m_view.View().ClearSelection(false);
        const QByteArray placed = Bytes();
        ScriptedDialogs script;
        script.AnswerOK(address);
        ASSERT_TRUE(Run(34679));
        EXPECT_TRUE(Target().IsPlacingObjectOfClass(RUNTIME_CLASS(RemotePictureObject)));
        EXPECT_TRUE(Bytes() == placed);
        EXPECT_EQ(Steps(), 0);
        m_view.View().SetCurrentToolByClass(CRuntimeClass::FromName("SelectTool"), true, true);
    }
}

// Without the placing tool the object is not leaked and nothing is placed.
TEST_F(InsertCmdTargetTest, PlacingWithoutThePlacingToolDeletesTheObject)
{
    if (CRuntimeClass::FromName("PlacementTool"))
        GTEST_SKIP() << "the placing tool is linked in";
    EXPECT_FALSE(Target().PlaceNewObject(new QuickShape));
    EXPECT_FALSE(Target().IsPlacingObjectOfClass(RUNTIME_CLASS(QuickShape)));
}

} // namespace
