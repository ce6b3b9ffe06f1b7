// The option list's row editors: each option type's row opens its editor,
// the committed edit reaches the option at once with notification -1010,
// and the row then shows what the option's value text says.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>

#include <functional>
#include <memory>
#include <vector>

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/mfc/CStringArray.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/grids/VUIInPlaceEditListBox.h"
#include "platform/ui/grids/VUIInPlaceListEdit.h"
#include "support/TempDir.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "ui/controls/EditableListCtrlItemBasic.h"
#include "web/navbars/options/ScriptNavBarOptionBackground.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverBorder.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarRolloverBorderCDialog.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "web/navbars/values/ScriptNavBarBackground.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarBackgroundCDialog.h"
#include <QLineEdit>
#include "web/navbars/options/ScriptNavBarOptionHR.h"
#include <QDoubleSpinBox>
#include "web/navbars/options/ScriptNavBarOptionBorder.h"
#include "web/navbars/options/ScriptNavBarOptionUnderline.h"
#include "web/navbars/values/ScriptNavBarBorder.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarBorderCDialog.h"
#include <QComboBox>
#include "web/navbars/options/ScriptNavBarOptionColour.h"
#include "web/navbars/options/ScriptNavBarOptionCombo.h"
#include "web/navbars/options/ScriptNavBarOptionCursor.h"
#include "web/navbars/options/ScriptNavBarOptionFontCombo.h"
#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"
#include "web/navbars/options/ScriptNavBarOptionMarginPadding.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverPadding.h"
#include "platform/ui/services/MessageBoxService.h"
#include <QDialog>
#include <QSpinBox>
#include "web/navbars/options/ScriptNavBarOptionOpacity.h"
#include "web/navbars/options/ScriptNavBarOptionPixelLength.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"
#include "web/navbars/options/ScriptNavBarOptionSeparator.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionTextDecoration.h"
#include <QCheckBox>
#include "web/navbars/ui/optionlists/ScriptNavBarOptionListCtrl.h"

namespace {

// Drives the option list as a user would: a key opens the selected row's editor, a value is typed,
// picked or set in a scripted dialog, and the option is read back. Cases holds a table of
// factories, edits and expected texts that one parameterised test runs under the same checks. The
// tests after it cover cancelled edits, dialogs with several states, file names and which side
// owns the options. Closed editors are deleted later by Qt, so the helpers flush those deletions
// before another editor is looked up.
constexpr auto N = ScriptNavBarExportMethod::Normal;

// Carries out pending deleteLater calls at once. A closed editor would otherwise remain a child
// widget, and the next findChild could return it instead of the new one.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The open in-place edit of the list, typed into and ended.
void TypeInPlace(ScriptNavBarOptionListCtrl& list, const QString& text, bool commit = true)
{
    // The edit is found by its type among the viewport's children, as it exists only while a row
    // is being edited.
    auto* edit = list.viewport()->findChild<VUIInPlaceListEdit*>();
    // A failed ASSERT leaves this helper only; the calling test goes on to its own checks.
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
    // With commit false the typed text is dropped and the option keeps its value.
    edit->EndEdit(commit);
    FlushDeletes();
}

// The open drop-down list, with the entry of that text picked.
void PickInList(ScriptNavBarOptionListCtrl& list, const QString& text)
{
    // The drop-down list is searched from the window, not from the viewport where the text edit
    // sits.
    auto* box = list.window()->findChild<VUIInPlaceEditListBox*>();
    ASSERT_NE(box, nullptr);
    const QList<QListWidgetItem*> found = box->findItems(text, Qt::MatchExactly);
    // Without this check a missing entry would make front() read from an empty list.
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    box->setCurrentItem(found.front());
    box->PickCurrent();
    FlushDeletes();
}

// One table entry: make builds the option, edit opens and commits its editor, and the last two
// fields say what to compare. The caller owns what make returns.
struct RowCase
{
    const char* name;
    std::function<ScriptNavBarOption*()> make;
    // Starts and commits the row's edit.
    std::function<void(ScriptNavBarOptionListCtrl&)> edit;
    // Null skips the comparison; those types are checked through their values in the test body.
    const char16_t* valueText; // the option's value text afterwards
    // False only leaves out the comparison with the row; the option's own text is still checked.
    bool rowShowsValueText;    // the row's text is the value text
};

// Index is the entry selected at the start, counted from 0: {left, right, left} with 1 starts on
// right.
ScriptNavBarOptionCombo* MakeCombo(std::initializer_list<const char16_t*> texts, int index)
{
    CStringArray entries;
    for (const char16_t* text : texts)
        entries.Add(CString(text));
    return new ScriptNavBarOptionCombo(u"align", u"Align", false, true, N, entries, index);
}

// The table is a local static, built at the first call, whether that comes from the range of the
// test suite or from a test body.
const std::vector<RowCase>& Cases()
{
    static const std::vector<RowCase> cases = {
        {"String", [] { return new ScriptNavBarOptionString(u"caption", u"Caption", false, true, N, u"Home"); },
         [](ScriptNavBarOptionListCtrl& list) {
             // F2 opens the editor of the selected row, so the test has to select row 0 before it
             // runs any edit of this table.
             list.OnKeyDown(Qt::Key_F2);
             // The angle brackets have to reach the option just as typed.
             TypeInPlace(list, QStringLiteral("Start <here>"));
         },
         u"Start <here>", true},
        {"Int", [] { return new ScriptNavBarOptionInt(u"gap", u"Gap", false, true, N, 5, 0, 20); },
         [](ScriptNavBarOptionListCtrl& list) {
             list.OnKeyDown(Qt::Key_F2);
             TypeInPlace(list, QStringLiteral("12"));
         },
         u"12", true},
        {"Int beyond its maximum stops there",
         [] { return new ScriptNavBarOptionInt(u"gap", u"Gap", false, true, N, 5, 0, 20); },
         [](ScriptNavBarOptionListCtrl& list) {
             list.OnKeyDown(Qt::Key_F2);
             // 99 is above the option's maximum of 20 and is cut to 20. It still counts as a
             // committed edit and sends its notification.
             TypeInPlace(list, QStringLiteral("99"));
         },
         u"20", true},
        {"Opacity", [] { return new ScriptNavBarOptionOpacity(u"fade", u"Fade", false, true, N, 50); },
         [](ScriptNavBarOptionListCtrl& list) {
             list.OnKeyDown(Qt::Key_F2);
             // Typed as a bare number; the value text adds the percent sign, 75 giving 75%.
             TypeInPlace(list, QStringLiteral("75"));
         },
         u"75%", false},
        {"PixelLength",
         [] { return new ScriptNavBarOptionPixelLength(u"pad", u"Padding", false, true, N, 4, 0, 50, 0, true); },
         [](ScriptNavBarOptionListCtrl& list) {
             list.OnKeyDown(Qt::Key_F2);
             // The unit belongs to the value text and not to the input: 9 gives "9 pix".
             TypeInPlace(list, QStringLiteral("9"));
         },
         u"9 pix", true},
        {"Bool", [] { return new ScriptNavBarOptionBool(u"vertical", u"Vertical", false, true, N, false); },
         [](ScriptNavBarOptionListCtrl& list) {
             list.OnKeyDown(Qt::Key_Space);
             // The list entry reads Yes while the value text is True, so the two must not be
             // expected to match.
             PickInList(list, QStringLiteral("Yes"));
         },
         u"True", false},
        {"Combo picks the first of two equal entries",
         [] { return MakeCombo({u"left", u"right", u"left"}, 1); },
         [](ScriptNavBarOptionListCtrl& list) {
             list.OnKeyDown(Qt::Key_F2);
             auto* box = list.window()->findChild<VUIInPlaceEditListBox*>();
             ASSERT_NE(box, nullptr);
             ASSERT_EQ(box->count(), 3);
             // Row 2 is the second left. The option starts on right, so the pick is a change
             // whichever of the two equal entries it settles on.
             box->setCurrentRow(2);
             box->PickCurrent();
             FlushDeletes();
         },
         u"left", true},
        {"Cursor", [] { return new ScriptNavBarOptionCursor(u"cursorStyle", u"Cursor", false, true, N, 0); },
         [](ScriptNavBarOptionListCtrl& list) {
             list.OnKeyDown(Qt::Key_F2);
             PickInList(list, QStringLiteral("pointer"));
         },
         u"pointer", true},
        {"FontCombo lists the web-safe faces and takes the picked one",
         [] { return new ScriptNavBarOptionFontCombo(u"face", u"Font", false, true, N, u"Arial"); },
         [](ScriptNavBarOptionListCtrl& list) {
             list.OnKeyDown(Qt::Key_F2);
             auto* box = list.window()->findChild<VUIInPlaceEditListBox*>();
             ASSERT_NE(box, nullptr);
             QStringList faces;
             // The expected names are gathered from the installed fonts by their export strategy,
             // so the check holds for any set of fonts, even one without a web-safe face.
             for (const VCFont& font : VCInstalledFonts::GetAll())
                 if (font.GetWebExportStrategy() == VCFont::WebSafe)
                     faces << font.GetFaceName().ToQString();
             QStringList listed;
             for (int i = 0; i < box->count(); ++i)
                 listed << box->item(i)->text();
             EXPECT_EQ(listed, faces);
             // Closing without a pick must send nothing, because the test allows one notification
             // in all and the selection below sends it.
             box->Close();
             FlushDeletes();
             // The test fonts hold no web-safe face: the pick arrives as the
             // box sends it.
             list.OnInPlaceListSelect(0, 0, 0, CString(u"Verdana"));
         },
         u"Verdana", false},
        {"Colour set to none where transparent is allowed",
         [] {
             const VorelGDI::CRGBColour red(0x0000FF);
             return new ScriptNavBarOptionColour(u"color", u"Colour", false, true, N, 0, &red, true, false);
         },
         [](ScriptNavBarOptionListCtrl& list) {
             // The answer is queued before the key, since F2 runs the dialog and returns only when
             // it has ended. The script object has to live until then.
             ScriptedDialogs script;
             // Cell 0 stands for no colour, which this option gives as transparent.
             script.AnswerOK([](QWidget& window) { static_cast<FillSwatchFlyout&>(window).ChooseCell(0); });
             list.OnKeyDown(Qt::Key_F2);
         },
         u"transparent", false},
        {"MarginPadding in its dialog",
         [] { return new ScriptNavBarOptionMarginPadding(u"pad", u"Padding", false, true, N, 1, 1, 2, 3, 4); },
         [](ScriptNavBarOptionListCtrl& list) {
             ScriptedDialogs script;
             script.AnswerOK([](QWidget& window) {
                 // The dialog takes its title from the option's label.
                 EXPECT_EQ(window.windowTitle(), QStringLiteral("Padding"));
                 // Controls are looked up by number as object name. The expected text shows which
                 // is which: 27100 is the top side, 25377 the left. Right and bottom are not
                 // touched and keep 2 and 3.
                 window.findChild<QSpinBox*>(QStringLiteral("27100"))->setValue(9);
                 // Beyond the range the edit stops at 1000.
                 window.findChild<QSpinBox*>(QStringLiteral("25377"))->setValue(1001);
             });
             list.OnKeyDown(Qt::Key_F2);
         },
         u"L:1000pix; T:9pix; R:2pix; B:3pix", true},
        {"RolloverPadding offsets clamped to the spacing on request",
         [] { return new ScriptNavBarOptionRolloverPadding(u"a", u"a:hover", u"Pad", false, true, N, 4, 4, 0, 0); },
         [](ScriptNavBarOptionListCtrl& list) {
             ScriptedDialogs script;
             ScriptedMessageBoxes boxes;
             // Two answers for two attempts to close: the accept() inside the script meets Cancel,
             // and the script's own OK afterwards meets OK, which applies the offered offsets.
             boxes.Answer(IDCANCEL);
             boxes.Answer(IDOK);
             script.AnswerOK([](QWidget& window) {
                 // The spacing is 4, so an offset may lie between -4 and 4. -6 is cut to -4, while
                 // the other offset, 4, is already at the limit and stays.
                 window.findChild<QSpinBox*>(QStringLiteral("25695"))->setValue(-6);
                 window.findChild<QSpinBox*>(QStringLiteral("25699"))->setValue(4);
                 // Cancel keeps the dialog open with the offsets as typed.
                 dynamic_cast<QDialog&>(window).accept();
                 EXPECT_EQ(window.findChild<QSpinBox*>(QStringLiteral("25695"))->value(), -6);
             });
             list.OnKeyDown(Qt::Key_F2);
             // Both attempts must ask, as Cancel left the offsets out of range.
             ASSERT_EQ(boxes.GetShown().size(), 2u);
             EXPECT_EQ(boxes.GetShown()[0].text, CString(u"The rollover offset must be less than the spacing.\r\n"
                                                          u"Do you want to set your rollover offsets to (-4, 4)?"));
         },
         u"(4pix, 4pix); (-4pix, 4pix)", true},
        {"TextDecoration set in its dialog",
         [] {
             return new ScriptNavBarOptionTextDecoration(u"deco", u"Decoration", false, true,
                                                         ScriptNavBarExportMethod::CSS, false, 1);
         },
         [](ScriptNavBarOptionListCtrl& list) {
             ScriptedDialogs script;
             script.AnswerOK([](QWidget& window) {
                 auto* underline = window.findChild<QCheckBox*>(QStringLiteral("25739"));
                 // The option starts switched off, so the single decorations are locked until the
                 // box 25735 is clicked.
                 EXPECT_FALSE(underline->isEnabled());
                 window.findChild<QCheckBox*>(QStringLiteral("25735"))->click();
                 EXPECT_TRUE(underline->isEnabled());
                 underline->setChecked(true);
                 window.findChild<QCheckBox*>(QStringLiteral("25737"))->setChecked(true);
             });
             list.OnKeyDown(Qt::Key_F2);
         },
         nullptr, true},
        {"Border set with all edges alike",
         [] { return new ScriptNavBarOptionBorder(u"b", u"Border", false, true, ScriptNavBarExportMethod::CSS, nullptr); },
         [](ScriptNavBarOptionListCtrl& list) {
             ScriptedDialogs script;
             script.AnswerOK([](QWidget& window) {
                 auto& dialog = dynamic_cast<ScriptNavBarBorderCDialog&>(window);
                 // Without a border to start from, the dialog is unset and its other controls are
                 // locked.
                 EXPECT_FALSE(dialog.GetSameCheck()->isEnabled());
                 dialog.GetSetCheck()->click();
                 // The box may already be checked once the border is set, and a click then would
                 // clear it.
                 if (!dialog.GetSameCheck()->isChecked())
                     dialog.GetSameCheck()->click();
                 // The style is looked up by the number stored with the entry, so the order of the
                 // entries does not matter.
                 dialog.GetStyleBox(0)->setCurrentIndex(dialog.GetStyleBox(0)->findData(3)); // solid
                 dialog.GetWidthEdit(0)->setValue(3);
                 // With all edges alike only column 0 can be edited, and the other columns repeat
                 // its values: the width 3 shows up in column 3.
                 EXPECT_FALSE(dialog.GetStyleBox(1)->isEnabled());
                 EXPECT_EQ(dialog.GetWidthEdit(3)->value(), 3);
             });
             list.OnKeyDown(Qt::Key_F2);
         },
         nullptr, true},
        {"Underline changes the bottom side only",
         [] {
             // All four sides start with style 3 and width 2, so a side changed by mistake would
             // stand out.
             ScriptNavBarBorder border(3, 2, nullptr);
             return new ScriptNavBarOptionUnderline(u"u", u"Underline", false, true, ScriptNavBarExportMethod::CSS,
                                                    &border);
         },
         [](ScriptNavBarOptionListCtrl& list) {
             ScriptedDialogs script;
             script.AnswerOK([](QWidget& window) {
                 auto* style = window.findChild<QComboBox*>(QStringLiteral("25685"));
                 style->setCurrentIndex(style->findData(1)); // dotted
                 window.findChild<QSpinBox*>(QStringLiteral("25688"))->setValue(5);
             });
             list.OnKeyDown(Qt::Key_F2);
         },
         nullptr, true},
        {"HR with its numbers cut to whole ones",
         [] {
             ScriptNavBarHR rule;
             rule.SetHeight(1);
             return new ScriptNavBarOptionHR(u"hr", u"Rule", false, true, ScriptNavBarExportMethod::CSS, &rule);
         },
         [](ScriptNavBarOptionListCtrl& list) {
             ScriptedDialogs script;
             script.AnswerOK([](QWidget& window) {
                 // The edit accepts fractions, but the option keeps whole numbers: 2.5 becomes a
                 // height of 2.
                 window.findChild<QDoubleSpinBox*>(QStringLiteral("25702"))->setValue(2.5);
                 window.findChild<QDoubleSpinBox*>(QStringLiteral("25711"))->setValue(80);
                 auto* align = window.findChild<QComboBox*>(QStringLiteral("25695"));
                 align->setCurrentIndex(align->findData(2));
             });
             list.OnKeyDown(Qt::Key_F2);
         },
         nullptr, true},
    };
    return cases;
}

// The parameter is an index into Cases, so a new table entry becomes a test without further code.
class OptionRowEditor : public testing::TestWithParam<size_t>
{
};

// Puts the option into a new list, runs its edit, then checks the notification, the option's value
// and the row's text, in that order.
TEST_P(OptionRowEditor, CommitsIntoTheOptionWithOneNotification)
{
    const RowCase& row = Cases()[GetParam()];
    SCOPED_TRACE(row.name);
    // Declared before the window, so it is destroyed after the list, which holds a plain pointer
    // to it.
    std::unique_ptr<ScriptNavBarOption> option(row.make());
    QWidget window;
    // The window is the list's parent and deletes it, so no unique_ptr is needed here.
    auto* list = new ScriptNavBarOptionListCtrl(nullptr, false, 1, false, &window);
    window.resize(400, 300);
    list->resize(400, 300);
    std::vector<std::pair<int, int>> notified;
    QObject::connect(list, &EditableListCtrl::Notify, [&](int code, int at) { notified.emplace_back(code, at); });
    // AddOption returns the row of the new option, 0 in an empty list.
    ASSERT_EQ(list->AddOption(option.get()), 0);
    EXPECT_EQ(list->topLevelItem(0)->text(0), option->GetDisplayLabel().ToQString());
    list->SelectItem(0);
    row.edit(*list);
    // Opening, changing and closing an editor must add up to one notification, not one for each
    // step.
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0], std::make_pair(EditableListCtrl::kNotifyChanged, 0));
    if (row.valueText)
        EXPECT_EQ(option->GetValueText(), CString(row.valueText));
    // The casts pick out the types whose value text the table leaves open. For other options they
    // give null and the block is skipped.
    if (auto* hr = dynamic_cast<ScriptNavBarOptionHR*>(option.get())) {
        ASSERT_NE(hr->GetRule(), nullptr);
        EXPECT_EQ(hr->GetRule()->GetHeight(), 2);
        EXPECT_EQ(hr->GetRule()->GetWidth(), 80);
        EXPECT_EQ(hr->GetRule()->GetAlign(), 2);
    }
    if (auto* border = dynamic_cast<ScriptNavBarOptionBorder*>(option.get())) {
        ASSERT_NE(border->GetValue(), nullptr);
        EXPECT_TRUE(border->GetValue()->IsUniform());
        // Style and width were set in column 0 alone, so finding them on sides 1 and 2 shows that
        // the edges were kept alike.
        EXPECT_EQ(border->GetValue()->GetStyle(1), 3);
        EXPECT_EQ(border->GetValue()->GetWidth(2), 3);
    }
    if (auto* underline = dynamic_cast<ScriptNavBarOptionUnderline*>(option.get())) {
        ASSERT_NE(underline->GetBorder(), nullptr);
        EXPECT_EQ(underline->GetBorder()->GetStyle(2), 1);
        EXPECT_EQ(underline->GetBorder()->GetWidth(2), 5);
        // Side 2 is the bottom, the only one the underline dialog may change. The others keep the
        // style 3 and width 2 they started with.
        for (int side : {0, 1, 3}) {
            EXPECT_EQ(underline->GetBorder()->GetStyle(side), 3);
            EXPECT_EQ(underline->GetBorder()->GetWidth(side), 2);
        }
    }
    if (auto* decoration = dynamic_cast<ScriptNavBarOptionTextDecoration*>(option.get())) {
        EXPECT_TRUE(decoration->GetEnable());
        // The decorations are flags that add up: 1 was there from the start and the two checked
        // boxes bring 2 and 8, giving 11.
        EXPECT_EQ(decoration->GetDecoration(), 1 + 2 + 8);
    }
    if (row.rowShowsValueText) {
        auto* shown = dynamic_cast<EditableListCtrlItemBasic*>(list->GetItem(0));
        ASSERT_NE(shown, nullptr);
        // The row item keeps a text of its own, so equality shows that it was refreshed after the
        // commit.
        EXPECT_EQ(shown->GetValue(), option->GetValueText());
    }
    // Drops the row while its option still exists. This list only borrows the option, which the
    // unique_ptr frees.
    list->Clear();
}

// Range leaves out its end, so the indexes run from 0 to the last entry of the table.
INSTANTIATE_TEST_SUITE_P(EachType, OptionRowEditor, testing::Range<size_t>(0, Cases().size()));

TEST(OptionRowEditor, CancelledEditLeavesTheOptionAndSendsNothing)
{
    ScriptNavBarOptionString option(u"caption", u"Caption", false, true, N, u"Home");
    ScriptNavBarOptionListCtrl list(nullptr, false, 1, false);
    list.resize(300, 200);
    int notified = 0;
    QObject::connect(&list, &EditableListCtrl::Notify, [&](int, int) { ++notified; });
    list.AddOption(&option);
    list.SelectItem(0);
    list.OnKeyDown(Qt::Key_F2);
    EXPECT_TRUE(list.IsEditing());
    // Text is typed and the edit ended without commit, so neither the option nor the notification
    // count may change.
    TypeInPlace(list, QStringLiteral("Elsewhere"), false);
    EXPECT_FALSE(list.IsEditing());
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(option.GetValue(), CString(u"Home"));
    list.Clear();
}

TEST(OptionRowEditor, BorderColumnsFollowTheirStyle)
{
    // Style 0 draws nothing, so the border begins with width 2 on every side but no side visible.
    ScriptNavBarBorder given(0, 2, nullptr);
    // Gives the bottom alone a style, which makes the sides differ and has to leave the box for
    // equal edges unchecked.
    given.SetStyle(2, 3);
    ScriptNavBarBorderCDialog dialog(nullptr, &given, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_TRUE(dialog.IsSet());
    EXPECT_FALSE(dialog.GetSameCheck()->isChecked());
    // Column 2 is the bottom side, the only one drawn.
    EXPECT_FALSE(dialog.GetWidthEdit(0)->isEnabled());
    // Columns and sides are numbered differently. Counted from 0, column 1 is the bottom, side 2,
    // and column 3 is the right, side 1. Mixing them up would change the wrong edge.
    EXPECT_TRUE(dialog.GetWidthEdit(1)->isEnabled());
    dialog.GetStyleBox(3)->setCurrentIndex(dialog.GetStyleBox(3)->findData(4)); // double, right side
    // The dialog's own border follows each change at once, without waiting for OK.
    EXPECT_EQ(dialog.GetBorder()->GetStyle(1), 4);
    // A side's width can be edited only once the side has a style.
    EXPECT_TRUE(dialog.GetWidthEdit(3)->isEnabled());
    // Cancelled: the given border stays as it was.
    EXPECT_EQ(given.GetStyle(1), 0);
    // Without a border the dialog starts unset.
    ScriptNavBarBorderCDialog unset(nullptr, nullptr, nullptr);
    ASSERT_TRUE(unset.InitDialog());
    EXPECT_FALSE(unset.IsSet());
    EXPECT_FALSE(unset.GetStyleBox(0)->isEnabled());
}

TEST(OptionRowEditor, BackgroundSetPositionedAndTransparent)
{
    // Starts with no background at all, which is a different state from a transparent one: here
    // GetValue is null, there only the colour is.
    ScriptNavBarOptionBackground option(u"bg", u"Background", false, true, ScriptNavBarExportMethod::CSS, nullptr);
    ScriptNavBarOptionListCtrl list(nullptr, false, 1, false);
    list.resize(300, 200);
    list.AddOption(&option);
    list.SelectItem(0);
    {
        // Without a value only "Set background" can be used; OK keeps none.
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& dialog = dynamic_cast<ScriptNavBarBackgroundCDialog&>(window);
            EXPECT_FALSE(dialog.GetSetCheck()->isChecked());
            EXPECT_FALSE(dialog.GetUsePictureCheck()->isEnabled());
            EXPECT_FALSE(dialog.GetBox(ScriptNavBarBackgroundCDialog::IDC_REPEAT)->isEnabled());
        });
        list.OnKeyDown(Qt::Key_F2);
        // The script changed nothing, so OK on an unset dialog must not create an empty value.
        EXPECT_EQ(option.GetValue(), nullptr);
    }
    {
        const VorelGDI::CRGBColour red(0x0000FF);
        ScriptNavBarBackground value(&red);
        // The position boxes hold a few fixed choices. An x of 25 shows as the first entry, and OK
        // writes back that entry's 0; a y of 100 is the third entry and comes back as 100.
        value.SetPosition(25, 100);
        option.SetValue(&value);
        // The option was changed behind the list's back, so its row is removed and built again
        // from the new value.
        list.Clear();
        list.AddOption(&option);
        list.SelectItem(0);
        ScriptedDialogs script;
        // Captures the script so that a second answer can be queued while the first is still
        // running.
        script.AnswerOK([&script](QWidget& window) {
            auto& dialog = dynamic_cast<ScriptNavBarBackgroundCDialog&>(window);
            EXPECT_TRUE(dialog.GetSetCheck()->isChecked());
            EXPECT_EQ(dialog.GetBox(ScriptNavBarBackgroundCDialog::IDC_X)->currentIndex(), 0);
            EXPECT_EQ(dialog.GetBox(ScriptNavBarBackgroundCDialog::IDC_Y)->currentIndex(), 2);
            // No colour is a transparent background.
            script.AnswerOK([](QWidget& flyout) { static_cast<FillSwatchFlyout&>(flyout).ChooseCell(0); });
            // Opens the colour flyout on top of the dialog; it takes the answer queued just
            // before.
            dialog.OnColour();
        });
        list.OnKeyDown(Qt::Key_F2);
        ASSERT_NE(option.GetValue(), nullptr);
        EXPECT_EQ(option.GetValue()->GetXPosition(), 0);
        EXPECT_EQ(option.GetValue()->GetYPosition(), 100);
        // Null is how a value without a colour is stored; the background itself still exists.
        EXPECT_EQ(option.GetValue()->GetColour(), nullptr);
    }
    {
        // Clearing "Set background" drops the value.
        ScriptedDialogs script;
        // The previous step left the box checked, so one click clears it.
        script.AnswerOK([](QWidget& window) { dynamic_cast<ScriptNavBarBackgroundCDialog&>(window).GetSetCheck()->click(); });
        list.OnKeyDown(Qt::Key_F2);
        EXPECT_EQ(option.GetValue(), nullptr);
    }
    list.Clear();
}

TEST(OptionRowEditor, RolloverBorderSharesStyleAndWidth)
{
    const VorelGDI::CRGBColour red(0x0000FF);
    ScriptNavBarBorder normal(3, 2, &red);
    // The rollover border starts with its own style 1 and width 7. The dialog has one style and
    // one width for both borders, so OK replaces them with the normal border's style 3 and the
    // width 4 typed below.
    ScriptNavBarBorder rollover(1, 7, &red);
    ScriptNavBarOptionRolloverBorder option(u"a", u"a:hover", u"Border", false, true, ScriptNavBarExportMethod::CSS,
                                            &normal, &rollover);
    ScriptNavBarOptionListCtrl list(nullptr, false, 1, false);
    list.resize(300, 200);
    list.AddOption(&option);
    list.SelectItem(0);
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& dialog = dynamic_cast<ScriptNavBarRolloverBorderCDialog&>(window);
            // Checked at the start because the option was given a rollover border.
            EXPECT_TRUE(dialog.GetChangeCheck()->isChecked());
            dialog.GetWidthEdit()->setValue(4);
        });
        list.OnKeyDown(Qt::Key_F2);
    }
    ASSERT_NE(option.GetRolloverBorder(), nullptr);
    for (int side = 0; side < 4; ++side) {
        EXPECT_EQ(option.GetRolloverBorder()->GetStyle(side), 3);
        EXPECT_EQ(option.GetRolloverBorder()->GetWidth(side), 4);
        // The width typed once has to reach the normal border too, on all four sides.
        EXPECT_EQ(option.GetNormalBorder()->GetWidth(side), 4);
    }
    {
        // Not changing colours on rollover: no rollover border.
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& dialog = dynamic_cast<ScriptNavBarRolloverBorderCDialog&>(window);
            // Clears the box, after which only the normal border's colours can be chosen.
            dialog.GetChangeCheck()->click();
            EXPECT_FALSE(dialog.GetButton(true, 0)->isEnabled());
            EXPECT_TRUE(dialog.GetButton(false, 0)->isEnabled());
        });
        list.OnKeyDown(Qt::Key_F2);
    }
    EXPECT_EQ(option.GetRolloverBorder(), nullptr);
    // Dropping the rollover border must leave the normal one in place.
    ASSERT_NE(option.GetNormalBorder(), nullptr);
    list.Clear();
}

TEST(OptionRowEditor, SeparatorRowOpensNothing)
{
    ScriptNavBarOptionSeparator separator;
    ScriptNavBarOptionListCtrl list(nullptr, false, 1, false);
    list.AddOption(&separator);
    // A separator has no value to edit; EditItem answers false and leaves no edit widget behind.
    EXPECT_FALSE(list.EditItem(0));
    EXPECT_EQ(list.viewport()->findChild<VUIInPlaceListEdit*>(), nullptr);
    list.Clear();
}

TEST(OptionRowEditor, ResourceFileNamesOneFileOfTheTypesFolder)
{
    TempDir dir;
    const QString types = dir.File(QStringLiteral("navbars"));
    ASSERT_TRUE(QDir().mkpath(types));
    {
        QFile file(types + QStringLiteral("/menu.swf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("FWS");
    }
    {
        // This file really exists one level above the types folder, so the last lookup below is
        // refused for its path and not because the file is missing.
        QFile outside(dir.File(QStringLiteral("secret.txt")));
        ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
        outside.write("private");
    }
    const QString install = dir.File(QStringLiteral("install.txt"));
    {
        // The block ends this registry object before VCAppRegistry is pointed at the same file.
        VCRegistry registry(0);
        ASSERT_TRUE(registry.Open(install));
        ASSERT_TRUE(registry.Set(u"Directories", u"ScriptNavBarDir", CString(types + QStringLiteral("/"))));
    }
    // The types folder is read from the application's registry, which the whole process shares.
    // The test puts its own files there and returns to the default ones at the end.
    VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("user.txt")), install);

    ScriptNavBarOptionResourceFile option;
    ScriptNavBarOptionListCtrl list(nullptr, false, 1, false);
    list.resize(300, 200);
    list.AddOption(&option);
    list.SelectItem(0);
    // Each call is a complete edit of the selected row, so the selection made above has to last
    // through all of them.
    const auto typed = [&](const QString& text) {
        list.OnKeyDown(Qt::Key_F2);
        TypeInPlace(list, text);
    };
    typed(QStringLiteral("menu.swf"));
    ASSERT_NE(option.GetResource().get(), nullptr);
    EXPECT_EQ(option.GetValueText(), CString(u"menu.swf"));
    // A name the folder does not hold clears the file without a message;
    // so does a path that would leave the folder.
    typed(QStringLiteral("missing.swf"));
    // The option held menu.swf until now, so null shows that a failed lookup clears the old file
    // instead of keeping it.
    EXPECT_EQ(option.GetResource().get(), nullptr);
    typed(QStringLiteral("../secret.txt"));
    EXPECT_EQ(option.GetResource().get(), nullptr);
    list.Clear();
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

TEST(OptionListCtrl, OwningListEditsClonesAndLeavesTheCallersOptions)
{
    ScriptNavBarOptionList options;
    options.Append(new ScriptNavBarOptionInt(u"gap", u"Gap", false, true, N, 5, 0, 20));
    // The third argument hides the option, so of the two appended only the first may appear.
    options.Append(new ScriptNavBarOptionInt(u"secret", u"Secret", true, true, N, 1, 0, 20));
    // With true as its second argument the list owns its options, so Populate gives it clones.
    ScriptNavBarOptionListCtrl list(nullptr, true, 0, true);
    list.resize(300, 200);
    // Hidden options stay out, even when asked for outside wizard mode.
    list.Populate(options, true);
    ASSERT_EQ(list.GetItemCount(), 1);
    ScriptNavBarOption* shown = list.GetOption(0);
    // A different pointer from the caller's, or the edit below would change the caller's value as
    // well.
    EXPECT_NE(shown, options.GetAt(0));
    list.SelectItem(0);
    list.OnKeyDown(Qt::Key_F2);
    TypeInPlace(list, QStringLiteral("7"));
    EXPECT_EQ(shown->GetValueText(), CString(u"7"));
    // The clone went to 7 while the original stays at 5.
    EXPECT_EQ(options.GetAt(0)->GetValueText(), CString(u"5"));
    // A row outside the list gives null on either side, so callers can pass -1 for no selection.
    EXPECT_EQ(list.GetOption(-1), nullptr);
    EXPECT_EQ(list.GetOption(3), nullptr);
    // Clear returns the number of rows it removed.
    EXPECT_EQ(list.Clear(), 1);
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST(OptionListCtrl, InPlaceListDeletesARowButNotTheCallersOption)
{
    ScriptNavBarOptionList options;
    options.Append(new ScriptNavBarOptionBool(u"a", u"A", false, true, N, true));
    options.Append(new ScriptNavBarOptionBool(u"b", u"B", false, true, N, false));
    ScriptNavBarOptionListCtrl list(nullptr, false, 1, false);
    list.Populate(options, false);
    ASSERT_EQ(list.GetItemCount(), 2);
    // This list borrows, so its rows point at the caller's own options.
    EXPECT_EQ(list.GetOption(1), options.GetAt(1));
    list.DeleteOption(0);
    ASSERT_EQ(list.GetItemCount(), 1);
    // The second option moves up to row 0 when the first row goes.
    EXPECT_EQ(list.GetOption(0), options.GetAt(1));
    // The list still owns both options, whole.
    EXPECT_EQ(options.GetCount(), 2);
    EXPECT_EQ(options.GetAt(0)->GetValueText(), CString(u"True"));
}

TEST(OptionListCtrl, CreatedByItsClassName)
{
    // Looks the class up by its name as text, so renaming the class or losing its registration
    // fails here.
    const CRuntimeClass* cls = CRuntimeClass::FromName("ScriptNavBarOptionListCtrl");
    ASSERT_NE(cls, nullptr);
    // CreateObject takes no arguments, so the checks below show what the list starts with: it
    // borrows its options and has two columns, the value in column 1.
    std::unique_ptr<CObject> object(cls->CreateObject());
    auto* list = dynamic_cast<ScriptNavBarOptionListCtrl*>(object.get());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->OwnsOptions());
    EXPECT_EQ(list->GetValueColumn(), 1);
    EXPECT_EQ(list->columnCount(), 2);
}

} // namespace
