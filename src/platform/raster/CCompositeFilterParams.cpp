#include "platform/raster/CCompositeFilterParams.h"

#include <QVector>

#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CEffectFilter.h"
#include "platform/raster/CEffectFilterProgress.h"

IMPLEMENT_SERIAL(CCompositeFilterParams, CFilterParams, 1)

namespace {

const CString kItemKey(u"_item");
// Names the composites' recursion in an archive.
const int kNestingKind = 0;
// A class tag at least.
constexpr UINT kMinChildBytes = 2;

// The children's filters one after another over the same bitmap, each
// reporting as part of the whole.
class CompositeFilter : public CEffectFilter
{
public:
    explicit CompositeFilter(const CCompositeFilterParams& params)
    {
        for (int i = 0; i < params.GetCount(); ++i)
            m_filters.emplace_back(params.GetAt(i)->CreateFilter());
    }
    int Apply(VorelGDI::CLtBitmap& bitmap) override
    {
        for (size_t i = 0; i < m_filters.size(); ++i) {
            CEffectFilterProgress* progress = GetProgressTarget();
            if (progress && progress->GetCancel())
                return Cancelled;
            m_filters[i]->SetProgress(progress, GetPart() + int(i));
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
    for (const auto& child : other.m_children)
        m_children.emplace_back(child->Clone());
}

CCompositeFilterParams::~CCompositeFilterParams() = default;

bool CCompositeFilterParams::CanApplyAtDrawTime() const
{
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
    const auto& o = static_cast<const CCompositeFilterParams&>(other);
    if (m_children.size() != o.m_children.size())
        return false;
    for (size_t i = 0; i < m_children.size(); ++i)
        if (*m_children[i] != *o.m_children[i])
            return false;
    return true;
}

void CCompositeFilterParams::SerializeFields(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_children.size());
        for (const auto& child : m_children)
            ar.WriteObject(child.get());
        return;
    }
    const CArchiveNesting nesting(ar, &kNestingKind, MaxNesting);
    const ULONGLONG count = ar.ReadCount(kMinChildBytes);
    std::vector<std::unique_ptr<CFilterParams>> read;
    for (ULONGLONG i = 0; i < count; ++i) {
        CFilterParams* child = nullptr;
        ar >> child;
        if (!child)
            throw CArchiveException(CArchiveException::genericException);
        read.emplace_back(child);
    }
    m_children = std::move(read);
}

bool CCompositeFilterParams::ExchangeFields(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        for (const auto& child : m_children)
            Kernel::Props::WriteObject(node, kItemKey, child.get());
        return true;
    }
    QVector<IClassProperty*> children;
    node->GetChildren(kItemKey, children);
    std::vector<std::unique_ptr<CFilterParams>> read;
    for (IClassProperty* child : children) {
        IPropHandler* handler = nullptr;
        if (!child->TakeObject(handler, RUNTIME_CLASS(CFilterParams)))
            return false;
        auto* params = dynamic_cast<CFilterParams*>(handler);
        if (!params) {
            child->DiscardObject(handler);
            return false;
        }
        read.emplace_back(params);
    }
    m_children = std::move(read);
    return true;
}
