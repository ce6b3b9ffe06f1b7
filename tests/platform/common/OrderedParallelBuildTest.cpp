#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/common/threads/OrderedParallelBuild.h"
#include "platform/mfc/CObject.h"

namespace {

const CRuntimeClass kAllowedApart{"AllowedApart", 0, 0, nullptr, nullptr};
const CRuntimeClass* const kClassesApart[] = {&kAllowedApart};

// A list of items whose builds log what they do outside their items: an
// item builds apart unless its number is a multiple of `onCaller`, logs two
// actions through DoInOrder and, when it is on the calling thread, one
// directly. The log is written only on the calling thread.
struct LoggedList
{
    explicit LoggedList(qsizetype count, qsizetype onCaller) : count(count), onCaller(onCaller), built(std::size_t(count))
    {
    }

    // Item throwsAt throws (apart only, or wherever it is built); item
    // otherClassAt asks for a class its list does not allow apart.
    void Run(qsizetype throwsAt = -1, bool throwsApartOnly = false, qsizetype otherClassAt = -1)
    {
        OrderedParallelBuild::Run(
            count, kClassesApart, [this](qsizetype i) { return i % onCaller != 0; },
            [this, throwsAt, throwsApartOnly, otherClassAt](qsizetype i) {
                const bool apart = OrderedParallelBuild::IsBuildingApart();
                OrderedParallelBuild::DoInOrder([this, i] { Log(QStringLiteral("%1a").arg(i)); });
                OrderedParallelBuild::RequireClassApart("AllowedApart");
                if (i == otherClassAt)
                    OrderedParallelBuild::RequireClassApart("OtherClass");
                if (i == throwsAt && (apart || !throwsApartOnly))
                    throw std::runtime_error("bad item");
                if (!apart)
                    Log(QStringLiteral("%1 here").arg(i));
                OrderedParallelBuild::DoInOrder([this, i] { Log(QStringLiteral("%1b").arg(i)); });
                built[std::size_t(i)] = std::make_unique<int>(int(i));
            },
            [this](qsizetype i) {
                Log(QStringLiteral("%1 taken").arg(i));
                taken.push_back(built[std::size_t(i)] ? *built[std::size_t(i)] : -1);
            });
    }

    // What building every item on the calling thread logs.
    QStringList OneByOne(qsizetype upTo) const
    {
        QStringList expected;
        for (qsizetype i = 0; i < upTo; ++i)
            expected << QStringLiteral("%1a").arg(i) << QStringLiteral("%1 here").arg(i)
                     << QStringLiteral("%1b").arg(i) << QStringLiteral("%1 taken").arg(i);
        return expected;
    }

    void Log(const QString& entry)
    {
        EXPECT_EQ(std::this_thread::get_id(), caller) << entry.toStdString();
        log << entry;
    }

    qsizetype count;
    qsizetype onCaller;
    std::thread::id caller = std::this_thread::get_id();
    std::vector<std::unique_ptr<int>> built;
    std::vector<int> taken;
    QStringList log;
};

QStringList WithoutHere(QStringList log)
{
    log.removeIf([](const QString& entry) { return entry.endsWith(QStringLiteral(" here")); });
    return log;
}

} // namespace

// Whatever builds apart, the calling thread sees every item's actions, in
// the order and between the takes that building one by one gives.
TEST(OrderedParallelBuildTest, KeptActionsAndTakesComeInTheOneByOneOrder)
{
    for (const qsizetype count : {qsizetype(3), qsizetype(16), qsizetype(100), qsizetype(2000)}) {
        for (const qsizetype onCaller : {qsizetype(1), qsizetype(7), qsizetype(1000000)}) {
            SCOPED_TRACE(QStringLiteral("%1 items, every %2th on the caller").arg(count).arg(onCaller).toStdString());
            LoggedList list(count, onCaller);
            list.Run();
            EXPECT_EQ(WithoutHere(list.log), WithoutHere(list.OneByOne(count)));
            // The items built on the calling thread did so in their turn.
            for (qsizetype i = 0; i < count; i += onCaller) {
                const qsizetype here = list.log.indexOf(QStringLiteral("%1 here").arg(i));
                ASSERT_GE(here, 1);
                EXPECT_EQ(list.log[here - 1], QStringLiteral("%1a").arg(i));
            }
            ASSERT_EQ(list.taken.size(), std::size_t(count));
            for (qsizetype i = 0; i < count; ++i)
                EXPECT_EQ(list.taken[std::size_t(i)], int(i));
        }
    }
}

// A build that throws meets the caller in its turn: the items before it are
// taken with their actions, nothing of the items after it is, and what they
// built stays with the caller.
TEST(OrderedParallelBuildTest, AThrowComesInItsTurnAndNothingAfterIt)
{
    for (const bool apartOnly : {false, true}) {
        for (const qsizetype throwsAt : {qsizetype(0), qsizetype(41), qsizetype(42), qsizetype(399)}) {
            SCOPED_TRACE(QStringLiteral("item %1 throws%2").arg(throwsAt).arg(apartOnly ? " apart only" : "").toStdString());
            LoggedList list(400, 7);
            if (apartOnly) {
                // Built again on the calling thread, it then succeeds.
                list.Run(throwsAt, true);
                EXPECT_EQ(WithoutHere(list.log), WithoutHere(list.OneByOne(400)));
                if (throwsAt % 7 != 0)
                    EXPECT_TRUE(list.log.contains(QStringLiteral("%1 here").arg(throwsAt)));
                continue;
            }
            EXPECT_THROW(list.Run(throwsAt), std::runtime_error);
            QStringList expected = WithoutHere(list.OneByOne(throwsAt));
            expected << QStringLiteral("%1a").arg(throwsAt);
            EXPECT_EQ(WithoutHere(list.log), expected);
        }
    }
}

// An item that asks apart for a class its list does not name is built on
// the calling thread in its turn, its kept actions from apart dropped.
TEST(OrderedParallelBuildTest, AnItemMakingAnotherClassIsBuiltOnTheCallingThread)
{
    for (const qsizetype at : {qsizetype(1), qsizetype(50), qsizetype(399)}) {
        SCOPED_TRACE(at);
        LoggedList list(400, 1000000);
        list.Run(-1, false, at);
        EXPECT_EQ(WithoutHere(list.log), WithoutHere(list.OneByOne(400)));
        EXPECT_TRUE(list.log.contains(QStringLiteral("%1 here").arg(at)));
        EXPECT_EQ(list.log.count(QStringLiteral("%1a").arg(at)), 1);
    }
}

// A list built inside an item built apart is built one by one, its actions
// kept for the outer item.
TEST(OrderedParallelBuildTest, AListInsideAnItemBuiltApartKeepsItsActionsForTheItem)
{
    std::vector<QStringList> inner(64);
    QStringList log;
    std::mutex guard;
    OrderedParallelBuild::Run(
        64, kClassesApart, [](qsizetype) { return true; },
        [&](qsizetype i) {
            OrderedParallelBuild::Run(
                20, kClassesApart, [](qsizetype) { return true; },
                [&, i](qsizetype k) {
                    OrderedParallelBuild::DoInOrder([&log, i, k] { log << QStringLiteral("%1.%2").arg(i).arg(k); });
                },
                [&, i](qsizetype k) {
                    const std::lock_guard lock(guard);
                    inner[std::size_t(i)] << QString::number(k);
                });
        },
        [&](qsizetype i) { log << QStringLiteral("%1 taken").arg(i); });
    QStringList expected;
    for (int i = 0; i < 64; ++i) {
        for (int k = 0; k < 20; ++k)
            expected << QStringLiteral("%1.%2").arg(i).arg(k);
        expected << QStringLiteral("%1 taken").arg(i);
        QStringList order;
        for (int k = 0; k < 20; ++k)
            order << QString::number(k);
        EXPECT_EQ(inner[std::size_t(i)], order);
    }
    EXPECT_EQ(log, expected);
}
