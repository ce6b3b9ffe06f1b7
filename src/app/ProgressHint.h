#pragma once

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// What a long operation shows while it runs: the message, the progress
// control's colours and window style, and its range, position and step.
class ProgressHint : public CObject
{
public:
    static constexpr COLORREF kDefaultColour = 0x00FF0000;
    // WS_CHILD with WS_VISIBLE.
    static constexpr DWORD kDefaultStyle = 0x50000000;
    static constexpr DWORD kVisibleStyle = 0x10000000;

    ProgressHint() = default;
    ProgressHint(const CString& message, COLORREF firstColour, COLORREF secondColour, COLORREF textColour, int lower,
                 int upper, int position, int step, DWORD style)
        : m_strMessage(message), m_crFirst(firstColour), m_crSecond(secondColour), m_crText(textColour),
          m_nLower(lower), m_nUpper(upper), m_nPosition(position), m_nStep(step), m_dwStyle(style)
    {
    }

    CString m_strMessage;
    COLORREF m_crFirst = kDefaultColour;
    COLORREF m_crSecond = kDefaultColour;
    COLORREF m_crText = 0;
    int m_nLower = 0;
    int m_nUpper = 9;
    int m_nPosition = 0;
    int m_nStep = 1;
    DWORD m_dwStyle = kDefaultStyle;
};
