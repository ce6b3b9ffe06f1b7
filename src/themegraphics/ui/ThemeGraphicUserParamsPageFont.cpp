/*
 * Edits only the font name within a parameter's glyph attributes, with a font list for each level.
 * The constructor takes the names from the dialog's starting values, RefreshLevel shows them and
 * ReadLevel fetches the user's choice. StoreLevel merges the name into the attributes already
 * there, so the others survive.
 */
#include "themegraphics/ui/ThemeGraphicUserParamsPageFont.h"

#include "model/themegraphics/ThemeGraphicParams.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/atts/CAttValue.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "themegraphics/ui/ThemeGraphicUserParamsDlg.h"

namespace {
constexpr UINT kDefaultFont = 1237;
const Story::CAttKey kFontName(Story::GlyphString::FontName);
} // namespace

ThemeGraphicUserParamsPageFont::ThemeGraphicUserParamsPageFont(ThemeGraphicUserParamsDlg* dialog, const CString& name)
    : ThemeGraphicUserParamsLevels(IDD, dialog, name)
{
    for (int level = 0; level < LevelCount; ++level) {
        ThemeGraphicParams::DeltaPtr delta;
        const bool own = dialog->GetLevelParams(level).GetGlyphAttsDeltaMap().Lookup(name, delta, false);
        SetOwn(level, own);
        Story::CAttValue face;
        // The name stays empty if the level has attributes without a font name; the level still
        // counts as ticked, and the default font is used for it.
        if (own && delta && delta->Get(kFontName, face))
            m_strFonts[level] = face.GetString();
    }
}

ThemeGraphicUserParamsPageFont::~ThemeGraphicUserParamsPageFont() = default;

BOOL ThemeGraphicUserParamsPageFont::OnInitDialog()
{
    BuildRows({Row{IDC_SPECIFY_OBJECT, "Specify a font for this Theme Graphic", IDC_FONT_OBJECT},
               Row{IDC_SPECIFY_TYPE, "Specify a font for Theme Graphics of this type", IDC_FONT_TYPE},
               Row{IDC_SPECIFY_SET, "Specify a font for Theme Graphics in this set", IDC_FONT_SET}});
    return TRUE;
}

QWidget* ThemeGraphicUserParamsPageFont::MakeControl(int level)
{
    auto* list = new CFontPreviewCombo(this);
    m_pLists[level] = list;
    // A choice only marks the page as changed. The name itself is fetched later by ReadLevel, when
    // the tick changes or the values are applied.
    connect(list, &CFontPreviewCombo::fontChosen, this, [this] { SetModified(); });
    return list;
}

void ThemeGraphicUserParamsPageFont::RefreshLevel(int level)
{
    CFontPreviewCombo* list = m_pLists[level];
    list->setEnabled(IsOwn(level));
    if (!IsOwn(level)) {
        // An unticked level shows a blank list, while m_strFonts still remembers its name.
        list->setCurrentIndex(-1);
        return;
    }
    int index = list->findText(m_strFonts[level].ToQString(), Qt::MatchExactly);
    // A font that is not installed shows the default face, offered even
    // where it is not installed itself.
    if (index < 0) {
        const QString fallback = LoadResString(kDefaultFont).ToQString();
        index = list->findText(fallback, Qt::MatchExactly);
        if (index < 0) {
            // Adds the missing default at the top, so index 0 selects it. Later refreshes of this
            // list find it by name and do not add it twice.
            list->insertItem(0, fallback);
            index = 0;
        }
    }
    list->setCurrentIndex(index);
}

void ThemeGraphicUserParamsPageFont::ReadLevel(int level)
{
    // An unticked level's list is blank, and reading it would lose the remembered name. With Arial
    // chosen, unticking reads Arial first and then blanks the list; ticking again skips the read,
    // and RefreshLevel finds Arial still in m_strFonts. The null test covers a page whose lists
    // have not been made.
    if (m_pLists[level] && IsOwn(level))
        m_strFonts[level] = m_pLists[level]->GetChosenFace();
}

void ThemeGraphicUserParamsPageFont::StoreLevel(int level, ThemeGraphicParams& params)
{
    ThemeGraphicParams::DeltaMap& deltas = params.GetGlyphAttsDeltaMap();
    if (!IsOwn(level)) {
        deltas.GetEntries().erase(GetParamName());
        return;
    }
    ThemeGraphicParams::DeltaPtr held;
    deltas.Lookup(GetParamName(), held, false);
    // The name goes into a copy, because others may share the delta held in the map and a change
    // in place would reach them too. If the map has none, an empty delta is the start.
    ThemeGraphicParams::DeltaPtr changed(held ? new Story::CGlyphAttsDelta(*held) : new Story::CGlyphAttsDelta);
    // A ticked level always gets a font name, the default one if none was found or chosen.
    const CString face = m_strFonts[level].IsEmpty() ? LoadResString(kDefaultFont) : m_strFonts[level];
    changed->Add(Story::GlyphString::FontName, face);
    deltas[GetParamName()] = changed;
}
