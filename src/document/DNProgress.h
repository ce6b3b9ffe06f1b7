#pragma once

#include <algorithm>
#include <vector>

#include "platform/mfc/CString.h"

class IProgressDisplay;

// The progress of a long load, save or export. It keeps the state; one that
// asked for the status bar also shows there while it runs, through the
// display the main window installs (only the outermost of several running
// at once shows).
class DNProgress
{
public:
    virtual ~DNProgress() { Hide(); }

    // Null takes the display away (the window goes).
    static void SetDisplay(IProgressDisplay* display);
    static IProgressDisplay* GetDisplay();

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
    // Shows the progress in the status bar with the caption while it runs.
    void SetStatusBar(const CString& caption)
    {
        SetText(caption);
        m_bStatusBar = true;
        if (m_bRunning)
            Show();
    }
    void Start()
    {
        m_bRunning = true;
        MoveTo(0);
        Show();
    }
    void Step()
    {
        if (m_nested.empty())
            MoveTo(m_nPosition + m_nStep);
        else
            m_nested.back().Advance(1);
    }
    // Steps done elsewhere (by page writers of their own), counted at once.
    void StepBy(int steps)
    {
        if (steps > 0)
            MoveTo(m_nPosition + steps * m_nStep);
    }
    void Finish()
    {
        m_nested.clear();
        m_bRunning = false;
        MoveTo(m_nHigh);
        Hide();
    }

    // A part of the work that counts its own steps, worth share steps of
    // whatever it is part of: however many steps it takes, it moves this
    // progress by share at its end.
    void BeginNested(int share = 1) { m_nested.push_back({std::max(0, share), 0}); }
    void EndNested()
    {
        if (m_nested.empty())
            return;
        const int share = m_nested.back().share;
        m_nested.pop_back();
        if (m_nested.empty())
            MoveTo(m_nPosition + share * m_nStep);
        else
            m_nested.back().Advance(share);
    }
    int GetNestingDepth() const { return int(m_nested.size()); }

    const CString& GetText() const { return m_strText; }
    int GetRange() const { return m_nHigh; }
    int GetPosition() const { return m_nPosition; }
    bool IsRunning() const { return m_bRunning; }

private:
    void MoveTo(int position);
    void Show();
    void Hide();

    struct Nested
    {
        int share;
        int done;
        void Advance(int steps) { done = std::min(done + steps, share); }
    };

    CString m_strText;
    int m_nLow = 0;
    int m_nHigh = 0;
    int m_nStep = 1;
    int m_nPosition = 0;
    bool m_bRunning = false;
    bool m_bStatusBar = false;
    std::vector<Nested> m_nested;
};
