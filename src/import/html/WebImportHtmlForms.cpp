// Forms: the form object, its controls and label frames; controls outside
// any form on the page by themselves.
#include "import/html/WebImportHtml.h"

#include <QString>

#include <algorithm>
#include <utility>
#include <climits>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/text/CStory.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"

namespace
{
constexpr UINT kImportingForm = 3122;
constexpr UINT kSubmitButton = 6744;
constexpr UINT kResetButton = 6743;
constexpr int kControlRole = 17;
constexpr int kLabelRole = 18;
// An inside-out rectangle as the start value for Unite: with (10, 20, 110, 40) the minimums and
// maximums give exactly that box, where a start of all zeros would pin left and top to 0.
const CRect kEmpty(INT_MAX, INT_MAX, 0, 0);

// True for bounds nothing was united with. The comparison is strict, so a box of zero width or
// height still counts as content.
bool IsEmptyBounds(const CRect& bounds)
{
    return bounds.left > bounds.right || bounds.top > bounds.bottom;
}

void Unite(CRect& bounds, const CRect& box)
{
    bounds.left = std::min(bounds.left, box.left);
    bounds.top = std::min(bounds.top, box.top);
    bounds.right = std::max(bounds.right, box.right);
    bounds.bottom = std::max(bounds.bottom, box.bottom);
}

// Scales all four edges, so place and size change together: 10 pixels become 7500 units.
CRect Units(const CRect& pixels)
{
    constexpr int k = WebImportHtml::kUnitsPerPixel;
    return CRect(pixels.left * k, pixels.top * k, pixels.right * k, pixels.bottom * k);
}

// A control takes the box; without one (no layout) its natural size there.
void FitControl(WebFormBaseObject* control, const CRect& box)
{
    if (box.Width() > 0 && box.Height() > 0) {
        control->FitToRect(Units(box), false);
        // A control refuses a box narrower than browsers draw it: then it
        // keeps its own size at the box's place.
        if (control->GetTransform().GetDx() == box.left * WebImportHtml::kUnitsPerPixel
            && control->GetTransform().GetDy() == box.top * WebImportHtml::kUnitsPerPixel)
            return;
    }
    // Reached when the box has no size or was refused. A natural size of 20 by 18 at (100, 50)
    // gives the box (100, 50, 120, 68).
    const CSize natural = control->GetNaturalPixelSize();
    control->FitToRect(Units(CRect(box.left, box.top, box.left + natural.cx, box.top + natural.cy)), false);
}

// The index is the object's place among its own kind, since labels and controls are counted apart:
// label, input, label, input get 0, 0, 1, 1.
void SetRole(DrawObject* object, int role, int index, bool label)
{
    WebFormObjectInfo* info = object->GetWebFormObjectInfo(true);
    info->SetLabelNextWebFormItem(label);
    info->SetECommType(role);
    info->SetItemIndex(index);
    info->SetOption(0);
    info->SetRadioIndex(0);
}

// An attribute's text inside a double-quoted value: it cannot end the value.
QString Quoted(const QString& text)
{
    QString escaped = text;
    // The ampersand goes first; the other way round, the ampersand of the entity just written for
    // a quote would be escaped again.
    escaped.replace(u'&', QStringLiteral("&amp;")).replace(u'"', QStringLiteral("&quot;"));
    return escaped;
}

// A missing frame or a frame without a story counts as empty too, so callers can pass either.
bool IsEmptyStory(Frame* frame)
{
    Story::CStory* story = frame ? frame->GetStory(0) : nullptr;
    return !story || story->IsClientEmpty();
}

// For frames that are not placed yet. The story leaves the text root before the frame goes, or the
// root would keep a story whose frame is deleted. Null is ignored.
void DeleteFrame(Frame* frame)
{
    if (!frame)
        return;
    if (Story::CStory* story = frame->GetStory(0))
        story->RemoveFromRoot();
    frame->Unlink();
    delete frame;
}
} // namespace

// Collects a form's parts until CloseForm, because the form's box is known only when its last part
// is. It owns what its pointers refer to; whoever takes an object out must null the pointer here,
// or the destructor deletes it a second time.
struct WebImportHtml::FormRecord
{
    struct Control
    {
        // Null marks a place held for a list or text area that is still open.
        DrawObject* object = nullptr;
        CRect box;  // pixels on the page
        // Tells what the object is: a Frame when true, a form control when false. Both the cast
        // and the way of deleting depend on it.
        bool label = false;
    };

    // A list or text area opened in the form: its place among the controls
    // is kept until it closes and takes it.
    void OpenControl(DrawObject* control, const CRect& box)
    {
        // The index is drawn at the opening, so the numbering follows the order in which controls
        // start, not the order in which they close.
        SetRole(control, kControlRole, nextControl++, false);
        Unite(bounds, box);
        controls.push_back({nullptr, box, false});
    }
    void CloseControl(DrawObject* control)
    {
        // Searches from the back, so the place opened last is filled. If an input is added while a
        // list is open, the list still lands before it. Without a held place the control goes to
        // the end with an empty box.
        auto slot = std::find_if(controls.rbegin(), controls.rend(), [](const Control& c) { return !c.object; });
        if (slot != controls.rend())
            slot->object = control;
        else
            controls.push_back({control, CRect(), false});
    }

    ~FormRecord()
    {
        // Frees what was never handed over. After a normal close the list is already cleared, so
        // this matters for a form that is discarded or had no content.
        for (const Control& control : controls)
            if (control.label)
                DeleteFrame(static_cast<Frame*>(control.object));
            else
                delete control.object;
        DeleteFrame(labelFrame);
        // Set only while the list or text area is open. Its place among the controls holds null
        // until then, so nothing is deleted twice.
        delete select;
        delete textArea;
        delete form;
    }

    int nextLabel = 0;
    int nextControl = 0;
    // The union of the controls and labels in page pixels; it becomes the form's box.
    CRect bounds = kEmpty;
    // How far text flowed into the open label frame reaches, as against labelBox, the box the
    // label itself came with. A labelBox of all zeros means there was none.
    CRect labelBounds = kEmpty;
    CRect labelBox;
    // The label still taking text. It joins the controls only when it is closed with something in
    // it.
    Frame* labelFrame = nullptr;
    WebFormObject* form = nullptr;
    WebFormComboboxObject* select = nullptr;
    WebFormComboItemArray items;
    WebFormTextAreaObject* textArea = nullptr;
    std::vector<Control> controls;
};

// Defined here, where the record's type is complete. The header only declares it, so other sources
// can destroy m_form without knowing its members.
void WebImportHtml::FormRecordDeleter::operator()(FormRecord* record) const
{
    delete record;
}

bool WebImportHtml::InFormLabel() const
{
    return HasOption(OptionForms) && m_form && InScope(ScopeLabel);
}

// Makes the frame on first use, so text can open a label without CreateFormLabel. The fresh frame
// gets an all-zero box and empty bounds, by which CloseFormLabel later tells the two cases apart.
// Null outside a form.
Frame* WebImportHtml::LabelFrame()
{
    if (!m_form)
        return nullptr;
    if (!m_form->labelFrame) {
        m_form->labelFrame = NewTextFrame();
        m_form->labelBox = CRect();
        m_form->labelBounds = kEmpty;
        SetRole(m_form->labelFrame, kLabelRole, m_form->nextLabel++, true);
    }
    return m_form->labelFrame;
}

Frame* WebImportHtml::LabelFrameIfOpen() const
{
    return m_form ? m_form->labelFrame : nullptr;
}

void WebImportHtml::AddToLabelBounds(const CRect& box)
{
    // Only a box of all zeros is skipped, as it would pull the bounds to the page's corner. A box
    // of no width at a real place, such as (40, 10, 40, 26), still counts.
    if (m_form && !(box.IsRectEmpty() && box.IsRectNull()))
        Unite(m_form->labelBounds, box);
}

void WebImportHtml::AppendTextAreaText(const CString& text)
{
    // An area open in the form comes before one standing alone. Text is appended, so an area may
    // receive its content in several pieces.
    WebFormTextAreaObject* area = m_form && m_form->textArea ? m_form->textArea : m_standaloneTextArea;
    if (!area)
        return;
    area->SetInitialText(CString(area->GetInitialText().ToQString() + WithCrLf(text.ToQString())));
}

QString WebImportHtml::WithCrLf(const QString& text)
{
    QString lines = text;
    // All endings are first reduced to a single line feed and then widened. Widening directly
    // would give an ending that is already a pair a second carriage return.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// Takes the control over. In a form it waits in the record with its page box until CloseForm
// places it; outside one it is inserted at once, so the caller must have fitted it already. A
// label has its role from LabelFrame and is not numbered again.
void WebImportHtml::AddControl(DrawObject* control, const CRect& box, bool label)
{
    if (m_form) {
        Unite(m_form->bounds, box);
        if (!label)
            SetRole(control, kControlRole, m_form->nextControl++, false);
        m_form->controls.push_back({control, box, label});
        return;
    }
    Insert(control);
}

void WebImportHtml::CloseLabelFrameFromFlow()
{
    if (!m_form || !m_form->labelFrame)
        return;
    Frame* frame = m_form->labelFrame;
    m_form->labelFrame = nullptr;
    CRect bounds = m_form->labelBounds;
    m_form->labelBounds = kEmpty;
    // Either test alone is enough to drop the frame: without text there is nothing to show, and
    // without bounds there is no place to put it.
    if (IsEmptyStory(frame) || IsEmptyBounds(bounds)) {
        DeleteFrame(frame);
        return;
    }
    // Leaves 5 pixels to the right and below the text: (10, 20, 60, 36) becomes (10, 20, 65, 41).
    // This comes before Unite, so the form covers the margin as well.
    bounds.right += 5;
    bounds.bottom += 5;
    bounds.left = std::max<LONG>(0, bounds.left);
    Unite(m_form->bounds, bounds);
    m_form->controls.push_back({frame, bounds, true});
}

void WebImportHtml::DiscardForm()
{
    m_form.reset();
}

void WebImportHtml::CreateForm(const CString& name, const CString& action, const CString& encoding)
{
    if (!HasOption(OptionForms))
        return;
    // Forms do not nest: a new one first closes and places the one still open.
    if (m_form)
        CloseForm();
    Report(kImportingForm, name);
    m_form.reset(new FormRecord);
    auto* form = new WebFormObject;
    form->SetFormName(name);
    form->SetAction(action);
    form->SetEncoding(encoding);
    form->SetSubmitType(action.ToQString().startsWith(u"mailto:", Qt::CaseInsensitive) ? WebFormSubmitType::Email
                                                                                        : WebFormSubmitType::RemoteScript);
    // CloseForm adds the controls to the form's first layer without testing for null, so one must
    // exist.
    if (!form->GetNextLayer(nullptr))
        form->AppendChild(new Layer);
    m_form->form = form;
    // Text before the form and text after its start are frames of their own.
    const unsigned scope = GetScope();
    // m_form is already set, so in the label scope InFormLabel would claim the text that came
    // before the form. The scope is cleared while that text closes and put back afterwards.
    SetScope(ScopeLabel, false);
    CloseTextFrame();
    SetScope(scope, true);
}

void WebImportHtml::CloseForm()
{
    if (!HasOption(OptionForms) || !m_form)
        return;
    // Must run while m_form is still set, since a label closed here widens the bounds and joins
    // the controls read below.
    CloseLabelFrameFromFlow();
    const bool inLabel = InScope(ScopeLabel);
    SetScope(ScopeLabel, false);
    CloseTextFrame();
    SetScope(ScopeLabel, inLabel);

    // Moved out first, so the import has no open form from here on and an early return deletes
    // everything the record still owns.
    std::unique_ptr<FormRecord, FormRecordDeleter> record = std::move(m_form);
    if (IsEmptyBounds(record->bounds))
        return;
    CRect bounds = record->bounds;
    // The form reaches 10 pixels past its content but not left of the page. Content at (5, 100,
    // 205, 300) gives (0, 90, 215, 310).
    bounds.InflateRect(10, 10);
    bounds.left = std::max<LONG>(0, bounds.left);
    WebFormObject* form = record->form;
    // Taken from the record, whose destructor would delete it; Insert takes it over at the end.
    record->form = nullptr;
    form->FitToRect(Units(bounds), false);
    Layer* layer = form->GetNextLayer(nullptr);
    for (FormRecord::Control& control : record->controls) {
        CRect box = control.box;
        // Places inside the form count from its corner: with the form at (0, 90), a control at (5,
        // 100) moves to (5, 10).
        box.OffsetRect(-bounds.left, -bounds.top);
        if (!control.object)
            continue;  // a list or text area the walk left open
        if (control.label)
            PlaceFrame(static_cast<Frame*>(control.object), box);
        else
            FitControl(static_cast<WebFormBaseObject*>(control.object), box);
        layer->AddObject(control.object, true);
        // The layer owns the object now, so the record must let go of it.
        control.object = nullptr;
    }
    record->controls.clear();
    form->RecalcBoundingBoxes();
    Insert(form);
}

void WebImportHtml::CreateFormLabel(const CRect& box)
{
    if (!HasOption(OptionForms) || !m_form)
        return;
    // Text that flowed into a frame before this label is closed as a label of its own; otherwise
    // LabelFrame would return that frame and mix the two.
    CloseLabelFrameFromFlow();
    CRect widened = box;
    widened.right += 5;
    widened.bottom += 5;
    Unite(m_form->bounds, widened);
    Frame* frame = LabelFrame();
    // Set after LabelFrame, which zeroes the box when it makes the frame.
    m_form->labelBox = widened;
    PlaceFrame(frame, widened);
}

void WebImportHtml::CloseFormLabel()
{
    if (!HasOption(OptionForms) || !m_form || !m_form->labelFrame)
        return;
    Frame* frame = m_form->labelFrame;
    m_form->labelFrame = nullptr;
    // A label without text leaves no frame behind, though the form's bounds keep the box it came
    // with.
    if (IsEmptyStory(frame)) {
        m_form->labelBounds = kEmpty;
        DeleteFrame(frame);
        return;
    }
    // A label frame text flowed into has no box of its own: its text's.
    CRect box = m_form->labelBox;
    if (box.IsRectNull() && !IsEmptyBounds(m_form->labelBounds)) {
        box = m_form->labelBounds;
        box.right += 5;
        box.bottom += 5;
        Unite(m_form->bounds, box);
    }
    m_form->labelBox = CRect();
    m_form->labelBounds = kEmpty;
    m_form->controls.push_back({frame, box, true});
}

// Builds the control for the types compared here; another type makes nothing. The control is
// fitted to its page box at once, which is final outside a form; in a form CloseForm fits it again
// relative to the form.
void WebImportHtml::CreateInput(const CRect& box, const CString& identifier, const CString& type, const CString& name,
                                const CString&, const CString& value)
{
    if (!HasOption(OptionForms))
        return;
    WebFormBaseObject* control = nullptr;
    if (type == u"text") {
        // The field's first text stays with it.
        auto* edit = new WebFormEditObject;
        edit->SetInitialText(value);
        control = edit;
    } else if (type == u"checkbox") {
        auto* check = new WebFormCheckboxObject;
        check->SetValue(value);
        control = check;
    } else if (type == u"radio") {
        auto* radio = new WebFormRadioObject;
        radio->SetValue(value);
        control = radio;
    } else if (type == u"submit" || type == u"reset") {
        const bool submit = type == u"submit";
        auto* button = new WebFormButtonObject;
        button->SetButtonType(submit ? WebFormButtonType::Submit : WebFormButtonType::Reset);
        // A button without a value gets the standard submit or reset text from the resources.
        button->SetButtonLabel(value.IsEmpty() ? LoadResString(submit ? kSubmitButton : kResetButton) : value);
        control = button;
    } else if (type == u"file") {
        control = new WebFormFileObject;
    } else {
        return;
    }
    // Buttons publish by their label; the others by their name.
    if (!dynamic_cast<WebFormButtonObject*>(control))
        control->SetName(name);
    control->SetObjectID(identifier);
    FitControl(control, box);
    AddControl(control, box, false);
}

void WebImportHtml::CreateTextArea(const CRect& box, const CString&, const CString& identifier, const CString& name)
{
    // Set before the option test, so the flag follows the text area even when forms are not
    // imported.
    m_inTextArea = true;
    if (!HasOption(OptionForms))
        return;
    auto* area = new WebFormTextAreaObject;
    area->SetObjectID(identifier);
    area->SetName(name);
    FitControl(area, box);
    if (m_form) {
        // An area opened before the last one closed replaces it. The place held for the old one
        // stays null and CloseForm skips it.
        delete m_form->textArea;
        m_form->textArea = area;
        m_form->OpenControl(area, box);
        return;
    }
    delete m_standaloneTextArea;
    m_standaloneTextArea = area;
}

void WebImportHtml::CloseTextArea()
{
    m_inTextArea = false;
    if (!HasOption(OptionForms))
        return;
    if (m_form && m_form->textArea) {
        // The area keeps its place among the controls it was opened between.
        m_form->CloseControl(std::exchange(m_form->textArea, nullptr));
        return;
    }
    // The member is nulled before the insert, so a later close, such as the one in Finish, finds
    // nothing to place twice.
    if (WebFormTextAreaObject* area = std::exchange(m_standaloneTextArea, nullptr))
        Insert(area);
}

void WebImportHtml::CreateSelect(const CRect& box, const CString&, const CString& identifier, const CString& name,
                                 const CString& className, const CString& style)
{
    if (!HasOption(OptionForms))
        return;
    auto* select = new WebFormComboboxObject;
    select->SetObjectID(identifier);
    select->SetName(name);
    FitControl(select, box);
    // The list's class and style go inside its tag, quoted so that neither
    // can end the attribute it stands in.
    QString code;
    if (!className.IsEmpty())
        code = QStringLiteral("class=\"%1\"").arg(Quoted(className.ToQString()));
    // Class wide and style color:red end up as two attributes with one space between; a lone style
    // gets no leading space.
    if (!style.IsEmpty())
        code += (code.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("style=\"%1\"").arg(Quoted(style.ToQString()));
    if (!code.isEmpty()) {
        DrawObjectAnnotations& annotations = select->GetAnnotationPart();
        if (!annotations.FindAnnotation(WebFormComboboxObject::kOptionCodePlacement))
            annotations.AddAnnotation(WebFormComboboxObject::kOptionCodePlacement);
        // Looked up again after adding, so the code is written into the entry the annotations
        // hold.
        if (CString* item = annotations.FindAnnotation(WebFormComboboxObject::kOptionCodePlacement))
            *item = CString(code);
    }
    if (m_form) {
        delete m_form->select;
        m_form->select = select;
        // Options left from a list that never closed must not turn up in this one.
        m_form->items.clear();
        m_form->OpenControl(select, box);
        return;
    }
    delete m_standaloneSelect;
    m_standaloneSelect = select;
    m_standaloneItems.clear();
}

// The form's list comes before one standing alone, in the same order CloseSelect uses, so options
// reach the list that closes next.
WebFormComboItemArray* WebImportHtml::OpenListItems()
{
    if (m_form && m_form->select)
        return &m_form->items;
    return m_standaloneSelect ? &m_standaloneItems : nullptr;
}

void WebImportHtml::CreateOption(const CString& text, const CString& value, bool selected)
{
    if (!HasOption(OptionForms))
        return;
    WebFormComboItemArray* items = OpenListItems();
    // An option outside a list has nowhere to go and is dropped.
    if (!items)
        return;
    WebFormComboItem item;
    // Groups are not nested but marked by row type: option Red, group Blues and its option Navy
    // become TopLevelOption, Group and GroupedOption, in that order.
    item.m_Type = InScope(ScopeOptionGroup) ? WebFormComboItem::ItemType::GroupedOption
                                            : WebFormComboItem::ItemType::TopLevelOption;
    item.m_strName = text;
    item.m_strValue = value;
    item.m_bSelected = selected;
    items->push_back(item);
}

void WebImportHtml::CreateOptionGroup(const CString& label)
{
    if (!HasOption(OptionForms))
        return;
    WebFormComboItemArray* items = OpenListItems();
    if (!items)
        return;
    WebFormComboItem item;
    item.m_Type = WebFormComboItem::ItemType::Group;
    item.m_strName = label;
    items->push_back(item);
}

void WebImportHtml::CloseSelect()
{
    if (!HasOption(OptionForms))
        return;
    if (m_form && m_form->select) {
        // The items are handed over before CloseControl, whose argument nulls m_form->select.
        m_form->select->SetItems(m_form->items);
        m_form->items.clear();
        m_form->CloseControl(std::exchange(m_form->select, nullptr));
        return;
    }
    // A list outside a form reaches the page only here, once its options are complete.
    if (WebFormComboboxObject* select = std::exchange(m_standaloneSelect, nullptr)) {
        select->SetItems(m_standaloneItems);
        m_standaloneItems.clear();
        Insert(select);
    }
}
