/*
 * Walks one level of siblings, giving home first while it is pending.
 */
#include "model/site/HyperlinkTreeIteratorLevel.h"

HyperlinkTree* HyperlinkTreeIteratorLevel::Current()
{
    return m_bHomePending ? m_pHome : m_pPosition;
}

void HyperlinkTreeIteratorLevel::Next()
{
    if (m_bHomePending) {
        m_bHomePending = false;
        // The position already stands on the level's first entry, so it must not move yet.
        return;
    }
    Advance();
    ApplySkipRule();
}

void HyperlinkTreeIteratorLevel::Advance()
{
    m_pPosition = NextSibling(m_pPosition);
    if (m_pPosition && m_pPosition == m_pHome)
        m_pPosition = NextSibling(m_pPosition);
}
