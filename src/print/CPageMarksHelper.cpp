/*
 * Draws a sheet's printer marks onto the render context. DrawAllPageMarks first passes the
 * paginator's crop marks for the sheet to DrawCropMark, then places the other marks around the
 * sheet's data extents, each behind its own switch in the print settings. Crop extra is how far
 * out from the data the marks reach, and crop size is the side of a mark or the width of a bar
 * patch. Pens and brushes go on the context's stacks, so a push needs its pop on the same path.
 */
#include "print/CPageMarksHelper.h"

#include <algorithm>

#include "document/print/DNDocPrintInfo.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/mfc/CString.h"
#include "print/BasePaginate.h"

namespace {

constexpr DWORD kBlack = 0x000000;
// Registration colour, and the bar's process and additive colours
// (0x00BBGGRR).
constexpr DWORD kBarColours[] = {0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000000, 0x0000FF, 0x00FF00, 0xFF0000};
constexpr int kShadeSteps = 10;

void Line(VorelGDI::CRenderContextStack& rc, int x1, int y1, int x2, int y2)
{
    const POINT points[2] = {{x1, y1}, {x2, y2}};
    rc.Polyline(points, 2);
}

// A cross in a square, centred on the point.
void RegistrationMark(VorelGDI::CRenderContextStack& rc, int x, int y, int size, bool negative)
{
    // With size 100, half is 50: the cross runs 50 each way, and the positive mark's inner square
    // reaches 25 each way. The negative mark fills the full square black first, because the white
    // cross has to be drawn over it.
    const int half = size / 2;
    if (negative) {
        rc.PushBrush(VorelGDI::CSurfaceBrush(kBlack));
        rc.Rectangle(CRect(x - half, y - half, x + half, y + half));
        rc.PopBrush();
        rc.PushPen(VorelGDI::CSurfacePen::Device(0xFFFFFF));
    } else {
        rc.PushBrush(VorelGDI::CSurfaceBrush());
        rc.Rectangle(CRect(x - half / 2, y - half / 2, x + half / 2, y + half / 2));
        rc.PopBrush();
        rc.PushPen(VorelGDI::CSurfacePen::Device(kBlack));
    }
    Line(rc, x - half, y, x + half, y);
    Line(rc, x, y - half, x, y + half);
    rc.PopPen();
}

} // namespace

void CPageMarksHelper::DrawCropMark(VorelGDI::CRenderContextStack& rc, const CCropMark& mark)
{
    const unsigned short edges = mark.GetEdges();
    // Leaving here, before the pen is pushed, keeps the pen stack balanced.
    if (edges == 0)
        return;
    // The trimmed corners on the sheet.
    RECT trimmed = mark.GetPage();
    mark.GetTransform().ApplyTo(trimmed);
    RECT bleed = mark.GetBleedPage();
    mark.GetTransform().ApplyTo(bleed);
    // Negative settings count as 0, so a mark never starts inside the trim or runs back towards
    // the page.
    const int gap = std::max(mark.GetGap(), 0);
    const int size = std::max(mark.GetSize(), 0);
    rc.PushPen(VorelGDI::CSurfacePen::Device(kBlack));
    // Marks start beyond the bleed and the gap, in line with the trim.
    const int left = std::min(trimmed.left, bleed.left) - gap;
    const int right = std::max(trimmed.right, bleed.right) + gap;
    const int top = std::min(trimmed.top, bleed.top) - gap;
    const int bottom = std::max(trimmed.bottom, bleed.bottom) + gap;
    if (edges & CCropMark::Left) {
        Line(rc, left, trimmed.top, left - size, trimmed.top);
        Line(rc, left, trimmed.bottom, left - size, trimmed.bottom);
    }
    if (edges & CCropMark::Right) {
        Line(rc, right, trimmed.top, right + size, trimmed.top);
        Line(rc, right, trimmed.bottom, right + size, trimmed.bottom);
    }
    if (edges & CCropMark::Top) {
        Line(rc, trimmed.left, top, trimmed.left, top - size);
        Line(rc, trimmed.right, top, trimmed.right, top - size);
    }
    if (edges & CCropMark::Bottom) {
        Line(rc, trimmed.left, bottom, trimmed.left, bottom + size);
        Line(rc, trimmed.right, bottom, trimmed.right, bottom + size);
    }
    rc.PopPen();
}

void CPageMarksHelper::DrawAllPageMarks(const DNDocPrintInfo& info, VorelGDI::CRenderContextStack& rc,
                                        const BasePaginate& paginator, int sheet, int)
{
    // The crop marks don't depend on the data extents, so they are drawn even when the empty
    // rectangle below ends the method.
    if (const CropMarkList* marks = paginator.GetSheetCropMarks(sheet))
        for (const CCropMark& mark : *marks)
            DrawCropMark(rc, mark);
    const CRect data = paginator.GetSheetDataExtents(sheet);
    if (data.IsRectEmpty())
        return;
    const int reach = std::max(info.GetCropExtra(), 0);
    // At least 1, since this is also the patch width by which both bars advance.
    const int size = std::max(info.GetCropSize(), 1);
    if (info.GetRegMarks()) {
        const int cx = (data.left + data.right) / 2;
        const int cy = (data.top + data.bottom) / 2;
        const bool negative = info.GetRegMarksNeg();
        // The centre lies half a size inside the reach, so the mark's outer edge ends on it. With
        // the data's top at 1000, a reach of 300 and a size of 100, the centre is 750 and the mark
        // spans 700 to 800.
        RegistrationMark(rc, cx, data.top - reach + size / 2, size, negative);
        RegistrationMark(rc, cx, data.bottom + reach - size / 2, size, negative);
        RegistrationMark(rc, data.left - reach + size / 2, cy, size, negative);
        RegistrationMark(rc, data.right + reach - size / 2, cy, size, negative);
    }
    const int patch = size;
    const int barTop = data.top - reach;
    if (info.GetColourBar()) {
        // The colour bar grows rightwards from the data's left edge. Patches are one size wide and
        // half a size high, and share the top line of the shade bar.
        int x = data.left;
        rc.PushPen(VorelGDI::CSurfacePen::Device(kBlack));
        for (DWORD colour : kBarColours) {
            rc.PushBrush(VorelGDI::CSurfaceBrush(colour));
            rc.Rectangle(CRect(x, barTop, x + patch, barTop + patch / 2));
            rc.PopBrush();
            x += patch;
        }
        rc.PopPen();
    }
    if (info.GetShadeBar()) {
        // Starts ten patches in from the right, so the last patch ends on the data's right edge.
        int x = data.right - kShadeSteps * patch;
        rc.PushPen(VorelGDI::CSurfacePen::Device(kBlack));
        for (int step = 1; step <= kShadeSteps; ++step) {
            // Integer steps from light to dark: step 1 gives 255 - 25 = 230, step 5 gives 128 and
            // step 10 gives 0, black. Plain white is not among the steps.
            const DWORD grey = DWORD(255 - 255 * step / kShadeSteps);
            rc.PushBrush(VorelGDI::CSurfaceBrush(grey | grey << 8 | grey << 16));
            rc.Rectangle(CRect(x, barTop, x + patch, barTop + patch / 2));
            rc.PopBrush();
            x += patch;
        }
        rc.PopPen();
    }
    if (info.GetJobInformation()) {
        CString line = info.GetJobTitle();
        if (!info.GetJobAuthor().IsEmpty())
            line += u"  " + info.GetJobAuthor();
        // Sheets are counted from 0 in the code but printed from 1: sheet 2 ends the line with
        // "3".
        line += u"  " + CString(QString::number(sheet + 1));
        rc.TextOutW(CPoint(data.left, data.bottom + reach), line, VorelGDI::CRenderContextStack::AlignLeft |
                                                                    VorelGDI::CRenderContextStack::AlignBottom);
    }
}
