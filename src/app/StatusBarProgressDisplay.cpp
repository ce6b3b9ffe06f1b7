/*
 * Drives the main frame's progress bar through ProgressHint records and repaints it directly.
 * ShowProgress starts a run and remembers its range; MoveProgress and SetProgressRange do nothing
 * until then, and HideProgress ends the run once. Positions are clamped to the range, and the
 * range is kept at 1 or more.
 */
#include "app/StatusBarProgressDisplay.h"

#include <QPalette>
#include <QProgressBar>

#include <algorithm>

#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "app/ProgressHint.h"

namespace {

constexpr qint64 kPaintInterval = 100;

// Packs red into the low byte, then green, then blue: (255, 128, 0) gives 0x000080FF.
COLORREF ToColourRef(const QColor& colour)
{
    return COLORREF(colour.red()) | (COLORREF(colour.green()) << 8) | (COLORREF(colour.blue()) << 16);
}

} // namespace

StatusBarProgressDisplay::~StatusBarProgressDisplay()
{
    HideProgress();
}

void StatusBarProgressDisplay::ShowProgress(const CString& caption, int range, int position)
{
    // A new caption or range replaces what shows.
    HideProgress();
    const QPalette colours = m_frame.palette();
    const ProgressHint hint(caption, 0, ToColourRef(colours.color(QPalette::Active, QPalette::Highlight)),
                            ToColourRef(colours.color(QPalette::WindowText)), 0, std::max(range, 1),
                            std::clamp(position, 0, std::max(range, 1)), 1, 0);
    m_frame.BeginProgress(hint);
    m_bShown = true;
    m_nRange = std::max(range, 1);
    m_painted.invalidate();
    Paint();
}

void StatusBarProgressDisplay::MoveProgress(int position)
{
    if (!m_bShown)
        return;
    // The control ignores a value past its end: more steps than counted
    // keep it full.
    m_frame.SetProgress(ProgressHint(CString(), 0, 0, 0, 0, 0, std::clamp(position, 0, m_nRange), 1, 0));
    // If the last paint was at 0 ms, a move at 40 ms only sets the value, and one at 110 ms paints
    // and restarts the count.
    if (!m_painted.isValid() || m_painted.elapsed() >= kPaintInterval)
        Paint();
}

void StatusBarProgressDisplay::SetProgressRange(int range, int position)
{
    if (!m_bShown)
        return;
    m_nRange = std::max(range, 1);
    m_frame.SetProgressRange(
        ProgressHint(CString(), 0, 0, 0, 0, m_nRange, std::clamp(position, 0, m_nRange), 1, 0));
}

void StatusBarProgressDisplay::HideProgress()
{
    if (!m_bShown)
        return;
    // The flag makes a second call harmless, so ShowProgress and the destructor can call this
    // without asking first.
    m_bShown = false;
    m_frame.EndProgress();
}

void StatusBarProgressDisplay::Paint()
{
    m_painted.start();
    if (CTessaryStatusBar* bar = m_frame.GetMessageBar())
        if (QProgressBar* progress = bar->GetProgress(); progress && progress->isVisible())
            progress->repaint();
}
