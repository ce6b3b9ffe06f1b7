#pragma once

#include "ui/previews/StoryPreviewWnd.h"

namespace Story {
class CGlyphAttsDelta;
class CGlyphAttsFlat;
class CParaAttsDelta;
class CParaAttsFlat;
} // namespace Story

// A preview of paragraph formats: sample paragraphs between a previous
// and a following one in grey, or, for lists, three list paragraphs.
class StoryPreviewPara : public StoryPreviewWnd
{
    Q_OBJECT

public:
    explicit StoryPreviewPara(QWidget* parent = nullptr);

    void SetList(bool list) { m_bList = list; }
    bool IsList() const { return m_bList; }

    // The sample paragraphs take the set, or the delta on what they have.
    void SetParaAtts(const Story::CParaAttsFlat& atts);
    void SetParaDelta(const Story::CParaAttsDelta& delta);
    // The sample paragraphs take the set in the window's text colour; the
    // surrounding ones a grey of it, with the same set when asked to keep
    // them alike, else the sheet's default character format.
    void SetCharAtts(const Story::CGlyphAttsFlat& atts, bool keepSurroundings);
    void SetGlyphDelta(const Story::CGlyphAttsDelta& delta, bool keepSurroundings);

    V2DLtGeneral GetTransform() const override;

signals:
    // The window's width changed the sample's length, so the sample was
    // made again without its formats: the owner gives them again.
    void sampleRebuilt();

public:

    // The characters a line of sample holds, from the window's width.
    int GetSampleUnit() const;
    // The text repeated while the whole stays within the limit.
    static QString Repeated(const QString& text, int limit);
    // The grey of the surrounding paragraphs for a text colour.
    static QColor SurroundingGrey(const QColor& text);

protected:
    void FillText() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int GetFirstSample() const { return 1; }
    int GetLastSample() const { return m_bList ? 3 : 1; }

    bool m_bList = false;
    int m_nFilledUnit = 0;
};
