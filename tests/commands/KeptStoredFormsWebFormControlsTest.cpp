// The kept stored forms of the form controls that keep more than a tick:
// the shared control values (a name, the disabled and no-translation flags,
// an access key, the validation) and each kind's own.

#include <gtest/gtest.h>

#include "model/forms/WebFormComboItem.h"
#include "model/forms/WebFormComboItemArray.h"
#include "model/shapes/CurveObject.h"
#include "support/KeptForms.h"
#include "web/forms/StdObject.h"
#include "model/pictures/BitmapObject.h"
#include "web/ecommerce/ECommBitmapButtonObject.h"
#include "web/ecommerce/ECommDummyObject.h"
#include "web/ecommerce/paypal/PaypalComboboxObject.h"
#include "web/ecommerce/paypal/PaypalEditObject.h"
#include "web/ecommerce/paypal/PaypalRadioObject.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormTextAreaObject.h"

namespace {

void SetControl(WebFormBaseObject& control, const char16_t* name, bool placed = true)
{
    control.SetName(CString(name));
    control.SetDisabled(true);
    control.SetNoTranslation(true);
    control.SetAccessKey(u'q');
    WebFormValidationInfo validation;
    validation.SetNonEmpty(true, CString(u"Fill this in"));
    validation.SetNumeric(true, true, 2, 40, CString(u"A number from 2 to 40"));
    control.SetValidationInfo(validation);
    if (placed)
        control.FitToRect(CRect(1000, 2000, 61000, 17000), false);
}

} // namespace

TEST(KeptStoredForms, WebFormControls)
{
    WebFormBaseObject plain;
    ExpectKeptForms("web-form-base-object-default", plain);
    WebFormBaseObject control;
    SetControl(control, u"field");
    ExpectKeptForms("web-form-base-object", control);

    WebFormEditObject edit;
    SetControl(edit, u"email");
    edit.SetReadOnly(true);
    edit.SetInitialText(CString(u"you@%sitetitle%"));
    edit.SetPassword(true);
    edit.SetMaxLength(64);
    edit.SetConfTargetEmail(true);
    ExpectKeptForms("web-form-edit-object", edit);

    WebFormTextAreaObject area;
    SetControl(area, u"message");
    area.SetReadOnly(true);
    area.SetInitialText(CString(u"Dear %sitetitle%,\nhello"));
    ExpectKeptForms("web-form-text-area-object", area);

    WebFormFileObject file;
    SetControl(file, u"upload");
    ExpectKeptForms("web-form-file-object", file);

    WebFormButtonObject defaultButton;
    ExpectKeptForms("web-form-button-object-default", defaultButton);
    WebFormButtonObject button;
    SetControl(button, u"send");
    button.SetButtonLabel(CString(u"Send to %sitetitle%"));
    button.SetButtonType(WebFormButtonType::Submit);
    ExpectKeptForms("web-form-button-object", button);

    WebFormCaptchaObject captcha;
    // Its height is its picture's. Its label is kept under the key of the
    // object's own label, which reads it too: only a form whose object label
    // is the control's reads back as written.
    SetControl(captcha, u"check", false);
    captcha.SetLabel(CString(u"Type the letters"));
    captcha.DrawObject::SetLabel(CString(u"Type the letters"));
    ExpectKeptForms("web-form-captcha-object", captcha);

    WebFormComboboxObject list;
    SetControl(list, u"colour");
    list.SetMultiple(true);
    WebFormComboItemArray items;
    WebFormComboItem group;
    group.m_Type = WebFormComboItem::ItemType::Group;
    group.m_strName = CString(u"Warm");
    items.push_back(group);
    WebFormComboItem red;
    red.m_Type = WebFormComboItem::ItemType::GroupedOption;
    red.m_strName = CString(u"Red");
    red.m_strValue = CString(u"r");
    red.m_bSelected = true;
    items.push_back(red);
    WebFormComboItem blue;
    blue.m_strName = CString(u"Blue");
    blue.m_strValue = CString(u"b");
    blue.m_bDisabled = true;
    items.push_back(blue);
    list.SetItems(items);
    ExpectKeptForms("web-form-combobox-object", list);
}

// The cart's options are the controls under classes of their own.
TEST(KeptStoredForms, PaypalOptionControls)
{
    PaypalEditObject edit;
    SetControl(edit, u"os0");
    edit.SetInitialText(CString(u"Engraving"));
    edit.SetMaxLength(200);
    ExpectKeptForms("paypal-edit-object", edit);
    PaypalComboboxObject list;
    SetControl(list, u"os1");
    WebFormComboItemArray items;
    WebFormComboItem small;
    small.m_strName = CString(u"Small");
    small.m_strValue = CString(u"S");
    items.push_back(small);
    list.SetItems(items);
    ExpectKeptForms("paypal-combobox-object", list);
    PaypalRadioObject radio;
    SetControl(radio, u"os2");
    radio.SetCheck(true);
    radio.SetValue(CString(u"Gift"));
    ExpectKeptForms("paypal-radio-object", radio);
}

// The cart's stand-in for a field it fills itself, and its picture button.
TEST(KeptStoredForms, CartFieldAndPictureButton)
{
    ECommDummyObject field;
    SetControl(field, u"item_number");
    ExpectKeptForms("ecomm-dummy-object", field);
    BitmapObject picture;
    picture.FitToRect(CRect(300, 400, 9300, 3400), false);
    ECommBitmapButtonObject button(picture);
    ExpectKeptForms("ecomm-bitmap-button-object", button);
}

// A standard object of the library: its name, its kind and the drawable it
// holds, and one that holds none.
TEST(KeptStoredForms, StandardObject)
{
    StdObject empty;
    ExpectKeptForms("std-object-default", empty);
    auto* curve = new CurveObject;
    curve->FitToRect(CRect(0, 0, 72000, 36000), false);
    StdObject shape(CString(u"Arrow"), StdObject::SimpleObject, curve, true);
    ExpectKeptForms("std-object", shape);
}
