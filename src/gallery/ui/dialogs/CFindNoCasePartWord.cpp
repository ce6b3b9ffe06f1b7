#include "gallery/ui/dialogs/CFindNoCasePartWord.h"

bool CFindNoCasePartWord::IsSame(const CString& a, const CString& b) const
{
    return a.ToQString().compare(b.ToQString(), Qt::CaseInsensitive) == 0;
}

// Compared letter by letter ignoring case, as the replace finds them: no
// lower-case copies of every caption.
bool CFindNoCasePartWord::Matches(const CString& caption, const CString& text) const
{
    return caption.ToQString().contains(text.ToQString(), Qt::CaseInsensitive);
}

void CFindNoCasePartWord::Replace(CString& caption, const CString& text, const CString& replacement) const
{
    caption = CString(
        QString(caption.ToQString()).replace(text.ToQString(), replacement.ToQString(), Qt::CaseInsensitive));
}
