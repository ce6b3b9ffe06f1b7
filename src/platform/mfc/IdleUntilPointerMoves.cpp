#include "platform/mfc/IdleUntilPointerMoves.h"

#include <QCoreApplication>

#include "platform/mfc/CWinApp.h"

void IdleUntilPointerMoves(int, int)
{
    // Paints and other posted work run; the pointer's input stays queued,
    // so the next move ends the wait by reaching its handler.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    CWinApp* app = CWinApp::Get();
    if (!app)
        return;
    for (long count = 0; app->OnIdle(count); ++count) {
    }
}
