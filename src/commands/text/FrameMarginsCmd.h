#pragma once

#include <memory>

#include "commands/text/FrameSelectionCmd.h"
#include "platform/mfc/CRect.h"

class Frame;
class ObjectPosition;

// "Frame Properties": one column's rectangle, the column count and gap, the
// vertical alignment or the padding of the selected text frame.
class FrameMarginsCmd : public FrameSelectionCmd
{
public:
    enum Kind
    {
        ColumnRect = 0,
        Columns = 1,
        VerticalAlignment = 2,
        Padding = 3
    };

    FrameMarginsCmd(int columnIndex, const CRect& rect);
    FrameMarginsCmd(int columnCount, int gap, bool textWrap);
    explicit FrameMarginsCmd(int verticalAlignment);
    FrameMarginsCmd(int left, int top, int right, int bottom);
    ~FrameMarginsCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;

    int GetKind() const { return m_nKind; }
    // Whether the last Redo switched the frame's text wrap.
    bool WrapChanged() const { return m_bWrapChanged; }

private:
    FrameMarginsCmd(int kind, int columnIndex);
    void Relayout(Frame& frame) const;

    int m_nKind;
    int m_nColumnIndex = 0;
    CRect m_rcColumn;
    int m_nColumnCount = -1;
    int m_nGap = 0;
    bool m_bTextWrap = true;
    bool m_bWrapChanged = false;
    int m_nVAlign = 0;
    CRect m_rcPadding;
    std::unique_ptr<ObjectPosition> m_pSnapshot;
};
