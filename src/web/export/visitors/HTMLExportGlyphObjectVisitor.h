#pragma once

#include "platform/story/layout/CLayPos.h"
#include "web/export/visitors/HTMLExportVisitor.h"

class GlyphObject;

// Writes an object that stands in text, from inside the text writers: the
// object goes into the text flow where its placeholder is, as an image
// element that sits on the line, floats against the column or is placed
// within the text's box. The object's code items are written with the
// text's context, and their files are copied as those of the object at
// its text position.
class HTMLExportGlyphObjectVisitor : public HTMLExportVisitor
{
public:
    HTMLExportGlyphObjectVisitor(HTMLExport* exporter, int optimisation, TextObject* textObject,
                                 GlyphObject* glyph, CObject* context, const Story::CLayPos& position);

    // The object of the placeholder, written where the text writers meet
    // it; false when the placeholder holds none.
    static bool WriteInText(HTMLExport& exporter, TextObject* textObject, GlyphObject& glyph, CObject* context);
    // Whether the placeholder's object carries a link of its own (the text's
    // link must end first: links do not nest).
    static bool HasObjectLink(const GlyphObject& glyph);

    // Kinds that would write positioned divs are one picture in text: they
    // have one place there.
    int VisitGroupObject(GroupObject* group) override;
    int VisitLogoObject(LogoObject* logo) override;
    int VisitFrame(Frame* frame) override;
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* text) override;

    bool GetObjectRect(DrawObject* object, CRect& pixels, const CRect* rect = nullptr,
                       bool touchOnly = false) override;
    bool ClipToPage(const CRect& rect, CRect& pixels, bool touchOnly) override;
    void CollectObjectsBelow(DrawObject* object, const CRect& rect, std::vector<DrawObject*>& objects) override;
    Story::CLogPos GetTextPosition() const override;
    void WriteImageElement(DrawObject* object, const CRect& pixels, const CString& imagePath, bool pngFixAllowed,
                           int flags, const LinkAreaList* areas = nullptr, const CString* name = nullptr,
                           const CString* extraAttributes = nullptr) override;
    CObject* GetCodeItemOwner(CObject* owner) override;
    DrawObject* GetHostObject(DrawObject* object) override;
    bool PrepareObjectCode(DrawObject* object) override;
    bool IsInlineWriter() const override;

    // The style that places the image in the text: on the line, floating
    // against the column, or at its place in the text's box.
    CString GetPlacementStyle() const;

private:
    TextObject* m_pTextObject;
    GlyphObject* m_pGlyph;
    CObject* m_pContext;
    Story::CLayPos m_position;
};
