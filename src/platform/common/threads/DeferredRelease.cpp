/*
 * Chains batches of releases: each Start moves the kept ones to a new thread that first waits for
 * the previous batch.
 */
#include "platform/common/threads/DeferredRelease.h"

#include <memory>
#include <system_error>

DeferredRelease::~DeferredRelease()
{
    Wait();
}

void DeferredRelease::Add(std::function<void()> release)
{
    m_kept.push_back(std::move(release));
}

void DeferredRelease::Start()
{
    if (m_kept.empty())
        return;
    // Shared because std::async copies run; if no thread starts, the local run still has the list.
    auto releases = std::make_shared<std::vector<std::function<void()>>>(std::move(m_kept));
    m_kept.clear();
    // A later start runs after the earlier ones: releases keep their order.
    const auto run = [releases, previous = m_running] {
        if (previous.valid())
            previous.wait();
        for (std::function<void()>& release : *releases)
            release();
        // Destroys the release objects and what they captured before the batch counts as finished.
        releases->clear();
    };
    try {
        m_running = std::async(std::launch::async, run).share();
    } catch (const std::system_error&) {
        run();
    }
}

void DeferredRelease::Wait()
{
    Start();
    if (m_running.valid())
        m_running.wait();
    m_running = {};
}
