#pragma once

#include "model/GuidePosition.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <vector>

class IClassProperty;
class Layer;
class Spread;

// A detached snapshot of a spread's guides that can be stored and put back.
// Layers are numbered from the spread's first layer.
class GuidePositions : public IPropHandler
{
public:
    GuidePositions() = default;
    GuidePositions(const GuidePositions& other) { *this = other; }
    // Empties this snapshot and fills it with copies of the other's entries.
    GuidePositions& operator=(const GuidePositions& other);
    ~GuidePositions() override = default;

    int GetSize() const { return static_cast<int>(m_Positions.size()); }
    // Null past the end.
    const GuidePosition* GetAt(int index) const;
    void Add(const GuidePosition& position) { m_Positions.push_back(std::make_unique<GuidePosition>(position)); }
    void RemoveAll() { m_Positions.clear(); }

    // The guides of every layer of the spread, first layer first; per
    // layer the horizontal guides, then the vertical ones, in list order.
    void Capture(Spread* spread);
    void CaptureAndClear(Spread* spread);
    // Removes every guide of the spread's layers.
    static void ClearSpreadGuides(Spread* spread);
    // Adds each entry's guide to its layer; ends at the first entry whose
    // layer the spread lacks.
    void Restore(Spread* spread) const;
    void ClearAndRestore(Spread* spread) const;

    // One "_item" per entry.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "GuidePositions"; }

private:
    std::vector<std::unique_ptr<GuidePosition>> m_Positions;
};
