/*
 * Supplies what all gradient kinds share: equality, storage under a class name, and channel
 * blending. WriteInline puts the class name ahead of the gradient's own data, and ReadInline uses
 * that name to pick the class to create before its data is read. Mix blends one channel and MixRGB
 * applies it to three.
 */
#include "platform/kernel/CGradient.h"

#include <algorithm>
#include <cmath>

#include "platform/kernel/DocumentLimits.h"
#include "platform/kernel/InlineObject.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CString.h"

namespace Kernel {

IMPLEMENT_DYNAMIC(CGradient, CObject)

bool CGradient::operator==(const CGradient& other) const
{
    // The class check must come first, because IsEqual overrides downcast their argument without
    // testing it.
    return this == &other || (GetRuntimeClass() == other.GetRuntimeClass() && IsEqual(other));
}

const char* CGradient::GetRuntimeClassName() const
{
    return GetRuntimeClass()->m_lpszClassName;
}

void CGradient::WriteInline(CArchive& ar, const CGradient* gradient)
{
    if (!gradient) {
        // An empty name stands for null; ReadInline stops there and reads nothing more.
        ar << CString();
        return;
    }
    ar << CString::FromUtf8(gradient->GetRuntimeClass()->m_lpszClassName);
    const_cast<CGradient*>(gradient)->Serialize(ar);
}

CGradient* CGradient::ReadInline(CArchive& ar)
{
    CString className;
    ar >> className;
    if (className.IsEmpty())
        return nullptr;
    // Gradients may hold gradients; a file nesting them without end would
    // exhaust the stack. The program writes two levels at most.
    constexpr int kMaxNesting = static_cast<int>(Kernel::MaxOf(Kernel::DocumentLimit::GradientNesting));
    // Counted per thread, so gradients loading on one thread do not use up another's allowance.
    static thread_local int depth = 0;
    if (depth >= kMaxNesting)
        throw CArchiveException(CArchiveException::genericException);
    ++depth;
    // Lowers depth on return and on a throw alike; otherwise each failed load would shrink the
    // allowance for good.
    struct Leave
    {
        ~Leave() { --depth; }
    } leave;
    return ReadInlineObject<CGradient>(ar, className);
}

BYTE CGradient::Mix(BYTE a, BYTE b, double w)
{
    w = std::clamp(w, 0.0, 1.0);
    // With w clamped the result stays between a and b, so the cast cannot wrap. Halves round away
    // from zero: 10 and 20 at 0.25 give 12.5, stored as 13.
    return BYTE(std::lround(a + (double(b) - double(a)) * w));
}

DWORD CGradient::MixRGB(DWORD a, DWORD b, double w)
{
    // The top byte is not blended and stays 0. For example, 0x0000FF and 0xFF0000 at 0.5 give
    // 0x800080.
    DWORD word = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        word |= DWORD(Mix(BYTE(a >> shift), BYTE(b >> shift), w)) << shift;
    return word;
}

} // namespace Kernel
