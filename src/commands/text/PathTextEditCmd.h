#pragma once

#include <memory>

#include "commands/shapes/PolyCurveCmd.h"

class ArtTextObject;
class DrawObject;
class PathTextObject;
namespace PathTextHelper {
class PathTextStyle;
}
namespace Story {
class CStory;
}

// The undoable edit of text on a path. Kinds below 10 are the curve edits
// of the path; kinds 14 to 16 set the start, the end or the vertical
// adjust of the text on one sub-curve, swapping the stored value with the
// curve's; kinds 17 and 18 break and close the path, exchanging the whole
// path and its text with a kept copy.
class PathTextEditCmd : public PolyCurveCmd
{
    DECLARE_DYNAMIC(PathTextEditCmd)

public:
    enum : int
    {
        FitTextToCurve = 10,
        RemovePathFromText = 11,
        FitTextToPreset = 12,
        FitTextToPresetAgain = 13,
        MoveTextStart = 14,
        MoveTextEnd = 15,
        AdjustTextVertical = 16,
        BreakPath = 17,
        ClosePath = 18
    };

    // Fitting text (kinds 10 to 13): the preset is taken from the list by
    // index when none is given.
    PathTextEditCmd(int kind, bool removeSource, int presetIndex, const PathTextHelper::PathTextStyle* preset,
                    bool fitPathToText);
    // A curve edit of the path; the curve index is the sub-curve it
    // concerns (-1 for all).
    PathTextEditCmd(int kind, const V2DPolyCurve& curve, int curveIndex);
    // A value edit (kinds 14 to 16) of the text on one sub-curve.
    PathTextEditCmd(int kind, int curveIndex, double value);
    // Breaking (17, at the sub-curve of the index, into the given path) or
    // closing (18, which the tool has done) the path: the command keeps a
    // copy of the path text as it stood before.
    PathTextEditCmd(int kind, const PathTextObject& pathText, int curveIndex, const V2DPolyCurve* curve);
    ~PathTextEditCmd() override;

    CString GetDescription(int maxLength) const override;
    using PolyCurveCmd::Do;
    void Do(Selection* selection) override;
    void Undo() override;
    void Redo() override;

    V2DPolyCurve* GetCurve(Selection* selection) override;
    void SetCurve(Selection* selection, const V2DPolyCurve* curve) override;

    // The text of the source into the target, each artistic text or path
    // text; false when nothing was copied.
    static bool CopyTextFromPath(DrawObject& source, DrawObject& target);
    // The lines of the artistic text over the path's sub-curves in order,
    // the last taking the rest; false unless the artistic text has a story
    // laid out in one column.
    static bool CopyTextToPath(ArtTextObject& artText, PathTextObject& pathText);
    // The source's text into the target: over all of it, or after its end
    // (behind a line break when it holds text).
    static void InsertStoryText(Story::CStory& source, Story::CStory& target, bool replaceAll);

    static bool IsPathTextKind(int kind) { return kind >= 10 && kind <= 18; }
    int GetCurveIndex() const { return m_nCurveIndex; }
    double GetValue() const { return m_dValue; }
    const PathTextObject* GetSavedPathText() const { return m_pSavedPathText.get(); }

private:
    PathTextObject* GetSelectedPathText() const;
    // Sets the stored value on the curve and keeps the one it replaced.
    void SwapValue();
    // Kinds 17 and 18: the object takes the kept state and the copy the
    // object's, between hints 6 and 7.
    void ExchangeSaved();
    void BreakSaved();
    // Kinds 10 to 13: the new text object goes in where its source stood,
    // the source goes, and the new object becomes the command's selection.
    void FitToCurve();
    void RemovePath();
    void FitToPreset();
    void Finish(DrawObject* made);

    std::unique_ptr<PathTextObject> m_pSavedPathText;
    const PathTextHelper::PathTextStyle* m_pPreset = nullptr;
    int m_nCurveIndex = -1;
    double m_dValue = 0.0;
    bool m_bRemoveSource = false;
    int m_nPresetIndex = -1;
    bool m_bFitPathToText = false;
    // Kinds 17 and 18: whether Do made the exchange that Undo and Redo
    // repeat.
    bool m_bExchanged = false;
};
