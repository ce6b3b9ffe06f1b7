#include "platform/mfc/IdleUntilPointerMoves.h"

#include <QCoreApplication>

#include "platform/mfc/CWinApp.h"

void IdleUntilPointerMoves()
{
    // Paints and other posted work run; the pointer's input stays queued,
    // so the next move ends the wait by reaching its handler.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    CWinApp* app = CWinApp::Get();
    if (!app)
        return;
    // Waiting input cannot be seen from here, so idle work that always
    // wants more gets a bounded number of rounds and the drag goes on.
    constexpr long kMostRounds = 64;
    for (long count = 0; count < kMostRounds && app->OnIdle(count); ++count) {
    }
}
