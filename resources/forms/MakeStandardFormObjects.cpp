// Writes the library of standard form objects, at build time, with the
// program's own classes and library writer: make_form_objects <library
// folder>. Forms and groups are laid out by the form wizard's layout, so
// that the wizard can take them apart again.
#include <QDir>
#include <QString>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "../DocumentGeneratorMain.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/shapes/GroupObject.h"
#include "web/forms/StdObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"
#include "web/forms/WebFormValidationInfo.h"
#include "web/forms/ui/WebFormLayoutMgr.h"
#include "web/forms/ui/WebFormWizContents.h"

namespace {

// One labelled row of a laid-out entry.
struct Row
{
    // Null for a row without a label, as the button rows have; LaidOutForm turns it into an empty
    // string before it reaches the wizard's code.
    const char16_t* label;
    // Makes a new control at each call. Listing rows therefore allocates no control; that happens
    // when LaidOutForm places the row.
    std::function<DrawObject*()> make;
};

// Like the other helpers below, this returns a bare new object that the caller has to take over: a
// row being placed, or the unique_ptr in WriteLibrary. The size is fitted last, once the
// properties are set.
WebFormEditObject* Edit(const char16_t* name, bool required, bool email)
{
    auto* edit = new WebFormEditObject;
    edit->SetName(CString(name));
    WebFormValidationInfo rules;
    rules.SetNonEmpty(required, CString());
    rules.SetEmail(email, CString());
    edit->SetValidationInfo(rules);
    edit->FitToNaturalSize();
    return edit;
}

WebFormTextAreaObject* Area(const char16_t* name)
{
    auto* area = new WebFormTextAreaObject;
    area->SetName(CString(name));
    area->FitToNaturalSize();
    return area;
}

WebFormCheckboxObject* Check(const char16_t* name, const char16_t* value)
{
    auto* box = new WebFormCheckboxObject;
    box->SetName(CString(name));
    box->SetValue(CString(value));
    box->FitToNaturalSize();
    return box;
}

// In HTML, radio buttons of one name within a form are one choice, so the rows of a choice pass
// the same group and differ in value. Just one of them should pass checked as true, as "good" does
// among the three of "rating".
WebFormRadioObject* Radio(const char16_t* group, const char16_t* value, bool checked)
{
    auto* radio = new WebFormRadioObject;
    radio->SetName(CString(group));
    radio->SetValue(CString(value));
    radio->SetCheck(checked);
    radio->FitToNaturalSize();
    return radio;
}

// Each entry serves both as the item's name and as its value.
WebFormComboboxObject* Combo(const char16_t* name, const std::vector<const char16_t*>& entries)
{
    auto* combo = new WebFormComboboxObject;
    combo->SetName(CString(name));
    WebFormComboboxObject::WebFormComboItemArray items;
    for (const char16_t* entry : entries) {
        WebFormComboboxObject::Item item;
        item.m_strName = CString(entry);
        item.m_strValue = CString(entry);
        // Read before the push_back below, so it is true for the first entry alone: of the four in
        // "found", "Search engine" starts selected.
        item.m_bSelected = items.empty();
        items.push_back(item);
    }
    combo->SetItems(items);
    combo->FitToNaturalSize();
    return combo;
}

WebFormButtonObject* Button(WebFormButtonType type, const char16_t* name, const char16_t* label)
{
    auto* button = new WebFormButtonObject;
    button->SetButtonType(type);
    button->SetName(CString(name));
    button->SetButtonLabel(CString(label));
    button->FitToNaturalSize();
    return button;
}

// A form holding the rows, laid out as the wizard lays out a new form.
WebFormObject* LaidOutForm(DornelDoc& document, const char16_t* name, const std::vector<Row>& rows)
{
    // Handed to the caller as a bare pointer: LaidOutGroup and WriteLibrary each put it into a
    // unique_ptr.
    auto* form = new WebFormObject;
    form->SetFormName(CString(name));
    // The controls lie in the form's own layer.
    if (!form->GetNextLayer(nullptr))
        form->AppendChild(new Layer);
    WebFormLayoutMgr layout;
    layout.Setup(&document, nullptr, form);
    // The index goes along as the row's number, so the order of the vector is the order of the
    // rows in the form.
    for (std::size_t i = 0; i < rows.size(); ++i)
        WebFormWizContents::PlaceNumberedRow(nullptr, layout, nullptr, nullptr, rows[i].make(),
                                             CString(rows[i].label ? rows[i].label : u""), static_cast<int>(i));
    // Runs once, after the last row is placed, so that the whole set is arranged together; Clear
    // has to wait until this is done.
    layout.Layout(true, true);
    layout.Clear();
    return form;
}

// The rows laid out in a form, then moved into a group of their own: a
// piece of a form to put on a page or into a wizard's list.
DrawObject* LaidOutGroup(DornelDoc& document, const std::vector<Row>& rows)
{
    // The form is only a scaffold and is destroyed on return. Its controls outlive it because the
    // loop below has moved them into the group by then.
    std::unique_ptr<WebFormObject> form(LaidOutForm(document, u"", rows));
    Layer* layer = form->GetNextLayer(nullptr);
    auto* group = new GroupObject;
    // Asks for the first child anew each time, since the one before has left the layer. Appending
    // in that order keeps the rows as listed: Street, Town, Postcode, Country. Without a layer the
    // loop ends at once and the group stays empty.
    while (Tree* child = layer ? layer->GetFirstChild() : nullptr) {
        auto* object = static_cast<DrawObject*>(child);
        // This is what moves the loop on: with the child out of the layer, GetFirstChild gives the
        // next one. It also leaves the object without a parent before the group takes it.
        object->Unlink();
        group->AppendChild(object);
    }
    // Comes after the loop, as the bounding box depends on the children now in the group.
    group->SetOriginToBBox();
    return group;
}

// One file of the library. The make function gets the document because forms and groups need it
// for their layout; the single controls ignore it.
struct Entry
{
    const char* file;
    const char16_t* name;
    int type;
    std::function<DrawObject*(DornelDoc&)> make;
};

// Builds the list only; no form or control exists until an entry's make is called. A new library
// file needs just one more entry here.
std::vector<Entry> Entries()
{
    using T = WebFormButtonType;
    return {
        {"contact.tfo", u"Contact Form", StdObject::Form,
         [](DornelDoc& document) -> DrawObject* {
             return LaidOutForm(document, u"contact",
                                {{u"Name:", [] { return Edit(u"name", true, false); }},
                                 {u"E-mail:", [] { return Edit(u"email", true, true); }},
                                 {u"Message:", [] { return Area(u"message"); }},
                                 {nullptr, [] { return Button(T::Submit, u"submit", u"Send"); }},
                                 {nullptr, [] { return Button(T::Reset, u"reset", u"Clear"); }}});
         }},
        {"feedback.tfo", u"Feedback Form", StdObject::Form,
         [](DornelDoc& document) -> DrawObject* {
             return LaidOutForm(
                 document, u"feedback",
                 {{u"Name:", [] { return Edit(u"name", false, false); }},
                  {u"How did you find us?",
                   [] { return Combo(u"found", {u"Search engine", u"A friend", u"Another site", u"Other"}); }},
                  {u"Good", [] { return Radio(u"rating", u"good", true); }},
                  {u"Average", [] { return Radio(u"rating", u"average", false); }},
                  {u"Poor", [] { return Radio(u"rating", u"poor", false); }},
                  {u"Comments:", [] { return Area(u"comments"); }},
                  {nullptr, [] { return Button(T::Submit, u"submit", u"Send"); }}});
         }},
        {"signup.tfo", u"Mailing List Sign-up", StdObject::Form,
         [](DornelDoc& document) -> DrawObject* {
             return LaidOutForm(document, u"signup",
                                {{u"Name:", [] { return Edit(u"name", true, false); }},
                                 {u"E-mail:", [] { return Edit(u"email", true, true); }},
                                 {u"Send me news", [] { return Check(u"news", u"yes"); }},
                                 {nullptr, [] { return Button(T::Submit, u"submit", u"Sign Up"); }}});
         }},
        {"address.tfo", u"Postal Address", StdObject::ComplexObject,
         [](DornelDoc& document) {
             // A group and not a form: it has no submit button and no form name of its own, so it
             // can be put into a form that has them.
             return LaidOutGroup(document, {{u"Street:", [] { return Edit(u"street", true, false); }},
                                            {u"Town:", [] { return Edit(u"town", true, false); }},
                                            {u"Postcode:", [] { return Edit(u"postcode", false, false); }},
                                            {u"Country:", [] { return Edit(u"country", false, false); }}});
         }},
        {"yesno.tfo", u"Yes or No", StdObject::ComplexObject,
         [](DornelDoc& document) {
             return LaidOutGroup(document, {{u"Yes", [] { return Radio(u"answer", u"yes", true); }},
                                            {u"No", [] { return Radio(u"answer", u"no", false); }}});
         }},
        {"email-field.tfo", u"E-mail Address Field", StdObject::SimpleObject,
         [](DornelDoc&) -> DrawObject* { return Edit(u"email", true, true); }},
        {"send-button.tfo", u"Send Button", StdObject::SimpleObject,
         [](DornelDoc&) -> DrawObject* { return Button(T::Submit, u"submit", u"Send"); }},
    };
}

// Stops at the first entry that fails and returns false, which becomes exit code 1; files written
// before it stay in the folder.
bool WriteLibrary(const QString& folder)
{
    // One document serves all entries. It is declared before the loop, so it outlives each object
    // laid out with it.
    DornelDoc document;
    document.SetQuiet(true);
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    for (const Entry& entry : Entries()) {
        // Owned for one pass: the object is destroyed before the next entry is made.
        std::unique_ptr<DrawObject> object(entry.make(document));
        const QString path = QDir(folder).filePath(QString::fromLatin1(entry.file));
        if (!object || !WriteStandardObjectFile(&document, CString(path), CString(entry.name), entry.type, object.get())) {
            std::fprintf(stderr, "make_form_objects: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // WriteLibrary runs inside RunDocumentGenerator, after the application object exists, the
    // classes are registered and the folder is made. The offscreen platform set there lets a build
    // machine without a display run it.
    return RunDocumentGenerator(argc, argv, "make_form_objects <library folder>", WriteLibrary);
}
