/*
 * Makes a rollover follow an enabled state that a replaceable test computes. Regenerate asks the
 * test, stores the answer as the "$EnabledState" value and remembers it before the base builds the
 * drawing. IsUpToDate asks again and compares, so a changed answer alone is enough to make the
 * drawing out of date. One test serves all the objects, and only the link type is stored.
 */
#include "model/themegraphics/ThemeGraphicObjectRolloverAuto.h"

#include "model/AttributeRows.h"
#include "model/kinds/KindCapabilities.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/files/VCFF.h"

IMPLEMENT_SERIAL(ThemeGraphicObjectRolloverAuto, ThemeGraphicObjectRollover, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const char16_t* kEnabledState = u"$EnabledState";

// A local static is built on first use, so a test can be installed from another file's static
// initialisation without depending on its order.
ThemeGraphicObjectRolloverAuto::TargetTest& Test()
{
    static ThemeGraphicObjectRolloverAuto::TargetTest test;
    return test;
}
} // namespace

// Its link is computed, never set by the user.
TESSARY_KIND_CAPABILITIES(ThemeGraphicObjectRolloverAuto, .CanHaveHyperlink = No);

TESSARY_VISIT_ACCEPT(ThemeGraphicObjectRolloverAuto)

void ThemeGraphicObjectRolloverAuto::SetTargetTest(TargetTest test)
{
    Test() = std::move(test);
}

ThemeGraphicObjectRolloverAuto::ThemeGraphicObjectRolloverAuto() = default;

ThemeGraphicObjectRolloverAuto::ThemeGraphicObjectRolloverAuto(ThemeGraphic* definition, int linkType)
    : ThemeGraphicObjectRollover(definition, true), m_nLinkType(linkType)
{
}

ThemeGraphicObjectRolloverAuto::ThemeGraphicObjectRolloverAuto(const ThemeGraphicObjectRolloverAuto& other)
    : ThemeGraphicObjectRollover(other), m_nLinkType(other.m_nLinkType)
{
}

ThemeGraphicObjectRolloverAuto::~ThemeGraphicObjectRolloverAuto() = default;

const AttributeTable<ThemeGraphicObjectRolloverAuto>& ThemeGraphicObjectRolloverAuto::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicObjectRolloverAuto;
    // Filled on each call, but only the first call's value reaches the static table. A missing
    // type reads as the default, 3.
    Enum type;
    type.names = ThemeGraphic::GetInsertTypeNames();
    type.missingIsDefault = true;
    static const AttributeTable<Self> table(RUNTIME_CLASS(ThemeGraphicObjectRolloverAuto),
                                            &ThemeGraphicObjectRollover::GetAttributeTable(),
                                            Field(&Self::m_nLinkType, u"Type", type, 3, Stored));
    return table;
}

ThemeGraphicObjectRolloverAuto::State ThemeGraphicObjectRolloverAuto::ComputeState()
{
    // Without an installed test every object counts as Enabled.
    return Test() ? Test()(*this) : Enabled;
}

bool ThemeGraphicObjectRolloverAuto::Regenerate()
{
    const State state = ComputeState();
    // Written into the own values before the base runs, since both the measuring copy and the
    // final drawing take their values from there. Any state other than Enabled becomes "Disabled".
    GetOwnParams().GetTextMap()[kEnabledState] = state == Enabled ? CString(u"Enabled") : CString(u"Disabled");
    m_nAppliedState = state;
    return ThemeGraphicObjectRollover::Regenerate();
}

bool ThemeGraphicObjectRolloverAuto::IsUpToDate() const
{
    // The flag is looked at first, which spares the test when the drawing is out of date anyway.
    if (!ThemeGraphicObjectRollover::IsUpToDate())
        return false;
    return const_cast<ThemeGraphicObjectRolloverAuto*>(this)->ComputeState() == m_nAppliedState;
}

void ThemeGraphicObjectRolloverAuto::CopyFrom(const DrawObject* other)
{
    ThemeGraphicObjectRollover::CopyFrom(other);
    Attributes::CopyWhenSameClass(GetAttributeTable(), *this, *other);
    // Forgets the state the former drawing was built for, so that the next comparison does not
    // match it by chance.
    m_nAppliedState = NoState;
}

DrawObject* ThemeGraphicObjectRolloverAuto::Clone() const
{
    return new ThemeGraphicObjectRolloverAuto(*this);
}

void ThemeGraphicObjectRolloverAuto::Serialize(CArchive& ar)
{
    // Three nested layers: this schema, the rollover's block with the schemas inside it, then the
    // link type.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    SerializeRollover(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool ThemeGraphicObjectRolloverAuto::ExchangeProperties(PropertyExchange& ex)
{
    const bool rollover = ExchangeRolloverProperties(ex);
    // Only loading resets the rows; when storing, it would wipe the link type about to be written.
    if (ex.IsLoading())
        Attributes::Reset(GetAttributeTable(), *this);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return rollover;
}
