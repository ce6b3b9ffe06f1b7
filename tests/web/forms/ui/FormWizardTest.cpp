// The form wizard: a form designed as a list of labelled controls, built
// and laid out; reopened, its changes are one undo step; the checks of the
// contents page and of the new-control dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <cmath>
#include <memory>
#include <vector>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentFixture.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/ui/CWebFormWizListCtrl.h"
#include "web/forms/WebFormLayoutMgrBase.h"
#include "web/forms/ui/WebFormWizContents.h"
#include "web/forms/ui/WebFormWizNewControlDlg.h"
#include "web/forms/ui/WebFormWizStart.h"
#include "web/forms/ui/WebFormWizVisitor.h"
#include "web/forms/ui/WebFormWizard.h"

namespace {

constexpr int S = WebFormLayoutMgrBase::kSpacing;

// The new-control dialog's answer: the fields typed, then OK.
ScriptedDialogs::Action Typed(const char16_t* name, const char16_t* label)
{
    // A null name leaves the name box untouched, as needed when the dialog edits the label of a
    // control whose name is locked. The pointers are kept until the dialog opens, so the texts
    // have to outlive the call; the tests pass literals.
    return [name, label](QWidget& window) {
        auto& dialog = static_cast<WebFormWizNewControlDlg&>(window);
        if (name)
            dialog.GetNameEdit()->setText(QString::fromUtf16(name));
        dialog.GetLabelEdit()->setText(QString::fromUtf16(label));
    };
}

// Turns the object's own box into a place within its layer by applying the whole local transform,
// so boxes of labels and controls can be compared.
CRect PlacedBox(DrawObject& object)
{
    RECT box = object.GetBBox(true);
    object.GetLocalTransform().ApplyTo(box);
    return CRect(box);
}

// A new form through the wizard: an edit box labelled "E-mail" and a
// submit button.
std::unique_ptr<WebFormObject> BuildForm(DornelDoc& document)
{
    // Two dialogs are nested here: AddControl, called while the wizard is open, opens the
    // new-control dialog, which takes the second answer. Both answers are queued before DoModal,
    // in the order in which the dialogs open. AddPushButton(true) adds the submit button and gets
    // no answer of its own.
    WebFormWizard wizard(&document, document.GetSpreadOfPage(0));
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        auto& shown = static_cast<WebFormWizard&>(window);
        shown.PressButton(PSBTN_NEXT);
        WebFormWizContents& contents = shown.GetContentsPage();
        contents.AddControl(WebFormWizContents::IDC_EDIT_BOX);
        contents.AddPushButton(true);
        shown.PressButton(PSBTN_NEXT);
    });
    script.AnswerOK(Typed(u"email", u"E-mail"));
    EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(wizard.GetResult(), WebFormWizard::ResultPlaceForm);
    // The wizard hands over the built form; whoever calls BuildForm owns it until it is released
    // to a document.
    return std::unique_ptr<WebFormObject>(wizard.BuildNewForm());
}

} // namespace

TEST(FormWizard, BuildsALaidOutFormOfNumberedControlsAndLabels)
{
    DocumentFixture fixture;
    std::unique_ptr<WebFormObject> form = BuildForm(fixture.GetDocument());
    ASSERT_NE(form, nullptr);
    WebFormWizVisitor visitor;
    visitor.Collect(form.get());
    ASSERT_EQ(visitor.GetCount(), 2);
    auto* edit = dynamic_cast<WebFormEditObject*>(visitor.GetLocations()[0].GetDrawObject());
    auto* submit = dynamic_cast<WebFormButtonObject*>(visitor.GetLocations()[1].GetDrawObject());
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(submit, nullptr);
    EXPECT_EQ(edit->GetName(), CString(u"email"));
    EXPECT_EQ(edit->GetWebFormObjectInfo(false)->GetECommType(), WebFormObjectInfo::ECommWizControl);
    // Items are numbered from 0 in the order of the list, so the second one has index 1.
    EXPECT_EQ(submit->GetWebFormObjectInfo(false)->GetItemIndex(), 1);
    Frame* label = visitor.GetLabels()[0];
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(WebFormLayoutMgrBase::GetFrameText(label), CString(u"E-mail"));
    EXPECT_EQ(visitor.GetLabels()[1], nullptr);
    // Laid out: the label first, the field beside it, the button below.
    EXPECT_EQ(PlacedBox(*label).TopLeft(), CPoint(S, S));
    EXPECT_GT(PlacedBox(*edit).left, PlacedBox(*label).right);
    // The lone button at the end has no label and starts at the left edge instead of the column of
    // the edit box.
    EXPECT_EQ(PlacedBox(*submit).TopLeft(), CPoint(S, PlacedBox(*edit).bottom + S));
    EXPECT_EQ(CRect(form->GetBBox(true)).bottom, PlacedBox(*submit).bottom + 2 * S);
}

// Reopened on the page: a new label and a removed button in one undo step
// "Edit Form Properties"; the field keeps its place (no reformat), and Undo
// brings the old label and the button back.
TEST(FormWizard, RebuildsAFormOnThePageAsOneUndoStep)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // Released, because the document takes over the form once it is added to the page's layer.
    WebFormObject* form = BuildForm(document).release();
    ASSERT_NE(form, nullptr);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    WebFormWizVisitor before;
    before.Collect(form);
    // Kept to compare identity after Undo: the original object has to come back, not a copy with
    // the same values.
    DrawObject* oldEdit = before.GetLocations()[0].GetDrawObject();
    const CRect editBox = PlacedBox(*oldEdit);
    VCCmdStack& stack = *document.GetCmdStack();
    // Taken after the form was added, so that the difference is what the wizard's changes bring.
    const int steps = stack.UndoSize();

    WebFormWizard wizard(&document, document.GetSpreadOfPage(0));
    // A loaded form opens at its contents, so the script works on that page without pressing Next
    // first.
    wizard.LoadForm(form);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        auto& shown = static_cast<WebFormWizard&>(window);
        WebFormWizContents& contents = shown.GetContentsPage();
        ASSERT_EQ(contents.GetRows().size(), 2u);
        EXPECT_EQ(contents.GetList()->topLevelItem(0)->text(2), QStringLiteral("E-mail"));
        contents.EditLabel(0);
        // DeleteSelected works on the selection, so the button's row is selected first; row 0
        // holds the edit box, which has to stay.
        contents.SelectRow(1);
        contents.DeleteSelected();
        shown.PressButton(PSBTN_NEXT);
    });
    script.AnswerOK(Typed(nullptr, u"Mail"));
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDNO); // no reformat
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    {
        // The changes are applied within a transaction that the end of the block closes, so the
        // stack is counted with the step complete.
        CmdTransaction transaction(&document, CString(u"Edit Form Properties"));
        wizard.Apply(&transaction);
    }
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebFormWizard::IDS_REFORMAT});
    ASSERT_EQ(stack.UndoSize(), steps + 1);
    WebFormWizVisitor after;
    after.Collect(form);
    ASSERT_EQ(after.GetCount(), 1);
    ASSERT_NE(after.GetLabels()[0], nullptr);
    EXPECT_EQ(WebFormLayoutMgrBase::GetFrameText(after.GetLabels()[0]), CString(u"Mail"));
    EXPECT_EQ(PlacedBox(*after.GetLocations()[0].GetDrawObject()), editBox);

    ASSERT_TRUE(stack.Undo());
    WebFormWizVisitor undone;
    undone.Collect(form);
    ASSERT_EQ(undone.GetCount(), 2);
    EXPECT_EQ(undone.GetLocations()[0].GetDrawObject(), oldEdit);
    EXPECT_EQ(WebFormLayoutMgrBase::GetFrameText(undone.GetLabels()[0]), CString(u"E-mail"));
    EXPECT_NE(dynamic_cast<WebFormButtonObject*>(undone.GetLocations()[1].GetDrawObject()), nullptr);
}

// A new form without a submit button asks 6784; No keeps the contents page.
TEST(FormWizard, ANewFormWithoutSubmitButtonAsksFirst)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    WebFormWizard wizard(&document, document.GetSpreadOfPage(0));
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    // Only the first answer is queued here; the one for Cancel is added in the script, after the
    // check that a single box has come up.
    boxes.Answer(IDNO);
    script.AnswerCancel([&](QWidget& window) {
        auto& shown = static_cast<WebFormWizard&>(window);
        shown.PressButton(PSBTN_NEXT);
        shown.GetContentsPage().AddControl(WebFormWizContents::IDC_CHECK);
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActiveIndex(), 2) << "No keeps the contents page";
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{6784});
        boxes.Answer(IDYES); // Cancel: lose the changes
    });
    script.AnswerOK(Typed(u"agree", u"I agree"));
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    // The outer parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{6784, 4798}));
}

TEST(FormWizard, TheNewControlDialogChecksNamesAndGroups)
{
    struct Case
    {
        bool radio;
        const char16_t* group;
        const char16_t* name;
        UINT message; // 0: accepted
    };
    // Blanks around a name are stripped first, so two blanks count as empty and " field.1 " is
    // accepted as field.1, dot included. A leading digit makes the name bad. For a radio button
    // the name box holds a value, which may contain blanks but not be empty, while the group may
    // be empty but not contain a blank.
    const Case cases[] = {
        {false, nullptr, u"  ", WebFormWizNewControlDlg::IDS_ENTER_NAME},
        {false, nullptr, u"1field", WebFormWizNewControlDlg::IDS_BAD_NAME},
        {false, nullptr, u" field.1 ", 0},
        {true, u"bad group", u"v", WebFormWizNewControlDlg::IDS_BAD_GROUP},
        {true, u"", u"any value at all", 0},
        {true, u"size", u"", WebFormWizNewControlDlg::IDS_ENTER_NAME},
    };
    // Passed by pointer, so the list has to outlive the dialogs made in the loop.
    const std::vector<CString> groups = {CString(u"size"), CString(u"colour")};
    for (const Case& test : cases) {
        std::unique_ptr<WebFormWizNewControlDlg> dialog =
            test.radio ? std::make_unique<WebFormWizNewControlDlg>(&groups, CString(u"size"), nullptr)
                       : std::make_unique<WebFormWizNewControlDlg>(CString(u"proposed"), nullptr);
        ASSERT_TRUE(dialog->InitDialog());
        if (test.radio) {
            EXPECT_EQ(dialog->GetGroupCombo()->count(), 2);
            dialog->GetGroupCombo()->setEditText(QString::fromUtf16(test.group));
        }
        dialog->GetNameEdit()->setText(QString::fromUtf16(test.name));
        ScriptedMessageBoxes boxes;
        dialog->accept();
        if (test.message) {
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{test.message}) << QString::fromUtf16(test.name).toStdString();
        } else {
            EXPECT_TRUE(boxes.GetShownIds().empty()) << QString::fromUtf16(test.name).toStdString();
            EXPECT_EQ(dialog->GetName(), CString(QString::fromUtf16(test.name).trimmed()));
        }
    }
    // A label of a named control: the name cannot change, and any label goes.
    WebFormWizNewControlDlg label(CString(u"email"), CString(u"old"), nullptr);
    ASSERT_TRUE(label.InitDialog());
    EXPECT_FALSE(label.GetNameEdit()->isEnabled());
    EXPECT_FALSE(label.GetEditControlButton()->isEnabled());
}

// Cancelled on the submission page, a reopened form keeps every control as
// it was, and nothing is left over (the sanitizer sees every object go).
TEST(FormWizard, CancelAfterNextChangesNothing)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    WebFormObject* form = BuildForm(document).release();
    ASSERT_NE(form, nullptr);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    WebFormWizVisitor before;
    before.Collect(form);
    const int steps = document.GetCmdStack()->UndoSize();
    {
        // The wizard is destroyed at the end of the block, so the comparison below also covers
        // what its clean-up does to the form.
        WebFormWizard wizard(&document, document.GetSpreadOfPage(0));
        wizard.LoadForm(form);
        ScriptedDialogs script;
        script.AnswerCancel([](QWidget& window) {
            auto& shown = static_cast<WebFormWizard&>(window);
            // Deletes whatever is selected when the wizard opens; the form itself must not lose a
            // control until the wizard is applied.
            shown.GetContentsPage().DeleteSelected();
            shown.PressButton(PSBTN_NEXT);
            EXPECT_EQ(shown.GetActiveIndex(), 3);
        });
        EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    }
    WebFormWizVisitor after;
    after.Collect(form);
    EXPECT_EQ(after.GetLocations().size(), before.GetLocations().size());
    // Compared by pointer, so a control replaced by an equal copy would count as a change.
    for (size_t i = 0; i < after.GetLocations().size(); ++i)
        EXPECT_EQ(after.GetLocations()[i].GetDrawObject(), before.GetLocations()[i].GetDrawObject());
    EXPECT_EQ(document.GetCmdStack()->UndoSize(), steps);
}

namespace {

// Pixels of the part of the picture that differ from the colour.
int PixelsOtherThan(const QImage& image, const QRect& area, QRgb colour)
{
    // QRect's bottom and right are the last row and column inside it, so both loops include them.
    // The mask drops the alpha byte, which says nothing in an RGB32 picture.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF))
                ++count;
    return count;
}

} // namespace

// The contents list: rows of one height; the preview column draws each
// control to fit and a hidden value's text; a selected row is highlighted.
TEST(FormWizard, TheContentsListPreviewsEachControlInRowsOfOneHeight)
{
    CWebFormWizListCtrl list(nullptr);
    // Column 3 is the preview; the texts given to AddRow fill columns 0 to 2.
    list.setColumnCount(4);
    for (int column = 0; column < 4; ++column)
        list.setColumnWidth(column, 100);
    // The row keeps a pointer to this object rather than a copy, as the check of GetRowObject
    // shows.
    WebFormButtonObject button;
    button.SetButtonLabel(CString(u"Send"));
    button.FitToNaturalSize();
    QTreeWidgetItem* control = list.AddRow({QStringLiteral("Button"), QStringLiteral("send"), QString()}, &button, {});
    QTreeWidgetItem* hidden = list.AddRow({QStringLiteral("Hidden"), QStringLiteral("key"), QString()}, nullptr,
                                          QStringLiteral("value"));
    QTreeWidgetItem* empty = list.AddRow({QStringLiteral("Hidden"), QStringLiteral("none"), QString()}, nullptr, {});
    list.resize(420, 200);
    list.show();
    // Lets the list lay itself out and paint before its rectangles and pixels are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(list.GetRowObject(control), &button);
    EXPECT_EQ(list.GetRowObject(hidden), nullptr);
    for (QTreeWidgetItem* row : {control, hidden, empty})
        EXPECT_EQ(list.visualItemRect(row).height(), CWebFormWizListCtrl::kRowHeight);

    const QImage shown = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb base = list.palette().color(QPalette::Base).rgb();
    // The rectangles are in viewport coordinates, the same as those of the grabbed picture, so
    // they can index its pixels.
    const auto previewCell = [&](QTreeWidgetItem* row) {
        const QRect rect = list.visualItemRect(row);
        return QRect(list.columnViewportPosition(3), rect.top(), list.columnWidth(3), rect.height());
    };
    // Low bounds keep the first two checks independent of the exact style and font. The empty row
    // must give 0, which shows that the counts come from the content and not from lines or borders
    // of the cell.
    EXPECT_GT(PixelsOtherThan(shown, previewCell(control), base), 100) << "the button is drawn";
    EXPECT_GT(PixelsOtherThan(shown, previewCell(hidden), base), 10) << "the value's text";
    EXPECT_EQ(PixelsOtherThan(shown, previewCell(empty), base), 0);

    list.setCurrentItem(hidden);
    hidden->setSelected(true);
    QCoreApplication::processEvents();
    const QImage selected = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect nameCell(list.columnViewportPosition(1), list.visualItemRect(hidden).top(), list.columnWidth(1),
                         CWebFormWizListCtrl::kRowHeight);
    // Samples the cell near its upper right corner, where the short text "key" does not reach: for
    // a column from x 100 to 199 that is x 196, two pixels below the top.
    EXPECT_EQ(selected.pixel(nameCell.right() - 3, nameCell.top() + 2) & 0xFFFFFF,
              list.palette().color(QPalette::Highlight).rgb() & 0xFFFFFF);
}

// A cell's text too long for it is cut after its last whole word that
// fits, a single long word inside itself.
TEST(FormWizard, TheContentsListCutsTextsAtAWord)
{
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QString ellipsis(QChar(0x2026));
    // Widths are measured with the same metrics that CutAtWord gets, so the cases do not depend on
    // which font is really found.
    const auto width = [&](const QString& text) { return metrics.horizontalAdvance(text); };
    // Room for "Submit Butto" is one letter short, so the text goes back to "Submit" plus the
    // ellipsis. Room for "Your e-mail addr" gives "Your e-mail" plus the ellipsis; the hyphen
    // inside the word is not taken as a place to cut.
    const struct
    {
        QString text;
        int width;
        QString expected;
    } cases[] = {
        {QStringLiteral("Submit Button"), width(QStringLiteral("Submit Button")), QStringLiteral("Submit Button")},
        {QStringLiteral("Submit Button"), width(QStringLiteral("Submit Butto")), QStringLiteral("Submit") + ellipsis},
        {QStringLiteral("Your e-mail address"), width(QStringLiteral("Your e-mail addr")),
         QStringLiteral("Your e-mail") + ellipsis},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CWebFormWizListCtrl::CutAtWord(metrics, c.text, c.width), c.expected) << c.text.toStdString();
    // With no word end to go back to, the cut falls between letters; the 40 pixels have to hold
    // the ellipsis as well.
    const QString word = CWebFormWizListCtrl::CutAtWord(metrics, QStringLiteral("Supercalifragilistic"), 40);
    EXPECT_TRUE(word.endsWith(ellipsis));
    EXPECT_LE(width(word), 40);
}
