#pragma once

#include <QObject>

#include <functional>

#include "platform/mfc/Types.h"

class COleDropSource;
class QEvent;

// Asks a drop source, during a desktop drag, whether the drag goes on each
// time a key or a mouse button changes, as the scripted drag does. Installed
// on the application once the drag runs (so that it sees the events before
// the drag's own handling): a cancel ends the drag; Continue keeps it going
// past an Escape or a release the desktop would end it on; Drop leaves the
// release to the desktop, which drops there (it cannot drop earlier).
class DropSourceEventFilter : public QObject
{
public:
    // `cancel` ends the drag; by default the desktop's drag is cancelled.
    explicit DropSourceEventFilter(COleDropSource* source, std::function<void()> cancel = {});
    ~DropSourceEventFilter() override;

    // Whether the drag has been cancelled through the source.
    bool IsCancelled() const { return m_bCancelled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    COleDropSource* m_pSource;
    std::function<void()> m_cancel;
    bool m_bCancelled = false;
};
