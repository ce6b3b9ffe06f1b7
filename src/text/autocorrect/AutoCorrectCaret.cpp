/*
 * Copies the active selection on construction and assigns the copy back on destruction, so an
 * instance has to outlive the undo it brackets.
 */
#include "text/autocorrect/AutoCorrectCaret.h"

#include <stdexcept>

#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"

AutoCorrectCaret::AutoCorrectCaret(Story::CRoot* root)
{
    m_pActive = root ? root->GetActiveSelection() : nullptr;
    if (m_pActive && m_pActive->HasPosition())
        m_pKept = std::make_unique<Story::CSelection>(*m_pActive, false);
}

AutoCorrectCaret::~AutoCorrectCaret()
{
    if (!m_pActive || !m_pKept)
        return;
    // An exception leaving a destructor would end the program, so a failed restore is caught here.
    try {
        *m_pActive = *m_pKept;
    } catch (const std::out_of_range&) {
        // The text no longer holds the position: the undo's caret stays.
    }
}
