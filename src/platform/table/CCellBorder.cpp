/*
 * Holds the drawing attributes of one cell edge as privately owned clones, with an absent or
 * "none" fill or line style kept as a null pointer. Copying, comparing and loading all go through
 * the same helpers and setters, so the visibility and equality tests can rely on that one form of
 * "nothing". Loading fills local objects first and hands them to the setters only when every value
 * has been read.
 */
#include "platform/table/CCellBorder.h"

#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"

namespace Table {

std::unique_ptr<VorelGDI::CFill> CopyFill(const VorelGDI::CFill* fill)
{
    // A fill object that says it is none becomes null here, so a stored border never holds one.
    if (!fill || fill->IsNone())
        return nullptr;
    return std::unique_ptr<VorelGDI::CFill>(fill->Clone());
}

bool SameFill(const VorelGDI::CFill* a, const VorelGDI::CFill* b)
{
    // With one side null the fills differ; with both null they are equal. Only two real fills are
    // compared by value.
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

CCellBorder::CCellBorder(const CCellBorder& other)
{
    *this = other;
}

CCellBorder& CCellBorder::operator=(const CCellBorder& other)
{
    if (this == &other)
        return *this;
    // The setters clone, so the two borders share no objects afterwards.
    SetPenFill(other.m_penFill.get());
    SetPenTransparency(other.m_penTransparency.get());
    SetLineStyle(other.m_lineStyle.get());
    m_bHidden = other.m_bHidden;
    return *this;
}

int CCellBorder::GetWidth() const
{
    return m_lineStyle ? m_lineStyle->GetWidth() : 0;
}

void CCellBorder::SetWidth(int width)
{
    // Without a line style there is nowhere to keep a width, so the call has no effect. Negative
    // widths become 0, which makes the border invisible.
    if (m_lineStyle)
        m_lineStyle->SetWidth(width < 0 ? 0 : width);
}

bool CCellBorder::IsVisible() const
{
    // The transparency and the hidden flag play no part in this test.
    return m_lineStyle && m_penFill && GetWidth() > 0;
}

void CCellBorder::SetPenFill(const VorelGDI::CFill* fill)
{
    m_penFill = CopyFill(fill);
}

void CCellBorder::SetPenTransparency(const VorelGDI::CFill* transparency)
{
    m_penTransparency = CopyFill(transparency);
}

void CCellBorder::SetLineStyle(const VorelGDI::CLineStyle* style)
{
    if (!style || style->IsNone())
        m_lineStyle.reset();
    else
        m_lineStyle.reset(style->Clone());
}

bool CCellBorder::operator==(const CCellBorder& other) const
{
    const bool sameStyle = (!m_lineStyle && !other.m_lineStyle) ||
                           (m_lineStyle && other.m_lineStyle && *m_lineStyle == *other.m_lineStyle);
    return sameStyle && SameFill(m_penFill.get(), other.m_penFill.get()) &&
           SameFill(m_penTransparency.get(), other.m_penTransparency.get()) && m_bHidden == other.m_bHidden;
}

bool CCellBorder::ExchangeProperties(PropertyExchange& outer, const CString& key)
{
    using Kernel::Props::Exchange;
    using Kernel::Props::ExchangeObject;
    IClassProperty* node = outer.IsStoring() ? outer.GetNode()->AddChild(key) : outer.GetNode()->FindChild(key);
    // This resets the hidden flag as well as the fills and line style.
    if (!node) {
        *this = CCellBorder();
        return true;
    }
    PropertyExchange ex = outer.Child(node);
    bool hidden = m_bHidden;
    std::unique_ptr<VorelGDI::CFill> fill, transparency;
    std::unique_ptr<VorelGDI::CLineStyle> style;
    auto none = [] { return nullptr; };
    // The current members are passed in for storing, while loaded objects land in the locals. A
    // failure at any of the four leaves the members untouched.
    if (!Exchange(ex, CString(u"Hidden"), hidden, false) ||
        !ExchangeObject(ex, CString(u"PenFill"), m_penFill.get(), fill, none) ||
        !ExchangeObject(ex, CString(u"PenTransparency"), m_penTransparency.get(), transparency, none) ||
        !ExchangeObject(ex, CString(u"LineStyle"), m_lineStyle.get(), style, none))
        return false;
    if (ex.IsLoading()) {
        SetPenFill(fill.get());
        SetPenTransparency(transparency.get());
        SetLineStyle(style.get());
        m_bHidden = hidden;
    }
    return true;
}

} // namespace Table
