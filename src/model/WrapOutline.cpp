#include "model/WrapOutline.h"

IMPLEMENT_SERIAL(WrapOutline, VCObject, VERSIONABLE_SCHEMA | 10)

WrapOutline::WrapOutline()
{
    ResetWrapOutline();
}

WrapOutline::WrapOutline(const WrapOutline& other) : VCObject(other)
{
    CopyFromWrapOutline(other);
}

WrapOutline& WrapOutline::operator=(const WrapOutline& other)
{
    CopyFromWrapOutline(other);
    return *this;
}

WrapOutline::~WrapOutline() = default;

void WrapOutline::ResetWrapOutline()
{
    m_nWrapStyle = 0;
    m_nWrapToSide = 0;
    m_rcBorders.SetRect(DefaultBorder, DefaultBorder, DefaultBorder, DefaultBorder);
    m_Outline.DeleteAll();
}

void WrapOutline::CopyFromWrapOutline(const WrapOutline& other)
{
    if (&other == this)
        return;
    m_Outline = other.m_Outline;
    m_nWrapStyle = other.m_nWrapStyle;
    m_nWrapToSide = other.m_nWrapToSide;
    m_rcBorders = other.m_rcBorders;
}

bool WrapOutline::GetProperties(IClassProperty*)
{
    return false;
}

bool WrapOutline::SetProperties(IClassProperty*)
{
    return false;
}
