#pragma once

#include "commands/text/FrameSelectionCmd.h"

class Frame;

// Switches the selected frame between an HTML text frame and a creative
// text frame, or sets its HTML text overflow option. Undo swaps back, so
// it is the same as Redo.
class FrameCmd : public FrameSelectionCmd
{
    DECLARE_DYNAMIC(FrameCmd)

public:
    enum Kind
    {
        None = 0,
        HtmlFrame = 1,
        OverflowOption = 2
    };

    FrameCmd() = default;
    ~FrameCmd() override;

    void SetHtmlFrame(bool html);
    void SetOverflowOption(int option);
    int GetKind() const { return m_nKind; }

    // Empty: the transaction's description is shown.
    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;

private:
    int m_nKind = None;
    bool m_bHtml = false;
    int m_nOverflow = 0;
};
