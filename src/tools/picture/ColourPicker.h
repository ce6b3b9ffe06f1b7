#pragma once

#include <memory>

#include <QPoint>

#include "platform/mfc/CPoint.h"

class ColourPickerZoomWnd;
class DornelView;
class QWidget;

namespace VorelGDI {
class CColour;
class CColourRC;
} // namespace VorelGDI

// One colour pick from start to end: the tiny render context a page view
// draws its document into at the pointer, the magnifier that follows the
// pointer and the colour found last. Over a page view the colour is the one
// the document renders there, over anything else the screen's pixel.
class ColourPicker
{
public:
    ColourPicker();
    ~ColourPicker();
    ColourPicker(const ColourPicker&) = delete;
    ColourPicker& operator=(const ColourPicker&) = delete;

    // A new render context, and the magnifier as a child of the window
    // given (none without one; picking works without it).
    void Begin(QWidget* magnifierOwner);
    // The colour at the screen point replaces the one picked before; the
    // magnifier moves beside the point.
    void SampleAt(const QPoint& screen);
    // A sample at the screen point whose colour goes to the view as the
    // live colour (hint 52); false when no pick runs or no colour was found.
    bool SampleForView(const QPoint& screen, DornelView* view);
    void End();

    bool IsRunning() const { return m_pContext != nullptr; }
    // The colour found last; null when none was.
    const VorelGDI::CColour* GetPicked() const { return m_pPicked.get(); }
    ColourPickerZoomWnd* GetMagnifier() const { return m_pMagnifier.get(); }
    const QPoint& GetLastScreenPoint() const { return m_lastScreen; }

    // The colour the view's document shows at the client point, drawn into
    // the context (caller owns the colour; null for a view without a
    // document or a tile engine).
    static VorelGDI::CColour* PickInView(DornelView& view, const CPoint& client, VorelGDI::CColourRC& context);

private:
    std::unique_ptr<VorelGDI::CColourRC> m_pContext;
    std::unique_ptr<ColourPickerZoomWnd> m_pMagnifier;
    std::unique_ptr<VorelGDI::CColour> m_pPicked;
    QPoint m_lastScreen;
};
