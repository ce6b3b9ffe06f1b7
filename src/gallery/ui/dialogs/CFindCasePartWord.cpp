/*
 * Finds the text anywhere in a caption with exact case, and replaces every occurrence: "cat" to
 * "dog" turns "cat Cat cat" into "dog Cat dog".
 */
#include "gallery/ui/dialogs/CFindCasePartWord.h"

bool CFindCasePartWord::IsSame(const CString& a, const CString& b) const
{
    return a.ToQString() == b.ToQString();
}

bool CFindCasePartWord::Matches(const CString& caption, const CString& text) const
{
    return caption.ToQString().contains(text.ToQString(), Qt::CaseSensitive);
}

void CFindCasePartWord::Replace(CString& caption, const CString& text, const CString& replacement) const
{
    caption = CString(
        QString(caption.ToQString()).replace(text.ToQString(), replacement.ToQString(), Qt::CaseSensitive));
}
