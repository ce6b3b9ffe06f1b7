// The render context's playing of metafile pictures.
#include <QPainter>

#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

namespace {

constexpr int kLastPicMode = 3;

} // namespace

void CRenderContextStack::SetPicMode(int mode)
{
    if (mode < 0 || mode > kLastPicMode)
        throw CInvalidArgException(u"picture mode outside 0 to 3");
    m_nPicMode = mode;
}

int CRenderContextStack::PicModeForPlayMode(int playMode, int currentMode)
{
    static constexpr int modes[] = {0, 1, 3, 2};
    return playMode >= 0 && playMode <= kLastPicMode ? modes[playMode] : currentMode;
}

void CRenderContextStack::PlayMetaFile(const CGDIMetafile& metafile, const RECT& rect, const CString&)
{
    if (!metafile.HasContent() || rect.right == rect.left || rect.bottom == rect.top || !m_pTarget)
        return;
    const QTransform device = GetQDeviceTransform();
    if (!device.isInvertible())
        return;
    const QRectF logical(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom));
    const QRectF visible =
        device.mapRect(logical.normalized()).adjusted(-1, -1, 1, 1) & GetVisibleClipBounds();
    if (visible.isEmpty())
        return;
    const auto play = [&](QPainter& painter) { metafile.Play(painter, logical, m_nPicMode); };
    // A feathered clip needs the picture in a layer that its mask then
    // multiplies; otherwise it is played straight onto the target.
    if (m_clipStack.back().mask)
        CompositeLayer(visible, QColor(), false, play);
    else
        play(GetTargetPainter(device));
}

} // namespace VorelGDI
