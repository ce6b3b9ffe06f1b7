/*
 * Couples an engine text column with a set of code annotations that are copied, stored and
 * exchanged along with it. The annotations belong to the column and hold a callback that describes
 * it for display. Serialize also accepts records written before the annotations existed, telling
 * them apart by the first number read.
 */
#include "model/text/frames/ColumnProxy.h"

#include <array>
#include <new>

#include "model/tables/TableCellProxy.h"
#include "model/text/TextObject.h"
#include "model/webinfo/NodeAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(ColumnProxy, Story::CColumn, 0)

namespace {

// Code placements of a column: preamble, postamble, the main division's
// style, its first attribute, start, end, and its second attribute.
constexpr std::array<int, 7> kColumnPlacements{6840, 6841, 6833, 6834, 6835, 6836, 6838};
constexpr int kFirstSchemaRecord = 80;
constexpr int kFirstSchemaWithCode = 82;
constexpr UINT kColumnNameFormat = 3228; // "%s_C%02d"
constexpr UINT kColumnWord = 3853;       // "Column"

CObject* CreateColumnProxy()
{
    return new ColumnProxy;
}

NodeAnnotations::Describe DescriptionOf(const ColumnProxy& column)
{
    // The callback refers to the column itself, so each column, a copy included, needs a callback
    // of its own.
    return [&column](CString& text) { column.GetAnnotationOwnerDescription(text); };
}

// The name is the engine's but the factory makes a ColumnProxy, so creating a column through this
// record gives the program's class.
const CRuntimeClass classEngineColumn = {"Story::CColumn", int(sizeof(ColumnProxy)), 0, &CreateColumnProxy,
                                         &ColumnProxy::GetThisClass};

} // namespace

ColumnProxy::ColumnProxy() : m_pAnnotations(std::make_unique<NodeAnnotations>(DescriptionOf(*this), this))
{
    m_pAnnotations->SetDefaultAnnotations(kColumnPlacements);
}

ColumnProxy::ColumnProxy(const ColumnProxy& other)
    : Story::CColumn(other),
      m_pAnnotations(std::make_unique<NodeAnnotations>(*other.m_pAnnotations, DescriptionOf(*this), this))
{
}

// Defined here because the unique_ptr needs the complete NodeAnnotations type to delete it.
ColumnProxy::~ColumnProxy() = default;

Kernel::CPtr<Story::CColumn> ColumnProxy::Clone() const
{
    // Null when memory runs out.
    return Kernel::CPtr<Story::CColumn>(new (std::nothrow) ColumnProxy(*this));
}

const CRuntimeClass* ColumnProxy::GetEngineNameClass()
{
    return &classEngineColumn;
}

void ColumnProxy::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        int schema = kSchema;
        VCFF::SerializeSchema(ar, schema);
        Story::CColumn::Serialize(ar);
        m_pAnnotations->SerializeAnnotations(ar);
        return;
    }
    LONG stored = 0;
    ar >> stored;
    // A first number of 30, say, is no schema: it is put back so that the engine column reads its
    // record from the start.
    if (stored < kFirstSchemaRecord) {
        // No schema of ours: what was read is the engine column's start.
        ar.Unread(&stored, sizeof(stored));
        Story::CColumn::Serialize(ar);
        return;
    }
    // A schema above 82 is refused before anything more is read.
    if (stored > kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    Story::CColumn::Serialize(ar);
    // Schemas 80 and 81 end with the engine column; reading annotations there would take bytes of
    // whatever follows.
    if (stored >= kFirstSchemaWithCode)
        m_pAnnotations->SerializeAnnotations(ar);
}

bool ColumnProxy::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    return Story::CColumn::ExchangeProperties(ex) &&
           (ex.IsStoring() ? m_pAnnotations->WriteAnnotationProperties(node)
                           : m_pAnnotations->ReadAnnotationProperties(node));
}

void ColumnProxy::GetAnnotationOwnerDescription(CString& text) const
{
    text = CString();
    if (const auto* cell = dynamic_cast<const TableCellProxy*>(GetFrame())) {
        text = cell->GetDisplayName();
        return;
    }
    const auto* object = dynamic_cast<const TextObject*>(GetFrame());
    if (!object)
        return;
    CString name;
    // The index counts from zero and the name from one: the first column of an object with the id
    // T1 becomes "T1_C01", and the full text "Column T1_C01".
    name.Format(LoadResString(kColumnNameFormat), object->GetObjectID(), GetIndexInFrame() + 1);
    text.Format(CString(u"%s %s"), LoadResString(kColumnWord), name);
}
