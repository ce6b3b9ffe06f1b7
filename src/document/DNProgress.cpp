/*
 * Counts the steps of a long job and copies its range and position to the one shared display. The
 * counting is left to VCProgress: the overrides call the base first and then mirror the result,
 * which reaches the display only while this object owns it and the call is on the UI thread. Show
 * takes ownership, at the outermost Start or when a caption arrives during a run, and Hide gives
 * it up. SetDisplay has to run on the UI thread before anything can show, because it is what marks
 * that thread.
 */
#include "document/DNProgress.h"

#include "document/IProgressDisplay.h"

namespace {

// The display is the UI thread's: progress counted on other threads
// (previews, workers) never shows.
struct Shown
{
    IProgressDisplay* display = nullptr;
    const DNProgress* owner = nullptr;
};

// Set only by SetDisplay, on the thread that calls it. Showing, Show and Hide test it before they
// use the shared record, which has no lock.
thread_local bool t_bUiThread = false;

Shown& Current()
{
    static Shown shown;
    return shown;
}

bool Showing(const DNProgress* progress)
{
    const Shown& shown = Current();
    return t_bUiThread && shown.display && shown.owner == progress;
}

} // namespace

DNProgress::~DNProgress()
{
    // Finish takes one level off per call, so the loop ends.
    while (m_nDepth > 0)
        Finish();
    while (!m_nested.empty())
        EndNested();
    Hide();
}

void DNProgress::SetDisplay(IProgressDisplay* display)
{
    Shown& shown = Current();
    if (shown.display && shown.owner)
        shown.display->HideProgress();
    // The owner is dropped with the old display, so a progress already running does not appear on
    // the new one until it calls Show again.
    shown = {display, nullptr};
    t_bUiThread = display != nullptr;
}

IProgressDisplay* DNProgress::GetDisplay()
{
    return Current().display;
}

void DNProgress::SetStatusBar(const CString& caption)
{
    SetText(caption);
    m_bStatusBar = !caption.IsEmpty();
    if (!m_bStatusBar)
        Hide();
    else if (m_nDepth > 0)
        Show();
}

void DNProgress::Start()
{
    Reset();
    if (m_nDepth == 0)
        Show();
    ++m_nDepth;
}

void DNProgress::Finish()
{
    VCProgress::Finish();
    MirrorPos();
    // A Finish without a matching Start leaves the depth at 0 and hides nothing.
    if (m_nDepth > 0 && --m_nDepth == 0)
        Hide();
}

VCProgress* DNProgress::DetachChild(bool advance)
{
    VCProgress* child = VCProgress::DetachChild(advance);
    MirrorPos();
    return child;
}

void DNProgress::Reset()
{
    VCProgress::Reset();
    MirrorPos();
}

void DNProgress::Step()
{
    // Advance shows the new position.
    VCProgress::Step();
}

void DNProgress::Advance(int steps)
{
    VCProgress::Advance(steps);
    MirrorPos();
}

void DNProgress::SetPos(int value)
{
    VCProgress::SetPos(value);
    MirrorPos();
}

void DNProgress::SetRange(int min, int max, int step)
{
    VCProgress::SetRange(min, max, step);
    MirrorRange();
}

void DNProgress::ExtendRange(int steps)
{
    VCProgress::ExtendRange(steps);
    MirrorRange();
}

void DNProgress::SetMax(int value)
{
    VCProgress::SetMax(value);
    MirrorRange();
}

void DNProgress::BeginNested(int share)
{
    // The vector owns the child, while AttachChild gets a bare pointer. A share of 5 makes a child
    // running from 0 to 5 by 1; a negative share counts as 0.
    m_nested.push_back(std::make_unique<VCProgress>(0, share > 0 ? share : 0, 1));
    AttachChild(m_nested.back().get(), share > 0 ? share : 0);
}

void DNProgress::EndNested()
{
    if (m_nested.empty())
        return;
    // Detach first: pop_back destroys the child the parent is still attached to.
    DetachChild(true);
    m_nested.pop_back();
}

void DNProgress::MirrorPos()
{
    // Advance ends in SetPos: the position goes to the window once.
    if (Showing(this) && GetPosition() != m_nShownPos)
    {
        m_nShownPos = GetPosition();
        Current().display->MoveProgress(m_nShownPos);
    }
}

void DNProgress::MirrorRange()
{
    if (Showing(this) && m_nDepth > 0)
    {
        m_nShownPos = GetPosition();
        Current().display->SetProgressRange(GetRange(), m_nShownPos);
    }
}

void DNProgress::Show()
{
    Shown& shown = Current();
    if (!t_bUiThread || !m_bStatusBar || !shown.display)
        return;
    // First come, first shown: a second progress finds an owner here and stays hidden. The owner
    // itself may come back to refresh its caption.
    if (!shown.owner)
        shown.owner = this;
    if (shown.owner == this)
    {
        m_nShownPos = GetPosition();
        shown.display->ShowProgress(m_strText, GetRange(), m_nShownPos);
    }
}

void DNProgress::Hide()
{
    Shown& shown = Current();
    if (!t_bUiThread || shown.owner != this)
        return;
    shown.owner = nullptr;
    if (shown.display)
        shown.display->HideProgress();
}
