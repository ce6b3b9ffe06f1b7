#include "web/objects/WebPlaceholderDrawing.h"

#include <vector>

#include "model/DrawObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/fonts/LOGFONT.h"

namespace WebPlaceholderDrawing {

namespace {
// Caption lines, split at line breaks of either kind.
std::vector<CString> CaptionLines(const CString& caption)
{
    // Line feeds split and carriage returns are dropped, so "a\r\nb" and "a\nb" both give "a" and
    // "b".
    std::vector<CString> lines;
    CString line;
    for (int i = 0; i < caption.GetLength(); ++i) {
        const char16_t c = caption[i];
        if (c == u'\r')
            continue;
        if (c == u'\n') {
            lines.push_back(line);
            line.Empty();
            continue;
        }
        line += c;
    }
    // The last line has no line feed to push it. An empty caption therefore gives one empty line,
    // and the result is never empty.
    lines.push_back(line);
    return lines;
}
} // namespace

void DrawPlaceholderBox(VorelGDI::CRenderContextStack& context, DrawObject& object, DWORD outline, DWORD fill,
                        const CString& caption)
{
    CRect box = object.GetBBox(true);
    // One device pixel inside, so the outline stays within the object.
    const CSize pixel = context.DPtoLP(CSize(1, 1));
    // The converted pixel size can be negative where the mapping flips an axis, and a negative
    // value would grow the box instead of shrinking it.
    box.DeflateRect(std::abs(pixel.cx), std::abs(pixel.cy));
    // Leaves before anything is pushed, so the stack stays balanced.
    if (box.IsRectEmpty())
        return;
    context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Dash, 1, outline));
    context.PushBrush(VorelGDI::CSurfaceBrush(fill));
    context.Rectangle(box);
    context.PopBrush();
    context.PopPen();

    const std::vector<CString> lines = CaptionLines(caption);
    LOGFONT font = GetDefaultGuiFont();
    font.lfFaceName = CString(u"Arial");
    context.PushFont(font);
    context.PushBrush(VorelGDI::CFillSolid(VorelGDI::MakeColourWord(0, 0, 0)));
    context.PushClipArea(box);
    // Measured after PushFont, as the height depends on the font in force.
    const int lineHeight = context.GetTextExtent(CString(u"Ag")).cy;
    const int total = lineHeight * static_cast<int>(lines.size());
    // Centres the block of lines: in a box 100 high, two lines of 20 start 30 below the top. A
    // taller block starts above the box and is clipped at both ends.
    int top = box.top + (box.Height() - total) / 2;
    for (const CString& line : lines) {
        context.TextOutW(CPoint(box.CenterPoint().x, top), line,
                         VorelGDI::CRenderContextStack::AlignCentre | VorelGDI::CRenderContextStack::AlignTop);
        top += lineHeight;
    }
    context.PopClipArea();
    context.PopBrush();
    context.PopFont();
}

void DrawPreviewBitmap(VorelGDI::CRenderContextStack& context, DrawObject& object,
                       VorelGDI::BitmapResource& bitmap)
{
    context.DrawBitmapResource(bitmap, object.GetBBox(true));
}

} // namespace WebPlaceholderDrawing
