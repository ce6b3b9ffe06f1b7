/*
 * Keeps six code items as annotations next to a data source, and turns them into plain head and
 * body code on request. While m_bIsMergeObject is set, rendering shows a placeholder. MergeCode
 * expands the items record by record, deletes the source and clears the flag, after which the base
 * class renders the fragment. The fragment owns its provider: SetProvider hands back the former
 * one, which is deleted at once, and copies get a clone.
 */
#include "web/ecommerce/MergeHTMLFragment.h"

#include "merge/CVDB_MM_Provider.h"
#include "merge/MergeFieldText.h"
#include "merge/MergeSourceState.h"
#include "model/AttributeRows.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "web/ecommerce/EComm_MM_Provider.h"

IMPLEMENT_SERIAL(MergeHTMLFragment, HTMLFragmentObject, VERSIONABLE_SCHEMA | 1)

TESSARY_KIND_CAPABILITIES(MergeHTMLFragment, .CanHaveLayerEffects = No, .SuitsFixedGraphic = No,
                          .CapabilityC = No, .CanHaveFill = No, .CanRotate = No, .CapabilityI = No,
                          .CanHaveLineAndBorder = No, .CanHaveBorder = No, .CanHaveLineStyle = No,
                          .CapabilityN = No);
TESSARY_VISIT_ACCEPT(MergeHTMLFragment)

namespace {

constexpr int kParts[] = {MergeHTMLFragment::kHeadPreamble,  MergeHTMLFragment::kRepeatingHead,
                          MergeHTMLFragment::kHeadPostamble, MergeHTMLFragment::kBodyPreamble,
                          MergeHTMLFragment::kRepeatingBody, MergeHTMLFragment::kBodyPostamble};

// A provider of neither kind gives null, so the copy then has no source. The second Clone is
// called on a non-const provider, hence the cast.
Story::CMailMergeProvider* CloneProvider(const Story::CMailMergeProvider* provider)
{
    if (const auto* products = dynamic_cast<const EComm_MM_Provider*>(provider))
        return products->Clone();
    if (const auto* source = dynamic_cast<const CVDB_MM_Provider*>(provider))
        return const_cast<CVDB_MM_Provider*>(source)->Clone();
    return nullptr;
}

} // namespace

const AttributeTable<MergeHTMLFragment>& MergeHTMLFragment::GetAttributeTable()
{
    using namespace Attr;
    using Self = MergeHTMLFragment;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(MergeHTMLFragment), nullptr,
        Field(&Self::m_bIsMergeObject, u"IsMergeObject", Bool{}, true, Stored));
    return table;
}

MergeHTMLFragment::MergeHTMLFragment()
{
    AddMergeParts();
}

MergeHTMLFragment::MergeHTMLFragment(const MergeHTMLFragment& other)
    : HTMLFragmentObject(other), MergeObject()
{
    AddMergeParts();
    for (int placement : kParts)
        SetPart(placement, other.GetPart(placement));
    CopyCartSettings(other);
    CopyProviderFrom(other);
    m_bIsMergeObject = other.m_bIsMergeObject;
}

MergeHTMLFragment::~MergeHTMLFragment() = default;

// Adds just the items that aren't found, so one that already exists keeps its code and gets no
// duplicate.
void MergeHTMLFragment::AddMergeParts()
{
    for (int placement : kParts)
        if (!GetAnnotationPart().FindAnnotation(placement))
            GetAnnotationPart().AddAnnotation(placement);
}

// The clone is made before the old source is deleted. When the other has no source, null is set
// and the fragment's own source goes too.
void MergeHTMLFragment::CopyProviderFrom(const MergeObject& other)
{
    delete SetProvider(CloneProvider(other.GetProvider()));
}

CString MergeHTMLFragment::GetPart(int placement) const
{
    const CString* code = GetAnnotationPart().FindAnnotation(placement);
    return code ? *code : CString();
}

// With two records the body becomes preamble, part for record 0, part for record 1, postamble; a
// record that can't be moved to is left out. Without a source the repeating parts are dropped, and
// only preamble and postamble remain.
void MergeHTMLFragment::MergeCode()
{
    CString head = GetPart(kHeadPreamble);
    CString body = GetPart(kBodyPreamble);
    if (Story::CMailMergeProvider* source = GetProvider()) {
        const MergeSourceState state = MergeSourceState::Open(source);
        const CString repeatingHead = GetPart(kRepeatingHead);
        const CString repeatingBody = GetPart(kRepeatingBody);
        const int count = source->GetRecordCount();
        for (int record = 0; record < count; ++record) {
            if (!source->MoveToRecord(record))
                continue;
            head += ExpandMergeFields(source, repeatingHead);
            body += ExpandMergeFields(source, repeatingBody);
        }
        // The source's state is put back while the source still exists; it is deleted just below.
        state.Restore(source);
    }
    m_bIsMergeObject = false;
    delete SetProvider(nullptr);
    head += GetPart(kHeadPostamble);
    body += GetPart(kBodyPostamble);
    SetPlacementText(kHeadPlacement, head);
    SetPlacementText(kBodyPlacement, body);
    // The items are emptied last, since the postambles are still read from them after the loop.
    for (int placement : kParts)
        SetPart(placement, CString());
}

CString MergeHTMLFragment::GetDescription() const
{
    return CString(u"HTML");
}

void MergeHTMLFragment::CopyFrom(const DrawObject* other)
{
    if (other == this)
        return;
    HTMLFragmentObject::CopyFrom(other);
    if (const auto* fragment = dynamic_cast<const MergeHTMLFragment*>(other)) {
        CopyProviderFrom(*fragment);
        CopyCartSettings(*fragment);
        m_bIsMergeObject = fragment->m_bIsMergeObject;
    }
}

DrawObject* MergeHTMLFragment::Clone() const
{
    return new MergeHTMLFragment(*this);
}

// The placeholder text holds the repeating body once, with its merge fields unexpanded, and none
// of the head code.
int MergeHTMLFragment::Render(VorelGDI::CRenderContextStack& context)
{
    if (!m_bIsMergeObject)
        return HTMLFragmentObject::Render(context);
    return RenderCodePlaceholder(context, CString(u"Repeating HTML Code Fragment"),
                                 GetPart(kBodyPreamble) + GetPart(kRepeatingBody) + GetPart(kBodyPostamble));
}

// Base data, schema, attributes, merge data: loading runs through the same calls as storing, so
// another order would no longer match stored fragments.
void MergeHTMLFragment::Serialize(CArchive& ar)
{
    HTMLFragmentObject::Serialize(ar);
    const int schema = VCFF::SerializeSchema(ar, 1, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    SerializeMergeObject(ar);
}

bool MergeHTMLFragment::ExchangeProperties(PropertyExchange& ex)
{
    if (!HTMLFragmentObject::ExchangeProperties(ex))
        return false;
    if (!ExchangeMergeObjectProperties(ex))
        return false;
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
