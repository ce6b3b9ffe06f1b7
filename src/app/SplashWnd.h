#pragma once

#include "app/AboutDlg.h"

class QEvent;

// The About picture shown while the program starts. It goes as soon as
// the main window exists, or at the first key or click, which it eats.
class SplashWnd : public AboutDlg
{
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static void Show(QWidget* parent);
    static void Repaint();
    static void Hide();
    // True when the event closed the splash and must go no further.
    static bool FilterAppMessage(QEvent* event);
    static SplashWnd* GetSplash();

    ~SplashWnd() override;

protected:
    explicit SplashWnd(QWidget* parent);
    BOOL OnInitDialog() override;
    void timerEvent(QTimerEvent* event) override;

private:
    int m_nTimer = 0;
};
