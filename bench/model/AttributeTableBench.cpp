// Copying and property-writing drawables through the drawable's attribute
// table, against the same fields copied and written by a plain struct with
// hand-written routines, in the same run: the table's walk must stay close
// to the hand-written code it replaces.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/AttributeRows.h"
#include "model/DrawObject.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/IClassProperty.h"

namespace {

constexpr int kDrawables = 100000;
// Objects written into one property tree before it is dropped.
constexpr int kPerTree = 1000;

// The drawable's table rows as plain fields.
struct PlainDrawable
{
    // The initial values here and below equal the defaults that WritePlain passes, such as true
    // for fitMax, 4 for frameAlignment and 15 for outlineApply. Change them together.
    bool customWrap = false, cropToWrap = false;
    int clipFeather = 0;
    CString label;
    bool locked = false;
    CString anchorName;
    bool mergeField = false, frameObject = false, noScale = false, stretch = false, fitMin = false, fitMax = true;
    int frameAlignment = 4, outlineApply = 15;
    bool attachedToBottom = false;
    BYTE possStickiness = 0, stickiness = 0;
    CString mergeFieldName, objectId;
    int idObject = 0, idColumn = 0, idRow = 0, idCell = 0;
    bool clipFromWrap = false, dropHighlight = false;
    int bottomOffset = 0;
    bool hasCentre = false;
    CPoint centre;
    WrapOutline wrap;
};

// Assigns field by field on purpose, as the hand-written routine the table is measured against. A
// field added to PlainDrawable needs a line here, or the reference does less work and the table
// looks slower than it is.
void CopyPlain(PlainDrawable& to, const PlainDrawable& from)
{
    to.customWrap = from.customWrap;
    to.cropToWrap = from.cropToWrap;
    to.clipFeather = from.clipFeather;
    to.label = from.label;
    to.locked = from.locked;
    to.anchorName = from.anchorName;
    to.mergeField = from.mergeField;
    to.frameObject = from.frameObject;
    to.noScale = from.noScale;
    to.stretch = from.stretch;
    to.fitMin = from.fitMin;
    to.fitMax = from.fitMax;
    to.frameAlignment = from.frameAlignment;
    to.outlineApply = from.outlineApply;
    to.attachedToBottom = from.attachedToBottom;
    to.possStickiness = from.possStickiness;
    to.stickiness = from.stickiness;
    to.mergeFieldName = from.mergeFieldName;
    to.objectId = from.objectId;
    to.idObject = from.idObject;
    to.idColumn = from.idColumn;
    to.idRow = from.idRow;
    to.idCell = from.idCell;
    to.clipFromWrap = from.clipFromWrap;
    to.dropHighlight = from.dropHighlight;
    to.bottomOffset = from.bottomOffset;
    to.hasCentre = from.hasCentre;
    to.centre = from.centre;
    to.wrap = from.wrap;
}

// Each call names the property, the field and, for most, the default to compare it with. The
// label's default comes from the caller, since it is not a fixed value. The names are looked up as
// written here, so they have to stay apart from one another under the same object.
void WritePlain(PropertyExchange& ex, PlainDrawable& d, const CString& unnamed)
{
    Exchange(ex, u"IsCustomWrapOutline", d.customWrap, false);
    Exchange(ex, u"IsCropToWrap", d.cropToWrap, false);
    Exchange(ex, u"ClipFeather", d.clipFeather, 0);
    Exchange(ex, u"Label", d.label, unnamed);
    Exchange(ex, u"Locked", d.locked, false);
    Exchange(ex, u"AnchorName", d.anchorName);
    Exchange(ex, u"IsMergeField", d.mergeField, false);
    Exchange(ex, u"IsFrameObject", d.frameObject, false);
    Exchange(ex, u"NoScale", d.noScale, false);
    Exchange(ex, u"StretchToFit", d.stretch, false);
    Exchange(ex, u"ScaleToFitMin", d.fitMin, false);
    Exchange(ex, u"ScaleToFitMax", d.fitMax, true);
    ExchangeLong(ex, u"FrameAlignment", d.frameAlignment, 4);
    ExchangeLong(ex, u"OutlineApply", d.outlineApply, 15);
    Exchange(ex, u"IsAttachedToBottom", d.attachedToBottom, false);
    // The cast gives the default the field's own type; a bare 0 would be an int.
    Exchange(ex, u"PossStickiness", d.possStickiness, BYTE(0));
    Exchange(ex, u"Stickiness", d.stickiness, BYTE(0));
    Exchange(ex, u"MergeField", d.mergeFieldName);
    Exchange(ex, u"ObjectID", d.objectId);
    ExchangeLong(ex, u"WriteIdObject", d.idObject, 0);
    ExchangeLong(ex, u"WriteIdColumn", d.idColumn, 0);
    ExchangeLong(ex, u"WriteIdRow", d.idRow, 0);
    ExchangeLong(ex, u"WriteIdCell", d.idCell, 0);
}

// Derives the values from the index, so that neighbouring objects differ. For i = 9 the label is
// "9", the id "obj_9", the feather 9 % 7 = 2, locked is true and idObject is 9.
PlainDrawable MakePlain(int i)
{
    PlainDrawable d;
    d.label = CString(QString::number(i));
    d.objectId = CString(QString::fromLatin1("obj_%1").arg(i));
    d.clipFeather = i % 7;
    d.locked = i % 2;
    d.idObject = i;
    return d;
}

// Each struct on the heap of its own, as each drawable is.
std::vector<std::unique_ptr<PlainDrawable>> MakePlains(int count)
{
    std::vector<std::unique_ptr<PlainDrawable>> plains;
    plains.reserve(count);
    for (int i = 0; i < count; ++i)
        plains.push_back(std::make_unique<PlainDrawable>(MakePlain(i)));
    return plains;
}

// Gives drawables the same label, id, feather and object number as MakePlain gives the structs for
// the same index. Every object makes its own strings, so two sets built by separate calls start
// with equal texts but do not share them.
std::vector<std::unique_ptr<DrawObject>> MakeDrawables(int count)
{
    std::vector<std::unique_ptr<DrawObject>> objects;
    objects.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto object = std::make_unique<DrawObject>();
        object->SetLabel(CString(QString::number(i)));
        object->SetObjectID(CString(QString::fromLatin1("obj_%1").arg(i)));
        object->SetClipFeather(i % 7);
        object->SetWriteIds(i, 0, 0, 0);
        objects.push_back(std::move(object));
    }
    return objects;
}

void BM_CopyThroughTable(benchmark::State& state)
{
    const auto from = MakeDrawables(kDrawables);
    // Built like the source, so the targets already hold equal values. The first pass replaces
    // their texts with the source's; later passes assign the same texts again, which is the case
    // CopyFromChangingSources avoids.
    const auto to = MakeDrawables(kDrawables);
    // Fetched once outside the loop, so that the timing covers the walk and not the lookup of the
    // table.
    const auto& table = DrawObject::GetAttributeTable();
    for (auto _ : state)
        for (int i = 0; i < kDrawables; ++i)
            Attributes::Copy(table, *to[i], *from[i]);
    // Counts single drawables, so that the rates of the copy benchmarks can be compared directly.
    state.SetItemsProcessed(state.iterations() * kDrawables);
}
BENCHMARK(BM_CopyThroughTable)->Unit(benchmark::kMillisecond);

// The walk alone: one pair copied over and over, so that memory traffic
// does not count.
void BM_CopyOnePairThroughTable(benchmark::State& state)
{
    // Two objects are enough: the second is copied onto the first 100,000 times per iteration, the
    // same item count as in the benchmarks over full sets.
    const auto objects = MakeDrawables(2);
    const auto& table = DrawObject::GetAttributeTable();
    for (auto _ : state)
        for (int i = 0; i < kDrawables; ++i)
            Attributes::Copy(table, *objects[0], *objects[1]);
    state.SetItemsProcessed(state.iterations() * kDrawables);
}
BENCHMARK(BM_CopyOnePairThroughTable)->Unit(benchmark::kMillisecond);

void BM_CopyOnePairPlainReference(benchmark::State& state)
{
    const auto objects = MakePlains(2);
    for (auto _ : state) {
        for (int i = 0; i < kDrawables; ++i) {
            CopyPlain(*objects[0], *objects[1]);
            // Stands inside the inner loop because the same pair is copied each time: without it
            // the compiler could see that the stores repeat and drop or merge them.
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kDrawables);
}
BENCHMARK(BM_CopyOnePairPlainReference)->Unit(benchmark::kMillisecond);

// Two figures that say where the rest of the time goes, beside the aim's
// reference: the drawable's own members copied by a hand-written routine
// (what the table's walk replaces), and the plain struct inside an object
// as large as a drawable (what the drawable's size alone costs).
struct HandCopy : DrawObject
{
    // Assigns the members in the same order as CopyPlain does, so that the two routines differ in
    // where the fields lie and not in the sequence of work. A row added to the drawable's table
    // needs a line here as well.
    static void Copy(DrawObject& toObject, const DrawObject& fromObject)
    {
        auto& to = static_cast<HandCopy&>(toObject);
        const auto& from = static_cast<const HandCopy&>(fromObject);
        to.m_bCustomWrapOutline = from.m_bCustomWrapOutline;
        to.m_bCropToWrap = from.m_bCropToWrap;
        to.m_nClipFeather = from.m_nClipFeather;
        to.m_strLabel = from.m_strLabel;
        to.m_bLocked = from.m_bLocked;
        to.m_strAnchorName = from.m_strAnchorName;
        to.m_bIsMergeField = from.m_bIsMergeField;
        to.m_bIsFrameObject = from.m_bIsFrameObject;
        to.m_bNoScale = from.m_bNoScale;
        to.m_bStretchToFit = from.m_bStretchToFit;
        to.m_bScaleToFitMin = from.m_bScaleToFitMin;
        to.m_bScaleToFitMax = from.m_bScaleToFitMax;
        to.m_nFrameAlignment = from.m_nFrameAlignment;
        to.m_nOutlineApply = from.m_nOutlineApply;
        to.m_bAttachedToBottom = from.m_bAttachedToBottom;
        to.m_nPossStickiness = from.m_nPossStickiness;
        to.m_nStickiness = from.m_nStickiness;
        to.m_strMergeField = from.m_strMergeField;
        to.m_strObjectID = from.m_strObjectID;
        to.m_nWriteIdObject = from.m_nWriteIdObject;
        to.m_nWriteIdColumn = from.m_nWriteIdColumn;
        to.m_nWriteIdRow = from.m_nWriteIdRow;
        to.m_nWriteIdCell = from.m_nWriteIdCell;
        to.m_bClipFromWrap = from.m_bClipFromWrap;
        to.m_bDropHighlight = from.m_bDropHighlight;
        to.m_nBottomOffset = from.m_nBottomOffset;
        to.m_bHasRotationCentre = from.m_bHasRotationCentre;
        to.m_ptRotationCentre = from.m_ptRotationCentre;
        to.m_WrapOutline = from.m_WrapOutline;
    }
};

void BM_CopyDrawableMembersByHand(benchmark::State& state)
{
    // The same two sets as in BM_CopyThroughTable, so the gap between the two results is the cost
    // of the walk.
    const auto from = MakeDrawables(kDrawables);
    const auto to = MakeDrawables(kDrawables);
    for (auto _ : state) {
        for (int i = 0; i < kDrawables; ++i)
            HandCopy::Copy(*to[i], *from[i]);
        // Once per pass is enough here, as each copy within a pass writes to a different object.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kDrawables);
}
BENCHMARK(BM_CopyDrawableMembersByHand)->Unit(benchmark::kMillisecond);

struct PlainAtDrawableSize
{
    static constexpr std::size_t kRest = sizeof(DrawObject) > sizeof(PlainDrawable)
                                             ? sizeof(DrawObject) - sizeof(PlainDrawable)
                                             : 1;
    // The padding is split around the fields so that they sit in the middle of the object. An odd
    // remainder goes to the rear: with kRest at 601 there are 300 bytes in front and 301 behind.
    char before[kRest / 2];
    PlainDrawable fields;
    char after[kRest - kRest / 2];
};

void BM_CopyPlainAtDrawableSize(benchmark::State& state)
{
    std::vector<std::unique_ptr<PlainAtDrawableSize>> from, to;
    // Fills the source completely before the target, the order in which two calls of MakePlains
    // would allocate.
    for (auto* side : {&from, &to}) {
        side->reserve(kDrawables);
        for (int i = 0; i < kDrawables; ++i) {
            auto object = std::make_unique<PlainAtDrawableSize>();
            // Only the fields get values. CopyPlain never touches the padding, which is there just
            // to spread the fields over as much memory as drawables take.
            object->fields = MakePlain(i);
            side->push_back(std::move(object));
        }
    }
    for (auto _ : state) {
        for (int i = 0; i < kDrawables; ++i)
            CopyPlain(to[i]->fields, from[i]->fields);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kDrawables);
}
BENCHMARK(BM_CopyPlainAtDrawableSize)->Unit(benchmark::kMillisecond);

// Holds the plain structs at their natural size. Set against BM_CopyPlainAtDrawableSize, which
// runs the same CopyPlain, it shows what the larger spacing costs.
void BM_CopyPlainReference(benchmark::State& state)
{
    const auto from = MakePlains(kDrawables);
    const auto to = MakePlains(kDrawables);
    for (auto _ : state) {
        for (int i = 0; i < kDrawables; ++i)
            CopyPlain(*to[i], *from[i]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kDrawables);
}
BENCHMARK(BM_CopyPlainReference)->Unit(benchmark::kMillisecond);

// The same copies from two sources in turn, each with texts of its own, so
// that no target already shares the texts it is given (as in a first copy
// into a new object): every text is assigned on both sides.
template <typename Make, typename CopyOne>
void CopyFromChangingSources(benchmark::State& state, Make&& make, CopyOne&& copyOne)
{
    // Three separate calls, so that the two sources and the target each begin with strings of
    // their own. One set used twice would share its texts and defeat the purpose.
    const auto first = make(kDrawables);
    const auto second = make(kDrawables);
    const auto to = make(kDrawables);
    bool fromSecond = false;
    for (auto _ : state) {
        // Binds a reference to one of the two vectors. Both have the same type, so the choice
        // makes no copy, which vectors of unique_ptr would not allow anyway.
        const auto& from = fromSecond ? second : first;
        // Flips on every pass: the first copies from first, the second from second, the third from
        // first again. Each target thus holds the other source's texts when its turn comes.
        fromSecond = !fromSecond;
        for (int i = 0; i < kDrawables; ++i)
            copyOne(*to[i], *from[i]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kDrawables);
}

void BM_CopyThroughTableFromChangingSources(benchmark::State& state)
{
    const auto& table = DrawObject::GetAttributeTable();
    // The lambda adapts Attributes::Copy, which also takes the table, to the two-argument form the
    // helper calls. CopyPlain already has that form and is passed as it is.
    CopyFromChangingSources(state, MakeDrawables,
                            [&](DrawObject& to, const DrawObject& from) { Attributes::Copy(table, to, from); });
}
BENCHMARK(BM_CopyThroughTableFromChangingSources)->Unit(benchmark::kMillisecond);

void BM_CopyPlainFromChangingSources(benchmark::State& state)
{
    CopyFromChangingSources(state, MakePlains, CopyPlain);
}
BENCHMARK(BM_CopyPlainFromChangingSources)->Unit(benchmark::kMillisecond);

// Every value written (a write-all pass), so that both sides write the same.
template <typename WriteOne> void WriteAll(benchmark::State& state, int count, WriteOne&& write)
{
    for (auto _ : state) {
        // Splits the objects into groups of kPerTree: 100,000 objects make 100 trees per pass.
        for (int first = 0; first < count; first += kPerTree) {
            // Declared inside the loop so that the tree goes with its session at the end of the
            // group. This bounds the memory in use, and building up and tearing down the tree
            // count in the time of both sides alike.
            VCClassPropertySession session(nullptr, true, false);
            IClassProperty* root = session.GetRoot();
            // The second condition serves a count that is not a multiple of kPerTree: 2,500
            // objects would give groups of 1,000, 1,000 and 500.
            for (int i = first; i < first + kPerTree && i < count; ++i) {
                // Each object writes to a child node of its own, so that equal property names of
                // different objects do not meet. The exchange ends with the loop body, before the
                // next child is added.
                PropertyExchange ex(root->AddChild(u"Object"), PropertyExchange::Store);
                write(ex, i);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_WriteThroughTable(benchmark::State& state)
{
    const auto objects = MakeDrawables(kDrawables);
    const auto& table = DrawObject::GetAttributeTable();
    // The objects are built before WriteAll starts its loop, so only the writing is timed. The
    // index passed in runs over the whole count and not within one tree, and so can be used on the
    // vector directly.
    WriteAll(state, kDrawables, [&](PropertyExchange& ex, int i) { Attributes::Exchange(table, ex, *objects[i]); });
}
BENCHMARK(BM_WriteThroughTable)->Unit(benchmark::kMillisecond);

void BM_WritePlainReference(benchmark::State& state)
{
    const auto objects = MakePlains(kDrawables);
    // A copy of the first label, "0", stands in as the default for labels. No other struct has
    // that label, as MakePlain numbers them.
    const CString unnamed = objects[0]->label;
    WriteAll(state, kDrawables, [&](PropertyExchange& ex, int i) { WritePlain(ex, *objects[i], unnamed); });
}
BENCHMARK(BM_WritePlainReference)->Unit(benchmark::kMillisecond);

} // namespace
