/*
 * Compares whole captions exactly, so "Beach" does not match "beach" or "Beach 2".
 */
#include "gallery/ui/dialogs/CFindCaseFullWord.h"

bool CFindCaseFullWord::IsSame(const CString& a, const CString& b) const
{
    return a.ToQString() == b.ToQString();
}

bool CFindCaseFullWord::Matches(const CString& caption, const CString& text) const
{
    return caption.ToQString() == text.ToQString();
}

void CFindCaseFullWord::Replace(CString& caption, const CString& text, const CString& replacement) const
{
    // In a caption that matched, the text is the entire caption, so the result is the replacement.
    caption = CString(
        QString(caption.ToQString()).replace(text.ToQString(), replacement.ToQString(), Qt::CaseSensitive));
}
