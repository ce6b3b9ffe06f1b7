#pragma once

#include <memory>
#include <vector>

#include "model/settings/ObjectPosition.h"
#include "platform/kernel/CPtr.h"

class PathTextObject;
class PathTextObjectPositionInfo;
class V2DPolyCurve;

// A snapshot of a path text object: the drawable's, its path, and in a
// full snapshot the origin and attributes of each text run.
class PathTextObjectPosition : public ObjectPosition
{
    DECLARE_DYNAMIC(PathTextObjectPosition)

public:
    PathTextObjectPosition(PathTextObject* object, int mode);
    ~PathTextObjectPosition() override;

    // With compose, the runs are laid out again and re-measured.
    void Restore(bool compose) override;

private:
    PathTextObject* m_pObject;
    std::unique_ptr<V2DPolyCurve> m_path;
    std::vector<Kernel::CPtr<PathTextObjectPositionInfo>> m_infos;
};
