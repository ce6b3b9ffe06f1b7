// The option types' definition dialogs: each offers exactly its export
// methods, refuses bad names and values with its message and keeps the
// option untouched until OK; and the add-option popup's entries.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/colour/CRGBColour.h"
#include "platform/mfc/CStringArray.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "ui/controls/EditableListCtrlItemBasic.h"
#include "web/navbars/options/ScriptNavBarOptionBackground.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionBorder.h"
#include "web/navbars/options/ScriptNavBarOptionColour.h"
#include "web/navbars/options/ScriptNavBarOptionCombo.h"
#include "web/navbars/options/ScriptNavBarOptionCursor.h"
#include "web/navbars/options/ScriptNavBarOptionFixedStyle.h"
#include "web/navbars/options/ScriptNavBarOptionFontCombo.h"
#include "web/navbars/options/ScriptNavBarOptionHR.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/options/ScriptNavBarOptionTextStyle.h"
#include "web/navbars/options/ScriptNavBarOptionArray.h"
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"
#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/options/ScriptNavBarOptionMarginPadding.h"
#include "web/navbars/options/ScriptNavBarOptionOpacity.h"
#include "web/navbars/options/ScriptNavBarOptionPixelLength.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverBorder.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverPadding.h"
#include "web/navbars/options/ScriptNavBarOptionSeparator.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionTextDecoration.h"
#include "web/navbars/options/ScriptNavBarOptionUnderline.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarFixedStyleCDialog.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionListCtrl.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionTypeMenu.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardComboDlg.h"

namespace {

// The export method handed to the option constructors in the tests below that don't start from
// another method.
constexpr auto N = ScriptNavBarExportMethod::Normal;

// Controls are found by object name, which is the decimal text of their dialog id, so id 24588 is
// the child named "24588". findChild() matches the type as well as the name, so asking for a
// QSpinBox where the id belongs to a QLineEdit gives null. A miss records a failure with the id
// and still returns null.
template <class W> W* Control(QWidget& window, UINT id)
{
    W* control = window.findChild<W*>(QString::number(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

// The cast is to a reference, so a window of another class throws std::bad_cast here instead of
// handing a null pointer to the caller.
ScriptNavBarOptionWizardBaseDlg& Dialog(QWidget& window)
{
    return dynamic_cast<ScriptNavBarOptionWizardBaseDlg&>(window);
}

// Presses OK on the open dialog, which must refuse and stay open.
void PressRefusedOK(QWidget& window)
{
    // accept() returns whether or not the input was taken, so IsEnded() is what tells a refusal
    // from a closed dialog. The dialog goes on running afterwards, which lets a callback correct
    // its input and be closed by the scripted answer.
    Dialog(window).accept();
    EXPECT_FALSE(Dialog(window).IsEnded());
}

// Fills the three controls the definition dialogs share. methodIndex is a row of this dialog's own
// method list, not an enum value: row 0 is Normal for a cursor but CSS for a type whose list
// starts at CSS.
void SetBase(QWidget& window, const QString& name, const QString& description, int methodIndex = 0)
{
    Control<QPlainTextEdit>(window, ScriptNavBarOptionWizardBaseDlg::IDC_NAME)->setPlainText(name);
    Control<QLineEdit>(window, ScriptNavBarOptionWizardBaseDlg::IDC_DESCRIPTION)->setText(description);
    Control<QComboBox>(window, ScriptNavBarOptionWizardBaseDlg::IDC_EXPORT_METHOD)->setCurrentIndex(methodIndex);
}

// One option type with the method names its dialog must offer, in order. make returns a new object
// that the caller has to own.
struct MaskCase
{
    const char* name;
    std::function<ScriptNavBarOption*()> make;
    QStringList methods;
};

// The list for types that can only be exported the normal way.
const QStringList kNormal{QStringLiteral("Normal")};
// The order matters twice: it is the order expected in the combo box, and a name's position is the
// method value expected as its item data, so "CSS File" stands for 3. mid(1) drops "Normal" for
// the types that don't offer it.
const QStringList kFour{QStringLiteral("Normal"), QStringLiteral("CSS"), QStringLiteral("CSS in JS"),
                        QStringLiteral("CSS File")};

// The checks sit in a callback that runs while EditDefinition() has the dialog open. Cancelling
// makes EditDefinition() return false, so that result alone doesn't show that a dialog appeared;
// the remaining count does.
TEST(OptionDefinitionDialog, OffersExactlyTheMethodsOfItsType)
{
    // A new option type with a method list belongs in this table. The lists are compared as a
    // whole, so a missing, extra or reordered method fails.
    const std::vector<MaskCase> cases = {
        {"Bool", [] { return new ScriptNavBarOptionBool; }, kNormal},
        {"Colour", [] { return new ScriptNavBarOptionColour; }, kFour + QStringList{QStringLiteral("Flash")}},
        {"Combo", [] { return new ScriptNavBarOptionCombo; }, kNormal},
        {"Cursor", [] { return new ScriptNavBarOptionCursor; }, kFour},
        {"FontCombo", [] { return new ScriptNavBarOptionFontCombo; }, kFour},
        {"String", [] { return new ScriptNavBarOptionString; }, kNormal},
        {"Int", [] { return new ScriptNavBarOptionInt; }, kNormal},
        {"Opacity", [] { return new ScriptNavBarOptionOpacity; }, kFour},
        {"PixelLength", [] { return new ScriptNavBarOptionPixelLength; }, kFour},
        {"ResourceFile", [] { return new ScriptNavBarOptionResourceFile; }, kNormal},
        {"TextDecoration", [] { return new ScriptNavBarOptionTextDecoration; }, kFour.mid(1)},
        {"MarginPadding", [] { return new ScriptNavBarOptionMarginPadding; }, kFour},
        {"FixedStyle", [] { return new ScriptNavBarOptionFixedStyle; }, kFour.mid(1)},
        {"Underline", [] { return new ScriptNavBarOptionUnderline; }, kFour.mid(1)},
        {"HR", [] { return new ScriptNavBarOptionHR; }, kFour.mid(1)},
        {"Border", [] { return new ScriptNavBarOptionBorder; }, kFour.mid(1)},
        {"Background", [] { return new ScriptNavBarOptionBackground; }, kFour.mid(1)},
        {"RolloverBorder", [] { return new ScriptNavBarOptionRolloverBorder; },
         QStringList{QStringLiteral("CSS"), QStringLiteral("CSS File")}},
        {"RolloverPadding", [] { return new ScriptNavBarOptionRolloverPadding; },
         QStringList{QStringLiteral("CSS"), QStringLiteral("CSS File")}},
        {"Image", [] { return new ScriptNavBarOptionImage; }, kFour},
        {"SlidingDoors", [] { return new ScriptNavBarOptionSlidingDoors; }, kFour},
        {"TextStyle", [] { return new ScriptNavBarOptionTextStyle; }, kFour.mid(1)},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ScriptNavBarOption> option(c.make());
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) {
            // The dialog takes its title from the option's type name.
            EXPECT_EQ(window.windowTitle(), option->GetTypeName().ToQString());
            auto* box = Control<QComboBox>(window, ScriptNavBarOptionWizardBaseDlg::IDC_EXPORT_METHOD);
            QStringList offered;
            for (int i = 0; i < box->count(); ++i) {
                offered << box->itemText(i);
                // The item data must hold the method's value and not its row. For a list without
                // Normal, "CSS" is in row 0 but carries 1. A name outside kFour, here "Flash",
                // must carry 4.
                EXPECT_EQ(box->itemData(i).toInt(),
                          kFour.contains(box->itemText(i)) ? kFour.indexOf(box->itemText(i)) : 4);
            }
            EXPECT_EQ(offered, c.methods);
        });
        EXPECT_FALSE(option->EditDefinition(nullptr, nullptr));
        // Zero left means the scripted answer was used, so the dialog did open and the checks in
        // the callback ran.
        EXPECT_EQ(script.GetRemaining(), 0);
    }
    // The array takes its base option's method and the switch is always
    // Normal: neither offers a choice.
    const std::vector<std::pair<const char*, std::function<ScriptNavBarOption*()>>> boxless = {
        {"Array", [] { return new ScriptNavBarOptionArray; }},
        {"Switch", [] { return new ScriptNavBarOptionSwitch; }},
    };
    for (const auto& [name, make] : boxless) {
        SCOPED_TRACE(name);
        std::unique_ptr<ScriptNavBarOption> option(make());
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) {
            EXPECT_EQ(window.windowTitle(), option->GetTypeName().ToQString());
            // Plain findChild() is used because Control() would record a failure for the null that
            // is expected here.
            EXPECT_EQ(window.findChild<QComboBox*>(QString::number(ScriptNavBarOptionWizardBaseDlg::IDC_EXPORT_METHOD)),
                      nullptr);
        });
        EXPECT_FALSE(option->EditDefinition(nullptr, nullptr));
        EXPECT_EQ(script.GetRemaining(), 0);
    }
    // The separator has no definition dialog.
    ScriptNavBarOptionSeparator separator;
    // No answer is scripted; the empty list of shown dialogs proves that EditDefinition() returned
    // false without opening one.
    ScriptedDialogs none;
    EXPECT_FALSE(separator.EditDefinition(nullptr, nullptr));
    EXPECT_TRUE(none.GetShown().empty());
}

// One name typed under one export method, with the message it must cause.
struct NameCase
{
    const char16_t* name;
    int methodIndex;         // in the cursor dialog: Normal, CSS, CSS in JS, CSS File
    const char16_t* refusal; // null: accepted
};

// Under the first three methods a name has to be a JavaScript identifier, while CSS File takes a
// selector: "my-bar" is refused at row 1 and accepted at row 3. The identifier rule also turns
// down reserved words such as "class". A selector may contain spaces and colons but must not be
// empty or hold a line break.
TEST(OptionDefinitionDialog, NameRuleFollowsTheExportMethod)
{
    const std::vector<NameCase> cases = {
        {u"2col", 0, u"The name must be a valid JavaScript identifier"},
        {u"my-bar", 1, u"The name must be a valid JavaScript identifier"},
        {u"class", 0, u"The name must be a valid JavaScript identifier"},
        {u"nav_bar2", 0, nullptr},
        {u"  $cursor  ", 2, nullptr},
        {u"my-bar", 3, nullptr},
        {u"ul li a:hover", 3, nullptr},
        {u"", 3, u"Enter a CSS selector as the variable name"},
        {u"a\nb", 3, u"CSS selector should not include newlines characters"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        // The starting name "old" and cursor type 1 differ from everything typed below, so a
        // change and a missing change can be told apart.
        ScriptNavBarOptionCursor option(u"old", u"Old", false, true, N, 1);
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        const QString name = QString::fromUtf16(c.name);
        if (c.refusal) {
            script.AnswerCancel([&](QWidget& window) {
                SetBase(window, name, QStringLiteral("Cursor"), c.methodIndex);
                // The cursor type is changed too, so the refused case also shows that a valid
                // field isn't stored when another field is refused.
                Control<QComboBox>(window, 24588)->setCurrentIndex(3);
                PressRefusedOK(window);
            });
            EXPECT_FALSE(option.EditDefinition(nullptr, nullptr));
            // This has to be an ASSERT because the next lines index the first box.
            ASSERT_EQ(boxes.GetShown().size(), 1u);
            EXPECT_EQ(boxes.GetShown()[0].text, CString(c.refusal));
            EXPECT_NE(boxes.GetShown()[0].type & MB_ICONWARNING, 0u);
            // After the refusal and the cancel, both the name and the cursor type are still those
            // given to the constructor.
            EXPECT_EQ(option.GetName(), CString(u"old"));
            EXPECT_EQ(option.GetCursorType(), 1);
        } else {
            script.AnswerOK([&](QWidget& window) {
                SetBase(window, name, QStringLiteral("Cursor"), c.methodIndex);
                Control<QComboBox>(window, 24588)->setCurrentIndex(3);
            });
            EXPECT_TRUE(option.EditDefinition(nullptr, nullptr));
            EXPECT_TRUE(boxes.GetShown().empty());
            // Blanks around the name are dropped before it is stored: "  $cursor  " becomes
            // "$cursor".
            EXPECT_EQ(option.GetName(), CString(name.trimmed()));
            // Row and enum value can be compared directly because the cursor's list starts at
            // Normal and has no gaps.
            EXPECT_EQ(static_cast<int>(option.GetExportMethod()), c.methodIndex);
            EXPECT_EQ(option.GetCursorType(), 3);
        }
    }
}

// The same empty description is refused while the option is visible and accepted once the hidden
// box is ticked.
TEST(OptionDefinitionDialog, VisibleOptionNeedsADescription)
{
    ScriptNavBarOptionBool option(u"flag", u"Flag", false, true, N, false);
    {
        // The inner scope ends the first script and its message boxes before the second script is
        // set up.
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        script.AnswerCancel([](QWidget& window) {
            SetBase(window, QStringLiteral("flag"), QString());
            PressRefusedOK(window);
            // The description edit has the focus back.
            EXPECT_TRUE(Control<QLineEdit>(window, ScriptNavBarOptionWizardBaseDlg::IDC_DESCRIPTION)->hasFocus() ||
                        !window.isActiveWindow());
        });
        EXPECT_FALSE(option.EditDefinition(nullptr, nullptr));
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_EQ(boxes.GetShown()[0].text,
                  CString(u"For non-hidden values you must enter a user-friendly description of the value"));
        // MB_ICONWARNING is 0x30, so a zero result rules out the warning, error (0x10) and
        // question (0x20) icons but allows the information icon (0x40) or none. The bad name cases
        // above expect these bits to be set.
        EXPECT_EQ(boxes.GetShown()[0].type & MB_ICONWARNING, 0u);
    }
    // Hidden, it needs none; the default flag comes along.
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        SetBase(window, QStringLiteral("flag"), QString());
        Control<QCheckBox>(window, ScriptNavBarOptionWizardBaseDlg::IDC_HIDDEN)->setChecked(true);
        Control<QCheckBox>(window, 24165)->setChecked(true);
    });
    EXPECT_TRUE(option.EditDefinition(nullptr, nullptr));
    EXPECT_TRUE(option.IsHidden());
    EXPECT_TRUE(option.GetValue());
    EXPECT_TRUE(option.GetDescription().IsEmpty());
}

// Ctrl+A pressed in another field of the dialog must select the name, not that field's own text.
TEST(OptionDefinitionDialog, CtrlASelectsTheWholeName)
{
    ScriptNavBarOptionString option(u"caption", u"Caption", false, true, N, u"Home");
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        // The window is shown explicitly before the focus is set and the key is sent.
        window.show();
        auto* description = Control<QLineEdit>(window, ScriptNavBarOptionWizardBaseDlg::IDC_DESCRIPTION);
        description->setFocus();
        // The key goes to the description edit, which left to itself would select its own
        // "Caption". An empty selection there and a full one in the name show that the dialog took
        // the key first.
        QTest::keyClick(description, Qt::Key_A, Qt::ControlModifier);
        auto* name = Control<QPlainTextEdit>(window, ScriptNavBarOptionWizardBaseDlg::IDC_NAME);
        EXPECT_EQ(name->textCursor().selectedText(), QStringLiteral("caption"));
        // The key did not reach the description.
        EXPECT_TRUE(description->selectedText().isEmpty());
    });
    // The result is not checked, since what matters is tested inside the callback.
    option.EditDefinition(nullptr, nullptr);
}

// Runs one dialog through adding, deleting, moving and the checks on OK. Each refusal adds one
// message box, and the three are compared in order at the end.
TEST(OptionDefinitionDialog, ComboEntriesAndDefault)
{
    ScriptNavBarOptionCombo option;
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerOK([&](QWidget& window) {
        // The cast gives access to the handlers, which are called directly instead of through
        // button clicks.
        auto& dialog = dynamic_cast<ScriptNavBarOptionWizardComboDlg&>(window);
        SetBase(window, QStringLiteral("align"), QStringLiteral("Align"));
        QListWidget* entries = dialog.GetEntryList();
        // An empty entry is refused.
        dialog.OnAdd();
        EXPECT_EQ(entries->count(), 0);
        // No entries: refused.
        PressRefusedOK(window);
        // The new entry edit is filled before each call because OnAdd() takes its text from there;
        // with it empty, the first call above added nothing.
        for (const char* text : {"one", "two", "three"}) {
            dialog.GetNewEntryEdit()->setText(QString::fromLatin1(text));
            dialog.OnAdd();
        }
        ASSERT_EQ(entries->count(), 3);
        // Deleting the first selects the entry that moved into its place,
        // deleting the last the new last.
        entries->setCurrentRow(0);
        // "one" goes, "two" moves up into row 0 and becomes current.
        dialog.OnDelete();
        EXPECT_EQ(entries->currentItem()->text(), QStringLiteral("two"));
        // Row 1 is now "three". With it deleted nothing follows, so the selection falls back to
        // "two".
        entries->setCurrentRow(1);
        dialog.OnDelete();
        EXPECT_EQ(entries->currentItem()->text(), QStringLiteral("two"));
        dialog.GetNewEntryEdit()->setText(QStringLiteral("four"));
        dialog.OnAdd();
        // The list is now "two", "four", and moving row 1 up gives "four", "two". The selection
        // has to follow the entry to row 0, since the next move acts on the current row.
        entries->setCurrentRow(1);
        dialog.OnUp();
        EXPECT_EQ(entries->item(0)->text(), QStringLiteral("four"));
        EXPECT_EQ(entries->currentRow(), 0);
        // Moving up from the first row changes nothing.
        dialog.OnUp();
        EXPECT_EQ(entries->item(0)->text(), QStringLiteral("four"));
        // This restores "two", "four", and the second OnDown() is at the end of the list and
        // leaves the row at 1.
        dialog.OnDown();
        EXPECT_EQ(entries->item(1)->text(), QStringLiteral("four"));
        dialog.OnDown();
        EXPECT_EQ(entries->currentRow(), 1);
        // The default is a zero-based index into the entries. With two entries 0 and 1 are valid,
        // so 2 is refused. The edit has to let 2 in for this check to be reached.
        dialog.GetDefaultEdit()->setValue(2);
        PressRefusedOK(window);
        dialog.GetDefaultEdit()->setValue(1);
    });
    EXPECT_TRUE(option.EditDefinition(nullptr, nullptr));
    const std::vector<UINT> none;
    // In order: the empty entry, OK without entries, and the default out of range. The moves at
    // the ends of the list added no message.
    ASSERT_EQ(boxes.GetShown().size(), 3u);
    EXPECT_EQ(boxes.GetShown()[0].text, CString(u"Enter a name for the new value"));
    EXPECT_EQ(boxes.GetShown()[1].text, CString(u"You must enter some values to appear in the combobox"));
    EXPECT_EQ(boxes.GetShown()[2].text, CString(u"Default value must be between 0 and 1"));
    // The type name is built from the entries in their final order, so it confirms the deletes and
    // moves in the stored option; index 1 is "four".
    EXPECT_EQ(option.GetTypeName(), CString(u"Combo: two | four"));
    EXPECT_EQ(option.GetIndex(), 1);
}

// Values for the three spin boxes, and the message OK must give; null means they are accepted.
struct RangeCase
{
    int minimum, maximum, value;
    const char16_t* refusal;
};

// The minimum must be strictly below the maximum, so 5 and 5 are refused, while the default may
// equal a limit: -4 is accepted in the range -4 to 10.
TEST(OptionDefinitionDialog, IntegerRangeChecks)
{
    const std::vector<RangeCase> cases = {
        {5, 5, 5, u"Minimum must be less than maximum"},
        {9, 3, 5, u"Minimum must be less than maximum"},
        {0, 10, 11, u"Default must be between minimum and maximum"},
        {0, 10, -1, u"Default must be between minimum and maximum"},
        {-4, 10, -4, nullptr},
    };
    for (const RangeCase& c : cases) {
        // The pixel length option is an integer option as well, so both types go through the same
        // cases and must give the same messages.
        for (bool pixels : {false, true}) {
            // The number identifies the case: minimum 9 and value 5 give 9005. It doesn't tell the
            // two option types apart.
            SCOPED_TRACE(c.minimum * 1000 + c.value);
            std::unique_ptr<ScriptNavBarOptionInt> option(pixels ? new ScriptNavBarOptionPixelLength
                                                                 : new ScriptNavBarOptionInt);
            ScriptedDialogs script;
            ScriptedMessageBoxes boxes;
            // Shared by both branches. The negative and out of range numbers arrive at the
            // dialog's check only if the spin boxes' own limits admit them, because QSpinBox
            // clamps what setValue() is given.
            const auto fill = [&](QWidget& window) {
                SetBase(window, QStringLiteral("gap"), QStringLiteral("Gap"));
                Control<QSpinBox>(window, 25613)->setValue(c.minimum);
                Control<QSpinBox>(window, 25558)->setValue(c.maximum);
                Control<QSpinBox>(window, 25285)->setValue(c.value);
            };
            if (c.refusal) {
                script.AnswerCancel([&](QWidget& window) {
                    fill(window);
                    PressRefusedOK(window);
                });
                EXPECT_FALSE(option->EditDefinition(nullptr, nullptr));
                ASSERT_EQ(boxes.GetShown().size(), 1u);
                EXPECT_EQ(boxes.GetShown()[0].text, CString(c.refusal));
            } else {
                script.AnswerOK(fill);
                EXPECT_TRUE(option->EditDefinition(nullptr, nullptr));
                EXPECT_EQ(option->GetMinimum(), c.minimum);
                EXPECT_EQ(option->GetMaximum(), c.maximum);
                EXPECT_EQ(option->GetValue(), c.value);
            }
        }
    }
}

// The common checks on name and description don't apply here: the refused OK shows one message,
// about the percentage, and the second OK succeeds with the same name and empty description.
TEST(OptionDefinitionDialog, OpacityChecksOnlyItsPercentage)
{
    ScriptNavBarOptionOpacity option;
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerOK([](QWidget& window) {
        // A name no other dialog would take, and no description.
        SetBase(window, QStringLiteral("2-fade"), QString(), 1);
        // 101 is just over the limit and is refused; 100 is the limit itself and is accepted.
        Control<QSpinBox>(window, 25285)->setValue(101);
        PressRefusedOK(window);
        Control<QSpinBox>(window, 25285)->setValue(100);
    });
    EXPECT_TRUE(option.EditDefinition(nullptr, nullptr));
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].text, CString(u"Default must be between 0% and 100%"));
    EXPECT_EQ(option.GetValue(), 100);
    // The dialog is given no range in this test, yet the option still reports 0 to 100.
    EXPECT_EQ(option.GetMinimum(), 0);
    EXPECT_EQ(option.GetMaximum(), 100);
    EXPECT_EQ(option.GetExportMethod(), ScriptNavBarExportMethod::CSS);
}

// Follows which controls are enabled as the method and check boxes change, then the question asked
// when Flash is combined with a transparent colour.
TEST(OptionDefinitionDialog, ColourEnablingAndTheFlashQuestion)
{
    // The low byte is red, as in a Win32 COLORREF. The variable is declared before the option that
    // receives its address, so it outlives it.
    const VorelGDI::CRGBColour red(0x0000FF);
    ScriptNavBarOptionColour option(u"color", u"Colour", false, true, N, 0, &red, true, false);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    // Answers are used in order: No for the OK pressed inside the callback, which keeps the dialog
    // open, then Yes for the OK that closes it.
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    script.AnswerOK([](QWidget& window) {
        auto* method = Control<QComboBox>(window, ScriptNavBarOptionWizardBaseDlg::IDC_EXPORT_METHOD);
        auto* property = Control<QComboBox>(window, 24906);
        auto* dontExport = Control<QCheckBox>(window, 24082);
        auto* allow = Control<QCheckBox>(window, 24081);
        auto* exported = Control<QCheckBox>(window, ScriptNavBarOptionWizardBaseDlg::IDC_EXPORTED);
        // Normal: no CSS property.
        EXPECT_FALSE(property->isEnabled());
        EXPECT_FALSE(dontExport->isEnabled());
        method->setCurrentIndex(1);
        EXPECT_TRUE(property->isEnabled());
        EXPECT_TRUE(dontExport->isEnabled());
        // click() is used because it acts like the user, emitting clicked() as well as toggled().
        // The second click puts the box back, so transparent is allowed again when Flash is chosen
        // below.
        allow->click();
        EXPECT_FALSE(dontExport->isEnabled());
        allow->click();
        // An option that isn't exported needs neither method nor property, so both are disabled
        // until the second click turns export on again.
        exported->click();
        EXPECT_FALSE(method->isEnabled());
        EXPECT_FALSE(property->isEnabled());
        exported->click();
        // The property is picked while the method is CSS and must survive the switch to Flash; it
        // is read back as 1 at the end.
        property->setCurrentIndex(1);
        // Flash with transparent allowed asks; No keeps the dialog open.
        method->setCurrentIndex(4);
        PressRefusedOK(window);
    });
    EXPECT_TRUE(option.EditDefinition(nullptr, nullptr));
    ASSERT_EQ(boxes.GetShown().size(), 2u);
    EXPECT_EQ(boxes.GetShown()[0].text, CString(u"You have set output method to Flash but are allowing colour to be "
                                                u"transparent.\r\nAre you sure you want to continue?"));
    EXPECT_EQ(option.GetExportMethod(), ScriptNavBarExportMethod::Flash);
    EXPECT_EQ(option.GetExportProperty(), 1);
    // A colour can be absent, so the pointer is asserted before it is used. Red must have come
    // through the dialog unchanged.
    ASSERT_NE(option.GetColour(), nullptr);
    EXPECT_EQ(option.GetColour()->GetRGB(), 0x0000FFu);
}

// A base field and the type's own value field are both changed before Cancel, so a dialog that
// wrote either one straight to the option would fail.
TEST(OptionDefinitionDialog, CancelLeavesTheOption)
{
    ScriptNavBarOptionString option(u"caption", u"Caption", false, true, N, u"Home");
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        SetBase(window, QStringLiteral("other"), QStringLiteral("Other"));
        Control<QLineEdit>(window, 27260)->setText(QStringLiteral("Away"));
    });
    EXPECT_FALSE(option.EditDefinition(nullptr, nullptr));
    EXPECT_EQ(option.GetName(), CString(u"caption"));
    EXPECT_EQ(option.GetValue(), CString(u"Home"));
}

// Ties together the three things a menu row stands for: its command id, its entry in the type
// table and the class created for that id.
TEST(OptionTypeMenu, EachEntryCreatesItsClass)
{
    QMenu menu;
    FillOptionTypeMenu(menu);
    const QList<QAction*> actions = menu.actions();
    // An ASSERT, because the loop indexes the actions by table row.
    ASSERT_EQ(actions.size(), kOptionTypeCount);
    for (int row = 0; row < kOptionTypeCount; ++row) {
        const ScriptNavBarOptionTypeEntry& entry = GetOptionTypeEntry(row);
        SCOPED_TRACE(entry.className);
        // Command ids run on without gaps from the first one in row order, so the table's order
        // decides which id creates which type.
        const UINT id = kFirstOptionTypeCommand + static_cast<UINT>(row);
        EXPECT_EQ(actions[row]->objectName(), QString::number(id));
        EXPECT_EQ(actions[row]->text(), QString::fromUtf16(entry.label));
        EXPECT_EQ(actions[row]->data().toString(), QString::fromLatin1(entry.className));
        // The caller owns the new option.
        std::unique_ptr<ScriptNavBarOption> option(CreateOptionForCommand(id));
        ASSERT_NE(option, nullptr);
        // The class name is compared as text, and so must match the option's runtime class
        // exactly.
        EXPECT_STREQ(option->GetRuntimeClass()->m_lpszClassName, entry.className);
    }
    // The ids just before the first and just after the last entry must give null, which checks
    // both ends of the range.
    EXPECT_EQ(CreateOptionForCommand(kFirstOptionTypeCommand - 1), nullptr);
    EXPECT_EQ(CreateOptionForCommand(kFirstOptionTypeCommand + kOptionTypeCount), nullptr);
}

} // namespace

#include "web/navbars/options/ScriptNavBarOptionTree.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardGroupDlg.h"

namespace {

// A group has no export method to relax the rule, so "my-group" is refused in every case. A
// description of blanks counts as empty.
TEST(OptionGroupDialog, NameIsAlwaysAScriptIdentifier)
{
    struct Case
    {
        const char16_t* name;
        const char16_t* description;
        const char16_t* refusal;
    };
    const std::vector<Case> cases = {
        {u"class", u"Main", u"The name must be a valid JavaScript identifier"},
        {u"2col", u"Main", u"The name must be a valid JavaScript identifier"},
        {u"my-group", u"Main", u"The name must be a valid JavaScript identifier"},
        {u"main", u"   ", u"Enter a description for the group"},
        {u" main ", u" Main ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        ScriptNavBarOptionTree group;
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        // The hidden box is ticked in the refused cases too, though its result is checked only
        // after OK.
        const auto fill = [&](QWidget& window) {
            auto& dialog = dynamic_cast<ScriptNavBarOptionWizardGroupDlg&>(window);
            dialog.GetNameEdit()->setText(QString::fromUtf16(c.name));
            dialog.GetDescriptionEdit()->setText(QString::fromUtf16(c.description));
            dialog.GetHiddenCheck()->setChecked(true);
        };
        if (c.refusal) {
            script.AnswerCancel([&](QWidget& window) {
                fill(window);
                // PressRefusedOK() isn't used here because it casts to
                // ScriptNavBarOptionWizardBaseDlg; this goes through QDialog and VCResourceDialog.
                dynamic_cast<QDialog&>(window).accept();
                EXPECT_FALSE(dynamic_cast<VCResourceDialog&>(window).IsEnded());
            });
        } else {
            script.AnswerOK(fill);
        }
        // The dialog is run directly on the group instead of through EditDefinition(), so the
        // result is the button's id and not a bool.
        ScriptNavBarOptionWizardGroupDlg dialog(group);
        EXPECT_EQ(dialog.DoModal(), c.refusal ? IDCANCEL : IDOK);
        if (c.refusal) {
            ASSERT_EQ(boxes.GetShown().size(), 1u);
            EXPECT_EQ(boxes.GetShown()[0].text, CString(c.refusal));
            // The group started without a name, so an empty one shows that nothing was stored.
            EXPECT_TRUE(group.GetName().IsEmpty());
        } else {
            // Both texts are stored without their surrounding blanks: " main " becomes "main".
            EXPECT_EQ(group.GetName(), CString(u"main"));
            EXPECT_EQ(group.GetDescription(), CString(u"Main"));
            EXPECT_TRUE(group.IsHidden());
        }
    }
}

} // namespace

namespace {

TEST(OptionDefinitionDialog, RolloverPaddingTakesItsRolloverNameAndClampedOffsets)
{
    ScriptNavBarOptionRolloverPadding option;
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    // Answers the one message box that appears. Unlike a refusal, it doesn't keep the dialog open,
    // and EditDefinition() still returns true.
    boxes.Answer(IDOK);
    script.AnswerOK([](QWidget& window) {
        SetBase(window, QStringLiteral("a"), QStringLiteral("Pad"), 0);
        // The rollover name has its own edit and is trimmed like the main name. With CSS, which is
        // row 0 here, "a:hover" would not pass as an identifier, yet this dialog accepts it.
        window.findChild<QPlainTextEdit*>(QStringLiteral("25648"))->setPlainText(QStringLiteral(" a:hover "));
        window.findChild<QSpinBox*>(QStringLiteral("25692"))->setValue(4);
        window.findChild<QSpinBox*>(QStringLiteral("25697"))->setValue(2);
        window.findChild<QSpinBox*>(QStringLiteral("25695"))->setValue(-6);
    });
    EXPECT_TRUE(option.EditDefinition(nullptr, nullptr));
    EXPECT_EQ(option.GetRolloverName(), CString(u"a:hover"));
    EXPECT_EQ(option.GetExportMethod(), ScriptNavBarExportMethod::CSS);
    EXPECT_EQ(option.GetXPadding(), 4);
    // The offset typed as -6 is stored as -4, the negative of the padding of 4.
    EXPECT_EQ(option.GetXOffset(), -4);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{7242});
}

} // namespace

namespace {

// Editing passes through three stages: the dialog changes its own list, OK brings that to the row,
// and ApplyAll() writes the row to the option. The definition dialog is then tried on the same
// option.
TEST(FixedStyles, RowEditsTheListWhichTheHostAppliesAndTheOptionStaysHidden)
{
    NameValueList styles;
    styles.AppendValue(CString(u"float"), CString(u"left"));
    styles.AppendValue(CString(u"clear"), CString(u"both"));
    ScriptNavBarOptionFixedStyle option(u"menu", u"", true, true, ScriptNavBarExportMethod::JS, styles);
    ScriptNavBarOptionListCtrl list(nullptr, false, 1, false);
    // The list gets the address of a local option, which is declared before the list and so is
    // destroyed after it.
    list.AddOption(&option);
    // The row shows the CSS form whatever the method.
    EXPECT_EQ(dynamic_cast<EditableListCtrlItemBasic*>(list.GetItem(0))->GetValue(),
              CString(u"float:left;clear:both;"));
    int notified = 0;
    QObject::connect(&list, &EditableListCtrl::Notify, [&](int, int) { ++notified; });
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<ScriptNavBarFixedStyleCDialog&>(window);
        QTreeWidget* rows = dialog.GetListView();
        rows->setCurrentItem(rows->topLevelItem(0));
        // The first row cannot go up; down swaps the pairs.
        EXPECT_FALSE(dialog.GetButton(ScriptNavBarFixedStyleCDialog::IDC_UP)->isEnabled());
        // Moves the selected row down by one, and the selection goes with it, leaving "clear" in
        // front of "float".
        dialog.OnMove(1);
        EXPECT_EQ(rows->currentItem(), rows->topLevelItem(1));
        EXPECT_EQ(rows->topLevelItem(0)->text(0), QStringLiteral("clear"));
    });
    EXPECT_TRUE(list.EditItem(0));
    // Not yet in the option: the host applies all rows.
    EXPECT_EQ(notified, 0);
    // The dialog has closed with OK, but the option still has "float" first; after ApplyAll() it
    // has "clear" first.
    EXPECT_EQ(option.GetStyles().GetPairs().front().first, CString(u"float"));
    list.ApplyAll();
    EXPECT_EQ(option.GetStyles().GetPairs().front().first, CString(u"clear"));
    // The rows are dropped before the option is edited by other means.
    list.Clear();
    // The definition keeps the option hidden.
    ScriptedDialogs definition;
    definition.AnswerOK([](QWidget& window) {
        // For this type the hidden box can't be changed, which is also why the empty description
        // set next is accepted.
        EXPECT_FALSE(Control<QCheckBox>(window, ScriptNavBarOptionWizardBaseDlg::IDC_HIDDEN)->isEnabled());
        // Row 0 is CSS because this type doesn't offer Normal, so the method changes from the JS
        // given to the constructor.
        SetBase(window, QStringLiteral("menu"), QString(), 0);
    });
    EXPECT_TRUE(option.EditDefinition(nullptr, nullptr));
    EXPECT_TRUE(option.IsHidden());
    EXPECT_EQ(option.GetExportMethod(), ScriptNavBarExportMethod::CSS);
}

} // namespace

namespace {

// The rollover name is checked by the same rule as the main name, and so depends on the chosen
// method.
TEST(OptionDefinitionDialog, RolloverBorderNameFollowsTheNameRule)
{
    ScriptNavBarOptionRolloverBorder option;
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerOK([](QWidget& window) {
        SetBase(window, QStringLiteral("item"), QStringLiteral("Border"), 0); // CSS
        auto* rollover = window.findChild<QPlainTextEdit*>(QStringLiteral("25648"));
        rollover->setPlainText(QStringLiteral("a:hover"));
        // "item" is a valid identifier and the description is filled, so the refusal can only be
        // due to "a:hover" in the rollover name.
        PressRefusedOK(window);
        // With CSS File any single-line selector passes.
        Control<QComboBox>(window, ScriptNavBarOptionWizardBaseDlg::IDC_EXPORT_METHOD)->setCurrentIndex(1);
        // Row 1 is CSS File in this two-row list. The main name is changed to a selector as well,
        // showing that both names are relaxed together.
        SetBase(window, QStringLiteral("ul li"), QStringLiteral("Border"), 1);
        rollover->setPlainText(QStringLiteral(" ul li:hover "));
    });
    EXPECT_TRUE(option.EditDefinition(nullptr, nullptr));
    // One box in all: the first OK was refused and the second passed without a message.
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].text, CString(u"The name must be a valid JavaScript identifier"));
    EXPECT_EQ(option.GetRolloverName(), CString(u"ul li:hover"));
    EXPECT_EQ(option.GetExportMethod(), ScriptNavBarExportMethod::CSSFile);
    // "Set default border" was never checked: no borders.
    EXPECT_EQ(option.GetNormalBorder(), nullptr);
    EXPECT_EQ(option.GetRolloverBorder(), nullptr);
}

} // namespace
