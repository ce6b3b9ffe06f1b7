#pragma once

#include <random>

#include "platform/common/VCCmdStack.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/text/CRoot.h"

class VCCmd;
namespace Story {
class CStory;
}

// Random edits through commands on one stack, over a root of three stories.
class RandomEditor
{
public:
    explicit RandomEditor(unsigned seed);

    Story::CRoot& Root() { return m_root; }
    VCCmdStack& Stack() { return m_stack; }

    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }

    // One command on the stack: typing that goes on where the last character
    // went, or any text command on a random range of a random story.
    void Edit();

private:
    CString RandomText();
    Kernel::CPtr<VCCmd> MakeCommand();

    Story::CRoot m_root;
    Story::CStory* m_pTyping = nullptr;
    int m_nTypingAt = 0;
    std::mt19937 m_random;
    VCCmdStack m_stack;
};
