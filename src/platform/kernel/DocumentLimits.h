#pragma once

#include <QtGlobal>

#include <iterator>

#include "platform/mfc/CString.h"

// The limits a document must keep to be read again: the readers refuse what
// exceeds them, and the commands and writers consult the same table, so
// that nothing the program makes or saves is refused when it is opened.
namespace Kernel {

enum class DocumentLimit : int
{
    ObjectTreeDepth,    // levels of nested objects (a hidden object counts as one)
    NoteNesting,        // notes inside note bodies
    PropertyDepth,      // nested nodes of one property tree
    PropertyItems,      // nodes plus values of all the property trees of one package
    PackageMembers,     // members of one package
    MemberSize,         // expanded bytes of one member
    PackageFileSize,    // bytes of the package file
    ExpandedSize,       // expanded bytes of all the members of one package
    StyleCategoryDepth, // object-style categories inside categories
    GradientNesting,    // gradients inside gradients
    StorageDepth,       // storages inside storages of a compound file
    ThemeGraphicNesting, // theme-graphic parameter sets and conditions inside others
    ThemeGraphicCoordinates, // how far a theme-graphic definition's parts reach from its origin
    Count
};

struct DocumentLimitRow
{
    DocumentLimit limit;
    qint64 maximum;
    // What is counted, for "over a limit: more than N ...".
    const char* counted;
};

// One row per limit, in the order of DocumentLimit.
inline constexpr DocumentLimitRow kDocumentLimits[] = {
    {DocumentLimit::ObjectTreeDepth, 256, "levels of nested objects"},
    {DocumentLimit::NoteNesting, 32, "levels of notes inside notes"},
    {DocumentLimit::PropertyDepth, 512, "levels of nested property nodes"},
    {DocumentLimit::PropertyItems, 2000000, "property nodes and values"},
    {DocumentLimit::PackageMembers, 65536, "members"},
    {DocumentLimit::MemberSize, 256LL * 1024 * 1024, "bytes in one member"},
    {DocumentLimit::PackageFileSize, 1024LL * 1024 * 1024, "bytes in the package file"},
    {DocumentLimit::ExpandedSize, 2048LL * 1024 * 1024, "bytes in all members together"},
    {DocumentLimit::StyleCategoryDepth, 64, "levels of style categories"},
    {DocumentLimit::GradientNesting, 32, "levels of gradients inside gradients"},
    {DocumentLimit::StorageDepth, 32, "levels of storages inside storages"},
    {DocumentLimit::ThemeGraphicNesting, 64, "levels of nested theme-graphic parameters or conditions"},
    // Its rules add and halve edges in int: a quarter of the range (about
    // 94 metres) leaves room for both, and for any drawing on a page.
    {DocumentLimit::ThemeGraphicCoordinates, 1 << 28, "units from the origin of a theme-graphic drawing"},
};
constexpr bool DocumentLimitRowsInOrder()
{
    for (size_t i = 0; i < std::size(kDocumentLimits); ++i)
        if (static_cast<size_t>(kDocumentLimits[i].limit) != i)
            return false;
    return std::size(kDocumentLimits) == static_cast<size_t>(DocumentLimit::Count);
}
static_assert(DocumentLimitRowsInOrder());

constexpr qint64 MaxOf(DocumentLimit limit)
{
    return kDocumentLimits[static_cast<int>(limit)].maximum;
}

// "over a limit: more than 256 levels of nested objects", for a refusal.
CString OverLimitReason(DocumentLimit limit);

} // namespace Kernel
