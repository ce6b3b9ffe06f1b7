/*
 * Holds the transparency of text as a fill, using the shared one-value attribute with traits that
 * admit only transparency kinds. The two stored forms treat bad input differently: the archive
 * rejects a fill of another kind with an exception, while the property form replaces it with no
 * transparency.
 */
#include "model/text/attributes/TransparencyAtt.h"

#include "model/text/attributes/OneValueAttImpl.h"
#include "model/text/attributes/TextAttGraphics.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CException.h"

// Story::CAtt is named as the base because the template in between declares no runtime class of
// its own.
IMPLEMENT_SERIAL(TransparencyAtt, Story::CAtt, 0)

// Schema 0: the transparency object, under "Transparency".
struct TransparencyAttTraits
{
    static constexpr const char16_t* Key = u"Transparency";
    static constexpr int Schema = 0;
    // Every transparency hashes alike; equality tells them apart.
    static size_t Hash(const VorelGDI::CFill*) { return 0; }
    static bool Equal(const VorelGDI::CFill* a, const VorelGDI::CFill* b) { return TextAttGraphics::FillsEqual(a, b); }
    static bool IsScalable(const VorelGDI::CFill* fill) { return TextAttGraphics::IsScalableFill(fill); }
    static auto Scaled(const VorelGDI::CFill* fill, double sx, double sy)
    {
        return TextAttGraphics::ScaledFill(fill, sx, sy);
    }
    static std::unique_ptr<VorelGDI::CFill> Read(CArchive& ar)
    {
        std::unique_ptr<VorelGDI::CFill> transparency = TextAttGraphics::ReadFill(ar);
        // ReadFill accepts any CFill, including kinds that paint, so the kind is checked here.
        // Null passes. When this throws, the unique_ptr frees the rejected object.
        if (transparency && !transparency->IsTransparency())
            throw CArchiveException(CArchiveException::badClass);
        return transparency;
    }
    // Seed 0 gives 60 and seed 5 gives 65. The BYTE cast wraps from seed 196 on.
    static VorelGDI::CFill* Other(int seed) { return new VorelGDI::CTransparencyFlat(BYTE(60 + seed)); }
    static bool IsWritten(const VorelGDI::CFill* transparency, IClassProperty* node)
    {
        // Null and "none" are both left out unless the node asks for all values. ReadProperty
        // turns the missing key back into CTransparencyNone, so a null comes back as an object.
        return (transparency && !transparency->IsNone()) || node->WritesAllValues();
    }
    // No key means no transparency, not "keep the one held".
    static void ReadProperty(IClassProperty* node, const char16_t* key, Kernel::ClonePtr<VorelGDI::CFill>& held)
    {
        VorelGDI::CFill* read = nullptr;
        ReadObjectProperty(node, key, read);
        std::unique_ptr<VorelGDI::CFill> transparency(read);
        if (transparency && !transparency->IsTransparency())
            transparency.reset();
        held.reset(transparency ? transparency.release() : new VorelGDI::CTransparencyNone);
    }
};

// Has to follow the traits, which must be complete here. This emits the template's members in this
// source file, so users of the attribute need only its header.
template class OneValueAtt<TransparencyAtt, VorelGDI::CFill, TransparencyAttTraits>;

TransparencyAtt::TransparencyAtt() : OneValueAtt(new VorelGDI::CTransparencyNone)
{
}

TransparencyAtt::TransparencyAtt(const VorelGDI::CFill& transparency) : OneValueAtt(transparency.Clone())
{
}

TransparencyAtt::~TransparencyAtt() = default;

Kernel::CPtr<const TransparencyAtt> TransparencyAtt::GetDefault()
{
    // One object is shared by all callers, hence the pointer to const: changing the transparency
    // means cloning first.
    static const Kernel::CPtr<const TransparencyAtt> shared(new TransparencyAtt());
    return shared;
}
