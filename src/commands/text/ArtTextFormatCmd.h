#pragma once

#include "commands/SelectionCmd.h"

class ArtTextObject;

// "Frame Properties" for artistic text: sets the vertical alignment of the
// selected artistic text object.
class ArtTextFormatCmd : public SelectionCmd
{
public:
    explicit ArtTextFormatCmd(int verticalAlignment);
    ~ArtTextFormatCmd() override;

    using SelectionCmd::Do;
    void Do(Selection* selection) override;
    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;

private:
    // The stored selection's single object when it is artistic text.
    ArtTextObject* GetSelectedArtText() const;
    void SetAlignment(ArtTextObject& object, int alignment);

    int m_nVAlign;
    int m_nOldVAlign = 0;
};
