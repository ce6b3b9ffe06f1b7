/*
 * Turns the validation rules of a form control into JavaScript lines. BuildChecks gets the
 * control's element expression, picks the stored or default message for each rule that is set, and
 * appends one test per rule. A failed test alerts, puts the focus on the control and returns
 * false, so the visitor sees one message at a time. Names and messages pass through Quoted before
 * they enter the script.
 */
#include "web/export/WebFormValidationScript.h"

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HtmlEscape.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormTextAreaObject.h"

namespace {

// String resources for the default messages, used when a rule has no message of its own.
enum : UINT
{
    IdsEmailInvalid = 6753,
    IdsMustCheck = 6754,
    IdsSelectItem = 6755,
    IdsSelectFile = 6756,
    IdsEnterText = 6757,
    IdsEnterNumber = 6758,
    IdsNumberBetween = 6759,
};

CString Quoted(const CString& text, UINT codePage)
{
    return EscapeForContext(text, EscapeContext::ScriptString, codePage);
}

} // namespace

CString WebFormValidationScript::ElementExpression(const WebFormBaseObject& control, UINT codePage)
{
    CString name = control.GetName();
    // The suffix belongs to the name being looked up, so it goes on before the quoting: a multiple
    // list "colour" gives form.elements['colour[]'].
    if (const auto* combo = dynamic_cast<const WebFormComboboxObject*>(&control); combo && combo->GetMultiple())
        name += u"[]";
    CString expression;
    expression.Format(u"form.elements['%s']", Quoted(name, codePage));
    return expression;
}

// A stored message wins over the defaults, which go by the control's class; a control of none of
// the classes tested gets an empty message.
CString WebFormValidationScript::NonEmptyMessage(const WebFormBaseObject& control)
{
    const CString& stored = control.GetValidationInfo().GetNonEmptyMsg();
    if (!stored.IsEmpty())
        return stored;
    if (dynamic_cast<const WebFormEditObject*>(&control) || dynamic_cast<const WebFormTextAreaObject*>(&control))
        return LoadResString(IdsEnterText);
    if (dynamic_cast<const WebFormComboboxObject*>(&control))
        return LoadResString(IdsSelectItem);
    if (dynamic_cast<const WebFormFileObject*>(&control))
        return LoadResString(IdsSelectFile);
    if (dynamic_cast<const WebFormCheckboxObject*>(&control))
        return LoadResString(IdsMustCheck);
    return CString();
}

CString WebFormValidationScript::BuildChecks(const WebFormBaseObject& control, UINT codePage, bool& usesLibrary)
{
    const WebFormValidationInfo& rules = control.GetValidationInfo();
    const CString e = ElementExpression(control, codePage);
    CString checks;
    // This test comes first, so a field left blank is reported as blank before the number and
    // e-mail tests look at its value.
    if (rules.GetNonEmpty()) {
        const CString message = Quoted(NonEmptyMessage(control), codePage);
        // In JavaScript false=="" is true and true=="" is false, so the test fires just when the
        // box is not ticked.
        if (dynamic_cast<const WebFormCheckboxObject*>(&control)) {
            checks.AppendFormat(u"if( %s.checked==\"\" ) { alert(\"%s\"); %s.focus(); return false; }\r\n", e, message, e);
        } else {
            // The value is trimmed at both ends first, so a field holding only spaces counts as
            // empty.
            checks.AppendFormat(
                u"if( ltrim(rtrim(%s.value,' '),' ')==\"\" ) { alert(\"%s\"); %s.focus(); return false; }\r\n", e,
                message, e);
            // The flag is only ever raised here, never lowered, so a caller can pass the same
            // variable for several controls.
            usesLibrary = true;
        }
    }
    // A range counts only together with the numeric rule, and its test takes the place of the
    // plain number test below.
    if (rules.GetNumeric() && rules.GetNumericRange()) {
        CString message = rules.GetNumericMsg();
        if (message.IsEmpty())
            message = CString(FormatChecked(LoadResString(IdsNumberBetween).GetString(),
                                            {FormatArg(rules.GetNumericRangeFrom()), FormatArg(rules.GetNumericRangeTo())}));
        // The braces only group the lines. A var belongs to the whole function, so several range
        // checks share v, and each assigns it before reading it.
        checks.AppendFormat(u"{   var v = parseInt( %s.value );\r\n", e);
        // Both limits are allowed values: with 1 to 10, "10" passes, "12" fails on the upper limit
        // and "abc" fails as NaN.
        checks.AppendFormat(
            u"    if( isNaN( v ) || ( v < %d ) || ( v > %d ) ) { alert(\"%s\"); %s.focus(); return false; }\r\n",
            rules.GetNumericRangeFrom(), rules.GetNumericRangeTo(), Quoted(message, codePage), e);
        checks += u"}\r\n";
    } else if (rules.GetNumeric()) {
        CString message = rules.GetNumericMsg();
        if (message.IsEmpty())
            message = LoadResString(IdsEnterNumber);
        checks.AppendFormat(u"if( isNaN( parseInt( %s.value ) ) ) { alert(\"%s\"); %s.focus(); return false; }\r\n", e,
                            Quoted(message, codePage), e);
    }
    if (rules.GetEmail()) {
        usesLibrary = true;
        CString message = rules.GetEmailMsg();
        if (message.IsEmpty())
            message = LoadResString(IdsEmailInvalid);
        checks.AppendFormat(u"if(!ValidateEmail(%s.value)) { alert(\"%s\"); %s.focus(); return false; }\r\n", e,
                            Quoted(message, codePage), e);
    }
    return checks;
}
