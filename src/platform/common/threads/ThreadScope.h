#pragma once

// Makes a batch the current one of this thread while the scope is open, the
// batch before it current again afterwards; scopes nest.
template <typename Batch> class ThreadScope
{
public:
    explicit ThreadScope(Batch& batch) : m_pPrevious(Slot()) { Slot() = &batch; }
    ~ThreadScope() { Slot() = m_pPrevious; }
    ThreadScope(const ThreadScope&) = delete;
    ThreadScope& operator=(const ThreadScope&) = delete;

    // The batch of this thread's innermost open scope; null outside one.
    static Batch* Current() { return Slot(); }

private:
    static Batch*& Slot()
    {
        thread_local Batch* current = nullptr;
        return current;
    }

    Batch* m_pPrevious;
};
