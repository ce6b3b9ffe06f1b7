#pragma once

#include <QDateTime>
#include <QLocale>
#include <functional>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CObject.h"
#include "platform/story/glyphs/CGlyphSink.h"
#include "platform/story/text/CLogPos.h"

namespace Story {

class CColumn;

class CGlyphMerge;
class CGlyphString;
class CLayout;
class CMailMergeProvider;
class CParaAtts;
class CParagraph;
class CRoot;

// The sink text passes through on its way to layout, which turns fields
// into the glyphs they show. Every glyph state goes through SetGlyphAtts
// (its set) and BaseAdd; a field instead adds its result
// (CGlyphField::ExpandResult) and a merge field the value of the current
// record. Text the engine itself makes for a field (ExpandTempString, merge
// values, descriptions) is marked as generated (glyph bool 11).
//
// Values that depend on the document or on layout come from hooks: the
// program's expander (made through CGlyphFactory::NewFieldExpander, under the
// engine name "Story::CFieldExpander") overrides AddPageNumber and
// AddWebPageInfo; merge fields read the root's merge provider; dates and
// times read the expander's clock.
class CFieldExpander : public CObject, public CGlyphSink, public Kernel::CRefCount
{
    DECLARE_DYNCREATE(CFieldExpander)
public:
    using Clock = std::function<QDateTime()>;

    CFieldExpander() = default;
    CFieldExpander(const CFieldExpander& other);
    CFieldExpander& operator=(const CFieldExpander&) = delete;
    ~CFieldExpander() override = default;

    // A new expander with this one's settings, for another layout.
    virtual Kernel::CPtr<CFieldExpander> BaseClone() const;

    // What one glyph state shows: a field's or merge field's expansion (the
    // descriptions where they are shown), any other glyph as it is; all of
    // it through the sink. pos tells where the state stands; it may have
    // none.
    std::vector<CLogGlyphState> Expand(const CLogGlyphState& state, const CLogPos& pos = CLogPos());
    // What glyph states [first, last) of a paragraph show, as layout takes
    // them: a line break right after a field that hides it is left out, and
    // where IsHiddenEop holds for the paragraph its end is too.
    std::vector<CLogGlyphState> ExpandParagraph(CParagraph& paragraph, int first, int last);
    // Whether the last field expanded hides a line break right after it
    // (CGlyphField::IsHideTrailingBreak).
    bool IsHidingTrailingBreak() const { return m_bHideTrailingBreak; }

    // Whether the end of the paragraph is hidden, so that it runs on into
    // the next; never, here.
    virtual bool IsHiddenEop(const CParagraph& paragraph) { return false; }
    // Set while a paragraph whose end is hidden is expanded.
    bool IsHiddenEopState() const { return m_bHiddenEop; }

    // Refuses, inside a field's result, paragraph ends and glyphs that change
    // in place (std::invalid_argument); drops the end of a paragraph whose
    // end is hidden.
    void BaseAdd(const Kernel::CPtr<const CGlyph>& glyph, const Kernel::CPtr<const CGlyphAtts>& atts) override;
    // Adds text marked as generated.
    void AddGenerated(const CString& text);

    // Where the glyph being expanded stands; no position outside Expand or
    // when the caller gave none.
    const CLogPos& GetLogPos() const { return m_pos; }
    CStory* GetStory() const { return m_pos.GetStory(); }
    CRoot* GetRoot() const;
    // The layout being composed; null while text is not laid out.
    CLayout* GetLayout() const { return m_pLayout; }
    void SetLayout(CLayout* layout) { m_pLayout = layout; }

    // Whether fields show their descriptions instead of their results.
    bool IsShowFieldDescription() const { return m_bShowDescriptions; }
    void SetShowFieldDescription(bool show) { m_bShowDescriptions = show; }

    // The time dates and times are shown for: the clock's, else now.
    QDateTime GetCurrentDateTime() const;
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    // The locale dates and times are written in; the system's unless set.
    const QLocale& GetLocale() const { return m_locale; }
    void SetLocale(const QLocale& locale) { m_locale = locale; }
    // The root's merge provider; null outside a root or without one.
    CMailMergeProvider* GetMergeProvider() const;

    // The column being composed while a field expands; null outside
    // composition.
    CColumn* GetColumn() const { return m_pColumn; }
    void SetColumn(CColumn* column) { m_pColumn = column; }

    // The number of the page the field stands on, as glyphs. The page is
    // known only to the frame of the column being composed; nothing without
    // one.
    virtual void AddPageNumber(CGlyphString& out);
    // The name of the web page of the given type (this page, its child,
    // parent, previous or next page) of the frame the field is in; asked of
    // that frame, nothing without one.
    virtual void AddWebPageInfo(int type, CGlyphString& out);

    // The paragraph set layout takes a paragraph with; here as it is.
    virtual Kernel::CPtr<const CParaAtts> FilterParaAtts(const Kernel::CPtr<const CParaAtts>& atts) { return atts; }

private:
    void ExpandMerge(const CGlyphMerge& merge);

    CLogPos m_pos;
    CLayout* m_pLayout = nullptr;
    CColumn* m_pColumn = nullptr;
    bool m_bHiddenEop = false;
    bool m_bHideTrailingBreak = false;
    bool m_bShowDescriptions = false;
    bool m_bInField = false;
    Clock m_clock;
    QLocale m_locale;
};

// Date and time field formats: codes 0 to 4 are times, 100 to 109 dates.
namespace FieldDateTime {
constexpr int FirstTime = 0;
constexpr int LastTime = 4;
constexpr int UserTime = 4;
constexpr int FirstDate = 100;
constexpr int LastDate = 109;
constexpr int UserDate = 109;

inline bool IsTimeFormat(int code) { return code >= FirstTime && code <= LastTime; }
inline bool IsDateFormat(int code) { return code >= FirstDate && code <= LastDate; }
// The picture of a code ("HH:mm:ss", "dd MMMM yyyy", ...); empty for the
// user's default formats and for codes outside both ranges.
CString GetPicture(int code);
// The time written in the code's format; empty for a code outside both
// ranges. Pictures use the letters d, M, y, h, H, m, s and t as date and time
// pictures do (h 12-hour, tt the AM/PM designator, text in single quotes
// as it is). Where the locale has no AM/PM designator, the 12-hour formats
// end in a space and "am" or "pm".
CString Format(int code, const QDateTime& time, const QLocale& locale);
// A picture applied to a time.
CString FormatPicture(const CString& picture, const QDateTime& time, const QLocale& locale);
} // namespace FieldDateTime

} // namespace Story
