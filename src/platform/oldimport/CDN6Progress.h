#pragma once

// The progress face the old-document reader reports through.
class CDN6Progress
{
public:
    virtual ~CDN6Progress() = default;
    virtual void Step() = 0;
    virtual void ExtendRange(int steps) = 0;
};
