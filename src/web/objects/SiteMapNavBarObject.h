#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"
#include "web/objects/NavBarObject.h"

class Frame;
class HyperlinkTree;

namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
class CStory;
} // namespace Story

// A navigation bar shown as a site map: the link list of its kind (by
// default every page with its descendants) written as lines of linked text
// into generated text frames side by side, styled by depth. The frames are
// ordinary text frames, so the map publishes as text.
//
// Stored forms: docs/formats.md "Navigation bars".
class SiteMapNavBarObject : public NavBarObject
{
    DECLARE_SERIAL(SiteMapNavBarObject)

public:
    static constexpr int kSchema = 3;
    static constexpr int kLevels = 3;
    // More columns than a page could show are refused on reading.
    static constexpr int kMaxColumns = 100;
    // Margins and indents beyond any page (some 230 inches) likewise.
    static constexpr int kMaxLength = 1 << 24;

    SiteMapNavBarObject();
    // The bar takes nothing; deltas are shared.
    SiteMapNavBarObject(bool includeAnchors, const HyperlinkTarget& target, int numColumns, int columnMargin,
                        bool keepBlocksTogether, int indent,
                        const Story::CGlyphAttsDelta* const glyphDeltas[kLevels],
                        const Story::CParaAttsDelta* const paraDeltas[kLevels],
                        const bool useDefaultColour[kLevels], const bool useUnderline[kLevels]);
    SiteMapNavBarObject(const SiteMapNavBarObject& other);
    ~SiteMapNavBarObject() override;

    int GetNumColumns() const { return m_nNumColumns; }
    void SetNumColumns(int columns) { m_nNumColumns = columns; }
    int GetColumnMargin() const { return m_nColumnMargin; }
    void SetColumnMargin(int margin) { m_nColumnMargin = margin; }
    bool GetKeepBlocksTogether() const { return m_bKeepBlocksTogether; }
    void SetKeepBlocksTogether(bool on) { m_bKeepBlocksTogether = on; }
    int GetIndent() const { return m_nIndent; }
    void SetIndent(int indent) { m_nIndent = indent; }
    const Story::CGlyphAttsDelta* GetGlyphDelta(int level) const;
    const Story::CParaAttsDelta* GetParaDelta(int level) const;
    void SetGlyphDelta(int level, const Story::CGlyphAttsDelta* delta);
    void SetParaDelta(int level, const Story::CParaAttsDelta* delta);
    bool GetUseDefaultColour(int level) const { return m_bUseDefaultColour[level]; }
    void SetUseDefaultColour(int level, bool on) { m_bUseDefaultColour[level] = on; }
    bool GetUseUnderline(int level) const { return m_bUseUnderline[level]; }
    void SetUseUnderline(int level, bool on) { m_bUseUnderline[level] = on; }

    virtual void CopySiteMapSettings(const SiteMapNavBarObject& other);

    // --- NavBarObject and DrawObject
    int Accept(VisitorObject* visitor) override;
    CSize GetDefaultSize() const override;
    void CopyFrom(const DrawObject* other) override;
    void SetScale(const V2DLtScale& scale) override;
    DrawObject* Clone() const override;
    bool Regenerate() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<SiteMapNavBarObject>& GetAttributeTable();

private:
    // Where the lines are being written: the column frames in order and the
    // one in use.
    struct Columns
    {
        std::vector<Frame*> frames;
        size_t current = 0;
        int defaultLeftIndent = 0;
        // The last column is full: no further line is written.
        bool full = false;
    };

    void CreateColumns(Columns& columns);
    // False when the block does not fit (it keeps its lines together and
    // the column already holds others).
    // A block that starts its column may be split across columns.
    bool AddBlock(Columns& columns, HyperlinkTree* entry, const CString& label, bool& splittable);
    bool WriteFittingLine(Columns& columns, HyperlinkTree* entry, const CString& label, bool& splittable);
    void WriteLine(Columns& columns, HyperlinkTree* entry, const CString& label);
    static int StoryEnd(Frame* frame);
    static void DeleteFrom(Frame* frame, int offset);

    // One level's settings, for its rows.
    template <int Level> Kernel::CPtr<const Story::CGlyphAttsDelta> GlyphDeltaAt() const
    {
        return m_pGlyphDelta[Level];
    }
    template <int Level> void SetGlyphDeltaAt(Kernel::CPtr<const Story::CGlyphAttsDelta> delta)
    {
        m_pGlyphDelta[Level] = std::move(delta);
    }
    template <int Level> Kernel::CPtr<const Story::CParaAttsDelta> ParaDeltaAt() const
    {
        return m_pParaDelta[Level];
    }
    template <int Level> void SetParaDeltaAt(Kernel::CPtr<const Story::CParaAttsDelta> delta)
    {
        m_pParaDelta[Level] = std::move(delta);
    }
    template <int Level> bool UseDefaultColourAt() const { return m_bUseDefaultColour[Level]; }
    template <int Level> void SetUseDefaultColourAt(bool on) { m_bUseDefaultColour[Level] = on; }
    template <int Level> bool UseUnderlineAt() const { return m_bUseUnderline[Level]; }
    template <int Level> void SetUseUnderlineAt(bool on) { m_bUseUnderline[Level] = on; }

    int m_nNumColumns = 1;
    int m_nColumnMargin = 3750;
    bool m_bKeepBlocksTogether = false;
    int m_nIndent = 7500;
    Kernel::CPtr<const Story::CGlyphAttsDelta> m_pGlyphDelta[kLevels];
    Kernel::CPtr<const Story::CParaAttsDelta> m_pParaDelta[kLevels];
    bool m_bUseDefaultColour[kLevels] = {false, false, false};
    bool m_bUseUnderline[kLevels] = {false, false, false};
};
