#include "model/SpreadArray.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/PageArrangementRevision.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/PropertyFunctions.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/pictures/BitmapObject.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/threads/OrderedParallelBuild.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/kernel/RememberedCast.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(SpreadArray, CObArray, 0)

namespace {

// The classes whose making and reading touch nothing but what they make,
// apart from what they leave to OrderedParallelBuild::DoInOrder: a spread
// holding only these is built on another thread. A class derived from one
// of them is not among them; a class joins once all its reading is so.
const std::array<const CRuntimeClass*, 15>& ClassesBuiltApart()
{
    static const std::array<const CRuntimeClass*, 15> classes{
        RUNTIME_CLASS(Spread),          RUNTIME_CLASS(Page),
        RUNTIME_CLASS(Layer),           RUNTIME_CLASS(DrawObject),
        RUNTIME_CLASS(GroupObject),     RUNTIME_CLASS(QuickShape),
        RUNTIME_CLASS(V2DQuickShape),   RUNTIME_CLASS(PolyCurveObject),
        RUNTIME_CLASS(VorelGDI::CFillSolid), RUNTIME_CLASS(VorelGDI::CRGBColour),
        RUNTIME_CLASS(VorelGDI::CLineStyleSolid), RUNTIME_CLASS(WebPageProperties),
        RUNTIME_CLASS(WebBackgroundInfo), RUNTIME_CLASS(WebExportInfo),
        RUNTIME_CLASS(WebOutputFile)};
    return classes;
}

// The classes read apart besides those: embedded pictures, whose reading
// leaves its registry look-up and document records to DoInOrder.
const std::array<const CRuntimeClass*, 19>& ClassesReadApart()
{
    static const std::array<const CRuntimeClass*, 19> classes = [] {
        std::array<const CRuntimeClass*, 19> all{};
        const auto& written = ClassesBuiltApart();
        std::copy(written.begin(), written.end(), all.begin());
        const std::array<const CRuntimeClass*, 4> pictures{
            RUNTIME_CLASS(BitmapObject), RUNTIME_CLASS(VorelGDI::BitmapResource), RUNTIME_CLASS(VorelGDI::CFillNone),
            RUNTIME_CLASS(VorelGDI::CLineStyleNone)};
        std::copy(pictures.begin(), pictures.end(), all.begin() + written.size());
        return all;
    }();
    return classes;
}

// Deeper spreads are built where their list is read or written: no thread
// runs low on stack so far down, so where it is built cannot change what
// is read.
constexpr int kMaxDepthBuiltApart = 64;

bool IsClassBuiltApart(const CRuntimeClass* cls)
{
    const auto& classes = ClassesBuiltApart();
    return std::find(classes.begin(), classes.end(), cls) != classes.end();
}

// Whether a spread may be written apart: its objects, hidden ones too, are
// all of the classes built apart, at most kMaxDepthBuiltApart deep, and
// none has a border or decoration (whose bounds a drawable's may ask for
// before the writing reaches a class refused apart).
bool WritesOnlyClassesBuiltApart(const Spread& spread)
{
    std::vector<std::pair<const DrawObject*, int>> pending{{&spread, 0}};
    while (!pending.empty()) {
        const auto [object, depth] = pending.back();
        pending.pop_back();
        if (!IsClassBuiltApart(object->GetRuntimeClass()) || object->GetBorder() || object->GetFrontDecoration() ||
            object->GetBackDecoration() || depth == kMaxDepthBuiltApart)
            return false;
        if (const DrawObject* hidden = object->GetHiddenObject())
            pending.emplace_back(hidden, depth + 1);
        for (const Tree* child = object->GetFirstChild(); child; child = child->GetNextSibling()) {
            const auto* drawable = dynamic_cast<const DrawObject*>(child);
            if (!drawable)
                return false;
            pending.emplace_back(drawable, depth + 1);
        }
    }
    return true;
}

} // namespace

SpreadArray::SpreadArray(IDornelDoc* document, bool unnumbered)
    : m_pDocument(document), m_bUnnumbered(unnumbered)
{
}

SpreadArray::~SpreadArray()
{
    DeleteAll();
}

Spread* SpreadArray::GetAt(INT_PTR index) const
{
    if (index < 0 || index >= GetSize())
        return nullptr;
    return dynamic_cast<Spread*>(m_data[static_cast<std::size_t>(index)]);
}

INT_PTR SpreadArray::Add(Spread* spread)
{
    const INT_PTR index = CObArray::Add(spread);
    Renumber(index);
    return index;
}

void SpreadArray::InsertAt(INT_PTR index, Spread* spread)
{
    CObArray::InsertAt(index, spread);
    Renumber(index);
}

void SpreadArray::SetAtGrow(INT_PTR index, Spread* spread)
{
    CObArray::SetAtGrow(index, spread);
    Renumber(index);
}

void SpreadArray::RemoveAt(INT_PTR index, INT_PTR count)
{
    CObArray::RemoveAt(index, count);
    Renumber(index);
}

void SpreadArray::ResolveMasterSpreads(IDornelDoc* document)
{
    if (!document)
        return;
    for (int i = 0; i < document->GetSpreadCount(); ++i) {
        if (Spread* spread = document->GetSpread(i))
            spread->ResolveMasterSpreads(document);
    }
    for (int i = 0; i < document->GetMasterSpreadCount(); ++i) {
        if (Spread* spread = document->GetMasterSpread(i))
            spread->ResolveMasterSpreads(document);
    }
}

bool SpreadArray::InsertSpread(Spread* spread, INT_PTR index)
{
    if (!spread)
        return false;
    if (index < 0 || index > GetSize())
        index = GetSize();
    InsertAt(index, spread);
    return true;
}

bool SpreadArray::HoldsRun(INT_PTR first, INT_PTR count) const
{
    return first >= 0 && count > 0 && count <= GetSize() - first;
}

INT_PTR SpreadArray::Find(const Spread* spread) const
{
    if (!spread)
        return -1;
    // A listed spread's number is its place, unless the array is unnumbered.
    const INT_PTR number = spread->GetSpreadNumber();
    if (number >= 0 && number < GetSize() && m_data[static_cast<std::size_t>(number)] == spread)
        return number;
    // Every change of a numbered list renumbers what it moved, so a spread
    // not at its number is not in it: no walk to prove it.
    if (!m_bUnnumbered)
        return -1;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (m_data[static_cast<std::size_t>(i)] == spread)
            return i;
    }
    return -1;
}

void SpreadArray::Renumber(INT_PTR from)
{
    for (INT_PTR i = std::max<INT_PTR>(from, 0); i < GetSize(); ++i) {
        if (Spread* spread = GetAt(i)) {
            spread->SetDocument(m_pDocument);
            spread->SetSpreadNumber(m_bUnnumbered ? -1 : static_cast<int>(i));
        }
    }
    // Every change of the list renumbers from the first place it touched.
    PageArrangementRevision::AdvanceList(static_cast<std::size_t>(std::max<INT_PTR>(from, 0)));
}

void SpreadArray::DeleteAll()
{
    // Emptied first, so a spread's destructor never sees itself listed.
    std::vector<CObject*> spreads;
    spreads.swap(m_data);
    PageArrangementRevision::Advance();
    for (CObject* spread : spreads)
        delete spread;
}

namespace {

// Parents before children.
template <typename Hook> void WalkDrawObjects(Tree* node, Hook hook)
{
    if (auto* object = dynamic_cast<DrawObject*>(node))
        hook(*object);
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        WalkDrawObjects(child, hook);
}

constexpr int kSpreadArraySchema = 0;

} // namespace

void SpreadArray::PrepareSubtrees()
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (Spread* spread = GetAt(i))
            WalkDrawObjects(spread, [](DrawObject& object) { object.OnPrepareSubtree(); });
    }
}

void SpreadArray::FinishSubtrees()
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (Spread* spread = GetAt(i))
            WalkDrawObjects(spread, [](DrawObject& object) { object.OnFinishSubtree(); });
    }
}

void SpreadArray::PurgeSubtrees()
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (Spread* spread = GetAt(i))
            spread->RemoveEmptyChildren();
    }
}

void SpreadArray::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSpreadArraySchema, kSpreadArraySchema);
    if (ar.IsLoading())
        DeleteAll();
    CObArray::Serialize(ar);
    if (ar.IsLoading())
        Renumber(0);
}

bool SpreadArray::GetProperties(IClassProperty* node)
{
    // An entry for every place, a null spread's left empty.
    std::vector<Spread*> spreads;
    std::vector<IPropHandler*> objects;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        spreads.push_back(GetAt(i));
        objects.push_back(spreads.back());
    }
    VCClassProperty::PutObjectsInOrder(node, u"_item", objects, ClassesBuiltApart(), [&spreads](qsizetype i) {
        const Spread* spread = spreads[static_cast<std::size_t>(i)];
        return spread && WritesOnlyClassesBuiltApart(*spread);
    });
    return true;
}

bool SpreadArray::SetProperties(IClassProperty* node)
{
    DeleteAll();
    QVector<IClassProperty*> items;
    node->GetChildren(u"_item", items);
    SetSize(items.size());
    // Held here until taken: spreads built ahead of one that throws go with it.
    std::vector<std::unique_ptr<Spread>> built(static_cast<std::size_t>(items.size()));
    // Texts collected for translation keep the order they were read in.
    const bool translating = VCTranslate::HasTranslator();
    const auto canBuildApart = [&items, translating](qsizetype i) {
        const auto* node = dynamic_cast<const VCClassProperty*>(items[i]);
        return !translating && node && node->HoldsOnlyObjectsOf(ClassesReadApart(), kMaxDepthBuiltApart);
    };
    // What a spread read apart keeps for this thread may point into its
    // objects: one that is not made is read again here in its turn.
    const auto notMade = [] {
        if (OrderedParallelBuild::IsBuildingApart())
            OrderedParallelBuild::Decline();
    };
    const auto build = [&items, &built, &notMade](qsizetype i) {
        IPropHandler* handler = nullptr;
        if (!items[i]->TakeObject(handler, RUNTIME_CLASS(Spread)) || !handler)
            return notMade();
        auto* spread = Kernel::RememberedCast<Spread>(handler);
        if (!spread) {
            items[i]->DiscardObject(handler);
            return notMade();
        }
        built[static_cast<std::size_t>(i)].reset(spread);
    };
    const auto take = [this, &built](qsizetype i) {
        m_data[static_cast<std::size_t>(i)] = built[static_cast<std::size_t>(i)].release();
    };
    try {
        OrderedParallelBuild::Run(items.size(), ClassesReadApart(), canBuildApart, build, take);
    } catch (...) {
        // What was taken is listed: it is numbered as listed spreads are.
        Renumber(0);
        throw;
    }
    Renumber(0);
    return true;
}

const CRuntimeClass* SpreadArray::GetElementClass() const
{
    return RUNTIME_CLASS(Spread);
}
