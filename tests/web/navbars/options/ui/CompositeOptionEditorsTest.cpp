// The editors of the options that hold other options or a whole style:
// the switch (a choice among the groups of its tree), the array (copies
// of one base option) and the text style (property by property, only as
// far as the designer allows).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <memory>
#include <vector>

#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/grids/VUIInPlaceEditListBox.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "ui/controls/EditableListCtrlItemBasic.h"
#include "web/navbars/options/ScriptNavBarOptionArray.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionColour.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"
#include "web/navbars/options/ScriptNavBarOptionTextStyle.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionArrayCDialog.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionListCtrl.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardArrayDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardSwitchDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardTextStyleDlg.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarTextStyleCDialog.h"

namespace {

// The export method given to the Bool options built here, both in the switch groups and in the
// arrays.
constexpr auto N = ScriptNavBarExportMethod::Normal;

// `deleteLater` only posts an event, and outside a running event loop nothing delivers it. Sending
// the DeferredDelete events by hand, with a null receiver for all objects, destroys such widgets
// at a known point.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A list control in a window, with the notifications it sends.
struct ListHost
{
    ListHost()
    {
        list = new ScriptNavBarOptionListCtrl(nullptr, false, 1, false, &window);
        window.resize(400, 300);
        list->resize(400, 300);
        // The lambda captures `this`, so the host has to stay at one address for as long as the
        // list can send notifications.
        QObject::connect(list, &EditableListCtrl::Notify, [this](int code, int row) {
            if (code == EditableListCtrl::kNotifyChanged)
                changed.push_back(row);
        });
    }
    // Rows are dropped while `changed` still exists: members die in reverse order, so the vector
    // goes before the window. The tests declare their option ahead of the host, so the rows are
    // also gone before the option they show.
    ~ListHost() { list->Clear(); }
    // The cast to a reference throws `std::bad_cast` for a row of another kind, so a wrong row
    // type ends the test instead of giving a bad value.
    CString RowValue(int row) const { return dynamic_cast<EditableListCtrlItemBasic&>(*list->GetItem(row)).GetValue(); }

    QWidget window;
    ScriptNavBarOptionListCtrl* list;
    // One entry per change notification, in order of arrival. Comparing with `{0}` therefore
    // checks the row and also that it was reported exactly once.
    std::vector<int> changed;
};

// Returns the very group that was appended, so callers can go on filling its options through the
// pointer. They never free it.
ScriptNavBarOptionTree* Group(ScriptNavBarOptionTree& root, const char16_t* name, const char16_t* description)
{
    auto* group = new ScriptNavBarOptionTree;
    group->SetName(CString(name));
    group->SetDescription(CString(description));
    root.AppendChild(group);
    return group;
}

// Makes a switch with the groups "h" and "v", holding the same Bool option set to false and true.
// Index 0 stands for "Horizontal" and 1 for `second`, which a caller can make equal to the first
// description. The tree is a local, so the switch returned must not depend on it.
ScriptNavBarOptionSwitch TwoWaySwitch(int index, const char16_t* second = u"Vertical")
{
    ScriptNavBarOptionTreeRoot tree;
    tree.SetSimple(false);
    Group(tree, u"h", u"Horizontal")->GetOptionList().Append(
        new ScriptNavBarOptionBool(u"vertical", u"Vertical", false, true, N, false));
    Group(tree, u"v", second)->GetOptionList().Append(
        new ScriptNavBarOptionBool(u"vertical", u"Vertical", false, true, N, true));
    return ScriptNavBarOptionSwitch(u"switch", u"Layout", true, true, tree, index);
}

// ---- Switch ----

TEST(SwitchOptionEditor, RowShowsTheChosenGroupAndPicksTheFirstOfEqualDescriptions)
{
    struct Case
    {
        const char* name;
        const char16_t* second; // the second group's description
        const char* pick;
        int index; // afterwards
    };
    // Both cases start at index 1 and end at 0. In the second, both entries read "Horizontal" and
    // the lower one is picked, yet the index becomes 0: the choice is resolved by its text, from
    // the top.
    const Case cases[] = {
        {"a distinct group", u"Vertical", "Horizontal", 0},
        {"two groups described alike", u"Horizontal", "Horizontal", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptNavBarOptionSwitch option = TwoWaySwitch(1, c.second);
        ListHost host;
        ASSERT_EQ(host.list->AddOption(&option), 0);
        // The plain description, without a hidden mark.
        EXPECT_EQ(host.list->topLevelItem(0)->text(0), QStringLiteral("Layout"));
        EXPECT_EQ(host.RowValue(0), option.GetValueText());
        EXPECT_EQ(option.GetValueText(), CString(c.second));
        host.list->SelectItem(0);
        // F2 opens the row's in-place editor, whose list box is then looked up among the
        // descendants of the host window.
        host.list->OnKeyDown(Qt::Key_F2);
        auto* box = host.window.findChild<VUIInPlaceEditListBox*>();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->count(), 2);
        // The last entry of that text, so that the first-equal rule shows.
        const QList<QListWidgetItem*> found = box->findItems(QString::fromLatin1(c.pick), Qt::MatchExactly);
        // `back()` needs a non-empty list, which holds because each `pick` text is the description
        // of one of the groups.
        box->setCurrentItem(found.back());
        box->PickCurrent();
        // Carries out deletions still pending after the pick, before the option and the row are
        // compared.
        FlushDeletes();
        EXPECT_EQ(host.changed, std::vector<int>{0});
        EXPECT_EQ(option.GetIndex(), c.index);
        EXPECT_EQ(host.RowValue(0), option.GetValueText());
    }
}

TEST(SwitchOptionEditor, DefinitionNeedsGroupsAndAsksAboutDeeperOnes)
{
    ScriptNavBarOptionSwitch option;
    ScriptedMessageBoxes boxes;
    {
        // The inner block ends this script before the second half of the test sets up its own.
        ScriptedDialogs script;
        script.AnswerCancel([](QWidget& window) {
            auto& dialog = dynamic_cast<ScriptNavBarOptionWizardSwitchDlg&>(window);
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Option Switch"));
            EXPECT_FALSE(dialog.GetNameEdit()->isEnabled());
            EXPECT_EQ(dialog.GetExportMethodBox(), nullptr);
            EXPECT_FALSE(dialog.GetSimpleCheck()->isVisibleTo(&dialog));
            // With the description filled in, the lack of groups is what remains to be refused,
            // and the message text confirms it.
            dialog.GetDescriptionEdit()->setText(QStringLiteral("Layout"));
            // A refused `accept` leaves the dialog open, so the scripted Cancel can still close it
            // and `EditDefinition` returns false.
            dialog.accept();
            EXPECT_FALSE(dialog.IsEnded());
        });
        EXPECT_FALSE(option.EditDefinition(nullptr, nullptr));
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_EQ(boxes.GetShown()[0].text, CString(u"You must add some groups to act as options"));
    }
    // Groups below the top level are asked about once; Cancel keeps the
    // dialog open, OK takes the tree and the default value.
    ScriptNavBarOptionSwitch grouped = TwoWaySwitch(0);
    Group(*grouped.GetOptionTree().GetGroupAt(0), u"deep", u"Deep");
    Group(*grouped.GetOptionTree().GetGroupAt(1), u"deeper", u"Deeper");
    // Made while `boxes` is still alive, so the newer recorder has to receive the questions; the
    // count of 2 further down relies on that.
    ScriptedMessageBoxes answers;
    // Answers are used in order. Cancel meets the `accept` called inside the script, and OK meets
    // the one that follows when the script confirms the dialog.
    answers.Answer(IDCANCEL);
    answers.Answer(IDOK);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<ScriptNavBarOptionWizardSwitchDlg&>(window);
        // The first top-level item stands for the root of the tree, so the groups of the switch
        // are its children.
        EXPECT_EQ(dialog.GetGroupTree()->topLevelItem(0)->childCount(), 2);
        // Just the indices 0 and 1 name a group. The dialog takes 5 all the same, and the option
        // stores it without clamping.
        dialog.GetDefaultEdit()->setValue(5);
        dialog.accept();
        EXPECT_FALSE(dialog.IsEnded());
    });
    EXPECT_TRUE(grouped.EditDefinition(nullptr, nullptr));
    // Two accepts give two questions, although each accept finds two deeper groups: the question
    // is put once per attempt, not once per group.
    ASSERT_EQ(answers.GetShown().size(), 2u);
    EXPECT_EQ(answers.GetShown()[0].text, CString(u"You have added groups below the top level. These will be "
                                                  u"ignored.\r\nAre you sure you want to continue?"));
    EXPECT_EQ(grouped.GetName(), CString(u"switch"));
    EXPECT_EQ(grouped.GetIndex(), 5);
    // The count covers the top level, so "Deep" and "Deeper" do not add to it.
    EXPECT_EQ(grouped.GetOptionTree().GetGroupCount(), 2);
    // An index that names no group shows nothing.
    EXPECT_EQ(grouped.GetValueText(), CString());
}

// ---- Array ----

ScriptNavBarOptionArray BoolArray(std::initializer_list<bool> values)
{
    // `base` and `elements` are locals that end with this function, so the array returned has to
    // keep copies of its own. The elements differ from the base option in their value alone:
    // `{true, false, true}` gives three "flag" options with those values.
    const ScriptNavBarOptionBool base(u"flag", u"Flag", false, true, N, false);
    ScriptNavBarOptionList elements;
    for (bool value : values)
        elements.Append(new ScriptNavBarOptionBool(u"flag", u"Flag", false, true, N, value));
    return ScriptNavBarOptionArray(u"flags", u"Flags", false, true, &base, elements);
}

// The steps in the dialog turn [true, false, true] into [true, false] by Delete, into [false,
// true] by Up and into [false, true, false] by Copy. The result is asymmetric to the start, so a
// lost or repeated step would show in the values.
TEST(ArrayOptionEditor, RowEditsItsCopyOfTheElementsWhichTheOptionTakes)
{
    ScriptNavBarOptionArray option = BoolArray({true, false, true});
    ListHost host;
    ASSERT_EQ(host.list->AddOption(&option), 0);
    EXPECT_EQ(host.RowValue(0), option.GetValueText());
    host.list->SelectItem(0);
    // The answer is queued before F2 is sent, because the key opens the dialog and the script has
    // to be ready to handle it by then.
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<ScriptNavBarOptionArrayCDialog&>(window);
        // The dialog takes its title from the description of the option, "Flags", not from the
        // name "flags".
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Flags"));
        ScriptNavBarOptionListCtrl* rows = dialog.GetElementList();
        ASSERT_EQ(rows->GetItemCount(), 3);
        EXPECT_EQ(rows->columnCount(), 1);
        const auto enabled = [&](UINT id) { return dialog.GetArrayButton(id)->isEnabled(); };
        EXPECT_TRUE(enabled(ScriptNavBarOptionArrayCDialog::IDC_ADD));
        // No row is selected yet. Copy needs one as its source, while Add works from the base
        // option and is available at once.
        EXPECT_FALSE(enabled(ScriptNavBarOptionArrayCDialog::IDC_COPY));
        // Deleting the last row selects the new last one.
        rows->SelectItem(2);
        // The last row has nothing below it to change places with, so Down is off.
        EXPECT_FALSE(enabled(ScriptNavBarOptionArrayCDialog::IDC_DOWN));
        dialog.GetArrayButton(ScriptNavBarOptionArrayCDialog::IDC_DELETE)->click();
        EXPECT_EQ(rows->GetSelectedItem(), 1);
        // Up swaps the selected row with the one above.
        dialog.GetArrayButton(ScriptNavBarOptionArrayCDialog::IDC_UP)->click();
        EXPECT_EQ(rows->GetSelectedItem(), 0);
        dialog.GetArrayButton(ScriptNavBarOptionArrayCDialog::IDC_COPY)->click();
        EXPECT_EQ(rows->GetItemCount(), 3);
        // The copy of row 0 goes to the end of the list, not next to its source, and becomes the
        // selected row.
        EXPECT_EQ(rows->GetSelectedItem(), 2);
    });
    host.list->OnKeyDown(Qt::Key_F2);
    // Three changes inside the dialog count as a single change of the option's row, reported once
    // the dialog is confirmed.
    EXPECT_EQ(host.changed, std::vector<int>{0});
    ASSERT_EQ(option.GetElements().GetCount(), 3);
    // The static cast is valid because `BoolArray` fills the array with Bool options and the
    // dialog's Copy repeats one of them.
    const auto value = [&](int i) { return static_cast<ScriptNavBarOptionBool*>(option.GetElements().GetAt(i))->GetValue(); };
    EXPECT_FALSE(value(0));
    EXPECT_TRUE(value(1));
    EXPECT_FALSE(value(2));
    EXPECT_EQ(host.RowValue(0), option.GetValueText());
    EXPECT_EQ(option.GetExportValue(nullptr, false, nullptr), CString(u"[false,true,false]"));
}

TEST(ArrayOptionEditor, DeletingTheOnlyRowLeavesNothingSelected)
{
    ScriptNavBarOptionArray option = BoolArray({true});
    ScriptNavBarOptionArrayCDialog dialog(nullptr, option.GetBaseOption(), &option.GetElements(), CString());
    // The dialog is driven directly here, without a script, so its controls have to be set up by
    // hand before a row can be selected.
    ASSERT_TRUE(dialog.InitDialog());
    dialog.GetElementList()->SelectItem(0);
    dialog.OnDelete();
    EXPECT_EQ(dialog.GetElementList()->GetSelectedItem(), -1);
    // These five buttons act on a selected row, and with -1 there is none. Add is left out of the
    // list because it needs no selection.
    for (UINT id : {ScriptNavBarOptionArrayCDialog::IDC_COPY, ScriptNavBarOptionArrayCDialog::IDC_DELETE,
                    ScriptNavBarOptionArrayCDialog::IDC_EDIT, ScriptNavBarOptionArrayCDialog::IDC_UP,
                    ScriptNavBarOptionArrayCDialog::IDC_DOWN})
        EXPECT_FALSE(dialog.GetArrayButton(id)->isEnabled()) << id;
    // The caller's elements are untouched until OK.
    EXPECT_EQ(option.GetElements().GetCount(), 1);
}

TEST(ArrayOptionEditor, DefinitionChoosesItsBaseTypeAndAlignsTheDefaults)
{
    ScriptNavBarOptionArray option;
    ScriptedMessageBoxes boxes;
    ScriptedDialogs script;
    // The script is captured by reference because further answers are queued while this one runs.
    // Each inner answer has to be queued just before the call that opens its dialog.
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = dynamic_cast<ScriptNavBarOptionWizardArrayDlg&>(window);
        EXPECT_EQ(dialog.GetExportMethodBox(), nullptr);
        EXPECT_EQ(dialog.GetBaseOptionEdit()->text(), QStringLiteral("Select"));
        // Elements are copies of the base option, so with none chosen there is nothing to add.
        EXPECT_FALSE(dialog.GetArrayButton(ScriptNavBarOptionWizardArrayDlg::IDC_ADD)->isEnabled());
        // Name and description are filled in first, which leaves the missing base option as the
        // reason for the refusal.
        dialog.GetNameEdit()->setPlainText(QStringLiteral("colours"));
        dialog.GetDescriptionEdit()->setText(QStringLiteral("Colours"));
        // No base option: refused.
        dialog.accept();
        EXPECT_FALSE(dialog.IsEnded());
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_EQ(boxes.GetShown()[0].text, CString(u"Choose a base option"));
        // A type is chosen: its definition runs at once (method CSS).
        script.AnswerOK([](QWidget& definition) {
            auto& base = dynamic_cast<ScriptNavBarOptionWizardBaseDlg&>(definition);
            base.GetNameEdit()->setPlainText(QStringLiteral("color"));
            base.GetDescriptionEdit()->setText(QStringLiteral("Colour"));
            // In this box index 1 is CSS and index 2, used further down, is JS, as the checks on
            // the export method show.
            base.GetExportMethodBox()->setCurrentIndex(1);
        });
        dialog.OnTypeChosen(new ScriptNavBarOptionColour);
        // A base option with a definition is shown as its description followed by its name in
        // brackets.
        EXPECT_EQ(dialog.GetBaseOptionEdit()->text(), QStringLiteral("Colour (color)"));
        ASSERT_NE(dialog.GetBaseOption(), nullptr);
        EXPECT_EQ(dialog.GetBaseOption()->GetExportMethod(), ScriptNavBarExportMethod::CSS);
        // Two defaults, added as copies of the base option.
        dialog.GetElementList()->AddOption(dialog.GetBaseOption()->Clone());
        dialog.GetElementList()->AddOption(dialog.GetBaseOption()->Clone());
        // Another type with defaults asks; Cancel keeps everything.
        boxes.Answer(IDCANCEL);
        // Bool does not match the two Colour defaults, so going ahead would lose them. After
        // Cancel both the defaults and the former base option are still in place.
        dialog.OnTypeChosen(new ScriptNavBarOptionBool);
        EXPECT_EQ(dialog.GetElementList()->GetItemCount(), 2);
        EXPECT_EQ(dialog.GetBaseOptionEdit()->text(), QStringLiteral("Colour (color)"));
        // "Edit" moves every default to the base option's new method.
        script.AnswerOK([](QWidget& definition) {
            dynamic_cast<ScriptNavBarOptionWizardBaseDlg&>(definition).GetExportMethodBox()->setCurrentIndex(2);
        });
        // Just the method is changed in this definition. The two defaults were copied while the
        // base option was on CSS, so they have to be moved to JS along with it; row 1 is checked
        // here and element 0 after the dialog closes.
        dialog.OnEditBase();
        EXPECT_EQ(dialog.GetElementList()->GetOption(1)->GetExportMethod(), ScriptNavBarExportMethod::JS);
    });
    EXPECT_TRUE(option.EditDefinition(nullptr, nullptr));
    // Zero means that every queued answer was used, so both inner definition dialogs really
    // opened.
    EXPECT_EQ(script.GetRemaining(), 0);
    EXPECT_EQ(option.GetName(), CString(u"colours"));
    ASSERT_NE(option.GetBaseOption(), nullptr);
    // The array dialog has no export method box of its own; the array reports the method of its
    // base option.
    EXPECT_EQ(option.GetExportMethod(), ScriptNavBarExportMethod::JS);
    ASSERT_EQ(option.GetElements().GetCount(), 2);
    EXPECT_EQ(option.GetElements().GetAt(0)->GetExportMethod(), ScriptNavBarExportMethod::JS);
}

TEST(ArrayOptionEditor, ChoosingTheSameTypeAgainEmptiesTheDefaultsWithoutAsking)
{
    ScriptNavBarOptionArray option = BoolArray({true, false});
    ScriptedMessageBoxes boxes;
    ScriptedDialogs script;
    script.AnswerCancel([&](QWidget& window) {
        auto& dialog = dynamic_cast<ScriptNavBarOptionWizardArrayDlg&>(window);
        // On opening, an existing base option is shown by its type, "Bool", and not in the "Flag
        // (flag)" form.
        EXPECT_EQ(dialog.GetBaseOptionEdit()->text(), QStringLiteral("Bool"));
        EXPECT_EQ(dialog.GetElementList()->GetItemCount(), 2);
        // Cancels the definition that opens for the new base option. The defaults are emptied even
        // so, which shows that this does not wait for the definition to be confirmed.
        script.AnswerCancel();
        dialog.OnTypeChosen(new ScriptNavBarOptionBool);
        EXPECT_EQ(dialog.GetElementList()->GetItemCount(), 0);
    });
    EXPECT_FALSE(option.EditDefinition(nullptr, nullptr));
    EXPECT_TRUE(boxes.GetShown().empty());
    // Cancel: the option keeps its elements.
    EXPECT_EQ(option.GetElements().GetCount(), 2);
}

// ---- Text style ----

TEST(TextStyleOptionEditor, TheRowChangesOnlyWhatTheDesignerAllows)
{
    // The last argument is the mask of properties a user may change, here just 0x001, the colour.
    // The null style means that no property has a value yet.
    ScriptNavBarOptionTextStyle option(u"text", u"Text", false, true, ScriptNavBarExportMethod::CSS, nullptr, 0x001);
    ListHost host;
    ASSERT_EQ(host.list->AddOption(&option), 0);
    EXPECT_EQ(host.RowValue(0), CString(u"(not set)"));
    host.list->SelectItem(0);
    ScriptedDialogs script;
    script.AnswerOK([&script](QWidget& window) {
        auto& dialog = dynamic_cast<ScriptNavBarTextStyleCDialog&>(window);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Text"));
        for (DWORD flag : {0x002u, 0x004u, 0x008u, 0x010u, 0x020u, 0x040u, 0x080u, 0x100u, 0x200u})
            EXPECT_FALSE(dialog.GetSetCheck(flag)->isEnabled()) << flag;
        QCheckBox* colour = dialog.GetSetCheck(0x001);
        ASSERT_TRUE(colour->isEnabled());
        // Ticking the box marks the colour as set; the value itself comes from the flyout opened
        // below. Both steps are needed for the option to end up with a colour.
        colour->click();
        // The flyout is answered from the same queue as the dialog around it, so its answer is
        // added before the click that opens it.
        script.AnswerOK([](QWidget& flyout) { static_cast<FillSwatchFlyout&>(flyout).ChooseCell(3); });
        // The button is found by its object name, which is the control id written as a decimal
        // number.
        window.findChild<QAbstractButton*>(QString::number(ScriptNavBarTextStyleCDialog::IDC_COLOUR))->click();
    });
    host.list->OnKeyDown(Qt::Key_F2);
    EXPECT_EQ(host.changed, std::vector<int>{0});
    ASSERT_NE(option.GetStyle(), nullptr);
    // An exact comparison, so it also shows that no other property slipped into the new style.
    EXPECT_EQ(option.GetStyle()->GetFlags(), 0x001u);
    ASSERT_NE(option.GetStyle()->GetColour(), nullptr);
    EXPECT_EQ(host.RowValue(0), option.GetValueText());
    // Just the start of the text is compared, which keeps the test independent of the colour that
    // cell 3 holds.
    EXPECT_TRUE(option.GetExportValue(nullptr, false, nullptr).ToQString().startsWith(QStringLiteral("color:#")));
}

TEST(TextStyleOptionEditor, TheDialogsValueFromItsCheckBoxes)
{
    // The starting style has two properties set, weight (0x008) and spacing (0x200), the latter of
    // kind 2 with an amount of 1.5. The cases below build on exactly these two.
    ScriptNavBarTextStyle given;
    given.SetWeight(true, 1);
    given.SetSpacing(true, 2, 1.5);
    // `act` works the controls of a freshly set up dialog, and `check` then gets the resulting
    // style, or null if no property is left set.
    struct Case
    {
        const char* name;
        std::function<void(ScriptNavBarTextStyleCDialog&)> act;
        std::function<void(const ScriptNavBarTextStyle*)> check;
    };
    const std::vector<Case> cases = {
        {"every box cleared gives no value",
         [](ScriptNavBarTextStyleCDialog& d) {
             // A click toggles. These two boxes start ticked because of the given style, so the
             // clicks clear them and nothing remains.
             d.GetSetCheck(0x008)->click();
             d.GetSetCheck(0x200)->click();
         },
         [](const ScriptNavBarTextStyle* style) { EXPECT_EQ(style, nullptr); }},
        {"size checked with an empty box is a size of 0",
         [](ScriptNavBarTextStyleCDialog& d) {
             d.GetSetCheck(0x004)->click();
             d.GetSizeBox()->setEditText(QString());
         },
         [](const ScriptNavBarTextStyle* style) {
             ASSERT_NE(style, nullptr);
             EXPECT_TRUE(style->IsSet(0x004));
             // A ticked box counts even when its field is blank: the size is set and becomes 0,
             // instead of being treated as not given.
             EXPECT_EQ(style->GetFontSizeCss(), CString(u"0pt"));
         }},
        {"decoration checked with no box ticked is none",
         [](ScriptNavBarTextStyleCDialog& d) { d.GetSetCheck(0x010)->click(); },
         [](const ScriptNavBarTextStyle* style) {
             ASSERT_NE(style, nullptr);
             // "none" is a value in its own right, written out as CSS, and differs from a
             // decoration that is not set.
             EXPECT_EQ(style->GetTextDecorationCss(), CString(u"none"));
         }},
        {"colour checked but never chosen stays unset",
         [](ScriptNavBarTextStyleCDialog& d) { d.GetSetCheck(0x001)->click(); },
         [](const ScriptNavBarTextStyle* style) {
             // The style still exists because weight and spacing remain from the starting values.
             // The colour needs an actual choice besides the tick, unlike the size, which falls
             // back to 0.
             ASSERT_NE(style, nullptr);
             EXPECT_FALSE(style->IsSet(0x001));
         }},
        {"spacing kind normal disables the amount and keeps it",
         [](ScriptNavBarTextStyleCDialog& d) {
             d.GetCombo(ScriptNavBarTextStyleCDialog::IDC_SPACING_KIND)->setCurrentIndex(0);
             EXPECT_FALSE(d.GetSpacingEdit()->isEnabled());
         },
         [](const ScriptNavBarTextStyle* style) {
             ASSERT_NE(style, nullptr);
             EXPECT_EQ(style->GetSpacingKind(), 0);
             // The amount of 1.5 survives in the style although the CSS for kind 0 is "normal" and
             // makes no use of it.
             EXPECT_DOUBLE_EQ(style->GetSpacingAmount(), 1.5);
             EXPECT_EQ(style->GetLetterSpacingCss(), CString(u"normal"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a new dialog on the same given style, with the mask 0xffff so that no
        // property is locked.
        ScriptNavBarTextStyleCDialog dialog(nullptr, &given, 0xffff, nullptr);
        ASSERT_TRUE(dialog.InitDialog());
        EXPECT_TRUE(dialog.GetSpacingEdit()->isEnabled());
        c.act(dialog);
        // The result is gathered from the controls by this call, so it has to come after `act` and
        // before `GetResult`.
        dialog.UpdateValue();
        c.check(dialog.GetResult());
    }
}

TEST(TextStyleOptionEditor, TheFontFilterCarriesOverAndAMissingFaceShowsAllFonts)
{
    // The function returns a reference to a setting that outlives the dialogs. It is given a known
    // value here and again at the end, so that the filter chosen in this test does not reach later
    // ones.
    ScriptNavBarTextStyleFontFilter() = 2;
    {
        ScriptNavBarTextStyleCDialog dialog(nullptr, nullptr, 0xffff, nullptr);
        ASSERT_TRUE(dialog.InitDialog());
        QComboBox* filter = dialog.GetCombo(ScriptNavBarTextStyleCDialog::IDC_FONT_FILTER);
        EXPECT_EQ(filter->currentIndex(), 2);
        filter->setCurrentIndex(4);
        // `setCurrentIndex` does not emit `activated`, which Qt reserves for a choice by the user,
        // so the signal is sent by hand to make the dialog react.
        emit filter->activated(4);
        EXPECT_TRUE(dialog.GetFontBox()->HasRestriction(CFontPreviewCombo::Monospaced));
    }
    ScriptNavBarTextStyle style;
    style.SetFont(true, CString(u"No Such Face"));
    ScriptNavBarTextStyleCDialog next(nullptr, &style, 0xffff, nullptr);
    ASSERT_TRUE(next.InitDialog());
    // The previous dialog left the filter at 4, yet this one opens at 0, because the style names a
    // face that the font list does not have. The name stays in the box, so opening the dialog does
    // not lose it.
    EXPECT_EQ(next.GetCombo(ScriptNavBarTextStyleCDialog::IDC_FONT_FILTER)->currentIndex(), 0);
    EXPECT_EQ(next.GetFontBox()->currentText(), QStringLiteral("No Such Face"));
    ScriptNavBarTextStyleFontFilter() = 2;
}

TEST(TextStyleOptionEditor, DefinitionSetsInitialValuesAndWhatUsersMayEdit)
{
    ScriptNavBarOptionTextStyle option;
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<ScriptNavBarOptionWizardTextStyleDlg&>(window);
        dialog.GetNameEdit()->setPlainText(QStringLiteral("linkStyle"));
        dialog.GetDescriptionEdit()->setText(QStringLiteral("Links"));
        // Every property can be given an initial value.
        for (DWORD flag : {0x001u, 0x002u, 0x200u})
            EXPECT_TRUE(dialog.GetSetCheck(flag)->isEnabled());
        // Ticks the weight as an initial value, and index 1 of the weight box then makes it bold.
        dialog.GetSetCheck(0x008)->click();
        dialog.GetCombo(ScriptNavBarOptionWizardTextStyleDlg::IDC_WEIGHT)->setCurrentIndex(1);
        // These boxes control what users may edit later and are separate from those that set an
        // initial value.
        dialog.GetUserEditCheck(0x002)->setChecked(false);
        dialog.GetUserEditCheck(0x200)->setChecked(false);
    });
    EXPECT_TRUE(option.EditDefinition(nullptr, nullptr));
    // Clearing 0x002 and 0x200 takes 0x202 out of the full mask, which leaves 0xfdfd.
    EXPECT_EQ(option.GetEnableFlags(), 0xffffu & ~0x202u);
    ASSERT_NE(option.GetStyle(), nullptr);
    // The initial style holds the weight alone; the change to the edit mask adds nothing to it and
    // removes nothing from it.
    EXPECT_EQ(option.GetStyle()->GetFlags(), 0x008u);
    EXPECT_EQ(option.GetExportValue(nullptr, false, nullptr), CString(u"font-weight:bold;"));
    // No export method was chosen in the dialog, so CSS is what a text style option has without
    // one.
    EXPECT_EQ(option.GetExportMethod(), ScriptNavBarExportMethod::CSS);
}

} // namespace
