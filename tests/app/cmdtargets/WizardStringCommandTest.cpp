// Wizard String (31413) on a text frame of the page view: the wizard
// string dialog answered through the dialog service puts one field at the
// caret as one step, which Undo takes back to the very bytes of before.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/cmdtargets/CmdTargetChain.h"
#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "app/view/DornelView.h"
#include "dialogs/fields/InsertWizardStringDlg.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/DialogService.h"
#include "support/ArchiveBytes.h"
#include "support/view/ViewHarness.h"

namespace {

constexpr UINT kWizardString = 31413;

class WizardStringCommandTest : public ::testing::Test
{
protected:
    WizardStringCommandTest()
    {
        m_pFrame = new Frame;
        // The frame is 30 * 7200 = 216000 wide and 10 * 12000 = 120000 high.
        m_pFrame->FitToRect(CRect(36000, 400000, 36000 + 30 * 7200, 400000 + 10 * 12000), false);
        m_pFrame->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
        m_pFrame->SetColumnCount(1);
        // The provider is set before the text is composed below, so the layout uses fixed metrics
        // and not the fonts of the machine.
        m_pFrame->GetFrameLayout()->SetFontProvider(&m_fonts);
        m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(m_pFrame, true);
        m_pFrame->GetFrameLayout()->ComposeClient(true);
        // The wizard-mode commands, as a template author's program has them.
        const_cast<CmdTargetChain&>(m_view.View().GetCommandTargets())
            .AddCommandTarget(new WizardModeCmdTarget, &Doc(), &m_view.View());
    }

    DornelDoc& Doc() { return m_view.Document(); }
    // Asks through the same view routing that Run uses, so both depend on the target added in the
    // constructor.
    bool Enabled()
    {
        CCmdUI ui(kWizardString);
        m_view.View().OnCmdMsg(kWizardString, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.IsEnabled();
    }
    bool Run() { return m_view.View().OnCmdMsg(kWizardString, CN_COMMAND, nullptr, nullptr); }
    int Steps() { return Doc().GetCmdStack()->UndoSize(); }
    QString Text() { return m_pFrame->GetFrameLayout()->GetStory()->GetText().ToQString(); }
    // Serializes the document's whole text root, so a comparison also catches changes that the
    // plain text would not show.
    QByteArray Bytes()
    {
        return StoredBytes([this](CArchive& ar) { Doc().GetTextRoot().Serialize(ar); });
    }
    // A failed ASSERT here ends only this helper; the calling test goes on, with the failure
    // recorded.
    void PutCaret()
    {
        m_view.View().SelectObject(m_pFrame, true);
        Story::CSelection* caret = m_view.View().GetTextSelection();
        ASSERT_NE(caret, nullptr);
        caret->SetLayout(m_pFrame->GetFrameLayout());
        // Position 0 is the start of the story, which is why the test later looks for the field as
        // the first element of paragraph 0.
        caret->SetCaret(m_pFrame->GetFrameLayout()->GetStory()->ToLogPos(0));
        ASSERT_TRUE(caret->HasPosition());
    }

    ViewHarness m_view;
    Story::FixedMetricsFontProvider m_fonts;
    Frame* m_pFrame = nullptr;
};

} // namespace

TEST_F(WizardStringCommandTest, OkPutsOneFieldAtTheCaretAsOneStep)
{
    PutCaret();
    ASSERT_TRUE(Enabled());
    const QByteArray before = Bytes();
    const int steps = Steps();
    {
        // First a cancelled run: the command still counts as handled, but adds no undo step and
        // leaves the bytes alone. The block ends this script before the next one is set up.
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        ASSERT_TRUE(Run());
        EXPECT_EQ(Steps(), steps);
        EXPECT_EQ(Bytes(), before);
    }
    ScriptedDialogs dialogs;
    // The callback fills in the open dialog before OK is given; four different texts show up any
    // mix-up between the fields.
    dialogs.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<InsertWizardStringDlg&>(window);
        dialog.GetNameEdit()->setText(QStringLiteral("Company"));
        dialog.GetStringEdit()->setPlainText(QStringLiteral("Your Company"));
        dialog.GetPrefixEdit()->setText(QStringLiteral("<"));
        dialog.GetPostfixEdit()->setText(QStringLiteral(">"));
    });
    ASSERT_TRUE(Run());
    // Nothing left in the script proves that the dialog was really shown.
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    ASSERT_EQ(Steps(), steps + 1);
    EXPECT_NE(Bytes(), before);
    // The cast gives null for any other kind of glyph, and the failure message then prints the
    // story's text.
    const auto* field = dynamic_cast<const GlyphFieldWizardString*>(
        (*m_pFrame->GetFrameLayout()->GetStory()->GetParagraph(0))[0].GetGlyph());
    ASSERT_NE(field, nullptr) << Text().toStdString();
    EXPECT_EQ(field->GetName(), CString(u"Company"));
    EXPECT_EQ(field->GetValue(), CString(u"Your Company"));
    EXPECT_EQ(field->GetPrefix(), CString(u"<"));
    EXPECT_EQ(field->GetPostfix(), CString(u">"));
    // A single Undo must be enough, as the run added exactly one step.
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_EQ(Bytes(), before);
}
