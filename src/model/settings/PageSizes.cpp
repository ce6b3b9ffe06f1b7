/*
 * Holds the list of page sizes and finds entries in it by size or by name. The standard sizes are
 * appended through Add, the web ones after conversion from pixels to document units. The searches
 * give an index or -1, and Make builds on the size search to hand out a copy, so changing its
 * result leaves the list as it was.
 */
#include "model/settings/PageSizes.h"

#include <cstdlib>

#include "platform/common/ResourceStrings.h"
#include "platform/common/printing/VCPaperSize.h"
#include "platform/common/VCUnit.h"
#include "platform/mfc/CException.h"

namespace {

constexpr int kStandardPaperCodes[] = {1, 5, 3, 4, 8, 9, 11, 13, 34, VCPaperSize::kCustomPaper};

// Web page sizes, in pixels.
struct WebPageSize
{
    UINT nameId;
    int width;
    int height;
};
constexpr WebPageSize kWebPageSizes[] = {{6600, 576, 960}, {6601, 720, 960}};

LONG PixelsToUnits(int pixels)
{
    return static_cast<LONG>(VCUnit(pixels, VCUnit::Pixels).GetValue(VCUnit::DocumentUnits));
}

CString CustomName()
{
    return VCPaperSize::GetPaperNameFor(VCPaperSize::kCustomPaper);
}

} // namespace

const PageSize& PageSizes::GetAt(int index) const
{
    if (index < 0 || index >= GetSize())
        throw CInvalidArgException();
    return m_Sizes[static_cast<std::size_t>(index)];
}

PageSize& PageSizes::GetAt(int index)
{
    // The cast is sound because this overload runs on a non-const object; the range check stays in
    // one place.
    return const_cast<PageSize&>(static_cast<const PageSizes*>(this)->GetAt(index));
}

int PageSizes::Add(const PageSize& size)
{
    m_Sizes.push_back(size);
    return GetSize() - 1;
}

void PageSizes::AddStandardSizes()
{
    for (const int code : kStandardPaperCodes)
        Add(PageSize(code));
    for (const WebPageSize& web : kWebPageSizes)
        Add(PageSize(PageSizeResource{web.nameId, PixelsToUnits(web.width), PixelsToUnits(web.height)}));
}

int PageSizes::FindBySize(LONG width, LONG height) const
{
    // A hundredth of an inch in document units, but at least 5: 1000 units to the inch give 10,
    // while 300 give 3, which is raised to 5.
    LONG tolerance = static_cast<LONG>(VCUnit::GetAppUpi() / 100);
    if (tolerance <= 4)
        tolerance = 5;
    const CString custom = CustomName();
    // Widened before subtracting, so that sides far apart cannot overflow LONG.
    auto near = [tolerance](LONG a, LONG b) { return std::llabs(static_cast<long long>(a) - b) <= tolerance; };
    int customMatch = -1;
    for (int i = 0; i < GetSize(); ++i) {
        const PageSize& entry = m_Sizes[static_cast<std::size_t>(i)];
        if (!near(entry.GetWidth(), width) || !near(entry.GetHeight(), height))
            continue;
        if (entry.GetName().Left(custom.GetLength()) != custom)
            return i;
        // Remembered while the search goes on, since a later entry with a name of its own wins
        // over a custom one.
        customMatch = i;
    }
    return customMatch;
}

int PageSizes::FindByName(const CString& name) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (m_Sizes[static_cast<std::size_t>(i)].GetName().CompareNoCase(name) == 0)
            return i;
    return -1;
}

int PageSizes::FindByNameId(UINT nameId) const
{
    return FindByName(LoadResString(nameId));
}

PageSize PageSizes::Make(LONG width, LONG height) const
{
    int found = FindBySize(width, height);
    // A match here keeps its own orientation, so the result's width is near the height asked for.
    if (found < 0)
        found = FindBySize(height, width);
    if (found >= 0)
        return m_Sizes[static_cast<std::size_t>(found)];
    return PageSize(CustomName(), width, height);
}
