// Insert Symbol from a text frame being edited in the page view: the view's
// own window, shown by the Other command with the face at the caret, puts
// each pick at the caret as one step.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "TextToolTestSupport.h"
#include "dialogs/InsertSymbolDlg.h"
#include "platform/common/VCAppRegistry.h"
#include "support/TempDir.h"
#include "ui/SymbolHistoryList.h"
#include "ui/SymbolPickerCtrl.h"

namespace {

using TextToolTests::TextToolTest;

class InsertSymbolInViewTest : public TextToolTest
{
protected:
    void SetUp() override
    {
        TextToolTest::SetUp();
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        InsertSymbolDlg::ResetSharedState();
        SymbolHistoryList::Global().RemoveAll();
    }
    void TearDown() override
    {
        TextToolTest::TearDown();
        InsertSymbolDlg::ResetSharedState();
        SymbolHistoryList::Global().RemoveAll();
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    TempDir m_dir;
};

TEST_F(InsertSymbolInViewTest, OtherShowsTheWindowAndAPickIsOneStepAtTheCaret)
{
    EXPECT_EQ(View().GetInsertSymbolWindow(), nullptr) << "made when first asked for";
    ClickInto();
    Type(QStringLiteral("ab"));
    const int steps = UndoCount();
    ASSERT_NE(Tool(), nullptr);
    ASSERT_TRUE(Tool()->OnCmdMsg(34694, CN_COMMAND));
    InsertSymbolDlg* window = View().GetInsertSymbolWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->GetFontBox()->currentText().isEmpty()) << "the face at the caret, or the closest installed";
    EXPECT_TRUE(window->GetInsertButton()->isEnabled());

    window->GetPicker()->SelectChar(0x263A, false);
    window->GetPicker()->setFocus();
    window->OnInsertButton();
    EXPECT_EQ(StoryText().substr(0, 5), std::string("ab\u263A"));
    EXPECT_EQ(UndoCount(), steps + 1);
    ASSERT_FALSE(SymbolHistoryList::Global().IsEmpty());
    EXPECT_EQ(SymbolHistoryList::Global().GetAt(0).m_character, 0x263A);
    EXPECT_TRUE(window->isVisible()) << "the window stays for the next pick";
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_EQ(StoryText().substr(0, 2), std::string("ab"));
    EXPECT_EQ(StoryText().find("\u263A"), std::string::npos);

    // Without an object selected there is no text to take a symbol.
    View().ClearSelection(false);
    window->OnDocumentHint(3);
    EXPECT_FALSE(window->GetInsertButton()->isEnabled());
}

} // namespace
