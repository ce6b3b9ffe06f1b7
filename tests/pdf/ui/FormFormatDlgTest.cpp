/*
 * Runs the format dialogs as children of a bare widget, against a host that holds two script
 * strings and a modified flag. A test sets controls found by their numeric id, calls OnOK and
 * compares the scripts left in the host. The host outlives the dialogs, so a second dialog opened
 * on it restores its controls from those scripts, which is how the round trips are checked. The
 * flag decides whether OnOK writes at all, so a test that expects a write either lets the controls
 * raise it or sets it first.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QWidget>

#include <memory>

#include "pdf/forms/FormFieldScripts.h"
#include "pdf/ui/forms/FormFormatCustomDlg.h"
#include "pdf/ui/forms/FormFormatDateDlg.h"
#include "pdf/ui/forms/FormFormatNoneDlg.h"
#include "pdf/ui/forms/FormFormatNumberDlg.h"
#include "pdf/ui/forms/FormFormatPercentDlg.h"
#include "pdf/ui/forms/FormFormatTimeDlg.h"
#include "pdf/ui/forms/IFormFormatHost.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// A field's two scripts as the format page would hold them, and the
// sheet's modified state.
struct ScriptHost : IFormFormatHost
{
    CString GetFormatScript() const override { return format; }
    CString GetKeystrokeScript() const override { return keystroke; }
    void SetFormatScript(const CString& text) override { format = text; }
    void SetKeystrokeScript(const CString& text) override { keystroke = text; }
    // Nothing here clears the flag again, so once it is set, later OnOK calls on the same host
    // write too.
    void MarkModified() override { modified = true; }
    bool IsSheetModified() const override { return modified; }

    CString format;
    CString keystroke;
    bool modified = false;
};

// Looks a control up by its object name, which is the id in decimal. The result is null when no
// child of that widget type bears the name, so the template argument has to fit the control's
// class.
template <typename Widget> Widget* Control(QWidget& dialog, UINT id)
{
    return dialog.findChild<Widget*>(QString::number(id));
}

// The dialog gets pointers to both page and host, so declare them before it: locals die in reverse
// order, and a QWidget deletes any children it still has.
template <class Dialog> std::unique_ptr<Dialog> Open(QWidget& page, ScriptHost& host)
{
    auto dialog = std::make_unique<Dialog>();
    EXPECT_TRUE(dialog->CreateChild(&page, &host));
    return dialog;
}

} // namespace

// Two decimals, the pound and both boxes write the pair with 2, the
// separator, 3, -1, the pound's escape in quotes and true; the field
// reopens with the same settings.
TEST(FormFormatDlgTest, ANumberFormatIsWrittenAndReadBack)
{
    QWidget page;
    ScriptHost host;
    {
        // The first dialog is destroyed at the end of this block, so the reopened one can take its
        // settings from the host's scripts alone.
        auto dialog = Open<FormFormatNumberDlg>(page, host);
        Control<QComboBox>(*dialog, FormFormatNumberDlg::IDC_DECIMALS)->setCurrentIndex(2);
        Control<QComboBox>(*dialog, FormFormatNumberDlg::IDC_SEPARATOR)->setCurrentIndex(1);
        Control<QComboBox>(*dialog, FormFormatNumberDlg::IDC_CURRENCY)->setCurrentIndex(9);
        Control<QCheckBox>(*dialog, FormFormatNumberDlg::IDC_PARENTHESES)->click();
        Control<QCheckBox>(*dialog, FormFormatNumberDlg::IDC_RED)->click();
        // The test never sets the flag itself, so the control changes above must have reached
        // MarkModified.
        EXPECT_TRUE(host.modified);
        dialog->OnOK();
    }
    // Both boxes ticked give style 3. The doubled backslash means the script holds the six ASCII
    // characters of the escape, not the pound sign itself.
    EXPECT_EQ(host.format.ToQString(), QStringLiteral("AFNumber_Format(2, 1, 3, -1, \"\\u00a3\", true);"));
    EXPECT_EQ(host.keystroke.ToQString(), QStringLiteral("AFNumber_Keystroke(2, 1, 3, -1, \"\\u00a3\", true);"));
    auto reopened = Open<FormFormatNumberDlg>(page, host);
    EXPECT_EQ(Control<QComboBox>(*reopened, FormFormatNumberDlg::IDC_DECIMALS)->currentIndex(), 2);
    EXPECT_EQ(Control<QComboBox>(*reopened, FormFormatNumberDlg::IDC_SEPARATOR)->currentIndex(), 1);
    EXPECT_EQ(Control<QComboBox>(*reopened, FormFormatNumberDlg::IDC_CURRENCY)->currentIndex(), 9);
    EXPECT_TRUE(Control<QCheckBox>(*reopened, FormFormatNumberDlg::IDC_PARENTHESES)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(*reopened, FormFormatNumberDlg::IDC_RED)->isChecked());
}

// The negative styles of the two boxes, and a currency the table lacks
// reopening as none.
TEST(FormFormatDlgTest, NegativeStylesAndAnUnknownCurrency)
{
    // Red counts 1 and parentheses count 2, so both together make 3.
    const struct
    {
        bool red;
        bool parentheses;
        int style;
    } styles[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
    for (const auto& row : styles)
        EXPECT_EQ(FormFormatNumberDlg::NegativeStyle(row.red, row.parentheses), row.style);
    QWidget page;
    ScriptHost host;
    // Style 2 is parentheses without red. The currency is not in the list, so its box falls back
    // to index 0 while the other settings are still read.
    FormFieldScripts::BuildNumberScripts(host.format, host.keystroke, 1, 0, 2, -1, CString(u"EUR "), true);
    auto dialog = Open<FormFormatNumberDlg>(page, host);
    EXPECT_EQ(Control<QComboBox>(*dialog, FormFormatNumberDlg::IDC_DECIMALS)->currentIndex(), 1);
    EXPECT_EQ(Control<QComboBox>(*dialog, FormFormatNumberDlg::IDC_CURRENCY)->currentIndex(), 0);
    EXPECT_TRUE(Control<QCheckBox>(*dialog, FormFormatNumberDlg::IDC_PARENTHESES)->isChecked());
    // Filling the controls must not raise the flag, or OK on an untouched dialog would rewrite the
    // scripts.
    EXPECT_FALSE(host.modified) << "opening changes nothing";
}

// OK writes only when the sheet reports a change: untouched, the scripts
// stay; None removes both; Custom writes its texts as they stand, an empty
// keystroke script removing that one.
TEST(FormFormatDlgTest, OkWritesOnlyAChangedSheet)
{
    QWidget page;
    ScriptHost host;
    host.format = u"AFPercent_Format(1, 2);";
    host.keystroke = u"AFPercent_Keystroke(1, 2);";
    // The flag is still false here, so even the dialog that removes scripts leaves them alone.
    Open<FormFormatNoneDlg>(page, host)->OnOK();
    EXPECT_EQ(host.format, CString(u"AFPercent_Format(1, 2);")) << "nothing changed, nothing written";
    {
        auto percent = Open<FormFormatPercentDlg>(page, host);
        EXPECT_EQ(Control<QComboBox>(*percent, FormFormatPercentDlg::IDC_DECIMALS)->currentIndex(), 1);
        EXPECT_EQ(Control<QComboBox>(*percent, FormFormatPercentDlg::IDC_SEPARATOR)->currentIndex(), 2);
    }
    // Set by hand, and it stays set for both the custom dialog and the None dialog below.
    host.modified = true;
    {
        auto custom = Open<FormFormatCustomDlg>(page, host);
        EXPECT_EQ(Control<QPlainTextEdit>(*custom, FormFormatCustomDlg::IDC_FORMAT_SCRIPT)->toPlainText(),
                  QStringLiteral("AFPercent_Format(1, 2);"));
        // The closing brace inside the quotes shows that the text is stored without being parsed
        // or trimmed.
        Control<QPlainTextEdit>(*custom, FormFormatCustomDlg::IDC_FORMAT_SCRIPT)->setPlainText(QStringLiteral("f(\"}\");"));
        Control<QPlainTextEdit>(*custom, FormFormatCustomDlg::IDC_KEYSTROKE_SCRIPT)->setPlainText(QString());
        custom->OnOK();
    }
    EXPECT_EQ(host.format, CString(u"f(\"}\");"));
    EXPECT_TRUE(host.keystroke.IsEmpty());
    // The same call as at the start of the test, but with the flag set it now empties both
    // scripts.
    Open<FormFormatNoneDlg>(page, host)->OnOK();
    EXPECT_TRUE(host.format.IsEmpty());
    EXPECT_TRUE(host.keystroke.IsEmpty());
}

// Date and time: an empty format is refused with its message; a format
// holding a quote is written as a script string and reopens whole.
TEST(FormFormatDlgTest, DateAndTimeFormatsAreCheckedAndReadBack)
{
    const struct
    {
        bool date;
        UINT message;
        // One text holds quotes and the other a backslash, the two characters that need escaping
        // inside a script string.
        const char16_t* text;
    } rows[] = {{true, 2633, u"d \"of\" mmmm"}, {false, 2636, u"HH:MM \\ tt"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        QWidget page;
        ScriptHost host;
        host.modified = true;
        // The casts give both branches one type, since the two ids come from different classes.
        const UINT id = row.date ? UINT(FormFormatDateDlg::IDC_FORMAT) : UINT(FormFormatTimeDlg::IDC_FORMAT);
        std::unique_ptr<FormFormatDlg> dialog;
        if (row.date)
            dialog = Open<FormFormatDateDlg>(page, host);
        else
            dialog = Open<FormFormatTimeDlg>(page, host);
        {
            // The new host has no scripts, so the format starts empty and Validate refuses it. The
            // scope ends before the second Validate, which is expected to pass.
            ScriptedMessageBoxes boxes;
            EXPECT_FALSE(dialog->Validate());
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.message});
        }
        Control<QComboBox>(*dialog, id)->setEditText(QString::fromUtf16(row.text));
        EXPECT_TRUE(dialog->Validate());
        dialog->OnOK();
        CString text;
        // The parser is given both scripts of the pair, so a fault in either one can show here.
        const bool parsed = row.date ? FormFieldScripts::ParseDateScripts(host.format, host.keystroke, text)
                                     : FormFieldScripts::ParseTimeScripts(host.format, host.keystroke, text);
        EXPECT_TRUE(parsed);
        EXPECT_EQ(text, CString(row.text));
        std::unique_ptr<FormFormatDlg> reopened;
        if (row.date)
            reopened = Open<FormFormatDateDlg>(page, host);
        else
            reopened = Open<FormFormatTimeDlg>(page, host);
        EXPECT_EQ(Control<QComboBox>(*reopened, id)->currentText(), QString::fromUtf16(row.text));
    }
}
