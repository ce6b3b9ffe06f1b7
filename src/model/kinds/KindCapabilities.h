#pragma once

#include "platform/mfc/Types.h"

struct CRuntimeClass;

// A kind's constant answer to one question about itself; Inherit takes its
// base kind's, and where the drawable works the answer out (from its
// children, its effects) Inherit all the way down leaves it to that.
enum class KindAnswer : unsigned char
{
    Inherit,
    No,
    Yes
};

// What a drawable kind answers about itself whatever its state: one record
// a kind, naming only what differs from its base kind, declared in the
// kind's source with TESSARY_KIND_CAPABILITIES. The drawable's operations
// of the same names read it. Fields go in this order in a declaration.
struct KindCapabilities
{
    KindAnswer CanCrop = KindAnswer::Inherit;
    KindAnswer IsClosedShape = KindAnswer::Inherit;
    KindAnswer ExportsAsGraphic = KindAnswer::Inherit;
    KindAnswer CanHaveLayerEffects = KindAnswer::Inherit;
    KindAnswer HasLayerEffectsObject = KindAnswer::Inherit;
    KindAnswer SuitsFixedGraphic = KindAnswer::Inherit;
    KindAnswer CapabilityC = KindAnswer::Inherit;
    KindAnswer CanHaveFill = KindAnswer::Inherit;
    KindAnswer CanHaveTransparency = KindAnswer::Inherit;
    KindAnswer IsGroup = KindAnswer::Inherit;
    KindAnswer IsDeletedWhenEmpty = KindAnswer::Inherit;
    KindAnswer CapabilityE = KindAnswer::Inherit;
    KindAnswer CanHaveHyperlink = KindAnswer::Inherit;
    KindAnswer CanStoreDefaults = KindAnswer::Inherit;
    KindAnswer HasOnlyUnrotatedContent = KindAnswer::Inherit;
    KindAnswer CanRotate = KindAnswer::Inherit;
    KindAnswer CapabilityI = KindAnswer::Inherit;
    KindAnswer IsEmbeddedWebObject = KindAnswer::Inherit;
    KindAnswer CanHaveLineAndBorder = KindAnswer::Inherit;
    KindAnswer CanHaveBorder = KindAnswer::Inherit;
    KindAnswer CanHaveLineStyle = KindAnswer::Inherit;
    KindAnswer CapabilityN = KindAnswer::Inherit;
    KindAnswer ScalesChildren = KindAnswer::Inherit;
    KindAnswer DisablesFillControls = KindAnswer::Inherit;
    // String-table number of the prefix of export names; 0 inherits.
    UINT ExportPrefixId = 0;

    // The record of the class with every inherited answer filled in from
    // its bases; a class that declares none answers as its base.
    static const KindCapabilities& Of(const CRuntimeClass* cls);

    // Adds a kind's own record; a second record for a class replaces it.
    static void Declare(const CRuntimeClass* cls, const KindCapabilities& own);
};

// True for Yes; Inherit (a question the drawable works out) is not asked here.
inline bool IsYes(KindAnswer answer)
{
    return answer == KindAnswer::Yes;
}

struct KindCapabilitiesDeclaration
{
    KindCapabilitiesDeclaration(const CRuntimeClass* cls, const KindCapabilities& own)
    {
        KindCapabilities::Declare(cls, own);
    }
};

// In the kind's source, after its IMPLEMENT_ macro: the answers that differ
// from its base kind's, as designated fields (.CanHaveFill = No, ...).
#define TESSARY_KIND_CAPABILITIES(Class, ...)                                                                \
    static const KindCapabilitiesDeclaration kKindCapabilitiesOf##Class(RUNTIME_CLASS(Class), [] {           \
        using enum KindAnswer;                                                                               \
        return KindCapabilities{__VA_ARGS__};                                                                \
    }())
