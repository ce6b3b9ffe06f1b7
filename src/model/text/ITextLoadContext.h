#pragma once

#include <map>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class FrameLayout;
namespace Story {
class CRoot;
}

// What a document being read offers the text read into it: its story root
// and the list of warnings shown once loading ends. The property pass's
// document answers it.
class ITextLoadContext
{
public:
    virtual ~ITextLoadContext() = default;
    // Null when the document has no root.
    virtual Story::CRoot* GetLoadingStoryRoot() = 0;
    virtual void AddLoadWarning(const CString& text) = 0;
    // The frame layouts read so far in this pass, by their stored key, so
    // that the frames of one chain meet in one layout; null keeps none.
    virtual std::map<CString, Kernel::CPtr<FrameLayout>>* GetLoadingFrameLayouts() { return nullptr; }
};
