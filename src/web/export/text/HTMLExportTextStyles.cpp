// The page's text styles: paragraph and character classes found or added.

#include "web/export/HTMLExport.h"

#include "document/DornelDoc.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "web/export/text/ListStyleTypes.h"

namespace {

CString BulletText(const Story::CParaAtts& atts)
{
    const Story::CListAtt* list = GetCurrentListAtt(atts);
    return list ? list->GetMarkerText() : CString();
}

} // namespace

bool HTMLExport::IsWebTextAsPixels() const
{
    bool pixels = true;
    if (m_pDocument)
        m_pDocument->GetAttributes().Get(CString(u"WebTextAsPix"), pixels);
    return pixels;
}

CString HTMLExport::GetParaClassName(const Story::CParaAtts& paraAtts, int listKind, const V2DLtScale& scale,
                                     const Story::CGlyphAtts& firstGlyphAtts)
{
    return GetParaStyle(paraAtts, listKind, scale, firstGlyphAtts).GetClassName();
}

CString HTMLExport::GetCharClassName(const Story::CGlyphAtts& glyphAtts, const Story::CParaAtts& paraAtts,
                                     const V2DLtScale& scale)
{
    return GetCharStyle(glyphAtts, paraAtts, scale).GetClassName();
}

HTMLExportParaStyle& HTMLExport::GetParaStyle(const Story::CParaAtts& paraAtts, int listKind,
                                              const V2DLtScale& scale, const Story::CGlyphAtts& firstGlyphAtts)
{
    if (HTMLExportParaStyle* found = FindParaStyle(paraAtts, listKind, scale))
        return *found;
    return AddParaStyle(paraAtts, listKind, scale, firstGlyphAtts);
}

HTMLExportCharStyle& HTMLExport::GetCharStyle(const Story::CGlyphAtts& glyphAtts, const Story::CParaAtts& paraAtts,
                                              const V2DLtScale& scale)
{
    if (HTMLExportCharStyle* found = FindCharStyle(glyphAtts, paraAtts, scale))
        return *found;
    return AddCharStyle(glyphAtts, paraAtts, scale);
}

HTMLExportParaStyle* HTMLExport::FindParaStyle(const Story::CParaAtts& paraAtts, int listKind,
                                               const V2DLtScale& scale) const
{
    const CString styleName = paraAtts.Get(Story::ParaString::StyleName);
    const bool list = listKind & HTMLExportParaStyle::ListItem;
    HTMLExportParaStyle* first = nullptr;
    for (const auto& style : m_ParaStyles) {
        if (style->GetListKind() != listKind || !style->Matches(paraAtts, scale))
            continue;
        if (list && BulletText(style->GetParaAtts()) != BulletText(paraAtts))
            continue;
        if (style->GetStyleName() == styleName)
            return style.get();
        if (!first)
            first = style.get();
    }
    return first;
}

HTMLExportCharStyle* HTMLExport::FindCharStyle(const Story::CGlyphAtts& glyphAtts, const Story::CParaAtts& paraAtts,
                                               const V2DLtScale& scale) const
{
    const CString styleName = glyphAtts.Get(Story::GlyphString::CharStyleName);
    HTMLExportCharStyle* found = nullptr;
    for (const auto& style : m_CharStyles) {
        if (!style->Matches(glyphAtts, paraAtts, scale))
            continue;
        if (!found || style->GetGlyphAtts().Get(Story::GlyphString::CharStyleName) == styleName)
            found = style.get();
    }
    return found;
}

HTMLExportParaStyle& HTMLExport::AddParaStyle(const Story::CParaAtts& paraAtts, int listKind, const V2DLtScale& scale,
                                              const Story::CGlyphAtts& firstGlyphAtts)
{
    const CString className =
        MakeStyleClassName(paraAtts.Get(Story::ParaString::StyleName), u'P', [&](const CString& name) {
            for (const auto& style : m_ParaStyles)
                if (style->GetClassName() == name)
                    return true;
            return false;
        });
    m_ParaStyles.push_back(std::make_unique<HTMLExportParaStyle>(className, paraAtts, firstGlyphAtts, listKind,
                                                                 scale, IsWebTextAsPixels()));
    return *m_ParaStyles.back();
}

HTMLExportCharStyle& HTMLExport::AddCharStyle(const Story::CGlyphAtts& glyphAtts, const Story::CParaAtts& paraAtts,
                                              const V2DLtScale& scale)
{
    CString defaultStyle;
    if (m_pDocument)
        if (Story::CRoot* root = m_pDocument->GetStoryRoot())
            if (Story::CStyleSheet* sheet = root->GetStyleSheet())
                defaultStyle = sheet->GetDefaultCharStyleName();
    const CString namingBase = HTMLExportCharStyle::GetCharStyleNamingBase(glyphAtts, defaultStyle);
    const CString className = MakeStyleClassName(namingBase, u'C', [&](const CString& name) {
        for (const auto& style : m_CharStyles)
            if (style->GetClassName() == name)
                return true;
        return false;
    });
    m_CharStyles.push_back(std::make_unique<HTMLExportCharStyle>(className, glyphAtts, paraAtts, scale,
                                                                 IsWebTextAsPixels(), namingBase));
    return *m_CharStyles.back();
}

void HTMLExport::ClearTextStyles()
{
    m_ParaStyles.clear();
    m_CharStyles.clear();
}
