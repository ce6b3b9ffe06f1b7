/*
 * Chains several filter parameter sets and treats them as one. Queries, transforms and image
 * adjustments walk the list in order, and CreateFilter builds a filter that runs the filters of
 * the children over the same bitmap. Copying, comparing, archiving and property exchange go
 * through a single attribute row, Filters, which handles the list as a whole. The list owns its
 * sets and holds no null, which the loops rely on when they dereference without a test.
 */
#include "platform/raster/CCompositeFilterParams.h"

#include <QVector>
#include <algorithm>

#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CEffectFilter.h"
#include "platform/raster/CEffectFilterProgress.h"
#include "platform/raster/CSharpenParams.h"

IMPLEMENT_SERIAL(CCompositeFilterParams, CFilterParams, 1)

namespace {

// Names the composites' recursion in an archive.
const int kNestingKind = 0;
// A class tag at least.
constexpr UINT kMinChildBytes = 2;

// The children's filters one after another over the same bitmap, each
// reporting as part of the whole.
class CompositeFilter : public CEffectFilter
{
public:
    // Creates all the filters up front, in list order, and owns them. A nested composite
    // contributes one filter, which in turn holds its own.
    explicit CompositeFilter(const CCompositeFilterParams& params)
    {
        for (int i = 0; i < params.GetCount(); ++i)
            m_filters.emplace_back(params.GetAt(i)->CreateFilter());
    }
    int Apply(VorelGDI::CLtBitmap& bitmap) override
    {
        for (size_t i = 0; i < m_filters.size(); ++i) {
            // Cancelling is looked at before each filter, so whatever earlier filters did to the
            // bitmap stays in it.
            CEffectFilterProgress* progress = GetProgressTarget();
            if (progress && progress->GetCancel())
                return Cancelled;
            // Parts count on from this filter's own part: with GetPart() at 2, three filters
            // report as parts 2, 3 and 4.
            m_filters[i]->SetProgress(progress, GetPart() + int(i));
            // The first non-zero result ends the chain and is passed on; later filters don't run.
            if (const int result = m_filters[i]->Apply(bitmap); result != 0)
                return result;
        }
        return 0;
    }

private:
    std::vector<std::unique_ptr<CEffectFilter>> m_filters;
};

} // namespace

CCompositeFilterParams::CCompositeFilterParams(const CCompositeFilterParams& other) : CFilterParams(other)
{
    // The unique_ptr list rules out a memberwise copy, so the copy goes through the attribute
    // table.
    Attributes::Copy(GetAttributeTable(), *this, other);
}

CCompositeFilterParams::~CCompositeFilterParams() = default;

bool CCompositeFilterParams::CanApplyAtDrawTime() const
{
    // An empty chain answers true, as no set in it objects.
    for (const auto& child : m_children)
        if (!child->CanApplyAtDrawTime())
            return false;
    return true;
}

void CCompositeFilterParams::Transform(const V2DLtGeneral& transform)
{
    for (const auto& child : m_children)
        child->Transform(transform);
}

CEffectFilter* CCompositeFilterParams::CreateFilter() const
{
    return new CompositeFilter(*this);
}

void CCompositeFilterParams::AdjustImage(QImage& image) const
{
    // Each set works on what the one before it left, so the order of the list changes the result.
    for (const auto& child : m_children)
        child->AdjustImage(image);
}

void CCompositeFilterParams::Add(CFilterParams* params)
{
    if (params)
        m_children.emplace_back(params);
}

bool CCompositeFilterParams::IsEqual(const CFilterParams& other) const
{
    // The cast needs other to be a composite as well.
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const CCompositeFilterParams&>(other));
}

namespace {

using Children = std::vector<std::unique_ptr<CFilterParams>>;

// The filters of the chain, each under its class: an item child each, and
// in the archive a count and each filter by class (nested chains at most
// MaxNesting deep). A read replaces them as a whole and refuses an item or
// a filter that is none.
struct Filters
{
    using Value = Children;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            for (const auto& child : value)
                Kernel::Props::WriteObject(node, CString(key), child.get());
            return true;
        }
        QVector<IClassProperty*> children;
        node->GetChildren(CString(key), children);
        // Items gather in a local list, so a refusal halfway frees those already read and leaves
        // value as it was.
        Value read;
        for (IClassProperty* child : children) {
            IPropHandler* handler = nullptr;
            if (!child->TakeObject(handler, RUNTIME_CLASS(CFilterParams)))
                return false;
            // The object arrives as a handler; one that is no CFilterParams is given back through
            // DiscardObject, since no list will own it.
            auto* params = dynamic_cast<CFilterParams*>(handler);
            if (!params) {
                child->DiscardObject(handler);
                return false;
            }
            read.emplace_back(params);
        }
        value = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(value.size());
            for (const auto& child : value)
                ar.WriteObject(child.get());
            return;
        }
        // Lives until the end of the read, so that composites read inside the loop count as one
        // level deeper. Writing has no such limit.
        const CArchiveNesting nesting(ar, &kNestingKind, CCompositeFilterParams::MaxNesting);
        const ULONGLONG count = ar.ReadCount(kMinChildBytes);
        Value read;
        for (ULONGLONG i = 0; i < count; ++i) {
            CFilterParams* child = nullptr;
            ar >> child;
            // A null would break the rule that the list holds none, so the whole read fails and
            // value keeps its old content.
            if (!child)
                throw CArchiveException(CArchiveException::genericException);
            read.emplace_back(child);
        }
        value = std::move(read);
    }
    bool Equal(const Value& a, const Value& b) const
    {
        // Compares the sets by value and in order; the form with four iterators also answers false
        // when the lengths differ.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto& x, const auto& y) { return *x == *y; });
    }
    Value Clone(const Value& value) const
    {
        // A deep copy: the two lists never share a set, so transforming one leaves the other
        // alone.
        Value copy;
        for (const auto& child : value)
            copy.emplace_back(child->Clone());
        return copy;
    }
    void Assign(Value& to, const Value& from) const { to = Clone(from); }
    Value Other(const Value& def, int seed) const
    {
        // One set longer than def, so it never equals def, and the seed tells two such values
        // apart: seeds 0 and 1 append sharpening by 10 and by 11.
        Value other = Clone(def);
        other.emplace_back(new CSharpenParams(10 + seed));
        return other;
    }
};

} // namespace

const AttributeTable<CCompositeFilterParams>& CCompositeFilterParams::GetAttributeTable()
{
    using Self = CCompositeFilterParams;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CCompositeFilterParams), nullptr,
        Attr::Field(&Self::m_children, u"_item", Filters{}, Children(), Attr::Stored));
    return table;
}

void CCompositeFilterParams::SerializeFields(CArchive& ar)
{
    Attributes::Serialize(GetAttributeTable(), ar, *this, 0);
}

bool CCompositeFilterParams::ExchangeFields(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
