#pragma once

#include <QPointer>

#include "platform/ui/services/COleDropSource.h"

class DornelView;

// The drop source of objects dragged out of a page view: while the drag is
// over that view and its tool still drags, the tool's own cursor shows
// instead of the desktop's drag cursor.
class DornelDropSource : public COleDropSource
{
    DECLARE_DYNAMIC(DornelDropSource)

public:
    explicit DornelDropSource(DornelView* view);
    ~DornelDropSource() override;

    Answer QueryContinueDrag(bool escapePressed, DWORD keyState) override;
    Answer GiveFeedback(DROPEFFECT effect) override;

    DornelView* GetView() const;

private:
    QPointer<DornelView> m_pView;
};
