/*
 * Reads and writes colour settings by profile type and turns them into colour transforms. Each
 * type indexes a table of string ids that name its registry values. ProfileInUse combines the
 * switch, the stored name and the file's availability into one answer, a name or an empty string,
 * and the transform makers build on it: MakeBaseTransform sets the source spaces, then the screen,
 * print and PDF variants add a destination, or return null when a profile they need is not in use.
 */
#include "document/DocumentColourManagement.h"

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/colour/ColourProfileFiles.h"

namespace {

constexpr UINT kSection = 4861;
constexpr UINT kDcsMethod = 4864;
constexpr int kTypes = 9;
constexpr int kScreenCmyk = 5;

// Per type: the profile value, its default profile and the on/off value
// (string ids; 0 where the type has none).
struct TypeValues
{
    UINT profile;
    UINT defaultProfile;
    UINT on;
};
// The position in the table is the type, so the order must not change. Some ids are shared: types
// 1 and 2 have the same switch (4915), so turning one on turns on the other, and types 6 and 7
// have the same profile value (4935) but separate switches.
constexpr TypeValues kValues[kTypes] = {
    {4958, 1910, 4957}, {4916, 1907, 4915}, {4914, 1906, 4915}, {4849, 1903, 4850}, {4847, 1902, 4848},
    {0, 0, 4956},       {4935, 1909, 4936}, {4935, 1909, 4934}, {4931, 1908, 4932},
};

// Guards the table's profile columns: type 5 is within range but has 0 for both ids.
bool HasProfile(int type)
{
    return type >= 0 && type < kTypes && type != kScreenCmyk;
}

} // namespace

DocumentColourManagement::DocumentColourManagement(VCRegistry* registry) : m_pRegistry(registry)
{
}

VCRegistry* DocumentColourManagement::Registry() const
{
    // A registry given to the constructor wins; otherwise the program's is looked up on each call,
    // and it may be null.
    if (m_pRegistry)
        return m_pRegistry;
    VCAppRegistry* app = VCAppRegistry::Instance();
    return app ? app->GetRegistry(0) : nullptr;
}

bool DocumentColourManagement::IsColourCorrectionOn(int type) const
{
    VCRegistry* registry = Registry();
    if (type < 0 || type >= kTypes || !registry)
        return false;
    // A value that was never stored counts as off.
    return registry->GetBool(LoadResString(kSection), LoadResString(kValues[type].on), false);
}

bool DocumentColourManagement::SetColourCorrectionOn(int type, bool on)
{
    VCRegistry* registry = Registry();
    if (type < 0 || type >= kTypes || !registry)
        return false;
    return registry->Set(LoadResString(kSection), LoadResString(kValues[type].on), on ? 1 : 0);
}

bool DocumentColourManagement::GetColourProfile(int type, CString& name) const
{
    if (!HasProfile(type))
        return false;
    // The name is filled in even when the type is switched off. Without a registry it is the
    // default profile and the answer is false.
    const CString fallback = LoadResString(kValues[type].defaultProfile);
    name = fallback;
    if (VCRegistry* registry = Registry())
        name = registry->GetString(LoadResString(kSection), LoadResString(kValues[type].profile), fallback);
    return IsColourCorrectionOn(type);
}

bool DocumentColourManagement::SetColourProfile(int type, const CString& name)
{
    VCRegistry* registry = Registry();
    if (!HasProfile(type) || !registry)
        return false;
    // Stores the name alone; the type's switch stays as it was.
    return registry->Set(LoadResString(kSection), LoadResString(kValues[type].profile), name);
}

int DocumentColourManagement::GetDcsMethod() const
{
    VCRegistry* registry = Registry();
    return registry ? registry->GetInt(LoadResString(kSection), LoadResString(kDcsMethod), 0) : 0;
}

QString DocumentColourManagement::ProfileInUse(int type) const
{
    CString name;
    if (!GetColourProfile(type, name))
        return {};
    // A profile no folder holds leaves its type out of use.
    const QString file = name.ToQString();
    return VorelGDI::ColourProfileFiles::IsAvailable(file) ? file : QString();
}

Kernel::CPtr<VorelGDI::CGDIColourTransform> DocumentColourManagement::MakeBaseTransform(int) const
{
    Kernel::CPtr<VorelGDI::CGDIColourTransform> transform(new VorelGDI::CGDIColourTransform);
    // Quality 1 is the starting point; the print and PDF makers raise it to 2 afterwards.
    transform->SetCT_Quality(1);
    // Types 3 and 4 are independent here: one that is not in use just leaves its spaces unset.
    if (const QString rgb = ProfileInUse(3); !rgb.isEmpty()) {
        transform->SetLogColSpaceRgbBitmap(rgb);
        transform->SetLogColSpaceRgb(rgb);
    }
    if (const QString cmyk = ProfileInUse(4); !cmyk.isEmpty()) {
        transform->SetLogColSpaceCmykBitmap(cmyk);
        transform->SetLogColSpaceCmyk(cmyk);
    }
    return transform;
}

Kernel::CPtr<VorelGDI::CGDIColourTransform> DocumentColourManagement::GetColourTransform(bool proof) const
{
    const QString screen = ProfileInUse(0);
    if (ProfileInUse(3).isEmpty() || screen.isEmpty())
        return {};
    Kernel::CPtr<VorelGDI::CGDIColourTransform> transform = MakeBaseTransform(0);
    // Type 6 has two roles: the destination with proof, the optional target without it.
    const QString proofing = ProfileInUse(6);
    if (proof) {
        transform->SetProof2RGB(new VorelGDI::CColourSpaceTransform(screen));
        transform->SetDestinationProfile(proofing, 1);
    } else {
        transform->SetDestinationProfile(screen, 0);
        if (!proofing.isEmpty())
            transform->SetTargetProfile(proofing);
    }
    return transform;
}

Kernel::CPtr<VorelGDI::CGDIColourTransform> DocumentColourManagement::GetPrintColourTransform(int flag) const
{
    const QString printer = ProfileInUse(8);
    if (printer.isEmpty())
        return {};
    Kernel::CPtr<VorelGDI::CGDIColourTransform> transform = MakeBaseTransform(flag);
    // Has to follow MakeBaseTransform, which sets quality 1.
    transform->SetCT_Quality(2);
    transform->SetDestinationProfile(printer, flag);
    if (const QString proofing = ProfileInUse(7); !proofing.isEmpty())
        transform->SetTargetProfile(proofing);
    return transform;
}

Kernel::CPtr<VorelGDI::CGDIColourTransform> DocumentColourManagement::GetPdfColourTransform(bool cmyk) const
{
    // For CMYK this takes type 2 and passes 1 on, for RGB type 1 and 0.
    const QString destination = ProfileInUse(cmyk ? 2 : 1);
    if (destination.isEmpty())
        return {};
    Kernel::CPtr<VorelGDI::CGDIColourTransform> transform = MakeBaseTransform(cmyk ? 1 : 0);
    transform->SetCT_Quality(2);
    transform->SetDestinationProfile(destination, cmyk ? 1 : 0);
    return transform;
}
