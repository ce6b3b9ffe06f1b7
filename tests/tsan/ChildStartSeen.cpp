// A child process started through QProcess leaves the starting thread
// checked as before. The main thread writes a value, starts and waits for a
// child, then hands the value to another thread under a lock: no race. And
// it writes a second value after the lock's hand-over that the other thread
// reads unordered: a race planted on purpose, which must still be reported.
// With the test programs' child start, exactly that one race is reported.

#include <QCoreApplication>
#include <QProcess>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "support/ChildStartsCopied.h"

namespace {

int g_handed = 0;
int g_planted = 0;

__attribute__((noinline)) void WriteHandedBeforeTheChild()
{
    g_handed = 1;
}

__attribute__((noinline)) int ReadHandedAfterTheLock()
{
    return g_handed;
}

__attribute__((noinline)) void PlantedWriteAfterTheChild()
{
    g_planted = 2;
}

__attribute__((noinline)) int PlantedReadOnTheOtherThread()
{
    return g_planted;
}

} // namespace

int main(int argc, char** argv)
{
    StartChildrenWithACopy();
    QCoreApplication app(argc, argv);
    std::mutex mutex;
    std::condition_variable handedOver;
    bool ready = false;
    int seen = 0;
    // Started before the child, as the programs' kept threads are.
    std::thread other([&] {
        std::unique_lock<std::mutex> lock(mutex);
        handedOver.wait(lock, [&] { return ready; });
        seen = ReadHandedAfterTheLock();
        lock.unlock();
        seen += PlantedReadOnTheOtherThread();
    });
    WriteHandedBeforeTheChild();
    QProcess child;
    child.start(QStringLiteral("true"), {});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the child did not run\n");
        return 2;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        ready = true;
    }
    handedOver.notify_one();
    PlantedWriteAfterTheChild();
    other.join();
    std::printf("seen %d\n", seen);
    return 0;
}
