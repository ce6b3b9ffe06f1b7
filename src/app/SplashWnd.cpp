/*
 * Shows at most one splash window, held in a file-wide pointer that the static functions share.
 * Show makes the window only while the enabled flag is set, so SetEnabled must come first. A 750
 * ms timer then looks for a main window or an active window and calls Hide once there is one. A
 * key or mouse press takes the other way out, through FilterAppMessage and SetEnabled.
 */
#include "app/SplashWnd.h"

#include <QApplication>
#include <QEvent>
#include <QTimerEvent>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"

namespace {

SplashWnd* g_pSplash = nullptr;
bool g_bEnabled = false;
constexpr int kTimerPeriod = 750;

} // namespace

SplashWnd::SplashWnd(QWidget* parent) : AboutDlg(parent)
{
    // A tool window: no taskbar button.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
}

SplashWnd::~SplashWnd()
{
    // Show deletes a window that failed to start before the pointer is set, so the pointer may not
    // be this one.
    if (g_pSplash == this)
        g_pSplash = nullptr;
}

BOOL SplashWnd::OnInitDialog()
{
    AboutDlg::OnInitDialog();
    setWindowTitle(LoadResStringWithPlaceholders(5505).ToQString());
    m_nTimer = startTimer(kTimerPeriod);
    return TRUE;
}

void SplashWnd::timerEvent(QTimerEvent* event)
{
    // Timers started by the base dialog stay its own business.
    if (event->timerId() != m_nTimer)
        return AboutDlg::timerEvent(event);
    CWinApp* app = CWinApp::Get();
    if ((app && app->GetMainWnd()) || QApplication::activeWindow()) {
        killTimer(m_nTimer);
        m_nTimer = 0;
        Hide();
    }
}

SplashWnd* SplashWnd::GetSplash()
{
    return g_pSplash;
}

void SplashWnd::SetEnabled(bool enabled)
{
    g_bEnabled = enabled;
    if (!enabled && g_pSplash)
        Hide();
}

bool SplashWnd::IsEnabled()
{
    return g_bEnabled;
}

void SplashWnd::Show(QWidget* parent)
{
    if (!g_bEnabled || g_pSplash)
        return;
    auto* splash = new SplashWnd(parent);
    if (!splash->InitDialog()) {
        delete splash;
        return;
    }
    g_pSplash = splash;
    splash->show();
    splash->repaint();
}

void SplashWnd::Repaint()
{
    if (g_pSplash)
        g_pSplash->repaint();
}

void SplashWnd::Hide()
{
    SplashWnd* splash = g_pSplash;
    if (!splash)
        return;
    // Cleared before close, which deletes the window through WA_DeleteOnClose; a nested call then
    // finds no splash.
    g_pSplash = nullptr;
    splash->close();
    if (CWinApp* app = CWinApp::Get(); app && app->GetMainWnd()) {
        if (auto* main = qobject_cast<QWidget*>(app->GetMainWnd()))
            main->update();
    }
}

bool SplashWnd::FilterAppMessage(QEvent* event)
{
    if (!g_pSplash || !event)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        // Disabling also hides, and it keeps a later Show from bringing the splash back.
        SetEnabled(false);
        return true;
    default:
        return false;
    }
}
