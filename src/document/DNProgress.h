#pragma once

#include <memory>
#include <vector>

#include "document/CDN6Progress.h"
#include "platform/common/VCProgress.h"
#include "platform/mfc/CString.h"

class IProgressDisplay;

// The progress of a long load, save or export. It counts as VCProgress does;
// one that asked for the status bar also shows there from its first Start
// to the matching last Finish, through the display the main window installs
// (only the outermost of several running at once shows).
class DNProgress : public VCProgress, public CDN6Progress
{
public:
    DNProgress() = default;
    DNProgress(int min, int max, int step) : VCProgress(min, max, step) {}
    // Closes every open Start, so an unwinding exception removes the pane.
    ~DNProgress() override;

    // Null takes the display away (the window goes).
    static void SetDisplay(IProgressDisplay* display);
    static IProgressDisplay* GetDisplay();

    // Shows the progress in the status bar with the caption while it runs;
    // an empty caption leaves the status bar alone.
    void SetStatusBar(const CString& caption);
    virtual void SetText(const CString& text) { m_strText = text; }

    void Start() override;
    void Finish() override;
    VCProgress* DetachChild(bool advance) override;
    void Reset() override;
    void Step() override;
    void Advance(int steps) override;
    void SetPos(int value) override;
    void SetRange(int min, int max, int step) override;
    void ExtendRange(int steps) override;
    void SetMax(int value) override;

    // A range of so many steps from the current minimum.
    void SetRange(int range) { SetRange(GetMin(), GetMin() + range, GetStep()); }
    // The position counted from the minimum.
    void SetPosition(int position) { SetPos(GetMin() + position); }
    // Steps done elsewhere (by page writers of their own), counted at once.
    void StepBy(int steps)
    {
        if (steps > 0)
            Advance(steps * GetStep());
    }

    // A part of the work that counts its own steps, worth share steps of
    // whatever it is part of: its steps move this progress inside the share
    // and its end moves it past the whole share.
    void BeginNested(int share = 1);
    void EndNested();
    int GetNestingDepth() const { return int(m_nested.size()); }

    const CString& GetText() const { return m_strText; }
    int GetRange() const { return GetMax() - GetMin(); }
    int GetPosition() const { return GetPos() - GetMin(); }
    bool IsRunning() const { return m_nDepth > 0; }
    int GetDepth() const { return m_nDepth; }

private:
    void MirrorPos();
    void MirrorRange();
    void Show();
    void Hide();

    CString m_strText;
    bool m_bStatusBar = false;
    int m_nDepth = 0;
    int m_nShownPos = 0;
    std::vector<std::unique_ptr<VCProgress>> m_nested;
};
