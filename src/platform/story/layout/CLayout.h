#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CRect.h"
#include "platform/story/layout/CCompositionRecord.h"
#include "platform/story/layout/CLayPos.h"

class PropertyExchange;

namespace Story {

class CColumn;
class CCompositor;
class CFieldExpander;
class CGlyphAtts;
class CGlyphNote;
class CGlyphPlaceHolder;
class CParagraph;
class CHyphenator;
class CStory;
class FontProvider;

namespace ComposeTarget {
enum Type : int
{
    Print = 0,
    Screen = 1
};
}

namespace TextAutoFit {
enum Type : int
{
    None = 0,
    ShrinkOnOverflow = 1,
    BestFit = 2
};
}

// One showing of a story: its client columns in chain order and the
// overflow column that takes what they cannot. Text is composed here, on
// the UI thread only; each column gets an immutable result swapped in.
class CLayout : public VCObject, public Kernel::CRefCount
{
    DECLARE_SERIAL(CLayout)
public:
    CLayout();
    ~CLayout() override;
    CLayout(const CLayout&) = delete;
    CLayout& operator=(const CLayout&) = delete;

    // Expires when the layout is deleted, so that what keeps a plain
    // pointer to it (a text selection) can tell.
    std::weak_ptr<const void> GetLifetime() const { return m_lifetime; }

    CStory* GetStory() const { return m_story.get(); }
    void SetStory(CStory* story);
    // Fonts for composition; a layout without one composes nothing.
    FontProvider* GetFontProvider() const { return m_pFonts; }
    void SetFontProvider(FontProvider* fonts);
    // The ascent and descent of the attributes' font as this layout sets
    // it (its fit scale included); false without fonts.
    bool GetFontExtent(const CGlyphAtts& atts, int& ascent, int& descent) const;
    void SetHyphenator(CHyphenator* hyphenator);
    CHyphenator* GetHyphenator() const { return m_pHyphenator; }
    // Expands fields as they are composed; none leaves them empty.
    void SetFieldExpander(const Kernel::CPtr<CFieldExpander>& expander);
    CFieldExpander* GetFieldExpander() const { return m_expander.get(); }

    // Client columns. A column stands in one layout at a time
    // (std::invalid_argument); an index out of range throws std::out_of_range.
    void Insert(int at, CColumn* column);
    void ClientAppend(CColumn* column);
    bool Remove(CColumn* column);
    void Remove(int first, int last);
    // -1 when the column is not a client column here.
    int Find(const CColumn* column) const;
    int GetColumnCount() const { return int(m_columns.size()); }
    CColumn* GetColumn(int index) const;
    CColumn* GetOverflowColumn() const { return m_overflow.get(); }
    // Which composed column a record's column index means.
    CColumn* GetColumnOrOverflow(int index) const;

    // Settings; each change uncomposes.
    void SetComposeTarget(ComposeTarget::Type target, int precision = 750);
    ComposeTarget::Type GetComposeTarget() const { return m_target; }
    int GetTargetPrecision() const { return m_target == ComposeTarget::Screen ? m_nPrecision : 1; }
    void SetTextAutoFit(TextAutoFit::Type mode, double factor = 1.0);
    TextAutoFit::Type GetTextAutoFit() const { return m_autoFit; }
    double GetAutoFitFactor() const { return m_dAutoFitFactor; }
    // The scale the last composition set the glyph sizes at.
    double GetAutoFitScale() const { return m_dScale; }
    // Whether the text may be scaled to fit; layouts that never shrink
    // their text answer false.
    virtual bool CanTextAutoFit() const { return !m_columns.empty(); }

    // Artistic text: the alignment lines take on their column's origin,
    // the layout's when it overrides the paragraphs'.
    void SetIsArtistic(bool artistic);
    bool IsArtistic() const { return m_bArtistic; }
    void SetArtisticAlignOveridesPara(bool overrides);
    bool ArtisticAlignOveridesPara() const { return m_bArtisticAlignOverrides; }
    void SetArtisticAlignType(int align);
    int GetArtisticAlignType() const { return m_nArtisticAlign; }
    // How artistic lines wrap: -1 (the default) not at all, each column's
    // flow box becoming the box of its text once composed; 0 not at all,
    // the flow boxes kept as the owner sized them (text on a path aligns
    // within the stretch of its curve).
    void SetColumnWrapping(int type);
    int GetColumnWrapping() const { return m_nColumnWrapping; }
    bool IsWrapping() const { return m_nColumnWrapping >= 0; }

    // Composition. Compose and FullUpdate compose everything again;
    // FastUpdate recomposes from the first paragraph that changed and stops
    // once the old lines line up again; PartialUpdate does at most `steps`
    // lines of that work and answers whether more is left.
    void Compose(bool all = false) { FullUpdate(); }
    void FullUpdate();
    void FastUpdate();
    bool PartialUpdate(int steps = 200);
    // Composes what the client columns show and leaves the rest for later
    // updates (the overflow column's text); `all` starts from the top.
    void ComposeClient(bool all = false);
    bool IsComposed() const
    {
        return m_pOwningLayout ? m_pOwningLayout->IsComposed() : m_bComposed && !m_bAllDirty && !m_pending;
    }
    // Inside a composition pass: what its objects ask (their frame's
    // bounds) must not start another.
    bool IsComposing() const { return m_bComposing; }
    // The next update composes everything.
    void Uncompose(bool all = true);
    // Some text went to the overflow column.
    bool IsOverflowed() const;
    // Some line sticks out of its client column.
    bool IsOverset() const;
    // Whether the columns' published lines were composed from the story as
    // it is: after an edit they may point into freed text until the next
    // update publishes. Safe from any thread; a drawing thread asks under
    // the root's rendering lock.
    bool IsPublishedCurrent() const;

    // The composed lines of every column, raw, in story order.
    const CCompositionRecord& GetRecord() const { return m_record; }
    // Lines composed since the layout was made, for the work bound.
    long long GetComposeSteps() const { return m_nSteps; }
    // Whole lines composed since the layout was made.
    long long GetComposedLines() const { return m_nLines; }

    // Geometry of the composition. MapToLayout finds the line part that
    // holds a logical position (none when it is not composed here).
    CLayPos MapToLayout(const CLogPos& pos) const;
    // The position `lines` whole lines down (up when negative), nearest to
    // x measured from the left of its column's flow box; the position
    // itself when there is no such line.
    CLayPos MoveVertical(const CLayPos& pos, int lines, int targetX) const;
    // The first and the last position of the whole line.
    CLayPos GetWholeLineStart(const CLayPos& pos) const;
    CLayPos GetWholeLineEnd(const CLayPos& pos) const;
    // The caret's x from the left of its column's flow box.
    int GetColumnX(const CLayPos& pos) const;

    // Notes: a footnote's story shows in a note layout of its own, which
    // the body layout composes; made here, the program's kind by override.
    virtual Kernel::CPtr<CLayout> NewNoteLayout() { return Kernel::CPtr<CLayout>(new CLayout); }
    // The body layout of a note layout, null for others.
    CLayout* GetOwningLayout() const { return m_pOwningLayout; }
    // The layout at the top of a chain of note layouts (this one if none).
    CLayout* GetFinalOwningLayout();

    // Hooks for the program.
    virtual void OnComposed(CColumn* column) {}
    virtual void OnUncompose() {}
    virtual void InvalidateColumnArea(void* view, int a, int b, CColumn* column, const CRect& rect) {}

    // Schema 0: compose target (BYTE), precision (LONG), auto-fit mode
    // (BYTE), factor (double), column count and the columns as objects.
    // Reading attaches nothing unless the whole archive reads.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetOutputRuntimeClassName() const override { return "Story::CLayout"; }

private:
    const std::shared_ptr<const void> m_lifetime = std::make_shared<char>();
    friend class CColumn;
    friend class CNotePlacer;
    // What the stored forms hold besides the columns.
    struct Settings
    {
        int target = ComposeTarget::Print;
        int precision = 750;
        int autoFit = TextAutoFit::None;
        double factor = 1.0;
        bool IsValid() const;
    };
    static bool ExchangeSettings(PropertyExchange& ex, Settings& settings);
    void Replace(const Settings& settings, std::vector<Kernel::CPtr<CColumn>> columns);
    void Attach(CColumn* column);
    void Detach(CColumn* column);
    void UpdateOverflowBox();
    // Composes paragraphs from `first` at the cursor into `record`, reusing
    // `old` from the first paragraph where it lines up; at most `steps`
    // lines (negative: no bound). Answers whether it finished.
    bool ComposeInto(CCompositionRecord& record, const CCompositionRecord* old, double scale, int steps,
                     bool clientOnly = false);
    // Takes over the old lines of paragraph `r` of `old` moved up or down
    // to start at the record's end, where nothing that set them differs
    // over the band they move through; answers whether it did.
    bool TakeOverMoved(CCompositionRecord& record, const CCompositionRecord& old, size_t r,
                       CCompositor& compositor) const;
    // Takes over the old lines of paragraph `r` of `old` set again whole
    // line by whole line from the record's end, on into later columns,
    // where each line's band is clear and as wide as where it stood, so
    // that composing it there would give the same line; answers whether
    // it did (nothing is added when not).
    bool TakeOverReflowed(CCompositionRecord& record, const CCompositionRecord& old, size_t r,
                          CCompositor& compositor) const;
    // Has the root's spelling checker mark the paragraph's words.
    void CheckSpelling(CParagraph& paragraph) const;
    void ComposeAll(double scale);
    // Makes the columns' results again; with `only`, just those columns.
    void Publish(const std::vector<bool>* only = nullptr);
    // The published lines match the story as it is now.
    void MarkPublishedCurrent();
    double FindAutoFitScale();
    // Each whole line as its column and its first and last part.
    struct WholeLine
    {
        int column, first, last;
    };
    std::vector<WholeLine> GetWholeLines() const;
    CLayPos NearestOnWholeLine(const WholeLine& line, int columnX) const;

    Kernel::CPtr<CStory> m_story;
    std::vector<Kernel::CPtr<CColumn>> m_columns;
    Kernel::CPtr<CColumn> m_overflow;
    FontProvider* m_pFonts = nullptr;
    CHyphenator* m_pHyphenator = nullptr;
    Kernel::CPtr<CFieldExpander> m_expander;
    ComposeTarget::Type m_target = ComposeTarget::Print;
    int m_nPrecision = 750;
    TextAutoFit::Type m_autoFit = TextAutoFit::None;
    double m_dAutoFitFactor = 1.0;
    double m_dScale = 1.0;
    bool m_bArtistic = false;
    bool m_bArtisticAlignOverrides = false;
    int m_nArtisticAlign = 0;
    int m_nColumnWrapping = -1;
    bool m_bComposed = false;
    bool m_bComposing = false;
    bool m_bAllDirty = true;
    CCompositionRecord m_record;
    // Work that PartialUpdate has begun.
    bool m_pending = false;
    CCompositionRecord m_pendingRecord;
    long long m_nSteps = 0;
    long long m_nLines = 0;
    // What the last ComposeInto changed: new lines [from, toNew) took the
    // place of old lines [from, toOld).
    int m_nChangedFrom = 0;
    int m_nChangedToNew = 0;
    int m_nChangedToOld = 0;
    // The note glyphs and objects of each paragraph as last read, with the
    // paragraph's stamp then: endnotes and floating objects are found
    // without reading every glyph of the story at each composition.
    struct MarkedGlyphs
    {
        unsigned long long stamp = 0;
        std::vector<const CGlyphNote*> notes;
        // Each object with its glyph index.
        std::vector<std::pair<int, CGlyphPlaceHolder*>> objects;
    };
    std::vector<MarkedGlyphs> m_marksSeen;
    // The story's edit serial when the columns last matched it; 0 for never.
    std::atomic<unsigned long long> m_nPublishedEdit{0};
    CLayout* m_pOwningLayout = nullptr;
};

} // namespace Story
