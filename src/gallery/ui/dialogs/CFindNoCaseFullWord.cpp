/*
 * Compares whole captions without regard to case.
 */
#include "gallery/ui/dialogs/CFindNoCaseFullWord.h"

bool CFindNoCaseFullWord::IsSame(const CString& a, const CString& b) const
{
    return a.ToQString().compare(b.ToQString(), Qt::CaseInsensitive) == 0;
}

bool CFindNoCaseFullWord::Matches(const CString& caption, const CString& text) const
{
    return caption.ToQString().compare(text.ToQString(), Qt::CaseInsensitive) == 0;
}

void CFindNoCaseFullWord::Replace(CString& caption, const CString& text, const CString& replacement) const
{
    // Neither the old caption nor the text is looked at here, so call this only after Matches has
    // returned true.
    caption = replacement;
}
