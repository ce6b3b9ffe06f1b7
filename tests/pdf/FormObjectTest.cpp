// Form fields: their start options and option lists, action groups, unique
// names, the mirrored drawing attributes and both stored forms.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "pdf/forms/FieldGroupVisitor.h"
#include "pdf/forms/FormObjectVisitor.h"
#include "pdf/forms/FormSubmitVisitor.h"
#include "pdf/forms/actions/CFormGotoAction.h"
#include "pdf/forms/actions/CFormJavaScriptAction.h"
#include "pdf/forms/actions/CFormURLAction.h"
#include "pdf/forms/kinds/FormButtonObject.h"
#include "pdf/forms/kinds/FormCheckBoxObject.h"
#include "pdf/forms/kinds/FormComboBoxObject.h"
#include "pdf/forms/kinds/FormListBoxObject.h"
#include "pdf/forms/kinds/FormRadioButtonObject.h"
#include "pdf/forms/kinds/FormSignatureObject.h"
#include "pdf/forms/kinds/FormTextFieldObject.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/pdf/CPdfRC.h"
#include "platform/pdf/PdfOptionList.h"
#include "OptionListReading.h"
#include "support/RoundTrip.h"
#include "support/document/TextSiteDocument.h"

namespace {

using Options = OptionTexts;

// The result is keyed by option name, so tests that compare two of these do not depend on the
// order in which the options were written.
Options Read(const CString& list)
{
    return ReadOptionTexts(list);
}

// Builds the list for a fresh RGB device and reads it back into names and values. Nothing is
// prepared on the device first, so this shows what a field writes from its own options alone.
Options OptionsOf(FormObject& field, int level = 6)
{
    VorelGDI::CPdfRC rc(VorelGDI::CPdfRC::OrderRGB);
    rc.GetFormCalls().SetCompatibilityLevel(level);
    return Read(field.BuildOptionList(&rc, CRect(0, 0, 72000, 20000)));
}

// The options every kind starts with, as they reach the PDF.
const Options kCommon = {{"tooltip", ""},
                         {"display", "visible"},
                         {"orientate", "north"},
                         {"readonly", "false"},
                         {"locked", "false"},
                         {"bordercolor", " rgb 0 0 0 "},
                         {"backgroundcolor", " rgb 1 1 1 "},
                         {"borderstyle", "solid"},
                         {"linewidth", "1"},
                         {"font", "0"},
                         {"fontsize", "Auto"},
                         {"fillcolor", " rgb 0 0 0 "},
                         {"fieldwarning", "false"}};

// Works on its own copy, so kCommon stays as it is for the next kind. Removal comes before the
// changes, so a key named in both ends up present with the new value. For the button, tooltip
// goes, borderstyle turns from solid to beveled and caption is added.
Options With(Options options, const Options& changes, std::initializer_list<const char*> removed = {})
{
    for (const char* key : removed)
        options.erase(QString::fromLatin1(key));
    for (const auto& [key, value] : changes)
        options[key] = value;
    return options;
}

// Compares the full option list of a new field of each kind with the common start options plus
// that kind's own. The maps must be equal, so an option too many fails just as one too few does.
TEST(FormObjectTest, EachKindStartsWithItsOptions)
{
    FormButtonObject button(CString(u"Submit"));
    FormCheckBoxObject check(CString(u"Check1"));
    FormRadioButtonObject radio(CString(u"Radio1"));
    FormListBoxObject list(CString(u"List1"));
    FormComboBoxObject combo(CString(u"Combo1"));
    FormTextFieldObject text(CString(u"Text1"));
    FormSignatureObject signature(CString(u"Signature1"));
    // Holds addresses of the fields above. Every row removes tooltip, because a new field whose
    // tip was never set writes no such option.
    const std::pair<FormObject*, Options> kinds[] = {
        {&button, With(kCommon,
                       {{"borderstyle", "beveled"},
                        {"backgroundcolor", " rgb 0.753 0.753 0.753 "},
                        {"caption", "Submit"},
                        {"captiondown", "Submit"},
                        {"captionrollover", "Submit"},
                        {"buttonlayout", "right"},
                        {"highlight", "invert"}},
                       {"tooltip"})},
        {&check, With(kCommon, {{"buttonstyle", "check"}, {"defaultvalue", "Off"}, {"currentvalue", "Off"}},
                      {"tooltip"})},
        {&radio, With(kCommon,
                      {{"buttonstyle", "circle"},
                       {"highlight", "invert"},
                       {"toggle", "false"},
                       {"required", "false"},
                       {"defaultvalue", "Off"},
                       {"currentvalue", "Off"}},
                      {"tooltip"})},
        {&list, With(kCommon,
                     {{"borderstyle", "inset"},
                      {"itemtextlist", " {} "},
                      {"sorted", "false"},
                      {"multiselect", "false"},
                      {"commitonselect", "false"}},
                     {"tooltip"})},
        {&combo, With(kCommon,
                      {{"borderstyle", "inset"},
                       {"itemtextlist", " {} "},
                       {"sorted", "false"},
                       {"editable", "false"},
                       {"spellcheck", "true"},
                       {"commitonselect", "false"},
                       {"required", "false"}},
                      {"tooltip"})},
        {&text, With(kCommon,
                     {{"borderstyle", "inset"},
                      {"alignment", "left"},
                      {"multiline", "false"},
                      {"scrollable", "true"},
                      {"password", "false"},
                      {"spellcheck", "true"},
                      {"fileselect", "false"},
                      {"required", "false"}},
                     {"tooltip"})},
        {&signature, With(kCommon, {{"required", "false"}}, {"tooltip"})},
    };
    for (const auto& [field, options] : kinds) {
        SCOPED_TRACE(field->GetFieldType().ToQString().toStdString());
        EXPECT_EQ(OptionsOf(*field), options);
    }
    EXPECT_EQ(button.GetOptionPages(), 0x107);
    EXPECT_EQ(text.GetOptionPages(), 0xF83);
    EXPECT_EQ(text.GetDefaultSize(), CSize(144000, 20880));
    // A radio button's PDF name has a group part and a name part joined by a dot. With no group
    // set, its own name stands in both places; a text field has its plain name.
    EXPECT_EQ(radio.GetPdfFieldName(), CString(u"Radio1.Radio1"));
    EXPECT_EQ(text.GetPdfFieldName(), CString(u"Text1"));
}

// Follows actions from the field's list to the PDF: PreparePdfResources gives each one a handle on
// the device, then BuildActionOptions cites those handles grouped by event. The second half covers
// moving and removing actions in the same list.
TEST(FormObjectTest, ActionsAreCitedByEventInListOrder)
{
    FormTextFieldObject field(CString(u"Total"));
    EXPECT_EQ(field.BuildActionOptions(), CString());
    // A field without actions leaves the option out altogether instead of writing an empty group.
    // The build also has to work with no device.
    EXPECT_EQ(Read(field.BuildOptionList(nullptr, CRect())).count(QStringLiteral("action")), 0u);

    VorelGDI::CPdfRC rc(VorelGDI::CPdfRC::OrderRGB);
    // Three actions made beforehand take handles 0 to 2, so the field's own start at 3. A field
    // that wrote list positions instead of device handles would be caught.
    for (int i = 0; i < 3; ++i)
        rc.FormAction(CString(u"Named"), CString(u"actionwarning=false "));
    // No event is set on this one, and it is later cited under up next to second, whose event is
    // set to 0.
    auto* first = new CFormGotoAction;
    auto* second = new CFormURLAction;
    second->SetEvent(0);
    auto* calculate = new CFormJavaScriptAction;
    calculate->SetEvent(9);
    calculate->SetScript(CString(u"AFSimple_Calculate(\"SUM\", new Array (\"a\"));"));
    field.AddAction(first);
    field.AddAction(calculate);
    field.AddAction(second);
    // Must come before BuildActionOptions, which writes the handles given here. They are handed
    // out in list order, so calculate gets 4 although it belongs to another event.
    field.PreparePdfResources(&rc);
    EXPECT_EQ(first->GetPdfHandle(), 3);
    EXPECT_EQ(calculate->GetPdfHandle(), 4);
    EXPECT_EQ(second->GetPdfHandle(), 5);
    // Handles 3 and 5 share the up group in list order, and 4 stands alone under calculate, so the
    // grouping does not follow the plain order 3, 4, 5.
    EXPECT_EQ(field.BuildActionOptions(), CString(u"action={ up { 3 5 }  calculate { 4 } } "));

    // Mouse actions skip the scripts; moving passes over them.
    ASSERT_EQ(field.GetMouseActions().size(), 2u);
    EXPECT_EQ(field.GetMouseActionAt(1), second);
    // The list is first, calculate, second. Moving first down one mouse action carries it past the
    // script too, giving calculate, second, first.
    EXPECT_TRUE(field.MoveActionDown(first));
    EXPECT_EQ(field.GetActions().GetAt(0), calculate);
    EXPECT_EQ(field.GetActions().GetAt(2), first);
    EXPECT_TRUE(field.MoveActionUp(first));
    EXPECT_EQ(field.GetMouseActionAt(0), first);
    // Removing hands the action to the caller, so calculate stays alive through removed and can be
    // passed in again. The second call finds it no longer in the list and returns an empty
    // pointer.
    std::unique_ptr<CFormAction> removed = field.RemoveAction(calculate);
    EXPECT_EQ(removed.get(), calculate);
    EXPECT_FALSE(field.RemoveAction(calculate));
}

// Gives each test a new document, for behaviour that depends on the other fields around one:
// unique names, shared tool tips, groups and script names.
class FormFieldDocumentTest : public testing::Test
{
protected:
    FormFieldDocumentTest() { BuildTextSiteDocument(m_Document, QStringLiteral("forms")); }

    // Creates a field, puts it in the document and returns it for further calls. The group is set
    // before insertion, so the document never holds the field without it. MakeNameUnique is not
    // called here, which lets the tests place two fields with the same name.
    template <typename Kind> Kind* Add(const char16_t* name, const char16_t* group = nullptr)
    {
        auto* field = new Kind(CString(name));
        if (group)
            field->SetFieldGroup(CString(group));
        field->FitToRect(CRect(72000, 72000 + 30000 * m_nPlaced++, 216000, 92000 + 30000 * m_nPlaced), false);
        m_Document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(field, true);
        return field;
    }

    DornelDoc m_Document;
    int m_nPlaced = 0;
};

// Each case inserts a field whose name may already be taken, renames it and takes it out again.
// Group names count as taken too, not only field names.
TEST_F(FormFieldDocumentTest, NamesAreMadeUniqueAgainstFieldsAndGroups)
{
    struct Case
    {
        const char16_t* existing;
        const char16_t* inserted;
        const char16_t* result;
    };
    Add<FormTextFieldObject>(u"Text1");
    Add<FormTextFieldObject>(u"Text2");
    Add<FormRadioButtonObject>(u"Yes", u"Group");
    Add<FormTextFieldObject>(u"Sound1");
    Add<FormTextFieldObject>(u"Text99999999999999999999");
    Add<FormTextFieldObject>(u"Count9");
    Add<FormTextFieldObject>(u"Zero009");
    // A free name is left alone, so Text stays although Text1 exists. Otherwise the number at the
    // end goes up until the name is free: Text1 passes the used Text2 and becomes Text3, and
    // Group, having no number, gets 1. Leading zeros are lost, 009 becoming 10. The run of nines
    // gains a digit and passes the range of a 64-bit integer, so the digits cannot be counted up
    // in one.
    const Case cases[] = {
        {nullptr, u"Text", u"Text"},
        {nullptr, u"Text1", u"Text3"},
        {nullptr, u"Group", u"Group1"},
        {nullptr, u"Sound1", u"Sound2"},
        {nullptr, u"Text99999999999999999999", u"Text100000000000000000000"},
        {nullptr, u"Count9", u"Count10"},
        {nullptr, u"Zero009", u"Zero10"},
    };
    for (const Case& c : cases) {
        FormTextFieldObject* field = Add<FormTextFieldObject>(c.inserted);
        // The field is already in the document at this point, so its own entry must not count as a
        // clash; otherwise Text could not keep its name.
        field->MakeNameUnique();
        CString name;
        field->GetName(name);
        EXPECT_EQ(name, CString(c.result)) << QString::fromUtf16(c.inserted).toStdString();
        // Taken out before it is deleted, so the document is not left pointing at a dead object
        // and the next case again meets only the seven fields placed first.
        field->Unlink();
        delete field;
    }
}

// A new button's captions equal its name. When the name changes from Button1 to Button2, captions
// that still match the name change with it, while a caption set to something else stays.
TEST_F(FormFieldDocumentTest, ARenamedButtonsCaptionsFollowUnlessTyped)
{
    Add<FormButtonObject>(u"Button1");
    FormButtonObject* follows = Add<FormButtonObject>(u"Button1");
    follows->MakeNameUnique();
    CString caption, down;
    follows->GetCaption(caption);
    follows->GetCaptionDown(down);
    EXPECT_EQ(caption, CString(u"Button2"));
    EXPECT_EQ(down, CString(u"Button2"));
    // Starts with the taken name Button1 again, so this button is renamed as well. Only the
    // caption set before the rename makes the difference.
    FormButtonObject* typed = Add<FormButtonObject>(u"Button1");
    typed->SetCaption(CString(u"Send it"));
    typed->MakeNameUnique();
    typed->GetCaption(caption);
    EXPECT_EQ(caption, CString(u"Send it"));
}

// Fields that share a group share one tool tip. The same set of fields then shows how the visitors
// report groups and names.
TEST_F(FormFieldDocumentTest, ARadioGroupSharesItsToolTip)
{
    FormRadioButtonObject* a = Add<FormRadioButtonObject>(u"A", u"Options");
    FormRadioButtonObject* b = Add<FormRadioButtonObject>(u"B", u"Options");
    FormCheckBoxObject* c = Add<FormCheckBoxObject>(u"C", u"Options");
    FormRadioButtonObject* other = Add<FormRadioButtonObject>(u"D", u"Other");
    FormTextFieldObject* ungrouped = Add<FormTextFieldObject>(u"E");
    // Set only after all fields are in the document, because the other members are reached through
    // it. The check box C gets the tip as well, as it has the same group; D and E do not.
    a->SetToolTip(CString(u"Pick one"));
    for (const auto& [field, tip] : std::initializer_list<std::pair<FormObject*, const char16_t*>>{
             {a, u"Pick one"}, {b, u"Pick one"}, {c, u"Pick one"}, {other, u""}, {ungrouped, u""}}) {
        // New and empty for each field, so a field without a tip reads as empty even if its getter
        // writes nothing.
        CString read;
        field->GetToolTip(read);
        EXPECT_EQ(read, CString(tip));
    }
    FormSubmitVisitor submit;
    submit.VisitDocument(&m_Document);
    Add<FormButtonObject>(u"Go");
    FormSubmitVisitor again;
    again.VisitDocument(&m_Document);
    // The radio buttons A and B appear once, under their group name, while the check box appears
    // under its own name C despite its group. The button Go is not listed.
    EXPECT_EQ(again.GetNames(), (std::vector<CString>{CString(u"Options"), CString(u"C"), CString(u"Other"),
                                                       CString(u"E")}));
    FieldGroupVisitor groups;
    groups.VisitDocument(&m_Document);
    ASSERT_EQ(groups.GetGroups().size(), 2u);
    // The Options group is reported as checkbox although it holds two radio buttons placed before
    // the check box.
    EXPECT_EQ(groups.GetGroups()[0].second, CString(u"checkbox"));
    FormObjectVisitor fields;
    fields.VisitDocument(&m_Document);
    // With true the name is compared in its full form, group and name joined by a dot, so a bare A
    // is not found. With false the bare name is compared.
    EXPECT_TRUE(fields.IsNameUsed(CString(u"Options.A"), true));
    EXPECT_FALSE(fields.IsNameUsed(CString(u"A"), true));
    EXPECT_TRUE(fields.IsNameUsed(CString(u"A"), false));
}

// Two scripts may share a name only if their text is the same. On a clash FixUpAfterInsert clears
// the name and leaves the action in place.
TEST_F(FormFieldDocumentTest, AScriptNameSharedWithAnotherScriptIsDropped)
{
    FormButtonObject* first = Add<FormButtonObject>(u"First");
    auto* script = new CFormJavaScriptAction;
    script->SetEvent(0);
    script->SetScriptName(CString(u"Go"));
    script->SetScript(CString(u"app.alert(1);"));
    first->AddAction(script);
    FormButtonObject* second = Add<FormButtonObject>(u"Second");
    // Both copies take over the name Go. One keeps the text as well; the other gets a new text
    // below and so clashes with the script on the first button.
    auto* same = new CFormJavaScriptAction(*script);
    auto* different = new CFormJavaScriptAction(*script);
    different->SetScript(CString(u"app.alert(2);"));
    second->AddAction(same);
    second->AddAction(different);
    // Runs after both actions are added, since it has to go through the field's finished list.
    second->FixUpAfterInsert();
    CString name;
    same->GetScriptName(name);
    EXPECT_EQ(name, CString(u"Go"));
    different->GetScriptName(name);
    EXPECT_EQ(name, CString());
}

// Line and fill exist both as form options and as ordinary drawing attributes. Setting either side
// must update the other, within what the options can express.
TEST(FormObjectTest, DrawingAttributesFollowTheOptionsAndBack)
{
    FormTextFieldObject field(CString(u"Text1"));
    // The width 2200 does not survive: the option holds 1, and the line style given back is 2000
    // wide. It is still dashed, which is border style 2.
    const VorelGDI::CLineStyleDashed dashed(2200);
    field.SetLineStyle(&dashed);
    int style = -1, width = -1;
    field.GetBorderStyle(style);
    field.GetLineWidth(width);
    EXPECT_EQ(style, 2);
    EXPECT_EQ(width, 1);
    ASSERT_NE(field.GetLineStyle(), nullptr);
    EXPECT_EQ(field.GetLineStyle()->GetWidth(), 2000);
    EXPECT_NE(dynamic_cast<const VorelGDI::CLineStyleDashed*>(field.GetLineStyle()), nullptr);

    // A gradient has no option text, so it cannot serve as a background; the field falls back to
    // solid white.
    VorelGDI::CFillLinear gradient;
    field.SetBrushFill(&gradient);
    const VorelGDI::CFill* background = nullptr;
    field.GetBackgroundColour(background);
    EXPECT_TRUE(*background == VorelGDI::CFillSolid(VorelGDI::MakeColourWord(255, 255, 255), CString(u"White")));
    const VorelGDI::CFillSolid red(VorelGDI::MakeColourWord(255, 0, 0));
    field.SetBrushFill(&red);
    // The fill is fetched again, not reused from above, because setting a new brush may replace
    // the object the earlier pointer refers to.
    field.GetBackgroundColour(background);
    EXPECT_TRUE(*background == red);
    EXPECT_TRUE(*field.GetBrushFill() == red);
    // The other direction: the option is set and the pen fill has to follow.
    field.SetBorderColour(&red);
    EXPECT_TRUE(*field.GetPenFill() == red);
}

// A text field with many options moved off their start values, for the storage test. The tool tip
// and the URL hold braces and a backslash, which have a meaning of their own in an option list,
// and the three actions are of different classes.
std::unique_ptr<FormTextFieldObject> ChangedField()
{
    auto field = std::make_unique<FormTextFieldObject>(CString(u"Amount"));
    field->SetFieldGroup(CString(u"Order"));
    field->SetToolTip(CString(u"The {total} \\ amount"));
    field->SetDefaultString(CString(u"12.50"));
    field->SetMaxChar(40);
    field->SetMultiLine(1);
    field->SetFontSize(CString(u"9"));
    auto* url = new CFormURLAction;
    url->SetEvent(2);
    url->SetURL(CString(u"https://example.com/a}b"));
    field->AddAction(url);
    field->AddAction(new CFormGotoAction);
    auto* format = new CFormJavaScriptAction;
    format->SetEvent(7);
    format->SetScript(CString(u"AFNumber_Format(2, 0, 0, 0, \"\", true);"));
    field->AddAction(format);
    // The rectangle is 144000 by 20880, the same as a text field's default size.
    field->FitToRect(CRect(1000, 2000, 145000, 22880), false);
    return field;
}

// Stores the field as an archive and as properties, reads each back and compares options and
// actions. The archive result is also compared as finished option text, which covers how the
// values are written.
TEST(FormObjectStoredTest, BothFormsKeepTheOptionsAndActions)
{
    const auto field = ChangedField();
    const CString options = field->BuildOptionList(nullptr, CRect());
    const auto archived = ArchiveObjectRoundTrip<FormObject>(*field);
    ASSERT_TRUE(archived);
    // The object is read back as a plain FormObject, so the class must come from the stored data.
    EXPECT_EQ(archived->GetRuntimeClass(), RUNTIME_CLASS(FormTextFieldObject));
    EXPECT_EQ(archived->GetPropertyMap(), field->GetPropertyMap());
    EXPECT_EQ(archived->GetActions(), field->GetActions());
    EXPECT_EQ(Read(archived->BuildOptionList(nullptr, CRect())), Read(options));
    // Both ways of writing must lead to the same field, so whatever is left out when the flag is
    // false has to read back as the value the field had.
    for (const bool writesAll : {false, true}) {
        const auto read = PropertyRoundTrip<FormObject>(*field, writesAll);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetPropertyMap(), field->GetPropertyMap());
        EXPECT_EQ(read->GetActions(), field->GetActions());
    }
}

} // namespace
