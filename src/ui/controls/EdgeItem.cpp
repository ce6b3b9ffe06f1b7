/*
 * Gives an edge its own clones of a line style and a fill, so it never holds the caller's
 * pointers.
 */
#include "ui/controls/EdgeItem.h"

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"

EdgeItem::EdgeItem() = default;
EdgeItem::~EdgeItem() = default;

void EdgeItem::SetLineStyle(const VorelGDI::CLineStyle* style)
{
    m_pLineStyle.reset(style ? style->Clone() : nullptr);
}

void EdgeItem::SetFill(const VorelGDI::CFill* fill)
{
    m_pFill.reset(fill ? fill->Clone() : nullptr);
}
