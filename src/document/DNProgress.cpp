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

thread_local bool t_bUiThread = false;

Shown& Current()
{
    static Shown shown;
    return shown;
}

} // namespace

void DNProgress::SetDisplay(IProgressDisplay* display)
{
    Shown& shown = Current();
    if (shown.display && shown.owner)
        shown.display->HideProgress();
    shown = {display, nullptr};
    t_bUiThread = display != nullptr;
}

IProgressDisplay* DNProgress::GetDisplay()
{
    return Current().display;
}

void DNProgress::MoveTo(int position)
{
    SetPosition(position);
    const Shown& shown = Current();
    if (t_bUiThread && shown.display && shown.owner == this)
        shown.display->MoveProgress(m_nPosition);
}

void DNProgress::Show()
{
    Shown& shown = Current();
    if (!t_bUiThread || !m_bStatusBar || !shown.display)
        return;
    if (!shown.owner)
        shown.owner = this;
    if (shown.owner == this)
        shown.display->ShowProgress(m_strText, m_nHigh, m_nPosition);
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
