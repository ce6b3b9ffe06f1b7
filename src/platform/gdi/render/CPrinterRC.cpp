/*
 * Puts the render context stack onto a painter that its caller owns. The constructor sets the
 * print options, attaching hands the painter down, and a document or page start drops the
 * remembered painter state, so the next drawing sets clip and transform again.
 */
#include "platform/gdi/render/CPrinterRC.h"

#include <algorithm>

#include <QPainter>

namespace VorelGDI {

CPrinterRC::CPrinterRC(int dpi) : CRenderContextStack(dpi)
{
    SetDrawMode(DrawModePrint);
    SetPrinterDC(true);
    SetTextAsGlyphs(true);
}

CPrinterRC::~CPrinterRC()
{
    Detach();
}

bool CPrinterRC::Attach(QPainter& painter)
{
    AttachPainter(&painter);
    return IsAttached();
}

void CPrinterRC::Detach()
{
    AttachPainter(nullptr);
}

void CPrinterRC::StartDocW()
{
    m_nPages = 0;
    EndPainting();
}

void CPrinterRC::StartPage()
{
    ++m_nPages;
    EndPainting();
}

void CPrinterRC::SetTransparentOptions(int resolution, bool, bool polyClip, int imageOption)
{
    m_nTransparentRes = std::max(resolution, 1);
    m_bPolyClip = polyClip;
    m_nImageOption = std::clamp(imageOption, 0, 2);
}

} // namespace VorelGDI
