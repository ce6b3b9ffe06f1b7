#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

#include <string>

#include "DocumentObjects.h"
#include "MessageBoxApp.h"
#include "app/view/DornelView.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/merge/MergeArea.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CMemFile.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentDump.h"
#include "support/document/FixtureBox.h"
#include "support/view/ViewHarness.h"
#include "ui/panels/ObStyleAttsEditDlg.h"

namespace {

using DocumentDump::DumpDocument;
using DocumentDump::SameDump;

constexpr UINT kCopy = 57634;
constexpr UINT kPasteFormat = 34272;
constexpr UINT kPasteFormatPlus = 34273;
constexpr COLORREF kRed = 0x0000FFu;
constexpr COLORREF kBlue = 0xFF0000u;

// The fixture site's boxes A (red) and B (blue) in the page view, driven by
// command ids over the real clipboard.
class ClipboardStyleTest : public ::testing::Test
{
protected:
    ClipboardStyleTest()
    {
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        ClipboardFormatIds::RegisterAll();
        QGuiApplication::clipboard()->clear();
        Paint(u"A", kRed);
        Paint(u"B", kBlue);
        m_view.View().RedrawAll(true);
        Doc().GetCmdStack()->Clear();
    }
    ~ClipboardStyleTest() override { QGuiApplication::clipboard()->clear(); }

    DornelDoc& Doc() { return m_view.Document(); }
    DrawObject* Find(const char16_t* label) { return m_view.Site().Find(label); }
    void Paint(const char16_t* label, COLORREF colour)
    {
        const VorelGDI::CFillSolid fill(colour);
        Find(label)->SetBrushFill(&fill);
    }
    bool Run(UINT id) { return m_view.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    bool Enabled(UINT id)
    {
        CCmdUI ui(id);
        m_view.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.IsEnabled();
    }
    void Select(const std::vector<const char16_t*>& labels)
    {
        m_view.View().SelectObjects(m_view.Site().Select(labels), true, false);
    }
    bool HasFill(const char16_t* label, COLORREF colour)
    {
        const VorelGDI::CFillSolid fill(colour);
        const VorelGDI::CFill* own = Find(label)->GetBrushFill();
        return own && *own == fill;
    }
    int Steps() { return Doc().GetCmdStack()->UndoSize(); }
    static QString StyleType() { return ClipboardFormats::MimeType(ClipboardFormatIds::ObjectStyle); }
    // Other data on the clipboard under our style's type.
    static void OfferStyleData(const QByteArray& bytes)
    {
        auto* data = new QMimeData;
        data->setData(StyleType(), bytes);
        QGuiApplication::clipboard()->setMimeData(data);
    }

    ViewHarness m_view;
    MessageBoxApp m_app;
    ScriptedMessageBoxes m_boxes;
};

} // namespace

// Copy puts the look of the selection beside the objects; Paste Format
// gives it to other objects in one step, without making it their style.
TEST_F(ClipboardStyleTest, CopiedLookIsPastedOntoAnotherObject)
{
    Select({u"A"});
    ASSERT_TRUE(Run(kCopy));
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(offered);
    EXPECT_TRUE(offered->hasFormat(StyleType()));
    EXPECT_TRUE(offered->hasFormat(ClipboardFormats::MimeType(ClipboardFormatIds::Native))) << "the objects stay";

    Select({u"B"});
    ASSERT_TRUE(Enabled(kPasteFormat));
    ASSERT_TRUE(Enabled(kPasteFormatPlus));
    const std::string before = DumpDocument(Doc());
    ASSERT_TRUE(Run(kPasteFormat));
    EXPECT_TRUE(HasFill(u"B", kRed));
    EXPECT_TRUE(HasFill(u"A", kRed));
    EXPECT_EQ(Find(u"B")->GetObjectStyle(), nullptr);
    EXPECT_EQ(Steps(), 1);
    const std::string after = DumpDocument(Doc());
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(Doc()));
    ASSERT_TRUE(Doc().GetCmdStack()->Redo());
    EXPECT_PRED_FORMAT2(SameDump, after, DumpDocument(Doc()));
}

// A look the document already has as a style pastes as that style.
TEST_F(ClipboardStyleTest, ALookTheDocumentHasPastesAsItsStyle)
{
    Select({u"A"});
    Kernel::CPtr<ObStyle> own(new ObStyle(m_view.View().GetSelection(), true));
    own->SetLabel(CString(u"Red"));
    Doc().GetObjectStyleSheet().GetDefaultCategory(true)->AddStyle(own.get());
    ASSERT_TRUE(Run(kCopy));
    Select({u"B"});
    ASSERT_TRUE(Run(kPasteFormat));
    EXPECT_EQ(Find(u"B")->GetObjectStyle(), own.get());
    EXPECT_TRUE(HasFill(u"B", kRed));
}

// Paste Format needs a selection that can take a style and a style on the
// clipboard; other programs' data, or ours without a style, gives none.
TEST_F(ClipboardStyleTest, PasteFormatEnableRules)
{
    Select({u"B"});
    EXPECT_FALSE(Enabled(kPasteFormat)) << "empty clipboard";
    auto* text = new QMimeData;
    text->setText(QStringLiteral("words"));
    QGuiApplication::clipboard()->setMimeData(text);
    EXPECT_FALSE(Enabled(kPasteFormat)) << "text only";

    Select({u"A"});
    ASSERT_TRUE(Run(kCopy));
    m_view.View().ClearSelection(false);
    EXPECT_FALSE(Enabled(kPasteFormat)) << "nothing selected";
    EXPECT_FALSE(Enabled(kPasteFormatPlus));

    // A repeating area alone takes no style.
    auto* area = new MergeArea(&Doc());
    area->FitToRect(CRect(20000, 20000, 120000, 120000), false);
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(area, false);
    Selection only(&Doc());
    only.AddObject(area);
    m_view.View().SelectObjects(only, true, false);
    EXPECT_FALSE(Enabled(kPasteFormat)) << "repeating area";
    only.AddObject(Find(u"B"));
    m_view.View().SelectObjects(only, true, false);
    EXPECT_TRUE(Enabled(kPasteFormat)) << "with a box beside it";
}

// Style data from outside is read only when it holds a style: in a package
// or an older archive; anything else changes nothing.
TEST_F(ClipboardStyleTest, StyleDataFromOutsideIsCheckedBeforeUse)
{
    Kernel::CPtr<ObStyle> red(new ObStyle);
    const VorelGDI::CFillSolid redFill(kRed);
    red->SetAttribute(new ObStyleAtt_BrushFill(&redFill, ObStyleKind::BrushFill), true);
    red->SetTemporary(true);
    CMemFile archived(1024);
    {
        CArchive ar(&archived, CArchive::store);
        ar.WriteObject(red.get());
        ar.Close();
    }
    const QByteArray olderForm = archived.Detach();
    QByteArray packaged;
    {
        ASSERT_TRUE(red->CopyToClipboard(ClipboardFormatIds::ObjectStyle));
        packaged = QGuiApplication::clipboard()->mimeData()->data(StyleType());
        ASSERT_FALSE(packaged.isEmpty());
    }
    struct Row
    {
        const char* name;
        QByteArray data;
        bool pastes;
    };
    const Row rows[] = {
        {"package", packaged, true},
        {"older archive", olderForm, true},
        {"noise", QByteArray("PK\x03\x04", 4) + " not really a package", false},
        {"cut package", packaged.left(packaged.size() / 2), false},
        {"empty", QByteArray(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Paint(u"B", kBlue);
        Doc().GetCmdStack()->Clear();
        Select({u"B"});
        OfferStyleData(row.data);
        const std::string before = DumpDocument(Doc());
        ASSERT_TRUE(Run(kPasteFormat));
        EXPECT_EQ(HasFill(u"B", kRed), row.pastes);
        EXPECT_EQ(Steps(), row.pastes ? 1 : 0);
        if (!row.pastes)
            EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(Doc()));
    }
}

// Paste Format Plus edits the clipboard's look first: on OK the named style
// joins the document and is applied in one step, and the clipboard carries
// the edited look; Cancel changes nothing.
TEST_F(ClipboardStyleTest, PasteFormatPlusNamesTheStyleAndAppliesIt)
{
    Select({u"A"});
    ASSERT_TRUE(Run(kCopy));
    Select({u"B"});
    // The document has no default category yet: the one the style joins is
    // made in the step, and undo takes it back too.
    ASSERT_FALSE(Doc().GetObjectStyleSheet().GetDefaultCategory(false));
    const std::string before = DumpDocument(Doc());
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        ASSERT_TRUE(Run(kPasteFormatPlus));
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(Doc()));
    EXPECT_EQ(Steps(), 0);

    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            auto* editor = dynamic_cast<ObStyleAttsEditDlg*>(&window);
            ASSERT_TRUE(editor);
            editor->GetNameEdit()->setText(QStringLiteral("Warm"));
        });
        ASSERT_TRUE(Run(kPasteFormatPlus));
        ASSERT_EQ(dialogs.GetShown().size(), 1u);
        EXPECT_EQ(dialogs.GetShown().front(), QStringLiteral("ObStyleAttsEditDlg"));
    }
    EXPECT_TRUE(HasFill(u"B", kRed));
    ObStyle* style = Find(u"B")->GetObjectStyle();
    ASSERT_TRUE(style);
    EXPECT_EQ(style->GetLabel(), CString(u"Warm"));
    EXPECT_FALSE(style->IsTemporary());
    ObStyleCategory* category = Doc().GetObjectStyleSheet().GetDefaultCategory(false);
    ASSERT_TRUE(category);
    EXPECT_GE(category->IndexOfStyle(style->GetId()), 0);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(StyleType()));
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(Doc()));
}

// A look that is one of the application's styles comes into the document
// as that style, along the application's categories, in the step: undo
// leaves the document's sheet as it was, redo brings it in again.
TEST_F(ClipboardStyleTest, AnApplicationStylePastedUndoesWithTheStep)
{
    ObStyleSheet application(true);
    // The program's own sheet comes back afterwards: later tests use it.
    struct Restore {
        ObStyleSheet* previous = ObStyleSheet::GetApplicationSheet();
        ~Restore() { ObStyleSheet::SetApplicationSheet(previous); }
    } restore;
    ObStyleSheet::SetApplicationSheet(&application);
    ObStyleCategoryPtr shapes(new ObStyleCategory(u"Shapes", VCCryptoID::GenerateId(), true));
    application.AddCategory(shapes.get());
    Select({u"A"});
    Kernel::CPtr<ObStyle> builtIn(new ObStyle(m_view.View().GetSelection(), true));
    builtIn->SetLabel(CString(u"Red"));
    shapes->AddStyle(builtIn.get());
    builtIn->CopyToClipboard(ClipboardFormatIds::ObjectStyle);

    Select({u"B"});
    ASSERT_FALSE(Doc().GetObjectStyleSheet().FindStyle(builtIn->GetId()));
    const std::string before = DumpDocument(Doc());
    ASSERT_TRUE(Run(kPasteFormat));
    ObStyle* style = Find(u"B")->GetObjectStyle();
    ASSERT_TRUE(style);
    EXPECT_EQ(style->GetId(), builtIn->GetId());
    EXPECT_EQ(Doc().GetObjectStyleSheet().FindStyle(builtIn->GetId()), style);
    EXPECT_TRUE(HasFill(u"B", kRed));
    EXPECT_EQ(Steps(), 1);
    const std::string after = DumpDocument(Doc());
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(Doc()));
    ASSERT_TRUE(Doc().GetCmdStack()->Redo());
    EXPECT_PRED_FORMAT2(SameDump, after, DumpDocument(Doc()));

    // Paste Format Plus cancelled leaves nothing behind either.
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        ASSERT_TRUE(Run(kPasteFormatPlus));
    }
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(Doc()));
}
