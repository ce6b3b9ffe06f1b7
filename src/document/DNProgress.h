#pragma once

#include "platform/mfc/CString.h"

// The progress of a long load, save or export. This base keeps the state
// without showing anything (as exports without a window run); the window
// layer above the document overrides it to show the state.
class DNProgress
{
public:
    virtual ~DNProgress() = default;

    virtual void SetText(const CString& text) { m_strText = text; }
    // Position out of the range, both counted in steps.
    virtual void SetRange(int range) { m_nHigh = range; }
    virtual void SetPosition(int position) { m_nPosition = position; }

    // A range from low to high, moved by step.
    void SetRange(int low, int high, int step)
    {
        m_nLow = low;
        m_nStep = step;
        SetRange(high < low ? 0 : high - low);
    }
    // The caption shown beside the bar.
    void SetStatusBar(const CString& caption) { SetText(caption); }
    void Start()
    {
        m_bRunning = true;
        SetPosition(0);
    }
    void Step() { SetPosition(m_nPosition + m_nStep); }
    void Finish()
    {
        m_bRunning = false;
        SetPosition(m_nHigh);
    }

    const CString& GetText() const { return m_strText; }
    int GetRange() const { return m_nHigh; }
    int GetPosition() const { return m_nPosition; }
    bool IsRunning() const { return m_bRunning; }

private:
    CString m_strText;
    int m_nLow = 0;
    int m_nHigh = 0;
    int m_nStep = 1;
    int m_nPosition = 0;
    bool m_bRunning = false;
};
