#pragma once

#include <utility>
#include <vector>

#include "TestShape.h"

// Every preview rebuilt by a recording shape, in order, with the resolution
// asked for; one list shared by all shapes of a test.
struct PreviewLog
{
    std::vector<std::pair<const DrawObject*, int>> made;
};

// A shape whose preview always has something to rebuild, as one with layer
// effects does: the rebuild answers the shape itself and is logged.
class RecordingPreviewShape : public TestShape
{
public:
    explicit RecordingPreviewShape(PreviewLog& log) : m_log(log) {}
    DrawObject* UpdatePreview(int resolution, bool force) override
    {
        if (IsPreviewUpToDate())
            return nullptr;
        DrawObject* updated = TestShape::UpdatePreview(resolution, force);
        if (!IsPreviewUpToDate())
            return updated;
        m_log.made.emplace_back(this, resolution);
        return this;
    }

private:
    PreviewLog& m_log;
};
