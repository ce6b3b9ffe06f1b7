#pragma once

class CString;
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
};
