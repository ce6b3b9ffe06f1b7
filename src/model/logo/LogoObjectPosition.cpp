/*
 * Copies a logo's canvas state on construction and writes it back on Restore, after the base class
 * has restored its part. It reads the logo's private members as a friend.
 */
#include "model/logo/LogoObjectPosition.h"

#include "model/logo/LogoObject.h"
#include "platform/gdi/colour/CColour.h"

IMPLEMENT_DYNAMIC(LogoObjectPosition, ObjectPosition)

LogoObjectPosition::LogoObjectPosition(LogoObject* logo, bool full) : ObjectPosition(logo, full)
{
    Capture(logo);
}

LogoObjectPosition::~LogoObjectPosition() = default;

void LogoObjectPosition::Capture(DrawObject* object)
{
    auto* logo = dynamic_cast<LogoObject*>(object);
    if (!logo)
        return;
    m_NaturalSize = logo->m_NaturalSize;
    m_rcCanvas = logo->m_rcCanvas;
    m_CanvasLayout = logo->m_CanvasLayout;
    m_Guides = logo->m_Guides;
    // A clone keeps the snapshot independent of later changes to the logo's colour.
    m_pCanvasColour.reset(logo->m_pCanvasColour ? logo->m_pCanvasColour->Clone() : nullptr);
}

void LogoObjectPosition::Restore(bool refresh)
{
    ObjectPosition::Restore(refresh);
    auto* logo = dynamic_cast<LogoObject*>(GetObject());
    if (!logo)
        return;
    logo->m_NaturalSize = m_NaturalSize;
    logo->m_rcCanvas = m_rcCanvas;
    logo->m_CanvasLayout = m_CanvasLayout;
    logo->m_Guides = m_Guides;
    // SetCanvasColour clones again, so the snapshot keeps its colour and can be restored more than
    // once.
    logo->SetCanvasColour(m_pCanvasColour.get());
}
