#pragma once

#include <memory>
#include <optional>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/oldimport/CDN6TextImporter.h"

class COldDocuments;
class Frame;

namespace Story {
class CAttValue;
struct CAttKey;
class CCmd;
class CGlyph;
class CGlyphAttsDelta;
class CParaAttsDelta;
class CSelection;
class CStory;
} // namespace Story

// Takes the text of an old document's stories, their styles and default
// attributes for the document its importer builds: the reader streams each
// target (a story, a text block, a style or the defaults) as paragraphs of
// attribute changes and runs, played here at a caret that runs through the
// story.
class COldText : public CDN6TextImporter
{
public:
    // What a BeginText starts.
    enum Mode : int
    {
        StoryText = 1,
        BlockText = 2,
        StyleAttributes = 3,
        DefaultAttributes = 4,
        BaseStyle = 5,
        Dropped = 6
    };
    // The fitting state of a text block's frame.
    enum Fitting : int
    {
        NoFitting = 0,
        FirstLineOpen = 1,
        FirstLineClosed = 2,
        AfterBreak = 4,
        AlignLeftBit = 0x100,
        AlignCentreBit = 0x200,
        AlignRightBit = 0x400
    };
    static constexpr int kUnset = -1;
    static constexpr int kGlyphFloat1Unset = -40000;
    static constexpr int kFontRelativeSlots = 5;
    // The height the snapshot's font is measured at.
    static constexpr int kMeasureHeight = -1000;

    // What the running text, a style being defined or the defaults have
    // been given so far, for the values that depend on one another.
    struct Snapshot
    {
        bool metricsDirty = true;
        double spaceWidth = 0;
        double textHeight = 0;
        double externalLeading = 0;
        int height = kMeasureHeight;
        int weight = 400;
        bool italic = false;
        bool underline = false;
        bool strikeout = false;
        int charSet = 1;
        int outputPrecision = 4;
        int clipPrecision = 0;
        int quality = 0;
        int pitchAndFamily = 32;
        CString face;
        int fontRelative[kFontRelativeSlots] = {kUnset, kUnset, kUnset, kUnset, kUnset};
        int glyphFloat1 = kGlyphFloat1Unset;
        int spaceBefore = kUnset;
        int spaceAfter = kUnset;
        bool spaceBeforePercent = false;
        bool spaceAfterRelative = false;
        int fontSize = kUnset;
        int pattern = 0;
        int colourRef = 0;
        int shade = 100;
    };

    explicit COldText(COldDocuments& importer);
    ~COldText() override;
    COldText(const COldText&) = delete;
    COldText& operator=(const COldText&) = delete;

    void BeginText(int storyId, int ignored, int mode) override;
    void EndText() override;
    void DefineStyle(const QByteArray& name) override;
    void BeginParagraph(const OldRecord& paragraph) override;
    void Ignored4(int) override {}
    void Ignored5(int) override {}
    void Ignored6(int) override {}
    void InsertText(const QByteArray& text) override;
    void EndParagraph(int kind) override;
    void InsertSpecialCharacter(std::uint8_t code) override;
    void InsertSoftHyphen(int ignored) override;
    void InsertField(int type, int format, int ignored1, int ignored2, int ignored3) override;
    void InsertUserField(int ignored, int code, int ignored1, int ignored2, int ignored3) override;
    void InsertMergeField(const QByteArray& name, int ignored) override;
    void InsertWizardString(const QByteArray& first, const QByteArray& second, const QByteArray& third,
                            const QByteArray& fourth) override;
    void InsertIndexMark(const QByteArray& mainText, const QByteArray& subText) override;
    void EndHyperlink(int ignored) override;
    void BeginHyperlink(int ignored, const OldRecord& link) override;
    void AddTabStop(const OldRecord& tabStop) override;
    void SetParaInt15(int value) override;
    void SetList(const OldRecord* list) override;
    void SetDropCap(const OldRecord* dropCap) override;
    void SetIndent(int which, int value) override;
    void SetGlyphFloat1(std::int16_t value) override;
    void SetFontRelative1(int value) override { SetFontRelative(0, value); }
    void SetFontRelative2(int value) override { SetFontRelative(1, value); }
    void SetFontRelative3(int value) override { SetFontRelative(2, value); }
    void SetFontRelative4(int value) override { SetFontRelative(3, value); }
    void SetFontRelative5(int value) override { SetFontRelative(4, value); }
    void SetParaInt9(int value) override;
    void SetParaInt10(int value) override;
    void SetParaInt11(int value) override;
    void SetFontSize(int size) override;
    void SetFontStyle(int flags) override;
    void SetTextBlockWidth(int width) override;
    void SetFontName(const QByteArray& face) override;
    void SetAlignment(int code) override;
    void SetTextColour(int colourRef) override;
    void SetTextPattern(int pattern) override;
    void SetTextShade(int shade) override;
    void SetGlyphInt14(int value) override;
    void SetGlyphInt18(float value) override;
    void SetLineSpacingFactor(int percent) override;
    void SetLineSpacing(int value) override;
    void SetGlyphFloat0(int percent) override;
    void SetGlyphInt2(int value) override;
    void SetGlyphInt1(int flag) override;
    void SetLineSpacingMode(int flag) override;
    void SetGlyphBoolPair(int which) override;
    void SetSpaceAfterPercent(int percent) override;
    void SetSpaceAfter(int value) override;
    void SetSpaceAfterRelative(int flag) override;
    void SetParaBool5(int flag) override;
    void SetGlyphInt15(int value) override;
    void EndParagraphAttributes() override;
    virtual void SetSpaceBefore(int value, int percent);

    int GetMode() const { return m_nMode; }
    int GetFittingState() const { return m_nFitState; }
    const Snapshot& GetSnapshot(int mode) const { return m_snapshots[SnapshotIndex(mode)]; }

    // The slant of a float in degrees: tenths of a degree the other way,
    // rounded half up; NaN is upright and the rest saturates at the int
    // range.
    static int SlantFromDegrees(float degrees);
    // The paragraph alignment of an old alignment code; -1 for none.
    static int AlignmentFromCode(int code);
    // The tab stop type of an old tab kind.
    static int TabTypeFromKind(int kind);
    // The number format of a numbered list's flags.
    static int NumberFormatFromFlags(int flags);
    // The character of an old special-character code; 0 for none.
    static char32_t SpecialCharacter(int code);

private:
    static int SnapshotIndex(int mode);
    Snapshot& Current() { return m_snapshots[SnapshotIndex(m_nMode)]; }
    bool IsRunningText() const { return m_nMode == StoryText || m_nMode == BlockText; }
    int Convert(double value) const;

    void Route(const Story::CGlyphAttsDelta& delta);
    void Route(const Story::CParaAttsDelta& delta);
    void RunAtCaret(Story::CCmd& command);
    void InsertPendingBreak();
    // Mode none, and the switch the layout reads off: a mode of none alone
    // still lays out a cap of one letter.
    static Kernel::CPtr<Story::CParaAttsDelta> NoDropCap();
    // A run of text, or one glyph, at the caret, with the glyph changes
    // routed since the last one.
    void InsertRun(const CString& text);
    void InsertGlyph(Story::CCmd& command);
    void TakeCaretGlyphs(int from);
    int CaretOffset() const;
    void NoteLargestSize();
    void NoteAlignmentBit();
    void CloseHyperlink();
    void ApplyDeferredParagraph();
    void ApplyTextColour(int ref, int shade);
    void SetFontRelative(int slot, int value);
    void RouteFontRelative(int slot);
    void RefreshFontRelative();
    void MeasureFont(Snapshot& snapshot);
    void BuildList();
    void FitTextBlock();
    void FinishStyle();
    void FinishBaseStyle();
    // The glyph or paragraph value that holds now: at the caret in running
    // text, else in the deltas of the style or the defaults.
    bool CurrentValue(Story::CAttKey key, Story::CAttValue& value) const;

    COldDocuments& m_importer;
    int m_nMode = 0;
    int m_nStoryId = kUnset;
    Story::CStory* m_pStory = nullptr;
    std::unique_ptr<Story::CSelection> m_pCaret;
    bool m_bBreakPending = false;
    bool m_bParaDeferred = false;
    bool m_bTextSeen = false;
    Kernel::CPtr<Story::CParaAttsDelta> m_pDeferredPara;
    // Glyph changes routed in running text since the last insertion: the
    // caret of the text engine keeps none, so the next run takes them.
    Kernel::CPtr<Story::CGlyphAttsDelta> m_pCaretGlyphs;
    Kernel::CPtr<Story::CGlyphAttsDelta> m_pDefaultGlyphs;
    Kernel::CPtr<Story::CParaAttsDelta> m_pDefaultPara;
    Kernel::CPtr<Story::CGlyphAttsDelta> m_pStyleGlyphs;
    Kernel::CPtr<Story::CParaAttsDelta> m_pStylePara;
    CString m_strCurrentStyle;
    std::int16_t m_nLinkKind = 0;
    CString m_strLinkTarget;
    bool m_bLinkValid = false;
    int m_nLinkStart = 0;
    std::optional<OldRecord> m_pendingList;
    Frame* m_pFitFrame = nullptr;
    int m_nLargestSize = 0;
    int m_nEndSize = 0;
    int m_nBlockWidth = 0;
    int m_nFitState = NoFitting;
    Snapshot m_snapshots[3];
};
