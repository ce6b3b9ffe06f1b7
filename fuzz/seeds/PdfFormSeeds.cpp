// Seeds of PDF forms: a field of each kind with options and actions, and
// actions alone, in both stored forms; option lists as the fields write
// them.

#include <QByteArray>

#include "SeedFamilies.h"
#include "SeedWriting.h"
#include "pdf/forms/actions/CFormGotoAction.h"
#include "pdf/forms/actions/CFormJavaScriptAction.h"
#include "pdf/forms/actions/CFormSubmitAction.h"
#include "pdf/forms/kinds/FormButtonObject.h"
#include "pdf/forms/kinds/FormListBoxObject.h"
#include "pdf/forms/kinds/FormRadioButtonObject.h"
#include "pdf/forms/kinds/FormTextFieldObject.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "platform/pdf/CPdfRC.h"

namespace {

// One object gives three seeds: its archive, the first half of that archive, which must be
// refused, and its XML. The last argument of the seed tells the forms apart, 0 for the archive and
// 1 for XML.
void BothForms(const char* name, CObject& object)
{
    const QByteArray archive = Archive([&](CArchive& ar) { ar.WriteObject(&object); });
    Seed("pdf_forms", name, archive, 0);
    RefusedSeed("pdf_forms", std::string(name) + "-cut", archive.left(archive.size() / 2), 0);
    VCClassPropertySession session(nullptr, false, false);
    // The object is filed under its runtime class name. The cast goes sideways from CObject to
    // IPropHandler and yields null for a class that does not implement it, so pass only objects
    // that do.
    session.GetRoot()->PutObject(object.GetRuntimeClass()->m_lpszClassName, dynamic_cast<IPropHandler*>(&object));
    Seed("pdf_forms", (std::string(name) + ".xml").c_str(), VCPropertyXml::Write(*session.GetRoot()), 1);
}

} // namespace

void PdfFormSeeds()
{
    FormTextFieldObject text(CString(u"Amount"));
    text.SetFieldGroup(CString(u"Order"));
    // Braces, a backslash and spaces are here on purpose: the same field is written as an option
    // list at the end.
    text.SetToolTip(CString(u"The {total} \\ amount"));
    text.SetDefaultString(CString(u"12.50"));
    text.SetMaxChar(12);
    auto* format = new CFormJavaScriptAction;
    format->SetEvent(7);
    format->SetScript(CString(u"AFNumber_Format(2, 0, 0, 0, \"\", true);"));
    text.AddAction(format);
    // The pointer is used again for the last seed, after the field has been given the action.
    auto* submit = new CFormSubmitAction;
    submit->SetEvent(0);
    submit->SetURL(CString(u"https://example.com/?a={b}"));
    submit->SetNameList({CString(u"Amount"), CString(u"two words")});
    text.AddAction(submit);
    BothForms("textfield", text);

    FormListBoxObject list(CString(u"Sizes"));
    list.SetItemTextList({CString(u"Small"), CString(u"Large size")});
    // Names pair with the texts by position, so "Large size" has an empty name.
    list.SetItemNameList({CString(u"S"), CString()});
    list.SetDefaultUIntArray({1});
    BothForms("listbox", list);

    FormRadioButtonObject radio(CString(u"Blue"));
    radio.SetFieldGroup(CString(u"Colour"));
    radio.SetCurrentBool(1);
    BothForms("radio", radio);

    FormButtonObject button(CString(u"Send"));
    // This action has no destination set, unlike the one below, which gets 3.
    button.AddAction(new CFormGotoAction);
    BothForms("button", button);

    CFormGotoAction go;
    go.SetDestination(3);
    BothForms("goto", go);

    VorelGDI::CPdfRC rc(VorelGDI::CPdfRC::OrderRGB);
    // The field prepares its resources with the same rc that builds the option lists, so this
    // comes before them.
    text.PreparePdfResources(&rc);
    Seed("pdf_option_list", "textfield", text.BuildOptionList(&rc, CRect(0, 0, 72000, 20000)).ToQString().toUtf8());
    Seed("pdf_option_list", "listbox", list.BuildOptionList(&rc, CRect(0, 0, 72000, 20000)).ToQString().toUtf8());
    Seed("pdf_option_list", "action", submit->BuildOptions(&rc).ToQString().toUtf8());
}
