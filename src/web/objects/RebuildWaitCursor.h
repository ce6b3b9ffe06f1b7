#pragma once

// The wait cursor while a generated object is rebuilt, where there is a
// screen (none in headless runs).
class RebuildWaitCursor
{
public:
    RebuildWaitCursor();
    ~RebuildWaitCursor();
    RebuildWaitCursor(const RebuildWaitCursor&) = delete;
    RebuildWaitCursor& operator=(const RebuildWaitCursor&) = delete;

private:
    bool m_bShown;
};
