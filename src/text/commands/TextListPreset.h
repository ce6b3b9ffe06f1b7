#pragma once

#include "platform/kernel/CPtr.h"

namespace Story {
class CListAtts;
class CParaAttsDelta;
} // namespace Story

// The list the Bulleted List and Numbered List commands turn on: a bullet
// list or a numbered list of one level, its marker and indents the engine's
// own first-level defaults.
class TextListPreset
{
public:
    enum Kind
    {
        Bullets = 0,
        Numbers = 1
    };

    explicit TextListPreset(Kind kind);

    Kind GetKind() const { return m_kind; }
    // Whether the list attributes are a list of the preset's kind.
    bool Matches(const Story::CListAtts* lists) const;
    // The paragraph change that turns the list on, or takes any list off.
    Kernel::CPtr<Story::CParaAttsDelta> GetListDelta() const;
    Kernel::CPtr<Story::CParaAttsDelta> GetNoListDelta() const;

private:
    Kind m_kind;
    Kernel::CPtr<const Story::CListAtts> m_list;
};
