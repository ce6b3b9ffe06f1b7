#pragma once

#include <array>

#include "platform/kernel/CPtr.h"
#include "ui/previews/StoryPreviewWnd.h"

class ColourScheme;

// The site-map settings' sample: two lines of each of the three level
// styles and one of a fourth level, indented further by the extra indent,
// each written as a link the way the map writes its entries.
class SiteMapPreviewWnd : public StoryPreviewWnd
{
public:
    static constexpr int kLevels = 3;
    // The sample's paragraphs: two a level, then the fourth level's.
    static constexpr int kSampleParagraphs = 7;

    struct Level
    {
        const Story::CGlyphAttsDelta* glyphs = nullptr;
        const Story::CParaAttsDelta* paras = nullptr;
        bool schemeColours = false;
        bool underlined = false;
    };

    explicit SiteMapPreviewWnd(QWidget* parent = nullptr);
    ~SiteMapPreviewWnd() override;

    // Links that take the scheme's colour are drawn in this scheme's.
    void SetColourScheme(ColourScheme* scheme);
    // The sample made again in these styles, then drawn.
    void ShowLevels(const std::array<Level, kLevels>& levels, int extraIndent);

    // The sample's bounds fitted, aspect kept, into the window less two
    // pixels each side, and centred.
    V2DLtGeneral GetTransform() const override;
    std::unique_ptr<TextRenderer> MakeRenderer(VorelGDI::CRenderContextStack* context) override;

protected:
    void FillText() override;

private:
    Kernel::CPtr<ColourScheme> m_pScheme;
};
