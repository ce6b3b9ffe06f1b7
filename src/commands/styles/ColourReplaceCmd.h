#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "commands/SelectionCmd.h"

class ColourReplaceRecord;

namespace VorelGDI {
class CColour;
} // namespace VorelGDI

// Replaces colours throughout the selected objects by a table of colour
// pairs ("Replace Colors"): fills, lines, text colours and rules, table
// cells. A tint of a source colour becomes the same tint of its
// replacement. Undo puts back exactly what was replaced, so an object that
// already had a replacement colour keeps it.
class ColourReplaceCmd : public SelectionCmd
{
public:
    ColourReplaceCmd();
    ~ColourReplaceCmd() override;

    // Keeps copies of both colours; the first pair of a source colour wins.
    void AddPair(const VorelGDI::CColour& source, const VorelGDI::CColour& replacement);
    int GetPairCount() const { return static_cast<int>(m_Pairs.size()); }

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    std::vector<std::pair<std::unique_ptr<VorelGDI::CColour>, std::unique_ptr<VorelGDI::CColour>>> m_Pairs;
    std::unique_ptr<ColourReplaceRecord> m_pRecord;
};
