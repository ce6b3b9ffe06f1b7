/*
 * Drives the whole form options sheet modally against a real document, with a callback in the
 * place of the user. The fixture selects the fields, opens a transaction and runs the sheet, and
 * the callback then shows pages, works their controls and calls their checks before the scripted
 * OK or Cancel ends the dialog. Checks inside the callback see the document while the transaction
 * is open; checks after Run see what OK kept or Cancel took back. Results are read from the
 * fields, from the undo stack and from text dumps of the document.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QListWidget>
#include <QRadioButton>

#include <functional>
#include <string>
#include <typeinfo>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "pdf/forms/actions/CFormJavaScriptAction.h"
#include "pdf/forms/FormFieldScripts.h"
#include "pdf/forms/kinds/FormCheckBoxObject.h"
#include "pdf/forms/kinds/FormListBoxObject.h"
#include "pdf/forms/kinds/FormRadioButtonObject.h"
#include "pdf/forms/kinds/FormTextFieldObject.h"
#include "pdf/forms/kinds/FormButtonObject.h"
#include "pdf/ui/forms/CSwitchableListBox.h"
#include "pdf/ui/forms/FormOptionsActionPage.h"
#include "pdf/ui/forms/FormOptionsAppearancePage.h"
#include "pdf/ui/forms/FormOptionsButtonPage.h"
#include "pdf/ui/forms/FormOptionsCalculatePage.h"
#include "pdf/ui/forms/FormOptionsFormatPage.h"
#include "pdf/ui/forms/FormOptionsGeneralPage.h"
#include "pdf/ui/forms/FormOptionsListBoxPage.h"
#include "pdf/ui/forms/FormOptionsSheet.h"
#include "pdf/ui/forms/FormOptionsTextFieldPage.h"
#include "pdf/ui/forms/FormOptionsValidatePage.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// Controls carry their numeric id as object name. A page's controls exist once the page has been
// built, so call Show for it first; otherwise the result is null.
template <typename Widget> Widget* Control(QWidget& page, UINT id)
{
    return page.findChild<Widget*>(QString::number(id));
}

// Fields placed on the first page; the sheet run as the form command runs
// it, in one transaction.
struct SheetFixture : DocumentFixture
{
    // Columns start 100000 apart and a field is 72000 wide, so column 1 begins 28000 past the end
    // of column 0 and fields in different columns never overlap. The layer is handed the new
    // field, and tests keep using the returned pointer without deleting it.
    template <class Kind> Kind* Add(const char16_t* name, int column = 0)
    {
        auto* field = new Kind(CString(name));
        field->FitToRect(CRect(column * 100000, 0, column * 100000 + 72000, 20000), false);
        GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(field, true);
        return field;
    }
    // The page of the class, made active (and so built) in the sheet.
    template <class Page> static Page* Show(FormOptionsSheet& sheet)
    {
        auto* page = sheet.FindPage<Page>();
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
        // function has to return a pointer. A missing page is reported under its type name and
        // null is returned.
        EXPECT_NE(page, nullptr) << typeid(Page).name();
        if (page)
            sheet.SetActivePage(page);
        return page;
    }
    // Runs the sheet on the fields; the action plays the user, then OK
    // (or Cancel).
    int Run(std::vector<DrawObject*> objects, std::function<void(FormOptionsSheet&)> play, bool ok = true)
    {
        // The locals are destroyed in reverse order: the sheet goes first, then the transaction it
        // works in, then the scripted answers and the selection. By the time Run returns the
        // transaction is closed, so callers see its final outcome.
        Selection selection(&GetDocument());
        for (DrawObject* object : objects)
            selection.AddObject(object);
        ScriptedDialogs dialogs;
        // The reference cast throws std::bad_cast if the window answered is not the options sheet.
        // Holding play by reference is fine because DoModal returns before Run does.
        const auto action = [&play](QWidget& window) { play(dynamic_cast<FormOptionsSheet&>(window)); };
        if (ok)
            dialogs.AnswerOK(action);
        else
            dialogs.AnswerCancel(action);
        CmdTransaction transaction(&GetDocument(), CString());
        FormOptionsSheet sheet(&transaction, &GetDocument(), &selection);
        return int(sheet.DoModal());
    }
    VCCmdStack& Stack() { return *GetDocument().GetCmdStack(); }
    // The whole document as text, so comparing two dumps also catches changes in places a test did
    // not think of.
    std::string Dump() { return DocumentDump::DumpDocument(GetDocument()); }
};

std::vector<std::string> PageTypes(FormOptionsSheet& sheet)
{
    // Dereferencing the page makes typeid yield its actual class rather than the base class. The
    // names differ between compilers, so compare them only with other typeid names.
    std::vector<std::string> types;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        types.push_back(typeid(*sheet.GetPage(i)).name());
    return types;
}

} // namespace

// A check box with a radio button shares only the general and appearance
// pages; one text field adds its own page, the actions and the scripts.
TEST(FormOptionsSheetTest, ThePagesAreThoseEverySelectedKindHas)
{
    SheetFixture f;
    FormObject* check = f.Add<FormCheckBoxObject>(u"Check");
    FormObject* radio = f.Add<FormRadioButtonObject>(u"Radio", 1);
    FormObject* text = f.Add<FormTextFieldObject>(u"Text", 2);
    // The vectors are compared element by element, so this fixes the order of the pages as well as
    // their set.
    const std::vector<std::string> two = {typeid(FormOptionsGeneralPage).name(),
                                          typeid(FormOptionsAppearancePage).name()};
    f.Run({check, radio}, [&two](FormOptionsSheet& sheet) { EXPECT_EQ(PageTypes(sheet), two); });
    const std::vector<std::string> one = {
        typeid(FormOptionsGeneralPage).name(),   typeid(FormOptionsAppearancePage).name(),
        typeid(FormOptionsTextFieldPage).name(), typeid(FormOptionsActionPage).name(),
        typeid(FormOptionsFormatPage).name(),    typeid(FormOptionsValidatePage).name(),
        typeid(FormOptionsCalculatePage).name()};
    f.Run({text}, [&one](FormOptionsSheet& sheet) { EXPECT_EQ(PageTypes(sheet), one); });
    // Both runs ended in OK, so this shows that an OK without edits adds no undo step.
    EXPECT_EQ(f.Stack().UndoSize(), 0) << "untouched sheets write nothing";
}

// Two fields of different tool tips show none; ticking read only writes
// read only alone, as one step that Undo takes back whole; Cancel after the
// same change leaves the document as it was.
TEST(FormOptionsSheetTest, OnlyWhatChangedIsWrittenAsOneStep)
{
    SheetFixture f;
    FormObject* a = f.Add<FormTextFieldObject>(u"A");
    FormObject* b = f.Add<FormTextFieldObject>(u"B", 1);
    a->SetToolTip(CString(u"first"));
    b->SetToolTip(CString(u"second"));
    // Drops whatever the setup may have recorded, so that the count of 1 further down is the
    // sheet's own step.
    f.Stack().Clear();
    const std::string before = f.Dump();
    const auto tick = [](FormOptionsSheet& sheet) {
        auto* page = SheetFixture::Show<FormOptionsGeneralPage>(sheet);
        // An empty edit here stands for differing values, not for an empty tool tip. OK must tell
        // the two apart, or it would wipe both tips.
        EXPECT_TRUE(Control<QLineEdit>(*page, FormOptionsGeneralPage::IDC_TOOL_TIP)->text().isEmpty());
        EXPECT_FALSE(Control<QLineEdit>(*page, FormOptionsGeneralPage::IDC_NAME)->isEnabled());
        auto* readOnly = Control<QCheckBox>(*page, FormOptionsGeneralPage::IDC_READ_ONLY);
        EXPECT_TRUE(readOnly->isTristate());
        readOnly->click();
        // A tristate box goes from unchecked to partially checked and only then to checked, so one
        // click may not be enough. Looping to the wanted state works from any starting state.
        while (readOnly->checkState() != Qt::Checked)
            readOnly->click();
    };
    // Cancel runs first: it must leave no trace, so the OK run below can start from the same
    // document and the same dump.
    f.Run({a, b}, tick, false);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, f.Dump());
    f.Run({a, b}, tick);
    for (const FormObject* field : {a, b}) {
        // Starts at a value that is neither on nor off, so a getter that wrote nothing would fail
        // the check.
        int readOnly = -1;
        field->GetReadOnly(readOnly);
        EXPECT_EQ(readOnly, 1);
    }
    CString tip;
    // The page showed an empty tip for the two fields, yet the second one still has its own, so
    // the untouched control was not written.
    b->GetToolTip(tip);
    EXPECT_EQ(tip, CString(u"second"));
    ASSERT_EQ(f.Stack().UndoSize(), 1);
    // One Undo has to restore both fields, since both were changed in the one transaction.
    ASSERT_TRUE(f.Stack().Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, f.Dump());
}

// The general page's checks, by message.
TEST(FormOptionsSheetTest, NamesAreCheckedForCharactersAndUniqueness)
{
    // Message 0 means the name is accepted. The field "N" in group "G" already exists, so "N"
    // passes in "H" but gives 2700 in "G". "Solo" is the name of a text field, so using it as a
    // group gives 2412, and an empty group gives 2411.
    const struct
    {
        const char16_t* name;
        const char16_t* group;
        UINT message;
    } rows[] = {
        {u"two words", u"H", 2699}, {u"a.b", u"H", 2699}, {u"\u0100", u"H", 2699}, {u"-", u"H", 0},
        {u"N", u"H", 0},            {u"N", u"G", 2700},   {u"M", u"Solo", 2412},    {u"Fine", u"", 2411},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.name).toStdString() + " in " + QString::fromUtf16(row.group).toStdString());
        // A new document for each row, so no name from an earlier row can clash with this one.
        SheetFixture f;
        FormObject* other = f.Add<FormRadioButtonObject>(u"N");
        other->SetFieldGroup(CString(u"G"));
        f.Add<FormTextFieldObject>(u"Solo", 2);
        FormObject* edited = f.Add<FormRadioButtonObject>(u"Edited", 1);
        ScriptedMessageBoxes boxes;
        // The verdict comes from calling CheckPage directly. The run then ends in Cancel, so the
        // refused names are never put to an OK.
        f.Run({edited}, [&row](FormOptionsSheet& sheet) {
            auto* page = SheetFixture::Show<FormOptionsGeneralPage>(sheet);
            Control<QLineEdit>(*page, FormOptionsGeneralPage::IDC_NAME)->setText(QString::fromUtf16(row.name));
            Control<QComboBox>(*page, FormOptionsGeneralPage::IDC_GROUP)->setEditText(QString::fromUtf16(row.group));
            EXPECT_EQ(page->CheckPage(), row.message == 0);
        }, false);
        // The whole list is compared, so a second message for the same mistake would fail too.
        EXPECT_EQ(boxes.GetShownIds(), row.message ? std::vector<UINT>{row.message} : std::vector<UINT>{});
    }
}

// Password, then multiline: the password box goes off, so OK writes
// password 0; a size of letters becomes "Auto".
TEST(FormOptionsSheetTest, ExcludedBehavioursAreWrittenOff)
{
    SheetFixture f;
    FormObject* text = f.Add<FormTextFieldObject>(u"Text");
    // Set before the sheet opens, so the page has to disable file selection from the field's value
    // and not in answer to a click.
    text->SetPassword(1);
    f.Run({text}, [](FormOptionsSheet& sheet) {
        auto* page = SheetFixture::Show<FormOptionsTextFieldPage>(sheet);
        EXPECT_FALSE(Control<QCheckBox>(*page, FormOptionsTextFieldPage::IDC_FILE_SELECT)->isEnabled());
        // Multiline can still be clicked while password is on, and the later choice wins: password
        // is then cleared and disabled.
        Control<QCheckBox>(*page, FormOptionsTextFieldPage::IDC_MULTILINE)->click();
        EXPECT_TRUE(Control<QCheckBox>(*page, FormOptionsTextFieldPage::IDC_MULTILINE)->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(*page, FormOptionsTextFieldPage::IDC_PASSWORD)->isEnabled());
        auto* look = SheetFixture::Show<FormOptionsAppearancePage>(sheet);
        Control<QComboBox>(*look, FormOptionsAppearancePage::IDC_FONT_SIZE)->setEditText(QStringLiteral("big"));
    });
    // Sentinels again: 0 is the expected password value, so starting from 0 would hide a getter
    // that wrote nothing.
    int password = -1, multiline = -1;
    CString size;
    text->GetPassword(password);
    text->GetMultiLine(multiline);
    text->GetFontSize(size);
    EXPECT_EQ(password, 0);
    EXPECT_EQ(multiline, 1);
    EXPECT_EQ(size, CString(u"Auto"));
    // Text that starts with a usable number is kept as typed, unit included, while a size of zero
    // is treated like letters.
    EXPECT_EQ(FormOptionsAppearancePage::SizeText(QStringLiteral("12pt")), CString(u"12pt"));
    EXPECT_EQ(FormOptionsAppearancePage::SizeText(QStringLiteral("0")), CString(u"Auto"));
}

// A sorted list: B then A added puts A first, each export value with its
// item; the default is the row selected.
TEST(FormOptionsSheetTest, SortedItemsKeepTheirExportValues)
{
    SheetFixture f;
    FormObject* list = f.Add<FormListBoxObject>(u"List");
    f.Run({list}, [](FormOptionsSheet& sheet) {
        auto* page = SheetFixture::Show<FormOptionsListBoxPage>(sheet);
        // Sorting is switched on while the list is empty, so each Add has to find the place of its
        // item.
        Control<QCheckBox>(*page, FormOptionsListBoxPage::IDC_SORTED)->click();
        for (const auto& [text, value] : {std::pair{"B", "b-value"}, std::pair{"A", "a-value"}}) {
            auto* item = Control<QLineEdit>(*page, FormOptionsListBoxPage::IDC_ITEM);
            item->setText(QString::fromLatin1(text));
            // QLineEdit emits textEdited for typing but not for setText, so the signal is sent by
            // hand. The export value is filled in afterwards, so nothing the page does in answer
            // to the signal can overwrite it.
            emit item->textEdited(item->text());
            auto* exported = Control<QLineEdit>(*page, FormOptionsListBoxPage::IDC_EXPORT);
            exported->setText(QString::fromLatin1(value));
            Control<QPushButton>(*page, FormOptionsListBoxPage::IDC_ADD)->click();
        }
        EXPECT_FALSE(Control<QPushButton>(*page, FormOptionsListBoxPage::IDC_UP)->isEnabled()) << "sorted";
        // Row 1 is B: it was added first but moved down when A was sorted in before it.
        Control<CSwitchableListBox>(*page, FormOptionsListBoxPage::IDC_LIST)->SelectOnly(1);
        Control<QCheckBox>(*page, FormOptionsListBoxPage::IDC_DEFAULT)->setChecked(true);
    });
    std::vector<CString> texts, names;
    std::vector<UINT> defaults;
    list->GetItemTextList(texts);
    list->GetItemNameList(names);
    list->GetDefaultUIntArray(defaults);
    EXPECT_EQ(texts, (std::vector<CString>{CString(u"A"), CString(u"B")}));
    EXPECT_EQ(names, (std::vector<CString>{CString(u"a-value"), CString(u"b-value")}));
    // The default is stored as a position in the sorted list. B was added at index 0, so a stored
    // 0 would mean the index had not followed the sort.
    EXPECT_EQ(defaults, std::vector<UINT>{1});
}

// The range check: 0 to 1000000 is written with 1e+06 and reopens as a
// range; equal bounds are refused. The calculation: three fields, one
// named with a quote, come back whole; one field is refused.
TEST(FormOptionsSheetTest, RangeAndCalculationScriptsRoundTrip)
{
    // Seven digits do not fit the six significant ones of the usual %g form, hence the exponent.
    EXPECT_EQ(FormOptionsValidatePage::RangeScript(0, 1000000), CString(u"AFRange_Validate(true, 0, true, 1e+06);"));
    double low = -1, high = -1;
    EXPECT_TRUE(FormOptionsValidatePage::ReadRange(CString(u"AFRange_Validate(true, 1, true, 5);"), low, high));
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 5);
    const std::vector<CString> names = {CString(u"a"), CString(u"say \"hi\""), CString(u"c\\d")};
    // Operation 0 is written as SUM. In the names a quote gets a backslash before it and a
    // backslash is doubled; ReadSimple has to undo both.
    const CString script = FormOptionsCalculatePage::SimpleScript(0, names);
    EXPECT_EQ(script, CString(u"AFSimple_Calculate(\"SUM\", new Array (\"a\", \"say \\\"hi\\\"\", \"c\\\\d\"));"));
    int operation = -1;
    std::vector<CString> read;
    ASSERT_TRUE(FormOptionsCalculatePage::ReadSimple(script, operation, read));
    EXPECT_EQ(operation, 0);
    EXPECT_EQ(read, names);
    // Differs from a readable script in the lower case of the operation name.
    EXPECT_FALSE(FormOptionsCalculatePage::ReadSimple(CString(u"AFSimple_Calculate(\"sum\", new Array (\"a\"));"),
                                                      operation, read))
        << "the operation name is compared exactly";

    SheetFixture f;
    FormObject* total = f.Add<FormTextFieldObject>(u"Total");
    ScriptedMessageBoxes boxes;
    f.Run({total}, [](FormOptionsSheet& sheet) {
        auto* format = SheetFixture::Show<FormOptionsFormatPage>(sheet);
        // Choosing the category is enough to have a number format written on OK; its dialog's
        // controls are not touched.
        Control<QComboBox>(*format, FormOptionsFormatPage::IDC_CATEGORY)->setCurrentIndex(FormOptionsFormatPage::Number);
        auto* validate = SheetFixture::Show<FormOptionsValidatePage>(sheet);
        Control<QRadioButton>(*validate, FormOptionsValidatePage::IDC_RANGE)->click();
        Control<QLineEdit>(*validate, FormOptionsValidatePage::IDC_MINIMUM)->setText(QStringLiteral("3"));
        Control<QLineEdit>(*validate, FormOptionsValidatePage::IDC_MAXIMUM)->setText(QStringLiteral("3"));
        // Minimum and maximum are both 3, which gives message 2634. Raising the maximum alone
        // makes the range valid.
        EXPECT_FALSE(validate->CheckPage());
        Control<QLineEdit>(*validate, FormOptionsValidatePage::IDC_MAXIMUM)->setText(QStringLiteral("1000000"));
        EXPECT_TRUE(validate->CheckPage());
        auto* calculate = SheetFixture::Show<FormOptionsCalculatePage>(sheet);
        Control<QRadioButton>(*calculate, FormOptionsCalculatePage::IDC_SIMPLE)->click();
        Control<QComboBox>(*calculate, FormOptionsCalculatePage::IDC_OPERATION)->setCurrentIndex(2);
        // Hands the picked names to the page directly, without opening a picker. One name is
        // refused with 2632. The second call replaces the list: the script checked below holds "a"
        // once, not twice.
        calculate->TakePicked({CString(u"a")});
        EXPECT_FALSE(calculate->CheckPage());
        calculate->TakePicked({CString(u"a"), CString(u"b")});
        EXPECT_TRUE(calculate->CheckPage());
    });
    // The ids come in the order of the refused checks, range first and calculation second. The
    // accepted checks and the final OK add none.
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{2634, 2632}));
    // Returns the script of the first action whose event matches, or an empty string if there is
    // none. Here event 7 is the number format, 8 the range check and 9 the calculation.
    const auto scriptOf = [total](int event) {
        for (std::size_t i = 0; i < total->GetActions().GetCount(); ++i) {
            int held = -1;
            total->GetActions().GetAt(i)->GetEvent(held);
            CString script;
            total->GetActions().GetAt(i)->GetScript(script);
            if (held == event)
                return script;
        }
        return CString();
    };
    EXPECT_EQ(scriptOf(8), CString(u"AFRange_Validate(true, 3, true, 1e+06);"));
    EXPECT_EQ(scriptOf(9), CString(u"AFSimple_Calculate(\"AVG\", new Array (\"a\", \"b\"));"));
    EXPECT_FALSE(scriptOf(7).IsEmpty()) << "the number format was written too";
}

// Changing the format category removes the old pair at once, before OK;
// Cancel then takes it back with the transaction.
TEST(FormOptionsSheetTest, ACategoryChangeRemovesTheOldScriptsAtOnce)
{
    SheetFixture f;
    FormObject* date = f.Add<FormTextFieldObject>(u"When");
    CString format, keystroke;
    FormFieldScripts::BuildDateScripts(format, keystroke, CString(u"d \"of\" mmmm"));
    // Event 7 carries the format script and event 6 the keystroke script. The page recognises the
    // date category from the two together, so swapping them would break the setup.
    for (const auto& [event, text] : {std::pair{7, format}, std::pair{6, keystroke}}) {
        auto* action = new CFormJavaScriptAction;
        action->SetEvent(event);
        action->SetScript(text);
        date->AddAction(action);
    }
    // Clears the setup's history before the dump is taken, so both the undo count and the dump
    // describe the state just before the sheet.
    f.Stack().Clear();
    const std::string before = f.Dump();
    f.Run(
        {date},
        [date](FormOptionsSheet& sheet) {
            auto* page = SheetFixture::Show<FormOptionsFormatPage>(sheet);
            EXPECT_EQ(page->GetCategory(), FormOptionsFormatPage::Date);
            auto* category = Control<QComboBox>(*page, FormOptionsFormatPage::IDC_CATEGORY);
            // QComboBox reports a change of index only when the index differs, so choosing Date
            // again must leave both actions in place.
            category->setCurrentIndex(FormOptionsFormatPage::Date);
            EXPECT_EQ(date->GetActions().GetCount(), 2u) << "the same category again does nothing";
            category->setCurrentIndex(FormOptionsFormatPage::Time);
            // Read inside the callback, before the dialog is answered: the removal reaches the
            // field itself and is not held back in the page.
            EXPECT_EQ(date->GetActions().GetCount(), 0u) << "both date scripts went at once";
        },
        false);
    EXPECT_EQ(date->GetActions().GetCount(), 2u) << "Cancel takes the removal back";
    // The cancelled removal must not stay behind as an undo step either.
    EXPECT_EQ(f.Stack().UndoSize(), 0);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, f.Dump());
}

// The actions page: an action added through the editor runs at once and
// the sheet's Cancel becomes Close; removing the only one disables the
// row buttons.
TEST(FormOptionsSheetTest, ActionsChangeAtOnceAndTheSheetCanOnlyClose)
{
    SheetFixture f;
    FormObject* button = f.Add<FormButtonObject>(u"Go");
    // A button with neither caption nor icon is refused by the button page's check, so a caption
    // is given before this run ends in OK.
    button->SetCaption(CString(u"Go"));
    f.Run({button}, [button](FormOptionsSheet& sheet) {
        auto* page = SheetFixture::Show<FormOptionsActionPage>(sheet);
        EXPECT_FALSE(Control<QPushButton>(*page, FormOptionsActionPage::IDC_EDIT)->isEnabled());
        {
            // A second set of answers inside the one Run holds for the sheet. It lives for the
            // click that opens the action editor, and accepts that editor as it comes up.
            ScriptedDialogs editor;
            editor.AnswerOK();
            Control<QPushButton>(*page, FormOptionsActionPage::IDC_ADD)->click();
        }
        EXPECT_EQ(button->GetMouseActions().size(), 1u);
        // The action is already on the button at this point, so the sheet no longer offers to
        // cancel it.
        EXPECT_TRUE(sheet.IsCancelClose());
        auto* list = Control<QListWidget>(*page, FormOptionsActionPage::IDC_ACTIONS);
        // Inside a lambda, ASSERT leaves only the lambda and not the test. It guards the item(0)
        // call below, which returns null for an empty list.
        ASSERT_EQ(list->count(), 1);
        EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("On MouseUp: ")));
        // The only row is also the first, so it cannot move up.
        EXPECT_FALSE(Control<QPushButton>(*page, FormOptionsActionPage::IDC_UP)->isEnabled());
        Control<QPushButton>(*page, FormOptionsActionPage::IDC_REMOVE)->click();
        EXPECT_EQ(list->count(), 0);
        EXPECT_FALSE(Control<QPushButton>(*page, FormOptionsActionPage::IDC_EDIT)->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(*page, FormOptionsActionPage::IDC_REMOVE)->isEnabled());
    });
    EXPECT_TRUE(button->GetMouseActions().empty());
}

// A push button with highlight Push: a down caption without an up caption
// is refused; one button with neither caption nor icon too.
TEST(FormOptionsSheetTest, AButtonNeedsAnUpCaptionOrIcon)
{
    SheetFixture f;
    FormObject* button = f.Add<FormButtonObject>(u"B");
    ScriptedMessageBoxes boxes;
    f.Run({button}, [](FormOptionsSheet& sheet) {
        auto* page = SheetFixture::Show<FormOptionsButtonPage>(sheet);
        auto* caption = Control<QLineEdit>(*page, FormOptionsButtonPage::IDC_CAPTION);
        // setText does not emit textEdited, so each change of the caption in this test is followed
        // by the signal sent by hand. Without it the page would not be told of an edit.
        caption->setText(QString());
        emit caption->textEdited(QString());
        // Neither caption nor icon: the first refusal, message 2705.
        EXPECT_FALSE(page->CheckPage());
        Control<QComboBox>(*page, FormOptionsButtonPage::IDC_HIGHLIGHT)->setCurrentIndex(FormOptionsButtonPage::kPushHighlight);
        // One edit control serves both states, and the radio buttons choose which caption it
        // shows. The text typed next therefore belongs to the down state.
        Control<QRadioButton>(*page, FormOptionsButtonPage::IDC_DOWN)->click();
        caption->setText(QStringLiteral("pressed"));
        emit caption->textEdited(caption->text());
        // The down caption is now "pressed" while the up caption is still empty, which gives the
        // other message, 2704.
        EXPECT_FALSE(page->CheckPage());
        Control<QRadioButton>(*page, FormOptionsButtonPage::IDC_UP)->click();
        // The edit is empty again, so "pressed" was kept for the down state and did not leak into
        // the up caption.
        EXPECT_TRUE(caption->text().isEmpty()) << "the up caption shows again";
        caption->setText(QStringLiteral("press"));
        emit caption->textEdited(caption->text());
        EXPECT_TRUE(page->CheckPage());
    });
    // Two refusals in the order of the checks; the third check and the OK show nothing.
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{2705, 2704}));
    CString up, down;
    button->GetCaption(up);
    button->GetCaptionDown(down);
    EXPECT_EQ(up, CString(u"press"));
    EXPECT_EQ(down, CString(u"pressed"));
}

// A colour picked for the border becomes a solid fill written on OK; the
// flyout handing back nothing, with nothing given, changes nothing; the
// font list is off for check boxes alone.
TEST(FormOptionsSheetTest, APickedColourIsWrittenAsASolidFill)
{
    SheetFixture f;
    FormObject* check = f.Add<FormCheckBoxObject>(u"Check");
    f.Run({check}, [](FormOptionsSheet& sheet) {
        auto* page = SheetFixture::Show<FormOptionsAppearancePage>(sheet);
        EXPECT_FALSE(Control<QWidget>(*page, FormOptionsAppearancePage::IDC_FONT)->isEnabled());
        // The pointer itself is compared below, so the page must keep the same fill object and not
        // swap in an equal one.
        const VorelGDI::CFill* before = page->GetFill(FormOptionsAppearancePage::IDC_BACKGROUND);
        page->TakeChosenColour(FormOptionsAppearancePage::IDC_BACKGROUND, nullptr, false);
        EXPECT_EQ(page->GetFill(FormOptionsAppearancePage::IDC_BACKGROUND), before);
        // A Windows colour value keeps red in the lowest byte, so 0x0000ff is pure red. The fill
        // is a local of the callback and is gone before OK writes, so the page cannot rely on the
        // pointer it was given.
        const VorelGDI::CFillSolid red(DWORD(0x0000ff));
        page->TakeChosenColour(FormOptionsAppearancePage::IDC_BORDER_COLOUR, &red, false);
    });
    const VorelGDI::CFill* border = nullptr;
    check->GetBorderColour(border);
    // The cast gives null both for no border fill and for a fill of another kind, so the one
    // ASSERT covers both cases.
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(border);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->GetColour().GetRGB(), DWORD(0x0000ff));
}

// Removing the last row selects the new last row, and its values show.
TEST(FormOptionsSheetTest, RemovingTheLastItemSelectsTheNewLast)
{
    SheetFixture f;
    FormObject* list = f.Add<FormListBoxObject>(u"List");
    // Two parallel lists: the export value at an index belongs to the text at the same index, so
    // both need the same length and order.
    const std::vector<CString> texts = {CString(u"one"), CString(u"two"), CString(u"three")};
    const std::vector<CString> names = {CString(u"1"), CString(u"2"), CString(u"3")};
    list->SetItemTextList(texts);
    list->SetItemNameList(names);
    f.Run({list}, [](FormOptionsSheet& sheet) {
        auto* page = SheetFixture::Show<FormOptionsListBoxPage>(sheet);
        auto* rows = Control<CSwitchableListBox>(*page, FormOptionsListBoxPage::IDC_LIST);
        // Row 2 is "three", the last one. After its removal the old index is past the end, so the
        // selection has to step back to 1.
        rows->SelectOnly(2);
        Control<QPushButton>(*page, FormOptionsListBoxPage::IDC_REMOVE)->click();
        EXPECT_EQ(rows->count(), 2);
        EXPECT_EQ(rows->GetFirstSel(), 1);
        // The edit shows the value of "two", so the controls were refreshed for the new selection
        // and do not still hold "3".
        EXPECT_EQ(Control<QLineEdit>(*page, FormOptionsListBoxPage::IDC_EXPORT)->text(), QStringLiteral("2"));
        // Row 1 is now the last, so it cannot move down.
        EXPECT_FALSE(Control<QPushButton>(*page, FormOptionsListBoxPage::IDC_DOWN)->isEnabled());
    });
    std::vector<CString> after;
    list->GetItemNameList(after);
    // OK wrote the shortened list, and the remaining values kept their order.
    EXPECT_EQ(after, (std::vector<CString>{CString(u"1"), CString(u"2")}));
}
