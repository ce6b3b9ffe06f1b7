#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The model's road to the program's one message-box service, which lives
// in the windows layer above it: the application installs the service's
// adapter at start-up, tests install it over the service's script. With
// none installed nothing is shown and every question is answered IDCANCEL.
class IResourcePrompts
{
public:
    virtual ~IResourcePrompts() = default;

    // Shows the text made from the string with that number; the type is
    // MB_OK, MB_YESNOTOALL... with an icon flag. Answers IDOK,
    // IDCANCEL, IDYESTOALL...
    virtual int ShowText(UINT stringId, const CString& text, UINT type) = 0;

    static IResourcePrompts* Get();
    // Not owned; null removes it.
    static void Set(IResourcePrompts* prompts);
    // Through the installed one, or IDCANCEL without one.
    static int Show(UINT stringId, const CString& text, UINT type);
};
