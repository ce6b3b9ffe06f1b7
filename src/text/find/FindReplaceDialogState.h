#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"

namespace Story {
class CStyle;
} // namespace Story

// The find dialog's settings while no dialog is attached, and what the
// engine saves between runs.
struct FindReplaceDialogState
{
    bool hasPlacement = false;
    bool hasValues = false;
    // The dialog's frame on the screen.
    CRect placement;
    bool visible = false;
    CString findText;
    CString replaceText;
    // Index in the drop-down list; -1 for none.
    int findSelection = 0;
    int replaceSelection = 0;
    const Story::CStyle* findStyle = nullptr;
    const Story::CStyle* replaceStyle = nullptr;
    Kernel::CPtr<Story::CGlyphAttsDelta> findGlyphFormat;
    Kernel::CPtr<Story::CParaAttsDelta> findParaFormat;
    Kernel::CPtr<Story::CGlyphAttsDelta> replaceGlyphFormat;
    Kernel::CPtr<Story::CParaAttsDelta> replaceParaFormat;
    int specialFindFlags = 0;
    // The control id of the range button: 26291, 26290 or 26292; 0 none.
    int rangeButton = 0;
    bool matchCase = false;
    bool wholeWord = false;
    bool regularExpression = false;
};
