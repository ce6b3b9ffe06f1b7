/*
 * Gives the answers of a text-only source: text as the type, no binary data.
 */
#include "platform/story/glyphs/CMailMergeProvider.h"

namespace Story {

IMPLEMENT_DYNAMIC(CMailMergeProvider, CObject)

DWORD CMailMergeProvider::GetFieldType(const CString&)
{
    return FieldTypeText;
}

QByteArray CMailMergeProvider::GetFieldData(const CString&)
{
    return QByteArray();
}

} // namespace Story
