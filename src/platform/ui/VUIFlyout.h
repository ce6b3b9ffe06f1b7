#pragma once

#include <QWidget>

#include "platform/ui/services/IModalWindow.h"

class QEventLoop;

// A popup window that opens at a point and closes when the user picks
// something (EndFlyout(true)) or clicks outside it (EndFlyout(false)).
// TrackFlyout runs it through the dialog service, so tests answer it like a
// dialog: IDOK keeps what the script picked, IDCANCEL dismisses it.
class VUIFlyout : public QWidget, public IModalWindow
{
    Q_OBJECT

public:
    explicit VUIFlyout(QWidget* parent = nullptr);
    ~VUIFlyout() override;

    // Opens the flyout with its top-left at the global point (x, y) and
    // returns when it closes: true when something was picked.
    bool TrackFlyout(int x, int y, QWidget* parent);

    // Closes the flyout; picked says whether the user chose something.
    void EndFlyout(bool picked);
    bool WasPicked() const { return m_bPicked; }

    // IModalWindow
    QWidget* GetModalWidget() override { return this; }
    bool InitModal() override;
    int RunModalLoop() override;
    void PressScripted(int result) override;
    bool IsEnded() const override { return m_bEnded; }
    int GetEndResult() const override;

protected:
    // Builds the flyout's contents before it is shown; false cancels it.
    virtual bool OnInitFlyout() { return true; }
    // Called as the flyout closes; picked as given to EndFlyout.
    virtual void OnEndFlyout(bool /*picked*/) {}
    void hideEvent(QHideEvent* event) override;

private:
    bool m_bEnded = false;
    bool m_bPicked = false;
    QEventLoop* m_pLoop = nullptr;
};
