/*
 * Presents a theme-graphic bar through the interface the text bar writer reads. The constructor
 * collects the rollover children once, in sibling order, and the count, captions and indexes are
 * answered from that list, while look, direction and box are asked of the settings at each call.
 * The list holds plain pointers and is not refilled, so the buttons must be current before
 * construction and must outlive this object.
 */
#include "web/export/navbars/ThemeGraphicTextNavBar.h"

#include <algorithm>

#include "model/themegraphics/ThemeGraphicObjectRollover.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/navbars/ThemeGraphicNavBarSettings.h"
#include "web/objects/NavBarObject.h"

ThemeGraphicTextNavBar::ThemeGraphicTextNavBar(HTMLExportVisitor& visitor, ThemeGraphicNavBarSettings& settings)
    : m_Visitor(visitor), m_Settings(settings)
{
    // Children of other kinds are skipped, so an index counts rollovers only: with rollover,
    // other, rollover, the last one is button 1, not 2.
    for (Tree* child = settings.GetBar().GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* button = dynamic_cast<ThemeGraphicObjectRollover*>(child))
            m_Buttons.push_back(button);
}

const WebNavMenuProperties* ThemeGraphicTextNavBar::GetMenuProperties() const
{
    return &m_Settings.GetTextMenuProperties();
}

bool ThemeGraphicTextNavBar::IsHorizontal() const
{
    return m_Settings.GetBar().GetHorizontal();
}

CRect ThemeGraphicTextNavBar::GetBarRect() const
{
    return m_Visitor.GetObjectBox(&m_Settings.GetBar());
}

int ThemeGraphicTextNavBar::GetButtonCount() const
{
    return int(m_Buttons.size());
}

CRect ThemeGraphicTextNavBar::GetButtonRect(int) const
{
    return GetBarRect();
}

CString ThemeGraphicTextNavBar::GetCaption(int button) const
{
    if (button < 0 || button >= GetButtonCount())
        return CString();
    return m_Buttons[size_t(button)]->GetCaption();
}

CString ThemeGraphicTextNavBar::GetClassName() const
{
    return CString();
}

DrawObject* ThemeGraphicTextNavBar::GetCodeItemObject() const
{
    return &m_Settings.GetBar();
}

int ThemeGraphicTextNavBar::IndexOf(const ThemeGraphicObjectRollover* button) const
{
    const auto at = std::find(m_Buttons.begin(), m_Buttons.end(), button);
    return at == m_Buttons.end() ? -1 : int(at - m_Buttons.begin());
}
