#pragma once

#include <memory>

namespace Story {
class CRoot;
class CSelection;
} // namespace Story

// Keeps the root's active selection through an undo: taken when made and
// put back when it goes, so undoing a correction leaves the caret alone.
class AutoCorrectCaret
{
public:
    explicit AutoCorrectCaret(Story::CRoot* root);
    ~AutoCorrectCaret();
    AutoCorrectCaret(const AutoCorrectCaret&) = delete;
    AutoCorrectCaret& operator=(const AutoCorrectCaret&) = delete;

private:
    Story::CSelection* m_pActive = nullptr;
    std::unique_ptr<Story::CSelection> m_pKept;
};
