// The web form writers of HTMLExportVisitor: the form element with its
// validation script and hidden values, and one element per control.
#include "web/export/visitors/HTMLExportVisitor.h"

#include <QUrl>

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/strings/VCCodePage.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"
#include "web/export/WebFormValidationScript.h"
#include "web/export/WebResourcesHost.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"
#include "web/forms/WebFormValidationVisitor.h"

namespace {

// Placement numbers handed to WriteAnnotation and WriteAnnotationWithPrefix to pick which of an
// object's code items goes out at that point. kHeaderCode is written to the page target and the
// others to the body target, so the position of a call within the markup matters as much as its
// number.
enum : int
{
    kHeaderCode = 6830,
    kPreamble = 6831,
    kPostamble = 6832,
    // For a form this lands inside the style attribute of the form tag, and kMainDivStart directly
    // after that tag, because a form gets no div of its own here.
    kMainDivStyle = 6833,
    kMainDivStart = 6835,
    kInTag = 6838,
    kTagStyle = 6851,
    // Written as the value of an onclick attribute, for a normal button without a hyperlink and
    // for a picture button that neither submits nor resets.
    kOnClick = 9791,
};

enum : UINT
{
    IdsListenToCaptcha = 6876,
    IdsCaptchaNeedsService = 6877,
};

// Numbers filed with the export warnings, next to the text shown and a command that leads back to
// the object.
constexpr int kWarningRenamed = 2;
constexpr int kWarningCaptcha = 12;
// The file fields' Browse button width, until a file field measures it.
constexpr int kDefaultBrowseWidth = 80;

// Texts published as typed keep their markup and entities, but nothing in
// them ends the attribute or the element.
CString KeepTyped(const CString& text)
{
    // The ampersand is left alone, so a typed &copy; still reaches the browser as an entity, while
    // a typed angle bracket becomes &lt; or &gt; and shows as a character. The order of the
    // replacements is free, since none of them inserts a character that another one looks for.
    CString kept = text;
    kept.Replace(CString(u"\""), CString(u"&quot;"));
    kept.Replace(CString(u"<"), CString(u"&lt;"));
    kept.Replace(CString(u">"), CString(u"&gt;"));
    return kept;
}

// Ends in a semicolon so that further declarations can follow it in the same style attribute.
constexpr const char16_t* kFormButtonCursor = u"cursor:pointer;";

// Counts the controls to validate with the same walk that VisitWebFormObject uses to decide
// whether to write the validation function. The two must agree: if they drift apart, a picture's
// click calls a function the page does not have, or submits without the checks.
bool FormValidates(WebFormObject* form)
{
    WebFormValidationVisitor validation;
    validation.WalkSubtree(form->GetLastLayer());
    return validation.GetCount() > 0;
}

// An image button with some other action gives false, because its click runs its own code and
// needs no form id. An object without a role gives false too.
bool SubmitsOrResets(const DrawObject* object)
{
    const WebFormObjectInfo* role = const_cast<DrawObject*>(object)->GetWebFormObjectInfo(false);
    return role && role->GetImageButton() &&
           (role->GetImageButtonAction() == WebFormObjectInfo::ActionSubmit ||
            role->GetImageButtonAction() == WebFormObjectInfo::ActionReset);
}

// Whether a picture below the node submits or resets the form: its click
// then names the form by id.
bool HoldsActionButton(Tree* node)
{
    // Depth first over children and siblings, ending at the first hit. The node itself is not
    // tested, just what lies below it.
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (const auto* object = dynamic_cast<const DrawObject*>(child); object && SubmitsOrResets(object))
            return true;
        // The search does not go down into a nested form, so the pictures in there do not make the
        // outer form need an id.
        if (!dynamic_cast<WebFormObject*>(child) && HoldsActionButton(child))
            return true;
    }
    return false;
}


} // namespace

CString HTMLExportVisitor::FormControlText(WebFormBaseObject* control, const CString& text, const CRect& pixels)
{
    // Placeholders are expanded before the escaping, so that quotes and brackets brought in by the
    // expanded text are escaped as well. The other order would let them through into the markup.
    const CString expanded = ExpandTextPlaceholders(text, control, pixels);
    if (control->GetNoTranslation())
        return KeepTyped(expanded);
    return EscapeForContext(expanded, EscapeContext::Attribute, m_pExporter->GetCodePage());
}

// With name false nothing is written; the button passes that when its name is empty. The combo box
// does not come through here, since its name may need a suffix.
void HTMLExportVisitor::WriteFormCommonAttributes(WebFormBaseObject* control, bool name)
{
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    const UINT codePage = m_pExporter->GetCodePage();
    if (name)
        body->WriteFormat(u" name=\"%s\"", EscapeForContext(control->GetName(), EscapeContext::Attribute, codePage));
}

// The frame shared by the control writers: object comment, header code, preamble, opening div,
// anchor, the element itself, closing div, postamble. The callback runs once, before this method
// returns, so the callers' lambdas may capture the control pointer. A control without a rectangle
// writes nothing and has its children skipped.
int HTMLExportVisitor::WriteFormControl(WebFormBaseObject* control,
                                        const std::function<void(const CRect&)>& writeElement)
{
    CRect pixels;
    if (!GetObjectRect(control, pixels))
        return Visitor::SkipChildren;
    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(control);
    WriteObjectComment(codeItems);
    PrepareObjectCode(control);
    HTMLExportTarget* head = m_pExporter->GetPageTarget();
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    CObject* context = GetCodeItemOwner(control);
    head->WriteAnnotation(codeItems, kHeaderCode, context, CString(u"\r\n"));
    body->WriteAnnotation(codeItems, kPreamble, context, CString(u"\r\n"));
    // A control anchored in text flows with that text, so it gets no positioned div and no anchor
    // here. The same flag guards BeginObjectDiv and EndObjectDiv, which keeps the two paired.
    const bool inText = control->GetInlineAnchor() != nullptr;
    if (!inText) {
        // The alignment may be absent, in which case an empty string is passed on.
        const CString* align = GetCentredPageTextAlign(control);
        m_pExporter->BeginObjectDiv(pixels, codeItems, control, 0, align ? *align : CString(), CString());
        if (!control->GetAnchorName().IsEmpty())
            body->WriteFormat(u"<a name=\"%s\"></a>\r\n", EscapeForContext(control->GetAnchorName(),
                                                                          EscapeContext::Attribute,
                                                                          m_pExporter->GetCodePage()));
    }
    writeElement(pixels);
    if (!inText)
        m_pExporter->EndObjectDiv(codeItems, 0);
    body->WriteAnnotation(codeItems, kPostamble, context, CString(u"\r\n"));
    return Visitor::Continue;
}

namespace {

// " disabled" and the access key, as every control writes them.
void WriteDisabledAndKey(HTMLExportTarget& body, const WebFormBaseObject& control, UINT codePage, bool upper = false)
{
    // An access key of zero means none. With upper set, both the key and the attribute name are
    // written in capitals, so the key s comes out as ACCESSKEY="S"; HTML reads attribute names
    // without regard to case. The radio button is the one caller that asks for this.
    if (control.GetDisabled())
        body.Write(CString(u" disabled"));
    if (control.GetAccessKey()) {
        CString key(control.GetAccessKey());
        if (upper)
            key.MakeUpper();
        const CString escaped = EscapeForContext(key, EscapeContext::Attribute, codePage);
        if (upper)
            body.WriteFormat(u" ACCESSKEY=\"%s\"", escaped);
        else
            body.WriteFormat(u" accesskey=\"%s\"", escaped);
    }
}

} // namespace

// Writes a single text or password field. The attributes go out piece by piece, so the tag stays
// open until the closing bracket and anything added must come before it.
int HTMLExportVisitor::VisitWebFormEditObject(WebFormEditObject* control)
{
    return WriteFormControl(control, [this, control](const CRect& pixels) {
        HTMLExportTarget* body = m_pExporter->GetBodyTarget();
        const UINT codePage = m_pExporter->GetCodePage();
        CObject* context = GetCodeItemOwner(control);
        body->Write(CString(control->GetPassword() ? u"<input type=\"password\"" : u"<input type=\"text\""));
        WriteIdAttribute(control, false, false);
        WriteFormCommonAttributes(control, true);
        // The size is counted in characters: 25 pixels are taken off the width and the rest is
        // divided by 6. A field 200 pixels wide gives 175 / 6 = 29. A field 20 pixels wide would
        // give 0 and is raised to 1, since HTML wants a size above zero.
        body->WriteFormat(u" size=\"%d\"", std::max(1, (pixels.Width() - 25) / 6));
        // The style attribute is left open here so that the object's own style code can add
        // declarations. The quote written after that closes it, so nothing but style text may go
        // in between.
        body->WriteFormat(u" style=\"width:%dpx;", pixels.Width());
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(control), kTagStyle, context,
                                        CString());
        body->Write(CString(u"\""));
        // Zero stands for no limit and the attribute is left out. Written as maxlength 0, it would
        // keep the visitor from typing anything.
        if (control->GetMaxLength() != 0)
            body->WriteFormat(u" maxlength=\"%d\"", control->GetMaxLength());
        if (control->GetReadOnly())
            body->Write(CString(u" readonly"));
        body->WriteFormat(u" value=\"%s\"", FormControlText(control, control->GetInitialText(), pixels));
        WriteDisabledAndKey(*body, *control, codePage);
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(control), kInTag, context,
                                        CString());
        body->Write(CString(u">\r\n"));
        const auto* form = dynamic_cast<const WebFormObject*>(control->GetWebFormObject());
        // Tells the form service which field is meant by posting that field's name, not its
        // content, under a fixed hidden name. It is written after the input's closing bracket
        // because it is an element of its own. A control outside a form has a null form here and
        // skips it.
        if (form && form->GetSubmitType() == WebFormSubmitType::WebResources && control->GetConfTargetEmail())
            body->WriteFormat(u"<input type=\"hidden\" name=\"_tz_ec_\" value=\"%s\">\r\n",
                              EscapeForContext(control->GetName(), EscapeContext::Attribute, codePage));
    });
}

int HTMLExportVisitor::VisitWebFormCaptchaObject(WebFormCaptchaObject* control)
{
    // The warning is raised before WriteFormControl looks at the rectangle, so it appears even if
    // the captcha then writes nothing. It does not stop the export either: the image and the field
    // are still written for a form that submits elsewhere, or for no form.
    const auto* form = dynamic_cast<const WebFormObject*>(control->GetWebFormObject());
    if (!form || form->GetSubmitType() != WebFormSubmitType::WebResources)
        m_pExporter->GetWarnings().Add(kWarningCaptcha, LoadResString(IdsCaptchaNeedsService),
                                       new WebEditCommandDrawObject(control));
    return WriteFormControl(control, [this, control](const CRect& pixels) {
        HTMLExportTarget* body = m_pExporter->GetBodyTarget();
        const UINT codePage = m_pExporter->GetCodePage();
        const CString host = EscapeForContext(WebResourcesHost(), EscapeContext::Attribute, codePage);
        // The image and the field are two elements in one div, with a line break between them. The
        // id and the name go to the field, which holds what the visitor types.
        body->WriteFormat(u"<img src=\"http://%s/util/img_verify.php?gen_word=1\"><br>", host);
        body->Write(CString(u"<input type=\"text\""));
        WriteIdAttribute(control, false, false);
        WriteFormCommonAttributes(control, true);
        const int size = std::max(1, (pixels.Width() - 25) / 6);
        // Starts from the text field's size and takes off 7 characters. At 200 pixels that is 29 -
        // 7 = 22; at 60 pixels it is 5 - 7, which the outer maximum raises to 1.
        body->WriteFormat(u" size=\"%d\"", std::max(1, size - 7));
        WriteDisabledAndKey(*body, *control, codePage);
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(control), kInTag,
                                        GetCodeItemOwner(control), CString());
        body->Write(CString(u">\r\n"));
        const CString listen = EscapeForContext(LoadResString(IdsListenToCaptcha), EscapeContext::Attribute, codePage);
        // Falls back to English so that the lang parameter of the audio address is not empty.
        CString language = control->GetLanguage();
        if (language.IsEmpty())
            language = u"en";
        body->WriteFormat(u"<a title=\"%s\" href=\"http://%s/util/audio/audio.php?lang=%s\"><img alt=\"%s\" "
                          u"style=\"vertical-align: middle\" src=\"http://%s/media/icons/audio-desc.png\" "
                          u"border=\"0\"></a>",
                          listen, host, EscapeForContext(language, EscapeContext::Attribute, codePage), listen, host);
    });
}

int HTMLExportVisitor::VisitWebFormButtonObject(WebFormButtonObject* control)
{
    return WriteFormControl(control, [this, control](const CRect& pixels) {
        HTMLExportTarget* body = m_pExporter->GetBodyTarget();
        const UINT codePage = m_pExporter->GetCodePage();
        CObject* context = GetCodeItemOwner(control);
        // Types other than submit and reset become a plain button, which does nothing by itself
        // until an onclick is added below.
        switch (control->GetButtonType()) {
        case WebFormButtonType::Submit:
            body->Write(CString(u"<input type=\"submit\""));
            break;
        case WebFormButtonType::Reset:
            body->Write(CString(u"<input type=\"reset\""));
            break;
        default:
            body->Write(CString(u"<input type=\"button\""));
            break;
        }
        WriteIdAttribute(control, false, false);
        // An unnamed button leaves the name out, and the browser then sends no value for it with
        // the form.
        WriteFormCommonAttributes(control, !control->GetName().IsEmpty());
        body->WriteFormat(u" value=\"%s\"", FormControlText(control, control->GetButtonLabel(), pixels));
        WriteDisabledAndKey(*body, *control, codePage);
        if (const WebExportInfo* settings = control->GetWebExportInfo(false); settings && !settings->GetTitleText().IsEmpty())
            body->WriteFormat(u" title=\"%s\"", EscapeForContext(settings->GetTitleText(), EscapeContext::Attribute, codePage));
        // A hyperlink takes precedence over the button's own click code and applies to submit and
        // reset buttons too. The return false in the script cancels the browser's own action, so a
        // submit button with a link opens the address and does not send the form. If the link
        // cannot be resolved, no onclick is written at all, because the branch for click code
        // belongs to buttons without a link.
        if (const Hyperlink* link = control->GetHyperlink()) {
            CString href, target, attributes;
            WebEditCommandHyperlink command(control);
            if (m_pExporter->ResolveHyperlink(link, href, target, attributes, &command, false, false)) {
                // The address becomes a script string inside an attribute:
                // a script address is refused, quotes cannot end either.
                bool refused = false;
                // The address is escaped as a URL first and as a script string second. A refused
                // address is replaced by # before it reaches the script, so the click handler
                // keeps its shape.
                const CString url = EscapeForContext(href, EscapeContext::Url, codePage, &refused);
                body->WriteFormat(u" onclick=\"window.open('%s','%s');return false;\"",
                                  refused ? CString(u"#") : EscapeForContext(url, EscapeContext::ScriptString, codePage),
                                  EscapeForContext(EscapeForContext(target, EscapeContext::ScriptString, codePage),
                                                   EscapeContext::Attribute, codePage));
            }
        } else if (control->GetButtonType() == WebFormButtonType::Normal) {
            body->WriteAnnotationWithPrefix(CString(u" onclick=\""), DrawObjectAnnotations::Of(control),
                                            kOnClick, context, CString(u"\""));
        }
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(control), kInTag, context,
                                        CString());
        body->Write(CString(u">\r\n"));
    });
}

int HTMLExportVisitor::VisitWebFormTextAreaObject(WebFormTextAreaObject* control)
{
    return WriteFormControl(control, [this, control](const CRect& pixels) {
        HTMLExportTarget* body = m_pExporter->GetBodyTarget();
        const UINT codePage = m_pExporter->GetCodePage();
        CObject* context = GetCodeItemOwner(control);
        body->Write(CString(u"<textarea"));
        WriteIdAttribute(control, false, false);
        // Rows are taken as 16 pixels high after 6 pixels of frame, columns as 8 pixels wide after
        // 20. An area of 200 by 102 pixels gives 96 / 16 = 6 rows and 180 / 8 = 22 columns.
        body->WriteFormat(u" rows=\"%d\" cols=\"%d\"", (pixels.Height() - 6) / 16, (pixels.Width() - 20) / 8);
        WriteFormCommonAttributes(control, true);
        if (control->GetReadOnly())
            body->Write(CString(u" readonly"));
        WriteDisabledAndKey(*body, *control, codePage);
        // The doubled percent sign is the format's way of writing one, so the page reads
        // height:100%. The height follows the surrounding div, while the width is set in pixels.
        body->WriteFormat(u" style=\"height:100%%; width:%dpx;", pixels.Width());
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(control), kTagStyle, context,
                                        CString());
        body->Write(CString(u"\""));
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(control), kInTag, context,
                                        CString());
        // No line break follows the bracket, unlike in the other controls: what stands between the
        // two tags is the field's value, and added white space could turn up in it.
        body->Write(CString(u">"));
        // Goes through Write and not WriteFormat, so a percent sign in the text is not taken for a
        // format code.
        body->Write(FormControlText(control, control->GetInitialText(), pixels));
        body->Write(CString(u"</textarea>\r\n"));
    });
}

int HTMLExportVisitor::VisitWebFormCheckboxObject(WebFormCheckboxObject* control)
{
    return WriteFormControl(control, [this, control](const CRect&) {
        HTMLExportTarget* body = m_pExporter->GetBodyTarget();
        const UINT codePage = m_pExporter->GetCodePage();
        body->Write(CString(u"<input type=\"checkbox\""));
        WriteIdAttribute(control, false, false);
        WriteFormCommonAttributes(control, true);
        if (control->GetCheck())
            body->Write(CString(u" checked"));
        // An empty value is left out, and a browser then sends the word on for a ticked box.
        // Writing the empty value would send an empty string in its place.
        if (!control->GetValue().IsEmpty())
            body->WriteFormat(u" VALUE=\"%s\"", EscapeForContext(control->GetValue(), EscapeContext::Attribute, codePage));
        WriteDisabledAndKey(*body, *control, codePage);
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(control), kInTag,
                                        GetCodeItemOwner(control), CString());
        body->Write(CString(u">\r\n"));
    });
}

int HTMLExportVisitor::VisitWebFormRadioObject(WebFormRadioObject* control)
{
    return WriteFormControl(control, [this, control](const CRect&) {
        HTMLExportTarget* body = m_pExporter->GetBodyTarget();
        const UINT codePage = m_pExporter->GetCodePage();
        body->Write(CString(u"<input type=\"radio\""));
        WriteIdAttribute(control, false, false);
        // Radio buttons with the same name in one form exclude each other in the browser, so the
        // name is what forms the group.
        WriteFormCommonAttributes(control, true);
        if (control->GetCheck())
            body->Write(CString(u" checked"));
        // Written even when empty, unlike the check box's value. The buttons of a group share a
        // name, so the value is what tells the receiver which one was chosen.
        body->WriteFormat(u" VALUE=\"%s\"", EscapeForContext(control->GetValue(), EscapeContext::Attribute, codePage));
        WriteDisabledAndKey(*body, *control, codePage, true);
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(control), kInTag,
                                        GetCodeItemOwner(control), CString());
        body->Write(CString(u">\r\n"));
    });
}

int HTMLExportVisitor::VisitWebFormFileObject(WebFormFileObject* control)
{
    return WriteFormControl(control, [this, control](const CRect& pixels) {
        HTMLExportTarget* body = m_pExporter->GetBodyTarget();
        const UINT codePage = m_pExporter->GetCodePage();
        CObject* context = GetCodeItemOwner(control);
        // The button's width is its caption measured in pixels plus 26 for the frame. A total of
        // 26 or less means that the caption measured nothing, and the default of 80 is used.
        int browse = WebFormBaseObject::MeasureControlText(LoadResString(WebFormFileObject::IdsBrowse)) + 26;
        if (browse <= 26)
            browse = kDefaultBrowseWidth;
        body->Write(CString(u"<input type=\"file\""));
        WriteIdAttribute(control, false, false);
        WriteFormCommonAttributes(control, true);
        // The size covers the text part alone, so the Browse button's width comes off first. At
        // 300 pixels with an 80 pixel button that leaves 195 / 6 = 32 characters.
        body->WriteFormat(u" size=\"%d\"", (pixels.Width() - browse - 25) / 6);
        // The width goes into the style, as for a text field: HTML has no
        // width attribute on an input.
        body->WriteFormat(u" style=\"width:%dpx;", pixels.Width());
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(control), kTagStyle, context,
                                        CString());
        body->Write(CString(u"\""));
        WriteDisabledAndKey(*body, *control, codePage);
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(control), kInTag, context,
                                        CString());
        body->Write(CString(u">\r\n"));
    });
}

int HTMLExportVisitor::VisitWebFormComboboxObject(WebFormComboboxObject* control)
{
    return WriteFormControl(control, [this, control](const CRect& pixels) {
        HTMLExportTarget* body = m_pExporter->GetBodyTarget();
        const UINT codePage = m_pExporter->GetCodePage();
        // A list with multiple choice gets square brackets after its name, so colour becomes
        // colour[]. PHP then collects the chosen values in an array; without the brackets it would
        // keep just the last one.
        CString name = control->GetName();
        if (control->GetMultiple())
            name += u"[]";
        body->Write(CString(u"<select"));
        WriteIdAttribute(control, false, false);
        body->WriteFormat(u" name=\"%s\"", EscapeForContext(name, EscapeContext::Attribute, codePage));
        // The number of visible rows, at 16 pixels each after 6 for the frame. A height of 22
        // pixels gives 1, which browsers show as a drop-down unless multiple is set; 54 pixels
        // give 3 and an open list.
        body->WriteFormat(u" size=\"%d\"", (pixels.Height() - 6) / 16);
        if (control->GetMultiple())
            body->Write(CString(u" multiple"));
        WriteDisabledAndKey(*body, *control, codePage);
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(control), kInTag,
                                        GetCodeItemOwner(control), CString());
        body->Write(CString(u">\r\n"));
        // The items are a flat list in which a group's options follow its heading. This flag
        // remembers that an optgroup is open. For a heading, two grouped options and a plain
        // option, the group is opened at the first item and closed just before the fourth.
        bool inGroup = false;
        for (const WebFormComboboxObject::Item& item : control->GetItems()) {
            // A new heading closes the open group as well as a plain option does, because HTML
            // does not nest optgroup elements. The indent goes down before the end tag, to match
            // the raise after the start tag.
            if (inGroup && item.m_Type != WebFormComboboxObject::ItemType::GroupedOption) {
                body->LowerIndent();
                body->Write(CString(u"</optgroup>\r\n"));
                inGroup = false;
            }
            CString label = FormControlText(control, item.m_strName, pixels);
            // Browsers collapse runs of spaces in an option, so they are made non-breaking to keep
            // the label as laid out. This has to come after the escaping, which could otherwise
            // turn the ampersand of the entity into visible text.
            label.Replace(CString(u" "), CString(u"&nbsp;"));
            if (item.m_Type == WebFormComboboxObject::ItemType::Group) {
                body->WriteFormat(u"<optgroup label=\"%s\"", label);
                if (item.m_bDisabled)
                    body->Write(CString(u" disabled"));
                // The code comes from the item and not from the control, so a heading or an option
                // can carry attributes of its own.
                body->WriteAnnotationWithPrefix(CString(u" "), &item, WebFormComboboxObject::kOptionCodePlacement,
                                                GetCodeItemOwner(control), CString());
                body->Write(CString(u">\r\n"));
                body->RaiseIndent();
                inGroup = true;
                continue;
            }
            // The value keeps its ordinary spaces. It is sent to the server, and the non-breaking
            // ones in the label would no longer match the stored text.
            body->WriteFormat(u"<option value=\"%s\"", FormControlText(control, item.m_strValue, pixels));
            if (item.m_bDisabled)
                body->Write(CString(u" disabled"));
            if (item.m_bSelected)
                body->Write(CString(u" selected"));
            body->WriteAnnotationWithPrefix(CString(u" "), &item, WebFormComboboxObject::kOptionCodePlacement,
                                            GetCodeItemOwner(control), CString());
            body->WriteFormat(u">%s</option>\r\n", label);
        }
        // Closes a group that runs to the end of the list, which no following item has closed.
        if (inGroup) {
            body->LowerIndent();
            body->Write(CString(u"</optgroup>\r\n"));
        }
        body->Write(CString(u"</select>\r\n"));
    });
}

// Writes the validation function to the page target, then the form tag, the hidden fields and the
// children to the body target. The children are walked from here so that they land between the two
// form tags, which is why the visitor is told to skip them on each way out.
int HTMLExportVisitor::VisitWebFormObject(WebFormObject* form)
{
    // A form anchored in text is passed over unless this visitor is the inline writer, so that the
    // ordinary walk does not write it as well.
    if (form->GetInlineAnchor() && !IsInlineWriter())
        return Visitor::SkipChildren;
    CRect pixels;
    if (!GetObjectRect(form, pixels))
        return Visitor::SkipChildren;
    // Runs before the submit type, the action and the hidden values are read below, so that these
    // reads come after the settings have been applied.
    form->ApplyECommSettings(false);
    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(form);
    WriteObjectComment(codeItems);
    PrepareObjectCode(form);
    HTMLExportTarget* head = m_pExporter->GetPageTarget();
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    CObject* context = GetCodeItemOwner(form);
    const UINT codePage = m_pExporter->GetCodePage();

    WebFormValidationVisitor validation;
    validation.WalkSubtree(form->GetLastLayer());
    // Stays empty when no control needs validation, and the form tag further down takes that as
    // the sign to leave out onsubmit.
    CString function;
    if (validation.GetCount() > 0) {
        function = form->GetValidationFunctionName();
        // The script parameter is called form, so the checks and custom code written into the body
        // can refer to the form by that name. It is filled by this in onsubmit and by the form's
        // id in a picture's click.
        head->WriteFormat(u"<script type=\"text/javascript\">\r\n<!--\r\nfunction %s( form )\r\n{\r\n",
                          EscapeForContext(function, EscapeContext::ScriptString, codePage));
        head->RaiseIndent();
        head->WriteAnnotation(codeItems, WebFormObject::kValidationStepsPlacement, context, CString(u"\r\n"));
        // Passed to BuildChecks for each control and looked at once after the loop, to learn
        // whether the page needs the shared validation script.
        bool usesLibrary = false;
        for (WebFormBaseObject* control : validation.GetControls()) {
            head->Write(WebFormValidationScript::BuildChecks(*control, codePage, usesLibrary));
            head->WriteAnnotation(DrawObjectAnnotations::Of(control),
                                  WebFormBaseObject::kCustomValidationPlacement, GetCodeItemOwner(control),
                                  CString(u"\r\n"));
        }
        // The flag belongs to the whole page and is just raised here. A later form that does
        // without the library must not clear it for an earlier one.
        if (usesLibrary)
            m_pExporter->GetPageScripts().validation = true;
        head->WriteAnnotation(codeItems, WebFormObject::kValidationEndPlacement, context, CString(u"\r\n"));
        // Reached when none of the code before it has returned. The onsubmit handler hands this
        // result to the browser, which sends the form unless it gets false.
        head->Write(CString(u"return true;\r\n"));
        head->LowerIndent();
        head->Write(CString(u"}\r\n-->\r\n</script>\r\n"));
    }
    head->WriteAnnotation(codeItems, kHeaderCode, context, CString(u"\r\n"));
    body->WriteAnnotation(codeItems, kPreamble, context, CString(u"\r\n"));
    // The form is not wrapped in a positioned div, so the anchor carries its own position, taken
    // from the form's rectangle.
    if (!form->GetAnchorName().IsEmpty())
        body->WriteFormat(u"<a name=\"%s\" style=\"position:absolute; left:%dpx; top:%dpx\"></a>\r\n",
                          EscapeForContext(form->GetAnchorName(), EscapeContext::Attribute, codePage), pixels.left,
                          pixels.top);
    body->Write(CString(u"<form"));
    // A picture that submits or resets the form names it by its id.
    const bool actionButton = HoldsActionButton(form);
    // The id has to exist before the attribute is written, and also before the children are
    // walked, because WriteFormButtonClick reads it for the pictures inside. A document without an
    // id allocator leaves it empty.
    if (actionButton && form->GetObjectID().IsEmpty())
        if (HtmlIdAllocator* ids = m_pDocument->GetHtmlIds())
            ids->AssignId(form);
    WriteIdAttribute(form, false, actionButton);
    if (!form->GetFormName().IsEmpty())
        body->WriteFormat(u" name=\"%s\"", EscapeForContext(form->GetFormName(), EscapeContext::Attribute, codePage));
    if (!function.IsEmpty())
        body->WriteFormat(u" onsubmit=\"return %s(this)\"", EscapeForContext(function, EscapeContext::Attribute, codePage));

    // Used for the two script targets. A charset of zero or below counts as unset, and a code page
    // without a known name writes nothing. The form service gets UTF-8 further down instead.
    const auto writeCharset = [&] {
        if (form->GetCharset() > 0) {
            const CString charset = VCCodePage::GetCharsetName(static_cast<UINT>(form->GetCharset()));
            if (!charset.IsEmpty())
                body->WriteFormat(u" accept-charset=\"%s\"", EscapeForContext(charset, EscapeContext::Attribute, codePage));
        }
    };
    const auto writeAddress = [&](const CString& address) {
        body->WriteFormat(u" action=\"%s\"",
                          EscapeForContext(address, EscapeContext::Url, codePage, m_pExporter->GetWarnings()));
    };
    // Each case writes exactly one action attribute. The default writes an empty one, with which a
    // browser submits to the page's own address.
    switch (form->GetSubmitType()) {
    case WebFormSubmitType::Email:
        writeAddress(u"mailto:" + form->GetAction());
        break;
    case WebFormSubmitType::ScriptFile: {
        CString written;
        // The script is copied to the output first, because the address depends on where it was
        // written. Without a resource, or when the copy yields no path, the action stays empty.
        if (VorelGDI::DocResource* resource = form->GetScriptResource()) {
            const CString path = form->GetScriptResourcePair().GetOutputPath();
            const CString wanted = VCFileName::GetFileTitle(path);
            const WebEditCommandDrawObject edit(form);
            bool renamed = false;
            written = m_pExporter->CopyResourceFile(resource, VCFileName::GetFolder(path), true, wanted, renamed,
                                                    &edit);
            // The wanted and the written name are both shown, so the user can find the script
            // under its new name. A copy that wrote nothing gives no such warning. The warning
            // gets a command of its own, since the one above lives on the stack and ends with this
            // block.
            if (renamed && !written.IsEmpty())
                m_pExporter->GetWarnings().Add(
                    kWarningRenamed,
                    CString(FormatChecked(LoadResString(WebExportWarningList::kRenamedText).GetString(),
                                          {FormatArg(wanted), FormatArg(VCFileName::GetFileTitle(written))})),
                    new WebEditCommandDrawObject(form));
        }
        writeAddress(written.IsEmpty() ? CString() : m_pExporter->GetRelativeUrl(written));
        writeCharset();
        break;
    }
    case WebFormSubmitType::RemoteScript:
        // Placeholders are expanded for a remote script, whereas the mail address above is used as
        // it stands.
        writeAddress(ExpandTextPlaceholders(form->GetAction(), form, pixels));
        writeCharset();
        break;
    case WebFormSubmitType::WebResources: {
        const CString& action = form->GetAction();
        const int bar = action.Find(u'|');
        const bool gateway = form->HasCaptcha() || form->GetUseCaptchaGateway();
        // The action holds one or two parts divided by a bar, and the id is what stands before the
        // comma in the chosen part. From 12,a|34,b a form with a captcha or the gateway takes the
        // right part and gets 34, any other the left and gets 12. Without a bar the single part
        // serves the captcha case alone: 34,b gives 34 there and an empty id otherwise. A part
        // without a comma also gives an empty id.
        const CString part = bar < 0 ? (gateway ? action : CString()) : (gateway ? action.Mid(bar + 1) : action.Left(bar));
        const int comma = part.Find(u',');
        const CString uid = comma < 0 ? CString() : part.Left(comma);
        // Percent-encoding leaves plain ASCII, so reading it as Latin-1 loses nothing, and an
        // ampersand in the id cannot start another parameter.
        body->WriteFormat(u" action=\"http://%s/form.php?uid=%s\"",
                          EscapeForContext(WebResourcesHost(), EscapeContext::Attribute, codePage),
                          EscapeForContext(CString(QString::fromLatin1(QUrl::toPercentEncoding(uid.ToQString()))),
                                           EscapeContext::Attribute, codePage));
        break;
    }
    default:
        body->Write(CString(u" action=\"\""));
        break;
    }
    body->Write(CString(form->GetPost() ? u" method=\"post\"" : u" method=\"get\""));
    const CString target = form->GetTarget().GetTargetString();
    if (!target.IsEmpty())
        body->WriteFormat(u" target=\"%s\"", EscapeForContext(target, EscapeContext::Attribute, codePage));
    if (!form->GetEncoding().IsEmpty())
        body->WriteFormat(u" enctype=\"%s\"", EscapeForContext(form->GetEncoding(), EscapeContext::Attribute, codePage));
    if (form->GetSubmitType() == WebFormSubmitType::WebResources)
        body->Write(CString(u" accept-charset=\"UTF-8\""));
    // Browsers may give a form a margin, which would shift what follows it; zero takes that away.
    // The attribute stays open for the form's own style code and is closed after it.
    body->Write(CString(u" style=\"margin:0px;"));
    body->WriteAnnotationWithPrefix(CString(u" "), codeItems, kMainDivStyle, context, CString());
    body->Write(CString(u"\""));
    body->WriteAnnotationWithPrefix(CString(u" "), codeItems, kInTag, context, CString());
    body->Write(CString(u">\r\n"));
    body->WriteAnnotation(codeItems, kMainDivStart, context, CString(u"\r\n"));
    if (form->GetUseCaptchaGateway())
        body->Write(CString(u"<input type=\"hidden\" name=\"captcha_gateway\" value=\"1\">"));
    // Names are written as stored, while values have their placeholders expanded first. Both are
    // then escaped for the attribute.
    for (const NameValueList::Pair& pair : form->GetHiddenValues().GetPairs())
        body->WriteFormat(u"<input type=\"hidden\" name=\"%s\" value=\"%s\">\r\n",
                          EscapeForContext(pair.first, EscapeContext::Attribute, codePage),
                          EscapeForContext(ExpandTextPlaceholders(pair.second, form, pixels), EscapeContext::Attribute,
                                           codePage));
    // The page to show after sending is passed to the service as a hidden field. It is left out
    // when the link does not resolve or resolves to an empty address.
    if (form->GetSubmitType() == WebFormSubmitType::WebResources)
        if (const Hyperlink* link = form->GetRedirectLink()) {
            CString href, linkTarget, attributes;
            WebEditCommandHyperlink command(form);
            if (m_pExporter->ResolveHyperlink(link, href, linkTarget, attributes, &command, false, true) && !href.IsEmpty())
                body->WriteFormat(u"<input type=\"hidden\" name=\"redirect\" value=\"%s\">\r\n",
                                  EscapeForContext(href, EscapeContext::Url, codePage, m_pExporter->GetWarnings()));
        }
    // The controls write themselves through their own visit methods during this walk, so the form
    // tag must be complete before it and the end tag must wait until after it.
    for (Tree* child = form->GetFirstChild(); child; child = child->GetNextSibling())
        Walk(child);
    body->Write(CString(u"</form>\r\n"));
    body->WriteAnnotation(codeItems, kPostamble, context, CString(u"\r\n"));
    return Visitor::SkipChildren;
}

// ---------------------------------------------------------------- pictures acting as form buttons

bool HTMLExportVisitor::GetActionForm(DrawObject* object, WebFormObject*& form) const
{
    // There are three outcomes. False means the picture gets no click here; true with a null form
    // means it runs its own click code; true with a form means it submits or resets that form.
    // Callers have to look at both the result and the form.
    form = nullptr;
    const WebFormObjectInfo* role = object ? object->GetWebFormObjectInfo(false) : nullptr;
    if (!role || !role->GetImageButton())
        return false;
    if (role->GetImageButtonAction() != WebFormObjectInfo::ActionSubmit &&
        role->GetImageButtonAction() != WebFormObjectInfo::ActionReset)
        return true;
    // A picture anchored in text takes the form this visitor holds in m_pForm, and any other asks
    // the object for its form. A submit or reset picture for which neither gives a form ends as
    // false and is treated as an ordinary picture.
    DrawObject* owner = object->GetInlineAnchor() ? m_pForm : object->GetWebFormObject();
    form = dynamic_cast<WebFormObject*>(owner);
    return form != nullptr;
}

CString HTMLExportVisitor::GetFormButtonCursorStyle(DrawObject* object) const
{
    WebFormObject* form = nullptr;
    // The form itself is of no interest here: the hand cursor is shown for pictures with their own
    // click code as well as for those that submit or reset.
    return GetActionForm(object, form) ? CString(kFormButtonCursor) : CString();
}

void HTMLExportVisitor::WriteFormButtonClick(DrawObject* object)
{
    WebFormObject* form = nullptr;
    if (!GetActionForm(object, form))
        return;
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    if (!form) {
        body->WriteAnnotationWithPrefix(CString(u" onclick=\""), DrawObjectAnnotations::Of(object), kOnClick,
                                        GetCodeItemOwner(object), CString(u"\""));
        return;
    }
    const UINT codePage = m_pExporter->GetCodePage();
    // The id is used as a bare name in the script, relying on browsers to expose elements with an
    // id under that name. VisitWebFormObject assigns a missing id before it walks to the pictures
    // inside the form.
    const CString id = EscapeForContext(form->GetObjectID(), EscapeContext::Attribute, codePage);
    // The role cannot be null here, since GetActionForm returns true just for objects that have
    // one. Calling submit from a script does not fire the form's onsubmit, so a form with
    // validation has its function called first. With the id Form1 and a function named check, the
    // click reads if(check(Form1)) Form1.submit(); and a reset needs no check.
    if (object->GetWebFormObjectInfo(false)->GetImageButtonAction() == WebFormObjectInfo::ActionReset)
        body->WriteFormat(u" onclick=\"%s.reset();\"", id);
    else if (FormValidates(form))
        body->WriteFormat(u" onclick=\"if(%s(%s)) %s.submit();\"",
                          EscapeForContext(form->GetValidationFunctionName(), EscapeContext::Attribute, codePage), id,
                          id);
    else
        body->WriteFormat(u" onclick=\"%s.submit();\"", id);
}
