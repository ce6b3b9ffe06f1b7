#pragma once

#include <memory>

#include "commands/SelectionCmd.h"

namespace VorelGDI {
class CColourMapper;
} // namespace VorelGDI

// Gives the selected metafile or drawing-file picture a colour mapping
// ("Apply Color Mapping"); a null mapper removes it. Embedded objects of
// other programs have no mapping here: the platform has none of them.
class ColourMapperCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(ColourMapperCmd)

public:
    // Keeps a clone; null removes the mapping.
    explicit ColourMapperCmd(const VorelGDI::CColourMapper* mapper);
    ~ColourMapperCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // The single selected object when it takes a colour mapping, else null.
    PictureObject* GetMappedPicture() const;

private:
    void Give(const VorelGDI::CColourMapper* mapper);

    std::unique_ptr<VorelGDI::CColourMapper> m_pMapper;
    std::unique_ptr<VorelGDI::CColourMapper> m_pOldMapper;
};
