/*
 * Renders form controls into an image and compares it with a stored picture. For each row of the
 * first test, Strip makes one control per state, applies the state, fits the control to its
 * natural size, and draws them all side by side on white; the second test draws a whole form frame
 * with a button inside. Sizes and positions are pixel counts turned into logical units with
 * kPixel, and Draw places each object through the context's transform stack.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "model/GoldenImage.h"
#include "model/Layer.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/WhiteImage.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"

using VorelGDI::CRenderContextStack;

namespace {

// Logical units per pixel: positions are multiplied by it and box sizes divided by it, so 200
// pixels are 150000 units.
constexpr LONG kPixel = 750;
// In pixels; used as the margin round the picture and as the space between controls.
constexpr int kGap = 6;

// Places the object by pixel position without changing it. The shift is pushed first, so the
// object's own transform works inside it, and both are popped again because the next control is
// drawn with the same context.
void Draw(CRenderContextStack& context, DrawObject& object, int x, int y)
{
    context.PushWorldTransform(V2DLtTranslate(x * kPixel, y * kPixel));
    context.PushWorldTransform(object.GetLocalTransform());
    object.Render(context);
    context.PopWorldTransform();
    context.PopWorldTransform();
}

using Make = std::function<std::unique_ptr<WebFormBaseObject>()>;
using State = std::function<void(WebFormBaseObject&)>;

// The control in each state, side by side at its natural size, as the page
// view draws it.
QImage Strip(const Make& make, const std::vector<State>& states)
{
    // The controls are kept because the image needs its final size before anything can be drawn:
    // the first loop makes and measures them, the second draws them.
    std::vector<std::unique_ptr<WebFormBaseObject>> controls;
    // Starts with the left margin, and each control adds its width and one gap. Four controls 15
    // pixels wide give 6 + 4 * 21 = 90, and are drawn at 6, 27, 48 and 69.
    int width = kGap;
    int height = 0;
    for (const State& state : states) {
        controls.push_back(make());
        // The state comes before the fitting, so the size is taken from the control as it will be
        // drawn.
        state(*controls.back());
        controls.back()->FitToNaturalSize();
        const CRect box = controls.back()->GetBBox(true);
        width += box.Width() / kPixel + kGap;
        height = std::max<int>(height, box.Height() / kPixel);
    }
    QImage image = WhiteImage(width, height + 2 * kGap);
    CRenderContextStack context(image, 96);
    context.SetDrawMode(VorelGDI::CRenderContext::DrawModeScreen);
    int x = kGap;
    for (auto& control : controls) {
        Draw(context, *control, x, kGap);
        // The same rounding down as in the measuring loop, so positions and image width stay in
        // step.
        x += control->GetBBox(true).Width() / kPixel + kGap;
    }
    return image;
}

// Builds a factory for one control class. The set-up is copied into the factory, which is called
// long after this function returned, and it sees the concrete class before the pointer is handed
// on as the base. An empty set-up must be skipped, as calling an empty std::function throws.
template <class Control>
Make Maker(std::function<void(Control&)> setUp = {})
{
    return [setUp] {
        auto control = std::make_unique<Control>();
        if (setUp)
            setUp(*control);
        return control;
    };
}

// Changes nothing; it holds the place of the plain control at the left of a strip.
const State kNormal = [](WebFormBaseObject&) {};
const State kDisabled = [](WebFormBaseObject& control) { control.SetDisabled(true); };

// The cast is unchecked, so the class named here must be the one the row's Maker creates. The same
// goes for Checked.
template <class Control>
State ReadOnly()
{
    return [](WebFormBaseObject& control) { static_cast<Control&>(control).SetReadOnly(true); };
}

template <class Control>
State Checked(bool disabled)
{
    return [disabled](WebFormBaseObject& control) {
        static_cast<Control&>(control).SetCheck(true);
        control.SetDisabled(disabled);
    };
}

WebFormComboboxObject::WebFormComboItemArray ThreeEntries()
{
    WebFormComboboxObject::WebFormComboItemArray items;
    for (const char16_t* name : {u"Red", u"Green", u"Blue"}) {
        WebFormComboboxObject::Item item;
        item.m_strName = CString(name);
        // Name and value are the same text, as the picture does not depend on a difference between
        // them.
        item.m_strValue = CString(name);
        items.push_back(item);
    }
    return items;
}

} // namespace

// Each control normal, disabled, read-only and checked where it has those
// states, against its picture.
TEST(FormControlGolden, EveryControlInEveryState)
{
    const struct
    {
        const char* file;
        Make make;
        // The order is the order in the picture from left to right, so moving or adding a state
        // needs a new picture.
        std::vector<State> states;
    } rows[] = {
        {"form-controls/button.png",
         Maker<WebFormButtonObject>([](WebFormButtonObject& b) { b.SetButtonLabel(CString(u"Send")); }),
         {kNormal, kDisabled}},
        {"form-controls/captcha.png", Maker<WebFormCaptchaObject>(), {kNormal, kDisabled}},
        {"form-controls/checkbox.png", Maker<WebFormCheckboxObject>(),
         {kNormal, kDisabled, Checked<WebFormCheckboxObject>(false), Checked<WebFormCheckboxObject>(true)}},
        {"form-controls/combobox.png",
         Maker<WebFormComboboxObject>([](WebFormComboboxObject& c) { c.SetItems(ThreeEntries()); }),
         {kNormal, kDisabled}},
        {"form-controls/editbox.png",
         Maker<WebFormEditObject>([](WebFormEditObject& e) { e.SetInitialText(CString(u"Your name")); }),
         {kNormal, kDisabled, ReadOnly<WebFormEditObject>()}},
        {"form-controls/file.png", Maker<WebFormFileObject>(), {kNormal, kDisabled}},
        {"form-controls/radio.png", Maker<WebFormRadioObject>(),
         {kNormal, kDisabled, Checked<WebFormRadioObject>(false), Checked<WebFormRadioObject>(true)}},
        {"form-controls/textarea.png",
         Maker<WebFormTextAreaObject>([](WebFormTextAreaObject& t) { t.SetInitialText(CString(u"Line one\r\nTwo")); }),
         {kNormal, kDisabled, ReadOnly<WebFormTextAreaObject>()}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        ExpectMatchesGolden(Strip(row.make, row.states), row.file);
    }
}

// A form's frame on screen, with a submit button whose tab-order number is
// shown over it.
TEST(FormControlGolden, AFormFrameWithANumberedButton)
{
    WebFormObject form;
    // The layer has to exist before GetLastLayer is asked for it below.
    form.AppendChild(new Layer);
    form.FitToRect(CRect(0, 0, 200 * kPixel, 80 * kPixel), false);
    auto* button = new WebFormButtonObject;
    button->SetButtonType(WebFormButtonType::Submit);
    button->SetButtonLabel(CString(u"Submit"));
    // Fitted after the label is set, and then moved to 100, 40 pixels inside the form.
    button->FitToNaturalSize();
    button->ApplyTransform(V2DLtGeneral(V2DLtTranslate(100 * kPixel, 40 * kPixel)), 0);
    button->SetFormNumber(1);
    form.GetLastLayer()->AddObject(button, false);

    // 212 by 92 pixels: the 200 by 80 form with a gap of 6 on each side.
    QImage image = WhiteImage(200 + 2 * kGap, 80 + 2 * kGap);
    CRenderContextStack context(image, 96);
    context.SetDrawMode(VorelGDI::CRenderContext::DrawModeScreen);
    Draw(context, form, kGap, kGap);
    ExpectMatchesGolden(image, "form-controls/form-frame.png");
}
