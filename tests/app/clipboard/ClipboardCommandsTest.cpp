#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>

#include <algorithm>
#include <vector>

#include "DocumentObjects.h"
#include "MessageBoxApp.h"
#include "app/view/DornelView.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardFormatList.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/common/ResourceStrings.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/merge/MergeArea.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentDump.h"
#include "support/document/FixtureBox.h"
#include "support/view/ViewHarness.h"
#include <QLabel>
#include <QListWidget>

namespace {

using DocumentDump::DumpDocument;

constexpr UINT kClear = 57632;
constexpr UINT kCopy = 57634;
constexpr UINT kCut = 57635;
constexpr UINT kPaste = 57637;
constexpr UINT kPasteLink = 57638;
constexpr UINT kPasteInPlace = 34274;
constexpr UINT kPasteSpecial = 57639;

// The page view of the fixture site with its command targets, driven by
// command ids as the menus and buttons send them, over the real clipboard.
class ClipboardCommandsTest : public ::testing::Test
{
protected:
    ClipboardCommandsTest()
    {
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        ClipboardFormatIds::RegisterAll();
        QGuiApplication::clipboard()->clear();
    }
    ~ClipboardCommandsTest() override { QGuiApplication::clipboard()->clear(); }

    DornelDoc& Doc() { return m_view.Document(); }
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
    int Steps() { return Doc().GetCmdStack()->UndoSize(); }

    ViewHarness m_view;
    MessageBoxApp m_app;
    ScriptedMessageBoxes m_boxes;
};

// Copy and Paste of a selected object give a second object on the current
// spread as one step; undo leaves the document as it was.
TEST_F(ClipboardCommandsTest, CopyThenPasteAddsOneObjectAsOneStep)
{
    Select({u"A"});
    const std::size_t objects = AllObjects(Doc()).size();
    const std::string beforeDump = DumpDocument(Doc());
    const int steps = Steps();

    ASSERT_TRUE(Run(kCopy));
    EXPECT_EQ(Steps(), steps);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, beforeDump, DumpDocument(Doc()));
    ASSERT_TRUE(Run(kPaste));
    EXPECT_EQ(Steps(), steps + 1);
    ASSERT_EQ(AllObjects(Doc()).size(), objects + 1);
    Selection* selected = m_view.View().GetSelection();
    ASSERT_EQ(selected->GetCount(), 1);
    EXPECT_NE(selected->GetAt(0), m_view.Site().Find(u"A"));
    EXPECT_EQ(selected->GetAt(0)->GetSpread(), m_view.View().GetCurrentSpread());

    DocumentDump::ExpectUndoRedo(Doc(), beforeDump, DumpDocument(Doc()));
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, beforeDump, DumpDocument(Doc()));
}

// Cut takes the selection away as one step; Paste brings an equal object
// back as another.
TEST_F(ClipboardCommandsTest, CutRemovesAndPasteBringsBack)
{
    Select({u"A", u"B"});
    const std::size_t objects = AllObjects(Doc()).size();
    const int steps = Steps();

    ASSERT_TRUE(Run(kCut));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(AllObjects(Doc()).size(), objects - 2);
    EXPECT_FALSE(Enabled(kCopy));

    ASSERT_TRUE(Run(kPaste));
    EXPECT_EQ(Steps(), steps + 2);
    EXPECT_EQ(AllObjects(Doc()).size(), objects);
    EXPECT_EQ(m_view.View().GetSelection()->GetCount(), 2);
    EXPECT_TRUE(m_boxes.GetShownIds().empty());
}

// Clear deletes without touching the clipboard.
TEST_F(ClipboardCommandsTest, ClearDeletesAndKeepsTheClipboard)
{
    Select({u"B"});
    ASSERT_TRUE(Run(kCopy));
    Select({u"A"});
    const std::size_t objects = AllObjects(Doc()).size();
    ASSERT_TRUE(Run(kClear));
    EXPECT_EQ(AllObjects(Doc()).size(), objects - 1);
    ASSERT_TRUE(Run(kPaste));
    ASSERT_EQ(m_view.View().GetSelection()->GetCount(), 1);
    EXPECT_EQ(m_view.View().GetSelection()->GetAt(0)->GetLabel(), CString(u"B"));
}

// Which commands are enabled, for the selection and what the clipboard
// holds.
TEST_F(ClipboardCommandsTest, EnableRules)
{
    enum class Clip
    {
        Empty,
        OurObjects,
        OutsideText
    };
    struct Row
    {
        const char* name;
        bool selected;
        Clip clip;
        bool copy, paste, inPlace;
    };
    const Row rows[] = {
        {"nothing", false, Clip::Empty, false, false, false},
        {"selection only", true, Clip::Empty, true, false, false},
        {"our objects", false, Clip::OurObjects, false, true, true},
        {"our objects and a selection", true, Clip::OurObjects, true, true, true},
        {"outside text", true, Clip::OutsideText, true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QGuiApplication::clipboard()->clear();
        m_view.View().ClearSelection(false);
        if (row.clip == Clip::OurObjects) {
            Select({u"A"});
            ASSERT_TRUE(Run(kCopy));
        } else if (row.clip == Clip::OutsideText) {
            auto* mime = new QMimeData;
            mime->setText(QStringLiteral("words from elsewhere"));
            QGuiApplication::clipboard()->setMimeData(mime);
        }
        m_view.View().ClearSelection(false);
        if (row.selected)
            Select({u"B"});
        for (UINT id : {kCopy, kCut, kClear})
            EXPECT_EQ(Enabled(id), row.copy) << id;
        EXPECT_EQ(Enabled(kPaste), row.paste);
        EXPECT_EQ(Enabled(kPasteInPlace), row.inPlace);
        // Links need OLE, which is not here.
        EXPECT_FALSE(Enabled(kPasteLink));
    }
}

// A current layer that is locked or hidden refuses Paste and Paste In
// Place with the layer message, and nothing changes.
TEST_F(ClipboardCommandsTest, LockedOrHiddenLayerRefusesPaste)
{
    Select({u"A"});
    ASSERT_TRUE(Run(kCopy));
    LayerInfo* layer = m_view.Site().GetPrintingLayerInfo();
    struct Row
    {
        bool locked, visible;
        UINT command;
    };
    for (const Row& row :
         {Row{true, true, kPaste}, Row{false, false, kPaste}, Row{true, true, kPasteInPlace}}) {
        layer->SetLocked(row.locked);
        layer->SetVisible(row.visible);
        const std::string beforeDump = DumpDocument(Doc());
        const int steps = Steps();
        const std::size_t shown = m_boxes.GetShownIds().size();
        ASSERT_TRUE(Run(row.command));
        ASSERT_EQ(m_boxes.GetShownIds().size(), shown + 1);
        EXPECT_EQ(m_boxes.GetShownIds().back(), 1432u);
        EXPECT_EQ(Steps(), steps);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, beforeDump, DumpDocument(Doc()));
    }
}

// Data holding a repeating area is refused on a master page and on a page
// that has one, with their messages; elsewhere it pastes.
TEST_F(ClipboardCommandsTest, RepeatingAreaRefusedWhereThePageCannotTakeIt)
{
    Spread* page = m_view.View().GetCurrentSpread();
    auto* area = new MergeArea(&Doc());
    area->FitToRect(CRect(20000, 20000, 120000, 120000), false);
    page->GetNextLayer()->AddObject(area, false);
    Selection copied(&Doc());
    copied.AddObject(area);
    m_view.View().SelectObjects(copied, true, false);
    ASSERT_TRUE(Run(kCopy));

    const std::string beforeDump = DumpDocument(Doc());
    const int steps = Steps();
    ASSERT_TRUE(Run(kPaste));
    ASSERT_FALSE(m_boxes.GetShownIds().empty());
    EXPECT_EQ(m_boxes.GetShownIds().back(), 1431u);
    EXPECT_EQ(Steps(), steps);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, beforeDump, DumpDocument(Doc()));
}

// The page-hint commands act only for the hint tool's current hint: with
// objects selected and the pointer tool they are disabled.
TEST_F(ClipboardCommandsTest, PageHintCommandsStayDisabledWithoutTheHintTool)
{
    Select({u"A"});
    for (UINT id : {34269u, 34270u, 34271u})
        EXPECT_FALSE(Enabled(id)) << id;
}

// Paste Special lists what the clipboard holds that a paste takes; the
// chosen format is pasted as one step, and Cancel pastes nothing.
TEST_F(ClipboardCommandsTest, PasteSpecialPastesTheChosenFormat)
{
    Select({u"A"});
    ASSERT_TRUE(Run(kCopy));
    ScriptedDialogs dialogs;
    QStringList offered;
    dialogs.AnswerCancel([&offered](QWidget& window) {
        auto* list = window.findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
    });
    const std::string beforeDump = DumpDocument(Doc());
    const int steps = Steps();
    ASSERT_TRUE(Run(kPasteSpecial));
    EXPECT_EQ(Steps(), steps);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, beforeDump, DumpDocument(Doc()));
    ASSERT_GE(offered.size(), 2) << offered.join(u',').toStdString();
    EXPECT_EQ(offered.count(), QSet<QString>(offered.begin(), offered.end()).size()) << "each format once";

    // The last entry is a picture of the copy: it arrives as one picture.
    const std::size_t objects = AllObjects(Doc()).size();
    dialogs.AnswerOK([](QWidget& window) {
        auto* list = window.findChild<QListWidget*>();
        list->setCurrentRow(list->count() - 1);
    });
    ASSERT_TRUE(Run(kPasteSpecial));
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    EXPECT_EQ(AllObjects(Doc()).size(), objects + 1);
    ASSERT_EQ(m_view.View().GetSelection()->GetCount(), 1);
    EXPECT_FALSE(m_view.View().GetSelection()->GetAt(0)->IsKindOf(RUNTIME_CLASS(FixtureBox)));
    EXPECT_EQ(Steps(), steps + 1);
}

// The accepted formats reach the dialog in list order, each only when the
// clipboard holds it: a described one by its string's name with its result
// shown under the list, one with a text of its own split at the newline.
TEST_F(ClipboardCommandsTest, PasteSpecialOffersTheAcceptedFormatsTheClipboardHolds)
{
    Select({u"A"});
    ASSERT_TRUE(Run(kCopy));
    ClipboardFormatList& list = GetClipboardFormatList();
    const CLIPFORMAT cells = ClipboardFormats::Register(CString(u"Paste Special Test Cells"));
    const CLIPFORMAT bare = ClipboardFormats::Register(CString(u"Paste Special Test Bare"));
    const CLIPFORMAT absent = ClipboardFormats::Register(CString(u"Paste Special Test Absent"));
    list.Add(cells, 1, CString(u"Test cells\nPastes the cells as they are."));
    list.Add(bare, 1, CString(u"No newline"));
    list.Add(absent, 1, CString(u"Absent\nNot on the clipboard."));
    {
        // The copy's data with the test's two formats beside it.
        const QMimeData* held = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(held, nullptr);
        auto* data = new QMimeData;
        for (const QString& type : held->formats())
            data->setData(type, held->data(type));
        data->setData(ClipboardFormats::MimeType(cells), "cells");
        data->setData(ClipboardFormats::MimeType(bare), "bare");
        QGuiApplication::clipboard()->setMimeData(data);
    }
    QString nativeName = LoadResString(UINT(list.Find(ClipboardFormatIds::Native)->description)).ToQString();
    nativeName.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    const QString nativeResult = nativeName.section(QLatin1Char('\n'), 1);
    nativeName = nativeName.section(QLatin1Char('\n'), 0, 0);

    ScriptedDialogs dialogs;
    QStringList offered;
    QStringList results;
    dialogs.AnswerCancel([&](QWidget& window) {
        auto* shown = window.findChild<QListWidget*>();
        auto* result = window.findChild<QLabel*>(QStringLiteral("result"));
        ASSERT_TRUE(shown && result);
        for (int i = 0; i < shown->count(); ++i) {
            shown->setCurrentRow(i);
            offered << shown->item(i)->text();
            results << result->text();
        }
    });
    ASSERT_TRUE(Run(kPasteSpecial));
    const qsizetype native = offered.indexOf(nativeName);
    ASSERT_GE(native, 0) << offered.join(u',').toStdString();
    EXPECT_EQ(results[native], nativeResult);
    const qsizetype at = offered.indexOf(QStringLiteral("Test cells"));
    ASSERT_GT(at, native) << "in list order";
    EXPECT_EQ(results[at], QStringLiteral("Pastes the cells as they are."));
    // Without a newline the text gives neither name nor result.
    ASSERT_LT(at + 1, offered.size());
    EXPECT_EQ(offered[at + 1], QString());
    EXPECT_EQ(results[at + 1], QString());
    EXPECT_FALSE(offered.contains(QStringLiteral("Absent")));
}

// Shapes of a 3-D object are copied as their 3-D object, once however
// many of them are selected.
TEST_F(ClipboardCommandsTest, ShapesOfAThreeDObjectCopyItOnce)
{
    auto* threeD = new ThreeDObject;
    for (int i = 0; i < 2; ++i) {
        auto* shape = new QuickShape;
        shape->SetSize(CSize(72000, 72000));
        threeD->AppendChild(shape);
    }
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(threeD, false);
    const auto countThreeD = [this] {
        int count = 0;
        for (DrawObject* object : AllObjects(Doc()))
            count += object->IsKindOf(RUNTIME_CLASS(ThreeDObject)) ? 1 : 0;
        return count;
    };
    const int before = countThreeD();
    Selection shapes(&Doc());
    for (DrawObject* shape : {static_cast<DrawObject*>(threeD->GetFirstChild()),
                              static_cast<DrawObject*>(threeD->GetFirstChild()->GetNextSibling())})
        shapes.AddObject(shape, true);
    m_view.View().SelectObjects(shapes, true, false);
    ASSERT_EQ(m_view.View().GetSelection()->GetCount(), 2);

    ASSERT_TRUE(Run(kCopy));
    ASSERT_TRUE(Run(kPaste));
    EXPECT_EQ(countThreeD(), before + 1);
    ASSERT_EQ(m_view.View().GetSelection()->GetCount(), 1);
    EXPECT_TRUE(m_view.View().GetSelection()->GetAt(0)->IsKindOf(RUNTIME_CLASS(ThreeDObject)));
}

} // namespace
