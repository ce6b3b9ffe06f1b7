#include "model/merge/MergeObject.h"

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

namespace {

constexpr int kSchema = 0;

} // namespace

MergeObject::MergeObject() = default;

MergeObject::~MergeObject() = default;

Story::CMailMergeProvider* MergeObject::SetProvider(Story::CMailMergeProvider* provider)
{
    Story::CMailMergeProvider* previous = m_pProvider.release();
    m_pProvider.reset(provider);
    return previous;
}

void MergeObject::SerializeMergeObject(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pProvider.get());
        return;
    }
    m_pProvider.reset(
        static_cast<Story::CMailMergeProvider*>(ar.ReadNewObject(RUNTIME_CLASS(Story::CMailMergeProvider))));
}

bool MergeObject::ExchangeMergeObjectProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        // Only a provider that keeps named properties can be written; the
        // others are bound again by the data merge.
        if (auto* handler = dynamic_cast<IPropHandler*>(m_pProvider.get()))
            WriteObjectProperty(node, u"MMP", handler);
        return true;
    }
    Story::CMailMergeProvider* provider = m_pProvider.release();
    ReadObjectProperty(node, u"MMP", provider);
    m_pProvider.reset(provider);
    return true;
}
