/*
 * Draws a form field as ordinary graphics: a bordered, filled rectangle with one line of text over
 * it. Draw reads the look from the field's properties, and ShownText picks the text by the field's
 * type keyword. Coordinates are thousandths of a point with the origin at the field's corner, and
 * each state pushed on the context is popped in reverse order before returning.
 */
#include "pdf/forms/kinds/FormFieldLook.h"

#include "pdf/forms/FormObject.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"

namespace FormFieldLook {

namespace {

constexpr int kPoint = 1000;
constexpr int kTextInset = 2000;
constexpr int kAutoSize = 12;

// The text a kind shows: a button its caption, a text field or combo box
// its default value (masked for a password), a list box its first item.
CString ShownText(const FormObject& field)
{
    const CString type = field.GetFieldType();
    CString text;
    if (type == CString(u"button")) {
        field.GetCaption(text);
    } else if (type == CString(u"textfield") || type == CString(u"combobox")) {
        field.GetDefaultString(text);
        // A line break becomes one space, because the text is drawn as a single line. This comes
        // before masking, so a break counts as one star: two letters, a break and two letters give
        // five.
        text.Replace(CString(u"\r\n"), CString(u" "));
        int password = 0;
        field.GetPassword(password);
        if (password)
            text = CString(QString(text.GetLength(), QLatin1Char('*')));
    } else if (type == CString(u"listbox")) {
        std::vector<CString> items;
        field.GetItemTextList(items);
        // An empty list leaves the text empty, and Draw then skips the text step.
        if (!items.empty())
            text = items.front();
    }
    return text;
}

} // namespace

void Draw(FormObject& field, VorelGDI::CRenderContextStack& context)
{
    // Leaves before anything is pushed, so there is nothing to pop.
    if (context.GetRCFlag(kNoFormFields))
        return;
    const CSize size = field.GetSize();
    const CRect rect(0, 0, size.cx, size.cy);
    int widthIndex = 0, style = 0;
    field.GetLineWidth(widthIndex);
    field.GetBorderStyle(style);
    // The index is held to 0 to 2 and gives 1 to 3 points: -1 becomes 1000, 1 becomes 2000 and 7
    // becomes 3000.
    const int width = (widthIndex < 0 ? 0 : (widthIndex > 2 ? 2 : widthIndex)) * kPoint + kPoint;

    const VorelGDI::CFill* border = nullptr;
    const VorelGDI::CFill* background = nullptr;
    const VorelGDI::CFill* textFill = nullptr;
    field.GetBorderColour(border);
    field.GetBackgroundColour(background);
    field.GetFillColour(textFill);
    const VorelGDI::CFillNone none;
    const VorelGDI::CTransparencyNone opaque;

    context.PushWorldTransform(field.GetScale());
    context.PushClipArea(rect);
    CRect inner = rect;
    // The pen is centred on the outline, so the rectangle shrinks by half its width; a 3000 pen
    // moves it in by 1500 and the clip area cuts nothing off the border.
    inner.DeflateRect(width / 2, width / 2);
    const VorelGDI::CLineStyleSolid solid(width);
    const VorelGDI::CLineStyleDashed dashed(width);
    const VorelGDI::CLineStyle& line = style == 2 ? static_cast<const VorelGDI::CLineStyle&>(dashed) : solid;
    // Style 4 or a missing border colour draws no outline, style 2 a dashed one, and other styles
    // a solid one. The background is filled in each case.
    context.PushPen(style == 4 || !border ? static_cast<const VorelGDI::CFill&>(none) : *border, opaque, line);
    context.PushBrush(background ? *background : static_cast<const VorelGDI::CFill&>(none), opaque);
    context.Rectangle(inner);
    context.PopBrush();
    context.PopPen();

    const CString text = ShownText(field);
    if (!text.IsEmpty() && textFill && !textFill->IsNone()) {
        CString face, sizeText;
        field.GetFont(face);
        field.GetFontSize(sizeText);
        bool isNumber = false;
        const double points = sizeText.ToQString().toDouble(&isNumber);
        LOGFONT font = GetDefaultGuiFont();
        font.lfCharSet = DEFAULT_CHARSET;
        // A size that is not a positive number falls back to 12 points: 9.5 gives -9500, while 0
        // or a word gives -12000. In a LOGFONT a negative height means character height, not cell
        // height.
        font.lfHeight = -int((isNumber && points > 0 ? points : kAutoSize) * kPoint);
        font.lfFaceName = CString(face.ToQString().left(32));
        int alignment = 0;
        field.GetAlignment(alignment);
        const bool button = field.GetFieldType() == CString(u"button");
        int align = VorelGDI::CRenderContextStack::AlignMiddle;
        POINT at{rect.left + kTextInset, (rect.top + rect.bottom) / 2};
        // Buttons are centred whatever their alignment says; for other kinds 1 is centre, 2 is
        // right, and the rest stay left with a 2 point inset.
        if (button || alignment == 1) {
            align |= VorelGDI::CRenderContextStack::AlignCentre;
            at.x = (rect.left + rect.right) / 2;
        } else if (alignment == 2) {
            align |= VorelGDI::CRenderContextStack::AlignRight;
            at.x = rect.right - kTextInset;
        }
        context.PushFont(font);
        context.PushBrush(*textFill, opaque);
        context.TextOutW(at, text, align);
        context.PopBrush();
        context.PopFont();
    }
    context.PopClipArea();
    context.PopWorldTransform();
}

} // namespace FormFieldLook
