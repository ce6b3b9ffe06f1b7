#pragma once

#include <memory>

#include "commands/SelectionCmd.h"

class Hyperlink;

// Sets or clears the hyperlink of the single selected object. Do, Undo and
// Redo are one exchange of the command's link and the object's.
class HyperlinkCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(HyperlinkCmd)

public:
    // The command takes the link; null clears the object's.
    explicit HyperlinkCmd(Hyperlink* link);
    ~HyperlinkCmd() override;

    // "Insert Hyperlink".
    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    // Hint 6, the exchange, hint 7; nothing without a single object.
    void Swap();

    std::unique_ptr<Hyperlink> m_pLink;
    // Whether the object holds the command's link now: a Do that failed
    // before its exchange leaves Undo nothing to do.
    bool m_bSwapped = false;
};
