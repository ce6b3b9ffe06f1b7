#include "platform/common/threads/OrderedParallelBuild.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/common/threads/PooledTask.h"
#include "platform/mfc/CObject.h"

namespace {

// What the builds of this thread keep for the calling thread; null where
// nothing is built apart.
thread_local std::vector<std::function<void()>>* t_kept = nullptr;
// The classes the list of the item being built apart allows.
thread_local OrderedParallelBuild::Classes t_classes;

// Pieces of at least this many items, a few pieces for each thread: the
// calling thread takes the first pieces while the last are built.
constexpr qsizetype kMinItemsPerPiece = 8;
constexpr int kPiecesPerThread = 3;

struct Items
{
    explicit Items(qsizetype count) : apart(std::size_t(count), 0), kept(std::size_t(count)) {}

    // One byte an item (not bits: each piece writes its own items).
    std::vector<unsigned char> apart;
    std::vector<std::vector<std::function<void()>>> kept;
};

// Builds the items of [begin, end) that may be built apart, each keeping
// what it does beyond its own objects. An item whose build throws is left to
// the calling thread, which builds it again and meets what it throws there.
void BuildApart(Items& items, qsizetype begin, qsizetype end, OrderedParallelBuild::Classes classes,
                const OrderedParallelBuild::CanBuildApart& canBuildApart, const OrderedParallelBuild::Build& build)
{
    t_classes = classes;
    for (qsizetype i = begin; i < end; ++i) {
        try {
            if (!canBuildApart(i))
                continue;
        } catch (...) {
            // Left to the calling thread, as any item not built apart.
            continue;
        }
        std::vector<std::function<void()>>& kept = items.kept[std::size_t(i)];
        t_kept = &kept;
        try {
            build(i);
            items.apart[std::size_t(i)] = 1;
        } catch (...) {
            kept.clear();
        }
        t_kept = nullptr;
    }
}

} // namespace

void OrderedParallelBuild::Run(qsizetype count, Classes classesApart, const CanBuildApart& canBuildApart,
                               const Build& build, const Take& take)
{
    const int threads = PooledTask::KeptThreads();
    // Inside a build apart the items' kept actions belong to the outer item.
    if (count < kMinItems || threads < 1 || t_kept) {
        for (qsizetype i = 0; i < count; ++i) {
            build(i);
            take(i);
        }
        return;
    }
    const qsizetype pieceCount =
        std::clamp<qsizetype>(count / kMinItemsPerPiece, 1, qsizetype(threads + 1) * kPiecesPerThread);
    const auto items = std::make_shared<Items>(count);
    std::vector<qsizetype> starts;
    for (qsizetype p = 0; p <= pieceCount; ++p)
        starts.push_back(count * p / pieceCount);
    std::vector<PooledTask> pieces;
    pieces.reserve(std::size_t(pieceCount));
    for (qsizetype p = 0; p < pieceCount; ++p)
        pieces.emplace_back([items, begin = starts[std::size_t(p)], end = starts[std::size_t(p) + 1], classesApart,
                             &canBuildApart, &build] { BuildApart(*items, begin, end, classesApart, canBuildApart, build); });
    // A throw here leaves through the pieces' waits: no piece outlives the
    // builders it was given.
    for (qsizetype p = 0; p < pieceCount; ++p) {
        pieces[std::size_t(p)].Wait();
        for (qsizetype i = starts[std::size_t(p)]; i < starts[std::size_t(p) + 1]; ++i) {
            if (items->apart[std::size_t(i)] != 0) {
                std::vector<std::function<void()>> kept = std::move(items->kept[std::size_t(i)]);
                for (const std::function<void()>& action : kept)
                    action();
            } else {
                build(i);
            }
            take(i);
        }
    }
}

void OrderedParallelBuild::DoInOrder(std::function<void()> action)
{
    if (t_kept)
        t_kept->push_back(std::move(action));
    else
        action();
}

bool OrderedParallelBuild::IsBuildingApart()
{
    return t_kept != nullptr;
}

void OrderedParallelBuild::Decline()
{
    struct Declined
    {
    };
    throw Declined();
}

void OrderedParallelBuild::RequireClassApart(const char* className)
{
    if (!t_kept)
        return;
    for (const CRuntimeClass* cls : t_classes)
        if (std::strcmp(cls->m_lpszClassName, className) == 0)
            return;
    Decline();
}
