#pragma once

#include "platform/common/VCRect.h"

namespace Story {

class CLayout;

// A layout's composed lines were thrown away.
class CUncomposeEvent
{
public:
    explicit CUncomposeEvent(CLayout* layout) : m_pLayout(layout) {}
    CLayout* GetLayout() const { return m_pLayout; }

private:
    CLayout* m_pLayout;
};

} // namespace Story
