/*
 * Maps a column type to a row's text and orders two rows by that type. Compare uses the raw number
 * for columns that have one, because their texts would sort character by character ("10" before
 * "9"), and falls back to GetText for the others.
 */
#include "dialogs/resources/ResourceRowInfo.h"

#include "dialogs/resources/ResourceColumnType.h"

namespace {

template <typename T> int Sign(T first, T second)
{
    // Compares instead of subtracting, since the difference of two qint64 values need not fit the
    // int result.
    return first < second ? -1 : (second < first ? 1 : 0);
}

int CompareText(const CString& first, const CString& second)
{
    const int result = first.CompareNoCase(second);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

} // namespace

const CString& ResourceRowInfo::GetText(int type) const
{
    static const CString empty;
    // The order must follow the column types, because type - 1 is the index: type 3 gives Size.
    // The returned reference points into this row and lives no longer than it does.
    const CString* texts[] = {&Name,        &Type,         &Size,        &Status,      &Placement,
                              &NativeRes,   &PlacedRes,    &NativeWidth, &NativeHeight, &PlacedWidth,
                              &PlacedHeight, &Page,        &Instances,   &Created,     &Accessed,
                              &Modified,    &Format,       &Path,        &Color};
    return type >= RCT_Name && type <= RCT_Last ? *texts[type - 1] : empty;
}

int ResourceRowInfo::Compare(const ResourceRowInfo& a, const ResourceRowInfo& b, int type)
{
    switch (type) {
    case RCT_Size:
        return Sign(a.nDataSize, b.nDataSize);
    case RCT_NativeRes:
        // Only the horizontal resolution decides; rows that differ just in the vertical one
        // compare equal.
        return Sign(a.nNativeXRes, b.nNativeXRes);
    case RCT_PlacedRes:
        return Sign(a.nPlacedXRes, b.nPlacedXRes);
    case RCT_NativeWidth:
        return Sign(a.nNativeWidth, b.nNativeWidth);
    case RCT_NativeHeight:
        return Sign(a.nNativeHeight, b.nNativeHeight);
    case RCT_PlacedWidth:
        return Sign(a.nPlacedWidth, b.nPlacedWidth);
    case RCT_PlacedHeight:
        return Sign(a.nPlacedHeight, b.nPlacedHeight);
    case RCT_Page:
        return Sign(a.nPage, b.nPage);
    case RCT_Instances:
        return Sign(a.nInstances, b.nInstances);
    case RCT_Created:
        return Sign(a.nCreated, b.nCreated);
    case RCT_Accessed:
        return Sign(a.nAccessed, b.nAccessed);
    case RCT_Modified:
        return Sign(a.nModified, b.nModified);
    default:
        return type >= RCT_Name && type <= RCT_Last ? CompareText(a.GetText(type), b.GetText(type)) : 0;
    }
}
