#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <vector>

#include "model/text/TextRenderer.h"

class QPainter;

// Draws the story editor's text: legible on the window's background, with
// no note separator and no overflow marking, and each column, frame or
// page break as a dotted grey line with its name in the middle. The break
// lines are kept as the text is visited and drawn afterwards on the
// device (DrawBreaks).
class StoryViewRenderer : public TextRenderer
{
public:
    static constexpr UINT kStrColumnBreak = 5523;
    static constexpr UINT kStrFrameBreak = 5524;
    static constexpr UINT kStrPageBreak = 5525;
    // How near to the window's colour a text fill may come, per channel.
    static constexpr int kRedLimit = 40;
    static constexpr int kGreenLimit = 20;
    static constexpr int kBlueLimit = 120;

    struct BreakMark
    {
        // Device pixels.
        QPoint left, right;
        QString label;
    };

    StoryViewRenderer(VorelGDI::CRenderContextStack* stack, const QColor& window, const QColor& windowText);

    void VisitBreak(const Story::CGlyphBreak& glyph, const Story::CLogGlyphState& state) override;
    const std::vector<BreakMark>& GetBreakMarks() const { return m_breaks; }
    // Each break's line and label, in light grey.
    static void DrawBreaks(QPainter& painter, const std::vector<BreakMark>& marks);
    // The label of a break type; empty for a type drawn as text.
    static QString BreakLabel(int type);
    // Whether a fill of this colour is too near the window's to read.
    static bool IsNearWindowColour(const QColor& fill, const QColor& window);

protected:
    void DrawNoteSeparator(Story::CColumn& column) override {}
    bool GetOversetClip(std::vector<POINT>& polygon) override { return false; }
    std::optional<DWORD> GetOverrideTextColour(const Story::CGlyphAtts* atts) override;
    std::unique_ptr<VorelGDI::CFill> OverrideTextFill(const VorelGDI::CFill& fill) override;

private:
    QColor m_window;
    QColor m_windowText;
    std::vector<BreakMark> m_breaks;
};
