#pragma once

#include "platform/ui/VUIModalProgressDlg.h"

class CGalleryObject;
class QTimer;

// Waits for one of a gallery cache's worker threads: every 250 ms the
// thread's pending count moves the bar (steps - remaining), and the dialog
// ends with OK once nothing is left. Cancel ends it and leaves the thread
// working.
class CGalleryWaitDlg : public VUIModalProgressDlg
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 250;

    CGalleryWaitDlg(CGalleryObject* imageSet, int steps, const QString& message, QWidget* parent = nullptr);
    ~CGalleryWaitDlg() override;

    // One tick of the timer.
    void OnTick();

protected:
    BOOL OnInitDialog() override;
    // The work the thread still has.
    virtual int GetRemaining() const = 0;
    CGalleryObject* GetImageSet() const { return m_pImageSet; }

private:
    CGalleryObject* m_pImageSet;
    QTimer* m_pTimer;
};
