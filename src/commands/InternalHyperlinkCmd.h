#pragma once

#include <memory>

#include "commands/SelectionCmd.h"

class Hyperlink;

// Sets one of the numbered links the single selected object carries
// besides its own (a marquee's messages); sends no hints.
class InternalHyperlinkCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(InternalHyperlinkCmd)

public:
    // The command takes the link; null leaves the number without one.
    InternalHyperlinkCmd(int index, Hyperlink* link);
    ~InternalHyperlinkCmd() override;

    // "Insert Hyperlink".
    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    void Swap();

    int m_nIndex;
    std::unique_ptr<Hyperlink> m_pLink;
    bool m_bSwapped = false;
};
