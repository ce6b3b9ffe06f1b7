/*
 * Draws web objects on the page in two states: a dashed, tinted box with a label, or a picture
 * stretched over the object's bounds. The placeholder path measures its label in device pixels, so
 * the text keeps its physical size at any zoom, then converts back to logical units to draw. Both
 * picture paths share a scoped guard that changes the context's bitmap settings and puts them
 * back. Whatever is pushed on the render context is popped in reverse order before control
 * returns. A separate query tells callers whether a tool is busy.
 */
#include "model/webinfo/WebObjectPreviewDrawing.h"

#include <QCoreApplication>
#include <QThread>

#include <vector>

#include "model/DrawObject.h"
#include "model/IModelUIServices.h"
#include "model/ModelServices.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/CRenderContextStack.h"

namespace WebObjectPreviewDrawing {

namespace {

constexpr BYTE kFillTransparency = 32;
// The clip's box is kept this far from the label.
constexpr int kClipMargin = 1000;

// Breaks on line feeds and drops carriage returns, so "a\r\nb" gives "a" and "b". The last line is
// added after the loop, so an empty label still yields one empty line and a trailing line feed
// yields an empty last one.
std::vector<CString> LabelLines(const CString& label)
{
    std::vector<CString> lines;
    CString line;
    for (int i = 0; i < label.GetLength(); ++i) {
        const char16_t c = label[i];
        if (c == u'\r')
            continue;
        if (c == u'\n') {
            lines.push_back(line);
            line.Empty();
            continue;
        }
        line += c;
    }
    lines.push_back(line);
    return lines;
}

// The line cut in the middle with an ellipsis until it fits the width.
CString Shortened(VorelGDI::CRenderContextStack& context, const CString& line, int width)
{
    if (context.GetTextExtent(line).cx <= width)
        return line;
    const QString text = line.ToQString();
    // Tries the longest candidate first, so the first that fits keeps the most text. The head gets
    // the odd character: with "abcdef", keeping 5 gives "abc...ef" and keeping 4 gives "ab...ef".
    // When none fits, the bare ellipsis is returned even if it is too wide, and the caller's clip
    // area cuts it.
    for (int kept = text.size() - 1; kept > 0; --kept) {
        const int head = (kept + 1) / 2;
        const CString candidate(text.left(head) + QStringLiteral("...") + text.right(kept - head));
        if (context.GetTextExtent(candidate).cx <= width)
            return candidate;
    }
    return CString(u"...");
}

void DrawLabel(VorelGDI::CRenderContextStack& context, const CRect& placeholder, const CString& label)
{
    CRect textBox = placeholder;
    if (context.IsClipped()) {
        const CRect clip = context.GetDeviceClipBox();
        if (clip.IsRectEmpty())
            return;
        // The clip box takes the placeholder's place here, so the label starts at the corner of
        // the clipped area and is shortened to that area's width.
        textBox = context.DPtoLP(clip);
        textBox.NormalizeRect();
        textBox.DeflateRect(kClipMargin, kClipMargin);
    }
    CRect device = context.LPtoDP(textBox);
    device.NormalizeRect();
    const int dpi = context.GetRasterDpi();
    // At 96 dpi the limit is 12 pixels and the margin 6 on each side, so a box 13 pixels wide
    // still keeps 1 pixel after the deflation below.
    if (device.Width() <= dpi / 8 || device.Height() <= dpi / 8)
        return;
    device.DeflateRect(dpi / 16, dpi / 16);
    CRect box = context.DPtoLP(device);
    box.NormalizeRect();

    LOGFONT font;
    font.lfFaceName = CString(u"Arial");
    font.lfWeight = 400;
    // An eighth of an inch, or 9 points, turned into logical units. The negative sign asks for
    // that character height rather than a cell height.
    font.lfHeight = -std::abs(context.DPtoLP(CSize(0, dpi / 8)).cy);
    // The font must be pushed before any text is measured, as the line height and the shortening
    // both depend on it.
    context.PushFont(font);
    context.PushBrush(VorelGDI::CFillSolid(VorelGDI::MakeColourWord(0, 0, 0)));
    context.PushClipArea(box);
    // Measured once from a capital and a descender, so empty lines advance as far as full ones.
    const int lineHeight = context.GetTextExtent(CString(u"Ag")).cy;
    int top = box.top;
    for (const CString& line : LabelLines(label)) {
        if (top >= box.bottom)
            break;
        context.TextOutW(CPoint(box.left, top), Shortened(context, line, box.Width()),
                         VorelGDI::CRenderContextStack::AlignLeft | VorelGDI::CRenderContextStack::AlignTop);
        top += lineHeight;
    }
    context.PopClipArea();
    context.PopBrush();
    context.PopFont();
}

// Smoothing on, and the fast blend in a bitmap context, while it stands.
class PreviewSettings
{
public:
    // The old values are read in the initialiser list, before the body changes them. Fast blending
    // is switched only for a bitmap context, and the destructor tests the same flag.
    explicit PreviewSettings(VorelGDI::CRenderContextStack& context)
        : m_Context(context), m_nSmoothing(context.GetBitmapSmoothing()),
          m_bBitmapContext(dynamic_cast<VorelGDI::CBitmapRC*>(&context) != nullptr),
          m_bFastBlend(context.GetAllowFastBitmapBlend())
    {
        m_Context.SetBitmapSmoothing(1);
        if (m_bBitmapContext)
            m_Context.SetAllowFastBitmapBlend(true);
    }
    ~PreviewSettings()
    {
        if (m_bBitmapContext)
            m_Context.SetAllowFastBitmapBlend(m_bFastBlend);
        m_Context.SetBitmapSmoothing(m_nSmoothing);
    }
    // A copy would restore the settings a second time, perhaps after someone else had changed
    // them.
    PreviewSettings(const PreviewSettings&) = delete;
    PreviewSettings& operator=(const PreviewSettings&) = delete;

private:
    VorelGDI::CRenderContextStack& m_Context;
    int m_nSmoothing;
    bool m_bBitmapContext;
    bool m_bFastBlend;
};

} // namespace

void DrawWebPlaceholder(DrawObject& object, VorelGDI::CRenderContextStack& context, DWORD lineColour,
                        DWORD fillColour, const CString& label)
{
    CRect box = object.GetBBox(true);
    box.DeflateRect(kPlaceholderInset, kPlaceholderInset);
    // Drawn before the empty test, so an object 1500 units wide or less, whose inset box is empty,
    // still shows its frame guide.
    object.RenderFrameGuide(context);
    if (box.IsRectEmpty())
        return;
    VorelGDI::CLineStyleDashed dashes(kPlaceholderInset);
    // Segments are hundredths of the width: dashes and gaps as long as it.
    dashes.SetSegmentSpacing({100, 100});
    context.PushPen(VorelGDI::CFillSolid(lineColour), VorelGDI::CTransparencyNone(), dashes);
    context.PushBrush(VorelGDI::CFillSolid(fillColour), VorelGDI::CTransparencyFlat(kFillTransparency));
    context.Rectangle(box);
    context.PopBrush();
    context.PopPen();
    DrawLabel(context, box, label);
}

void DrawPreviewResource(VorelGDI::CRenderContextStack& context, DrawObject& object,
                         Kernel::CPtr<VorelGDI::BitmapResource> resource)
{
    if (!resource)
        return;
    const PreviewSettings settings(context);
    context.DrawBitmapResource(*resource, object.GetBBox(true));
}

void DrawPreviewBitmap(VorelGDI::CRenderContextStack& context, DrawObject& object, const VorelGDI::CBitmap& bitmap)
{
    const PreviewSettings settings(context);
    context.DrawBitmap(bitmap, object.GetBBox(true));
}

bool IsCurrentToolBusy()
{
    // The thread is checked before the services are fetched, so a background render never reaches
    // them. Having no application or no services also counts as not busy.
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return false;
    IModelUIServices* services = ModelServices::GetUIServices();
    return services && services->IsToolBusy();
}

} // namespace WebObjectPreviewDrawing
