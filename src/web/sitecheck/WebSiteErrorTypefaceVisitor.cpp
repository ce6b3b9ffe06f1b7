/*
 * Looks for faces in a text object's runs that a web page cannot count on. The visitor class
 * answers yes or no: HasUnsafeFont resets its state and walks the columns, VisitRun notes whether
 * the run lies in a bulleted paragraph, and VisitGlyphAtts judges the face. The two free functions
 * list the faces instead, through the story font face visitors, and differ in whether bulleted
 * paragraphs count.
 */
#include "web/sitecheck/WebSiteErrorTypefaceVisitor.h"

#include <algorithm>

#include "model/text/TextObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "web/export/text/ListStyleTypes.h"
#include "web/export/text/StoryFontFaceVisitor.h"

namespace {
// The string resource that holds the name of the bullet face.
constexpr UINT IdsBulletFace = 6857;

bool SameFace(const CString& a, const CString& b)
{
    // Face names are equal whatever their case, so "Arial" matches "ARIAL".
    return a.ToQString().compare(b.ToQString(), Qt::CaseInsensitive) == 0;
}

// The font face visitor that passes over bulleted list paragraphs.
class UnbulletedFontFaceVisitor : public StoryFontFaceVisitor
{
public:
    explicit UnbulletedFontFaceVisitor(const std::vector<CString>& usableFaces) : StoryFontFaceVisitor(usableFaces) {}
    void VisitRun(const Story::CLinePart& line, int first, int last) override
    {
        // A line without a paragraph is not passed over; its run is read like plain text.
        if (const Story::CParagraph* paragraph = line.GetParagraph(); paragraph && IsBulletedParagraph(*paragraph))
            return;
        StoryFontFaceVisitor::VisitRun(line, first, last);
    }
};
} // namespace

bool IsBulletedParagraph(const Story::CParagraph& paragraph)
{
    // A paragraph without attributes, or without a current list attribute, is not bulleted.
    const Story::CParaAtts* atts = paragraph.GetAtts();
    const Story::CListAtt* list = atts ? GetCurrentListAtt(*atts) : nullptr;
    return list && list->GetType() == Story::ParaList::Bullet;
}

WebSiteErrorTypefaceVisitor::WebSiteErrorTypefaceVisitor(bool htmlText) : m_Safe(GetWebUsableFonts()), m_bHtml(htmlText)
{
}

bool WebSiteErrorTypefaceVisitor::HasUnsafeFont(TextObject* object)
{
    return object && HasUnsafeFont(object, object->IsHtmlText());
}

bool WebSiteErrorTypefaceVisitor::HasUnsafeFont(TextObject* object, bool htmlText)
{
    // The visitor can be used for several objects, so the answer for the last one must not carry
    // over.
    m_bFound = false;
    m_bInBullets = false;
    m_bHtml = htmlText;
    if (object)
        VisitAllColumns(object);
    return m_bFound;
}

void WebSiteErrorTypefaceVisitor::VisitRun(const Story::CLinePart& line, int first, int last)
{
    const Story::CParagraph* paragraph = line.GetParagraph();
    // The flag is set around the base call because VisitGlyphAtts gets only the attributes and
    // cannot ask for the paragraph.
    m_bInBullets = paragraph && IsBulletedParagraph(*paragraph);
    StoryAttsVisitor::VisitRun(line, first, last);
    m_bInBullets = false;
}

void WebSiteErrorTypefaceVisitor::VisitGlyphAtts(const Story::CGlyphAtts& atts)
{
    // The first unsafe face settles the answer. Without this return a later safe face would set
    // m_bFound back to false below.
    if (m_bFound)
        return;
    const CString face = atts.Get(Story::GlyphString::FontName);
    // In creative text a bulleted run is unsafe whatever its face.
    if (m_bInBullets && !m_bHtml)
    {
        m_bFound = true;
        return;
    }
    if (m_bInBullets && SameFace(face, LoadResString(IdsBulletFace)))
        return;
    // With an empty list of safe faces every face counts as unsafe.
    m_bFound = std::none_of(m_Safe.begin(), m_Safe.end(), [&](const CString& safe) { return SameFace(safe, face); });
}

std::vector<CString> FindUnsafeCreativeFonts(DrawObject* object, const std::vector<CString>& usableFaces)
{
    auto* text = dynamic_cast<TextObject*>(object);
    if (!text)
        return {};
    StoryFontFaceVisitor faces(usableFaces);
    faces.VisitAllColumns(text);
    return faces.GetFoundFonts();
}

std::vector<CString> FindUnsafeHtmlTextFonts(DrawObject* object, const std::vector<CString>& usableFaces)
{
    auto* text = dynamic_cast<TextObject*>(object);
    if (!text)
        return {};
    UnbulletedFontFaceVisitor faces(usableFaces);
    faces.VisitAllColumns(text);
    return faces.GetFoundFonts();
}
