#pragma once

#include <functional>
#include <memory>

#include "platform/mfc/Types.h"

class DialogContainer;
class QWidget;
class StoryNavigator;

// Opens the Spell Checker (20480) or the Proof Reader (20477) for a view
// that hosts it: the one the view already hosts comes forward, or a new
// one starts with a navigator of the view, zooming to the text as the
// setting "Allow ProofReader Zoom" says. Every view that checks text opens
// its dialogs this way.
class ProofingDialogOpener
{
public:
    using NavigatorMaker = std::function<std::unique_ptr<StoryNavigator>()>;
    // False when no navigator could be made or the dialog could not start.
    // The story editor's dialogs check its story only.
    static bool Open(UINT dialogId, DialogContainer& container, QWidget* frame, const NavigatorMaker& makeNavigator,
                     bool inStoryEditor = false);
};
