/*
 * Keeps a named group of theme graphics and the parameter values they share, driven by one
 * attribute table. Copying, archiving and property exchange all go through that table, so a field
 * added there takes part in each. The link from the set's values to the document store's is not a
 * table field: it is made after a load and again whenever GetParams is called.
 */
#include "model/themegraphics/ThemeGraphicSet.h"

#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicRows.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"

IMPLEMENT_SERIAL(ThemeGraphicSet, DrawObject, VERSIONABLE_SCHEMA | 10)

TESSARY_VISIT_ACCEPT(ThemeGraphicSet)

namespace {
ThemeGraphicParams OtherParams(int seed)
{
    // Gives the attribute table a value that differs from the default parameters; seed 3 yields
    // the text entry "Value 3".
    ThemeGraphicParams params;
    params.GetTextMap()[u"Set text"] = u"Value " + CString(QString::number(seed));
    return params;
}
} // namespace

ThemeGraphicSet::ThemeGraphicSet() = default;
ThemeGraphicSet::ThemeGraphicSet(const CString& name) : m_strName(name) {}
ThemeGraphicSet::~ThemeGraphicSet() = default;

const AttributeTable<ThemeGraphicSet>& ThemeGraphicSet::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicSet;
    // Built once, on the first call, on top of the DrawObject table, so inherited attributes come
    // along.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicSet), &DrawObject::GetAttributeTable(),
        Field(&Self::m_params, u"Params", ThemeGraphicRows::EmbeddedPart<ThemeGraphicParams, &OtherParams>{},
              ThemeGraphicParams(), Stored),
        Field(&Self::m_strName, u"SetName", String{}, CString(), Stored));
    return table;
}

void ThemeGraphicSet::ChainToStore(IDornelDoc* document)
{
    // With no document or no store, the fallback set earlier stays as it is.
    if (ThemeGraphicMgr* store = document ? document->GetThemeGraphicMgr() : nullptr)
        m_params.SetFallback(store->GetParams());
}

ThemeGraphicParams& ThemeGraphicSet::GetParams()
{
    // Looked up on every call, so a set that has since joined a document reads from that
    // document's store.
    ChainToStore(GetDocument());
    return m_params;
}

void ThemeGraphicSet::CopyFrom(const DrawObject* other)
{
    // The base part goes first; other is dereferenced here, so it must not be null.
    DrawObject::CopyFrom(other);
    Attributes::CopyWhenSameClass(GetAttributeTable(), *this, *other);
}

DrawObject* ThemeGraphicSet::Clone() const
{
    auto* copy = new ThemeGraphicSet;
    copy->CopyFrom(this);
    return copy;
}

void ThemeGraphicSet::Serialize(CArchive& ar)
{
    // The schema, the base part and the attributes follow one another in the archive; reading and
    // writing share this order, so it cannot be changed on one side.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    // Reset before reading, so an attribute the archive does not supply ends at its default, not
    // at what the object held before.
    if (ar.IsLoading())
        Attributes::Reset(GetAttributeTable(), *this);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    // The reading document's store, not the writer's.
    if (ar.IsLoading())
        ChainToStore(dynamic_cast<IDornelDoc*>(ar.m_pDocument));
    VCTranslate::Translate(m_strName, kThemeGraphicTranslation);
}

bool ThemeGraphicSet::ExchangeProperties(PropertyExchange& ex)
{
    const bool drawing = DrawObject::ExchangeProperties(ex);
    if (ex.IsLoading())
        Attributes::Reset(GetAttributeTable(), *this);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsLoading()) {
        // Here the document comes from the session of the exchanged node; without a session the
        // link waits for the first GetParams.
        if (VCClassPropertySession* session = ex.GetNode()->GetSession())
            ChainToStore(dynamic_cast<IDornelDoc*>(session->GetDocument()));
        VCTranslate::Translate(m_strName, kThemeGraphicTranslation);
        RebuildPorts();
    }
    return drawing;
}
