#pragma once

#include "commands/SelectionCmd.h"
#include "model/text/glyphobjects/GlyphObjectSettings.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CPoint.h"

class GlyphObject;

// Changes how the selected object is anchored in text: floating or inline,
// its alignment and position settings. Undoing a change that made the object
// an inline scaled one gives it back its size and wrap margins.
class GlyphObjectCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(GlyphObjectCmd)

public:
    explicit GlyphObjectCmd(const GlyphObjectSettings& settings);
    ~GlyphObjectCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    // Nothing is changed when the selected object stands in no text.
    void Do(Selection* selection) override;

    const GlyphObjectSettings& GetNewSettings() const { return m_NewSettings; }
    const GlyphObjectSettings& GetOldSettings() const { return m_OldSettings; }

private:
    GlyphObject* GetGlyph() const;
    void Apply(const GlyphObjectSettings& settings);
    void RestoreGeometry();

    GlyphObjectSettings m_NewSettings;
    GlyphObjectSettings m_OldSettings;
    CSize m_SavedSize;
    CRect m_SavedWrap;
    bool m_bDone = false;
};
