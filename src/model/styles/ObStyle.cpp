/*
 * Keeps an object style as a list of owned attributes, looked up by kind, beside a separate set of
 * defined ids that records which values the style really sets. A style is captured from drawn
 * objects or from text, with fills mapped out of the source's box so that they fit objects of
 * other sizes. Preview bitmaps are cached by key and drawn through one registered renderer. The
 * archive and the property tree share a single attribute table, while the attribute and preview
 * lists have code of their own. Reading either form ends with no document set and the label
 * translated.
 */
#include "model/styles/ObStyle.h"

#include <cstring>

#include <algorithm>
#include <initializer_list>

#include "model/AttributeRows.h"
#include "model/DrawObject.h"
#include "model/PropertyFunctions.h"
#include "model/Selection.h"
#include "model/pictures/PictureFieldObject.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/StyleSampleShape.h"
#include "model/shapes/ThreeDObject.h"
#include "model/shapes/WarpObject.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleAtt_BrushTransparency.h"
#include "model/styles/ObStyleAtt_Decoration.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/styles/ObStyleAtt_LineFill.h"
#include "model/styles/ObStyleAtt_LineStyle.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/styles/ObStyleAtt_Text_ParaAtts.h"
#include "model/styles/ObStyleAtt_ThreeD.h"
#include "model/styles/ObStyleAtt_Warp.h"
#include "model/styles/ObStyleEditTree.h"
#include "model/text/TextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/VCRect.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/visitors/LayoutBBoxVisitor.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

// The schema given here belongs to the class registration and is separate from kSchema, the number
// that Serialize exchanges and checks itself.
IMPLEMENT_SERIAL(ObStyle, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
// These names are part of stored property trees. A renamed key would no longer be found in
// existing ones; kItemKey serves both the attribute list and the preview list.
constexpr const char16_t* kLabelKey = u"Label";
constexpr const char16_t* kEditedKey = u"Edited";
constexpr const char16_t* kTempKey = u"Temp";
constexpr const char16_t* kPreviewStyleKey = u"PreviewStyle";
constexpr const char16_t* kDefinedIdsKey = u"AttBools";
constexpr const char16_t* kAttributesKey = u"Atts";
constexpr const char16_t* kDepthKey = u"depth";
constexpr const char16_t* kPreviewsKey = u"Previews";
constexpr const char16_t* kItemKey = u"_item";
constexpr const char16_t* kFirstKey = u"_first";
constexpr const char16_t* kSecondKey = u"_second";
// Factory style names are translated like other texts of templates.
constexpr int kStyleNameTranslation = 4;

// Records are written with 5 and accepted from 3 to 6, so a record of schema 2 or 7 makes
// Serialize throw badSchema.
constexpr int kSchema = 5;
constexpr int kOldestReadSchema = 3;
// Records with a preview cache are read, never written.
constexpr int kNewestReadSchema = 6;

// A description names at most nine entries.
constexpr int kMaxDescriptionEntries = 10;

// Component ranges that a description shows as one entry of their kind.
constexpr int kFilterFirst = 400;
constexpr int kFilterLast = 829;
constexpr int kThreeDFirst = 900;
constexpr int kThreeDLast = 1061;

// Files of schema 3 that defined a light's angle or elevation implied its
// colour, enabled and inverted settings.
constexpr int kLightAngleId = 951;
constexpr int kLightElevationId = 952;
constexpr int kLightImpliedIds[] = {1007, 1008, 1009};

// Pixels darker than this count as ink around a preview.
constexpr int kInkBrightness = 245;
} // namespace

ObStyle::ObStyle()
{
    Reset();
}

// The bases are built afresh, so the copy does not take over the source's reference count.
ObStyle::ObStyle(const ObStyle& source) : VCObject(), PropertyExchangeHandler(), Kernel::CRefCount()
{
    Reset();
    CopyFrom(source);
}

ObStyle::~ObStyle()
{
    DeleteAttributes();
}

ObStyle& ObStyle::CopyFrom(const ObStyle& source)
{
    // Without this test, clearing the target would delete the very attributes that are about to be
    // cloned.
    if (&source == this)
        return *this;
    ClearAttributes();
    m_bEdited = source.m_bEdited;
    m_bUsed = source.m_bUsed;
    m_bTemporary = source.m_bTemporary;
    m_nDepth = source.m_nDepth;
    m_nOrder = source.m_nOrder;
    m_nPreviewStyle = source.m_nPreviewStyle;
    m_pDocument = source.m_pDocument;
    // Attributes are cloned because each style deletes its own. Null entries are left out, so
    // positions in the copy can differ from those in the source.
    for (ObStyleAtt* attribute : source.m_Attributes) {
        if (attribute) {
            if (ObStyleAtt* copy = attribute->Clone())
                m_Attributes.append(copy);
        }
    }
    m_DefinedIds.CopyFrom(source.m_DefinedIds);
    m_strLabel = source.m_strLabel;
    // Copies the map's pointers, so both styles share the bitmaps.
    m_Previews = source.m_Previews;
    // Replaces the fresh id that ClearAttributes has just generated: the copy carries the same id
    // as its source.
    m_Id = source.m_Id;
    m_bNoStyle = source.m_bNoStyle;
    return *this;
}

// Clears more than the attribute list: through Reset the label, flags, defined ids and document
// pointer go too, and the style gets a new id. Callers that need the old id must put it back, as
// CopyFrom does with the source's.
void ObStyle::ClearAttributes()
{
    DeleteAttributes();
    Reset();
}

ObStyle::ObStyle(Selection* selection, bool wholeObjects)
{
    // The capture begins with ClearAttributes, which gives the members their starting values even
    // when the selection turns out to be null or empty.
    CaptureFromSelection(selection, wholeObjects);
}

namespace {

// A copy of the fill mapped from the box onto the fills' default control
// rectangle, so that a stored gradient does not depend on the object's
// size and place; an empty fill of the kind for none.
VorelGDI::CFill* FillRelativeToControl(const VorelGDI::CFill* fill, const CRect& box, bool transparency)
{
    if (!fill)
        return transparency ? static_cast<VorelGDI::CFill*>(new VorelGDI::CTransparencyNone)
                            : static_cast<VorelGDI::CFill*>(new VorelGDI::CFillNone);
    // Works on a clone so that the object's own fill stays as it is. The caller owns the result;
    // the captures hold it in a unique_ptr while the attribute is made.
    VorelGDI::CFill* copy = fill->Clone();
    // The first rectangle is the one mapped onto, the second the one mapped from. Swapping them
    // would apply the inverse mapping.
    copy->Transform(V2DLtGeneral(VorelGDI::CFill::GetDefaultControlRect(), box));
    return copy;
}

// The text ids a style captured from selected text defines; without a
// text selection only the text's fill.
constexpr int kFirstTextId = 101;
constexpr int kLastTextId = 304;
constexpr int kTextFillId = 102;

// The line-style components a captured object style defines.
constexpr int kCapturedLineIds[] = {52, 53, 54, 55, 56, 57, 58, 60, 61, 63};

// Text whose size or extent is not known is taken as this square.
constexpr LONG kUnmeasuredTextSide = 50000;

} // namespace

ObStyle::ObStyle(const Story::CSelection& text)
{
    CaptureFromText(&text);
}

namespace {

// What a text glyph attribute holds, or null.
template <class Att> const auto* GlyphValue(const Story::CGlyphAtts* glyphs, Story::GlyphAtt::Type type)
{
    // The value belongs to the attribute and must not outlive it, which is why CaptureFromText
    // holds the glyph attributes in a CPtr until it returns.
    const auto* att = glyphs ? dynamic_cast<const Att*>(glyphs->Get(type)) : nullptr;
    return att ? att->GetValue() : nullptr;
}

// The box of the selected text in its layout (the story's first when the
// selection names none); empty when it cannot be measured.
CRect SelectedTextBounds(const Story::CSelection& text)
{
    Story::CLayout* layout = text.GetLayout() ? text.GetLayout() : GetFirstLayoutOfStory(text.GetStory());
    if (!layout)
        return CRect(0, 0, 0, 0);
    Story::LayoutBBoxVisitor bounds;
    bounds.VisitSelection(const_cast<Story::CSelection&>(text), *layout);
    CRect box = bounds.GetBBox();
    // IsRectEmpty in the caller also reports a box with swapped edges as empty, so the edges are
    // put in order first.
    box.NormalizeRect();
    return box;
}

// The text's fill, line colour or transparency mapped from the text's
// bounds onto the box, as a glyph attribute again.
template <class Att>
void MapGlyphFill(Story::CGlyphAttsFlat& flat, Story::GlyphAtt::Type type, const CRect& from, const CRect& onto)
{
    const auto* att = dynamic_cast<const Att*>(flat.Get(type));
    // Characters without this attribute, or with one that holds no value, keep what they have.
    if (!att || !att->GetValue())
        return;
    std::unique_ptr<VorelGDI::CFill> fill(att->GetValue()->Clone());
    fill->Transform(V2DLtGeneral(onto, from));
    flat.Set(type, Kernel::CPtr<const Story::CAtt>(new Att(*fill)));
}

} // namespace

// Builds one attribute of each kind it handles and then enters the defined ids. A null text leaves
// a reset style without attributes; a text without a position still gets the full set, made from
// empty fills, no line and the default square.
void ObStyle::CaptureFromText(const Story::CSelection* text)
{
    ClearAttributes();
    if (!text)
        return;
    Kernel::CPtr<const Story::CGlyphAtts> glyphs;
    // Without a position the glyphs stay null, GlyphValue then answers null for each type, and
    // FillRelativeToControl supplies the empty fills.
    if (text->HasPosition())
        glyphs = text->GetGlyphAtts();
    const VorelGDI::CFill* fill = GlyphValue<ColourAtt>(glyphs.get(), Story::GlyphAtt::Colour);
    const VorelGDI::CFill* pen = GlyphValue<ColourAtt>(glyphs.get(), Story::GlyphAtt::LineColour);
    const VorelGDI::CFill* transparency = GlyphValue<TransparencyAtt>(glyphs.get(), Story::GlyphAtt::Transparency);
    const VorelGDI::CLineStyle* line = GlyphValue<LineStyleAtt>(glyphs.get(), Story::GlyphAtt::OutlineStyle);
    const int height = glyphs ? glyphs->Get(Story::GlyphInt::Size) : kUnmeasuredTextSide;
    CRect bounds = text->HasPosition() ? SelectedTextBounds(*text) : CRect(0, 0, 0, 0);
    // A box without width or height gives no scale to map a fill from, so the square stands in for
    // it.
    if (bounds.IsRectEmpty())
        bounds = CRect(0, 0, kUnmeasuredTextSide, kUnmeasuredTextSide);

    const auto relative = [&bounds](const VorelGDI::CFill* own, bool isTransparency) {
        return std::unique_ptr<VorelGDI::CFill>(FillRelativeToControl(own, bounds, isTransparency));
    };
    AddAttribute(new ObStyleAtt_BrushFill(relative(fill, false).get()));
    AddAttribute(new ObStyleAtt_BrushTransparency(relative(transparency, true).get()));
    AddAttribute(new ObStyleAtt_LineFill(relative(pen, false).get()));
    const VorelGDI::CLineStyleNone noLine;
    auto* lineStyle = new ObStyleAtt_LineStyle(line ? line : &noLine);
    // A line's width is related to the character size here, not to the extent of the selection, so
    // that a long text and a short one of the same size give the same style.
    lineStyle->SetReferenceRect(CRect(0, 0, height, height));
    AddAttribute(lineStyle);
    AddAttribute(new ObStyleAtt_Decoration(nullptr));
    auto* characters = new ObStyleAtt_Text_GlyphAtts(ObStyleKind::GlyphAtts, glyphs.get());
    // The characters' fills are kept relative to the sample text's square.
    const CRect sample(0, 0, kUnmeasuredTextSide, kUnmeasuredTextSide);
    // The same three fills are stored a second time in another frame. For bounds (10000, 20000,
    // 110000, 70000) the gradient point at the centre, (60000, 45000), goes to (25000, 25000), the
    // centre of the sample square: x is halved and y keeps its scale.
    MapGlyphFill<ColourAtt>(characters->GetFlat(), Story::GlyphAtt::Colour, bounds, sample);
    MapGlyphFill<ColourAtt>(characters->GetFlat(), Story::GlyphAtt::LineColour, bounds, sample);
    MapGlyphFill<TransparencyAtt>(characters->GetFlat(), Story::GlyphAtt::Transparency, bounds, sample);
    AddAttribute(characters);
    int first = 0, last = 0;
    const Story::CStory* story = text->GetStory();
    // A selection across several paragraphs is represented by its first one. If no paragraph can
    // be found, the attribute is made from the story instead.
    const Story::CParagraph* paragraph =
        story && text->HasPosition() && text->GetParagraphRange(first, last) ? story->GetParagraph(first) : nullptr;
    if (paragraph)
        AddAttribute(new ObStyleAtt_Text_ParaAtts(ObStyleKind::ParaAtts, paragraph->GetAtts()));
    else
        AddAttribute(new ObStyleAtt_Text_ParaAtts(story, ObStyleKind::ParaAtts));
    AddAttribute(new ObStyleAtt_Warp(nullptr));
    auto* threeD = new ObStyleAtt_ThreeD(nullptr);
    threeD->SetReferenceRect(bounds);
    AddAttribute(threeD);
    // The pointer stays usable after AddAttribute, which takes ownership but frees nothing; the
    // last line of the capture still needs it.
    auto* effects = new ObStyleAtt_FilterEffect(nullptr);
    effects->SetReferenceRect(bounds);
    AddAttribute(effects);

    for (int id : {ObStyleKind::BrushFill, ObStyleKind::BrushTransparency, ObStyleKind::LineFill})
        m_DefinedIds.Add(id);
    for (int id : kCapturedLineIds)
        m_DefinedIds.Add(id);
    // The whole text range counts as defined, 101 to 304 inclusive, whereas a captured object
    // without selected text defines 102 alone.
    m_DefinedIds.AddRange(kFirstTextId, kLastTextId);
    effects->SyncIdsFromEffects(*this);
}

// Captures the first selected object; others in the selection are not looked at. Attributes are
// added even where there is nothing to take, and the defined ids entered at the end tell real
// values from such fillers. With no object the style stays reset and empty.
void ObStyle::CaptureFromSelection(Selection* selection, bool wholeObjects)
{
    ClearAttributes();
    DrawObject* source = selection && selection->GetCount() > 0 ? selection->GetAt(0) : nullptr;
    if (!source)
        return;
    // Two objects can take part. Fills, line, decoration and text come from the content object,
    // while warp, 3D and effects come from the selected object around it. A picture field is used
    // itself in both roles.
    DrawObject* target = source->GetContentObject();
    if (!target || dynamic_cast<PictureFieldObject*>(source))
        target = source;
    // Selected text counts when a single object is selected; with two or more, the objects' own
    // values are taken.
    const Story::CSelection* text = selection->GetCount() == 1 ? selection->GetTextSelection() : nullptr;
    const bool textSelected = text && text->HasPosition();
    const bool artText = dynamic_cast<ArtTextObject*>(target) != nullptr;
    // Text selected inside a frame gives the text's values only; the
    // values of artistic text are its characters', which text styles
    // capture, so both start from the empty values here.
    const bool objectValues = !artText && (!textSelected || wholeObjects);
    // Fills and line are measured against the content object's box; the 3D and effect attributes
    // below use the box of the selected object, which may differ.
    const CRect box(target->GetBBox(true));

    AddAttribute(new ObStyleAtt_BrushFill(
        std::unique_ptr<VorelGDI::CFill>(FillRelativeToControl(objectValues ? target->GetBrushFill() : nullptr,
                                                               box, false))
            .get()));
    AddAttribute(new ObStyleAtt_BrushTransparency(
        std::unique_ptr<VorelGDI::CFill>(
            FillRelativeToControl(objectValues ? target->GetBrushTransparency() : nullptr, box, true))
            .get()));
    AddAttribute(new ObStyleAtt_LineFill(
        std::unique_ptr<VorelGDI::CFill>(FillRelativeToControl(objectValues ? target->GetPenFill() : nullptr,
                                                               box, false))
            .get()));
    const VorelGDI::CLineStyleNone noLine;
    const VorelGDI::CLineStyle* line = objectValues && target->GetLineStyle() ? target->GetLineStyle() : &noLine;
    auto* lineStyle = new ObStyleAtt_LineStyle(line);
    lineStyle->SetReferenceRect(box);
    AddAttribute(lineStyle);
    const DrawObject* decoration = nullptr;
    // A front decoration wins over a back one, so an object with both gives its front decoration
    // to the style.
    if (wholeObjects)
        decoration = target->GetFrontDecoration() ? target->GetFrontDecoration() : target->GetBackDecoration();
    AddAttribute(new ObStyleAtt_Decoration(dynamic_cast<const DecorationObject*>(decoration)));
    // The text's attributes: the selected text's characters, else the
    // defaults of the object's story.
    if (auto* textObject = dynamic_cast<TextObject*>(target)) {
        const Story::CStory* story = textObject->GetStory(0);
        if (textSelected) {
            const Kernel::CPtr<const Story::CGlyphAtts> atts = text->GetGlyphAtts();
            AddAttribute(new ObStyleAtt_Text_GlyphAtts(ObStyleKind::GlyphAtts, atts.get()));
        } else if (story) {
            AddAttribute(new ObStyleAtt_Text_GlyphAtts(story, ObStyleKind::GlyphAtts));
        }
        // Paragraph attributes are taken from the story even when characters are selected, unlike
        // in CaptureFromText, which looks for the selection's first paragraph.
        if (story)
            AddAttribute(new ObStyleAtt_Text_ParaAtts(story, ObStyleKind::ParaAtts));
    }
    AddAttribute(new ObStyleAtt_Warp(source));
    const auto* solid = dynamic_cast<const ThreeDObject*>(source);
    auto* threeD = new ObStyleAtt_ThreeD(solid ? &solid->GetParameters() : nullptr);
    threeD->SetReferenceRect(CRect(source->GetBBox(true)));
    threeD->AddAllComponentIds(*this);
    AddAttribute(threeD);
    auto* effects = new ObStyleAtt_FilterEffect(source->GetEffects());
    effects->SetReferenceRect(CRect(source->GetBBox(true)));
    AddAttribute(effects);

    // With artistic text, or text selected in a frame while wholeObjects is false, the fill and
    // line attributes exist but stay undefined. Text selected that way enters 101 to 304 below and
    // none of the line ids 52 to 63.
    if (objectValues) {
        for (int id : {ObStyleKind::BrushFill, ObStyleKind::BrushTransparency, ObStyleKind::LineFill})
            m_DefinedIds.Add(id);
        for (int id : kCapturedLineIds)
            m_DefinedIds.Add(id);
        if (dynamic_cast<WarpObject*>(source))
            m_DefinedIds.Add(ObStyleKind::Warp);
    }
    if (decoration)
        m_DefinedIds.Add(ObStyleKind::Decoration);
    // The glyph attribute is there when the content object is a text object with selected
    // characters or a story, so other objects define no text ids.
    if (HasAttribute(ObStyleKind::GlyphAtts)) {
        if (textSelected)
            m_DefinedIds.AddRange(kFirstTextId, kLastTextId);
        else
            m_DefinedIds.Add(kTextFillId);
    }
    // Effect ids are not entered by hand; the attribute that holds the effects brings the style's
    // set into line with them.
    effects->SyncIdsFromEffects(*this);
}

// Adds three fixed headings and lets the attributes put their own entries beneath them. The order
// of the roots and of the kinds in them is the order in the tree; a kind the style does not hold
// adds nothing.
void ObStyle::FillEditTree(ObStyleEditTree& tree)
{
    struct Root
    {
        const char16_t* text;
        std::initializer_list<int> kinds;
    };
    const Root roots[] = {
        {u"General",
         {ObStyleKind::BrushFill, ObStyleKind::BrushTransparency, ObStyleKind::LineFill, ObStyleKind::LineStyle,
          ObStyleKind::Border, ObStyleKind::Decoration}},
        {u"Text", {ObStyleKind::GlyphAtts, ObStyleKind::ParaAtts}},
        {u"Filter Effects", {ObStyleKind::Warp, ObStyleKind::ThreeD, ObStyleKind::FilterEffect}},
    };
    for (const Root& root : roots) {
        ObStyleEditTree::Item item = tree.AddItem(CString(root.text), nullptr, false, nullptr);
        if (!item)
            continue;
        for (int kind : root.kinds)
            if (ObStyleAtt* attribute = FindAttribute(kind))
                attribute->AddToTree(tree, *this, item);
        // Expanded after its entries are in, when the heading has children to show.
        tree.ExpandItem(item);
    }
}

void ObStyle::Reset()
{
    // The same starting value as the depth row in GetAttributeTable; the two should change
    // together.
    m_nDepth = -1;
    m_bEdited = false;
    m_bUsed = false;
    m_bTemporary = false;
    m_nPreviewStyle = 0;
    // The style owns its attributes: emptying the list without deleting
    // them would lose them.
    DeleteAttributes();
    m_DefinedIds.Clear();
    m_strLabel = CString();
    m_pDocument = nullptr;
    // A reset style is a new style with an id of its own. CopyFrom and the readers overwrite it
    // with the id they bring.
    m_Id = VCCryptoID::GenerateId();
}

// Finds the smallest box around the dark pixels. Right and bottom are the last ink pixels
// themselves, not one past them: a single dark pixel at (3, 5) gives (3, 5, 3, 5), so a width in
// pixels is right - left + 1.
CRect ObStyle::GetInkBounds(const VorelGDI::CBitmapRC& context) const
{
    const VorelGDI::CLtBitmap* bitmap = context.GetBitmap();
    if (!bitmap)
        return CRect();
    const QImage& image = bitmap->GetImage();
    const int width = image.width();
    const int height = image.height();
    // Starts inside out so that the first ink pixel sets all four edges. An image without ink, or
    // one that is not 32 bits deep, returns this inverted box; a context without a bitmap returns
    // an empty one.
    CRect ink(width, height, 0, 0);
    if (image.depth() != 32)
        return ink;
    for (int y = 0; y < height; ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            // Four bytes make up a pixel, and the fourth takes no part in the brightness.
            const uchar* pixel = row + 4 * x;
            // The mean of the three colour bytes, rounded half up.
            const int sum = pixel[0] + pixel[1] + pixel[2];
            // A sum of 733 gives 1469 / 6 = 244 and counts as ink; 734 gives 1471 / 6 = 245 and
            // does not.
            if ((2 * sum + 3) / 6 < kInkBrightness) {
                ink.left = std::min<LONG>(ink.left, x);
                ink.right = std::max<LONG>(ink.right, x);
                ink.top = std::min<LONG>(ink.top, y);
                ink.bottom = std::max<LONG>(ink.bottom, y);
            }
        }
    }
    return ink;
}

void ObStyle::DeleteAttributes()
{
    // The list may contain nulls from a failed read, and deleting null does nothing. The defined
    // ids are not touched here.
    for (ObStyleAtt* attribute : m_Attributes)
        delete attribute;
    m_Attributes.clear();
}

// Takes ownership and does not look for an attribute of the same kind; FindAttribute would keep
// answering with the earlier one, so use SetAttribute to replace. Captured styles come out marked
// as edited because they are built through here.
void ObStyle::AddAttribute(ObStyleAtt* attribute)
{
    if (!attribute)
        return;
    m_Attributes.append(attribute);
    m_bEdited = true;
}

// Replaces the attribute of the same kind and takes ownership of the new one. With define false
// the kind's place in the defined ids stays as it was, since RemoveAttribute leaves that set
// alone.
void ObStyle::SetAttribute(ObStyleAtt* attribute, bool define)
{
    if (!attribute)
        return;
    const int kind = attribute->GetKindId();
    // An attribute the style already holds is taken out first, so that it
    // is neither deleted nor listed twice.
    m_Attributes.removeAll(attribute);
    RemoveAttribute(kind);
    AddAttribute(attribute);
    if (define)
        m_DefinedIds.Add(kind);
}

// Deletes the first attribute of the kind, so pointers to it end here. The id remains in
// m_DefinedIds, and false means there was nothing to remove.
bool ObStyle::RemoveAttribute(int kindId)
{
    int position = -1;
    ObStyleAtt* attribute = FindAttribute(kindId, &position);
    if (!attribute)
        return false;
    m_Attributes.removeAt(position);
    delete attribute;
    m_bEdited = true;
    return true;
}

bool ObStyle::HasAttribute(int kindId) const
{
    return FindAttribute(kindId) != nullptr;
}

// Answers with the first match and skips null entries. The position is written on success alone,
// so a caller must test the result before using it.
ObStyleAtt* ObStyle::FindAttribute(int kindId, int* position) const
{
    for (int i = 0; i < m_Attributes.size(); ++i) {
        ObStyleAtt* attribute = m_Attributes[i];
        if (attribute && attribute->GetKindId() == kindId) {
            if (position)
                *position = i;
            return attribute;
        }
    }
    return nullptr;
}

ObStyleAtt* ObStyle::GetAttribute(int index) const
{
    return index >= 0 && index < m_Attributes.size() ? m_Attributes[index] : nullptr;
}

// Looks at solid fills alone; a gradient is not searched for scheme colours. The test below
// compares the exact class name, so a class derived from the scheme colour would not match.
bool ObStyle::UsesSchemeColours() const
{
    for (const ObStyleAtt* attribute : m_Attributes) {
        const auto* fill = dynamic_cast<const ObStyleAtt_Fill*>(attribute);
        const auto* solid = fill ? dynamic_cast<const VorelGDI::CFillSolid*>(fill->GetFill()) : nullptr;
        // The scheme's colours are a class of a library above this one.
        if (solid && std::strcmp(solid->GetColour().GetRuntimeClass()->m_lpszClassName, "SchemeColour") == 0)
            return true;
    }
    return false;
}

// Compares what the styles hold, matched by kind and not by place in the list. Id, label, flags
// and previews are left out, so two styles with different names can be equal.
bool ObStyle::IsEqual(const ObStyle& other) const
{
    if (&other == this)
        return true;
    if (m_Attributes.size() != other.m_Attributes.size() ||
        m_DefinedIds.GetSize() != other.m_DefinedIds.GetSize())
        return false;
    for (ObStyleAtt* attribute : m_Attributes) {
        if (!attribute)
            continue;
        const int kind = attribute->GetKindId();
        ObStyleAtt* match = other.FindAttribute(kind);
        if (!match)
            return false;
        if (m_DefinedIds.Contains(kind) != other.m_DefinedIds.Contains(kind))
            return false;
        if (!attribute->Equals(match))
            return false;
    }
    return true;
}

// Writes the label and then one entry per attribute that has a defined id. With 401, 402 and 950
// defined, 401 brings the filter effect entry, 402 is skipped as already covered, and 950 brings
// the 3D entry. An id that matches no attribute's kind adds nothing.
void ObStyle::GetDescription(CString& text) const
{
    text = CString();
    if (!m_strLabel.IsEmpty())
        text = m_strLabel + u" : ";
    bool filterSeen = false;
    bool threeDSeen = false;
    // Keeps the comma away from the first entry, which may already follow a label and its colon.
    bool first = true;
    int entries = 0;
    for (int id : m_DefinedIds.GetIds()) {
        int kind = id;
        if (id >= kFilterFirst && id <= kFilterLast) {
            if (filterSeen)
                continue;
            filterSeen = true;
            kind = ObStyleKind::FilterEffect;
        } else if (id >= kThreeDFirst && id <= kThreeDLast) {
            if (threeDSeen)
                continue;
            threeDSeen = true;
            kind = ObStyleKind::ThreeD;
        }
        for (ObStyleAtt* attribute : m_Attributes) {
            if (!attribute || attribute->GetKindId() != kind)
                continue;
            ++entries;
            // The count is raised before this test, so entries 1 to 9 are written and the tenth
            // and later ones are left out without a mark.
            if (entries < kMaxDescriptionEntries) {
                if (!first)
                    text += u", ";
                first = false;
                attribute->AppendDescription(text, *this);
            }
            break;
        }
    }
}

// ---------------------------------------------------------------- previews

namespace {

// Shared by all styles and null until SetPreviewRenderer is called; until then RenderPreview gives
// null and caches nothing.
ObStyle::PreviewRenderer g_renderPreview = nullptr;

// Preview styles: a shape of the asked kind, the text "A", the text
// "ABCDE", always the shape of kind 0.
constexpr DWORD kPreviewLetter = 1;
constexpr DWORD kPreviewWord = 2;
constexpr DWORD kPreviewRectangle = 3;
constexpr int kTextKind = -1;
constexpr UINT kLetterTextId = 4185;
// The preview sample: 50,000 units square, a one-point line, the pen and
// brush in two blues.
constexpr LONG kPreviewSide = 50000;
constexpr LONG kPreviewLine = 1000;
constexpr DWORD kPreviewPen = 0xBF824D;
constexpr DWORD kPreviewBrush = 0xFFD4AE;
constexpr UINT kWordTextId = 4186;

} // namespace

void ObStyle::SetPreviewRenderer(PreviewRenderer renderer)
{
    g_renderPreview = renderer;
}

// A cached bitmap is reused when both its sides match exactly; another size is drawn again and
// replaces the old entry. The style keeps the returned bitmap, so the pointer holds until the
// entry is replaced or removed.
VorelGDI::CBitmap* ObStyle::GetPreview(int width, int height, int key)
{
    if (VorelGDI::CBitmap* cached = FindPreview(key);
        cached && cached->GetWidth() == width && cached->GetHeight() == height)
        return cached;
    if (m_nPreviewStyle == kPreviewLetter || m_nPreviewStyle == kPreviewWord)
        return RenderPreview(width, height, kTextKind,
                             LoadResString(m_nPreviewStyle == kPreviewLetter ? kLetterTextId : kWordTextId));
    return RenderPreview(width, height, key, CString());
}

VorelGDI::CBitmap* ObStyle::RenderPreview(int width, int height, int kind, const CString& text)
{
    if (!g_renderPreview || width <= 0 || height <= 0)
        return nullptr;
    // The shape drawn and the key stored can differ. With preview style 3 and kind 5 the renderer
    // draws shape 0, yet the bitmap is kept under 5, where the next request for 5 looks for it.
    const int drawn = m_nPreviewStyle == kPreviewRectangle ? 0 : kind;
    const Kernel::CPtr<VorelGDI::CBitmap> picture = g_renderPreview(*this, width, height, drawn, text);
    if (!picture)
        return nullptr;
    SetPreview(kind, picture.get());
    return FindPreview(kind);
}

// Makes the bare sample object; the letters for an artistic text reach the renderer separately, as
// the text argument in RenderPreview.
DrawObject* ObStyle::CreatePreviewObject(int kind)
{
    if (kind == kTextKind)
        return new ArtTextObject;
    return MakeStyleSampleShape(kind, {kPreviewSide, kPreviewLine, kPreviewPen, kPreviewBrush});
}

// Takes a cached bitmap of whatever size, unlike GetPreview, and draws one at the stored preview
// size when the key has none.
VorelGDI::CBitmap* ObStyle::GetPreviewFor(int key)
{
    if (VorelGDI::CBitmap* cached = FindPreview(key))
        return cached;
    GetPreview(kStoredPreviewSide, kStoredPreviewSide, key);
    return FindPreview(key);
}

VorelGDI::CBitmap* ObStyle::FindPreview(int key) const
{
    const auto it = m_Previews.find(key);
    return it == m_Previews.end() ? nullptr : it->second.get();
}

VorelGDI::CBitmap* ObStyle::GetFirstPreview() const
{
    return m_Previews.empty() ? nullptr : m_Previews.begin()->second.get();
}

// A null bitmap removes the entry, so the map gains no empty entries through here and a found key
// means a usable picture.
void ObStyle::SetPreview(int key, VorelGDI::CBitmap* bitmap)
{
    if (bitmap)
        m_Previews[key] = bitmap;
    else
        m_Previews.erase(key);
}

void ObStyle::RemovePreview(int key)
{
    m_Previews.erase(key);
}

void ObStyle::ClearPreviews()
{
    m_Previews.clear();
}

// ---------------------------------------------------------------- storage

namespace {

// The style's id: in the property form the id's own keys in the style's
// node, in the archive its record.
struct IdRow : Attr::PlainValue<VCCryptoID>
{
    // The key is ignored: the id writes its own keys directly into the style's node, not into a
    // child.
    bool Exchange(PropertyExchange& ex, const char16_t*, VCCryptoID& id, const VCCryptoID&) const
    {
        if (ex.IsStoring()) {
            id.GetProperties(ex.GetNode());
            return true;
        }
        return id.SetProperties(ex.GetNode());
    }
    void Serialize(CArchive& ar, VCCryptoID& id) const { id.Serialize(ar); }
    VCCryptoID Other(const VCCryptoID&, int seed) const { return VCCryptoID(std::uint64_t(seed) + 1, 0x77); }
};

// The defined ids: a child of the key holding the set's own keys.
struct DefinedIdsRow : Attr::PlainValue<ObStyleAttBools>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, ObStyleAttBools& ids,
                  const ObStyleAttBools&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            WriteEmbeddedProperties(node, &ids, key);
            return true;
        }
        IClassProperty* child = node->FindChild(key);
        // A missing child leaves the ids unchanged and is no error; a child that cannot be read
        // is.
        return !child || ids.SetProperties(child);
    }
    void Serialize(CArchive& ar, ObStyleAttBools& ids) const { ids.Serialize(ar); }
    bool Equal(const ObStyleAttBools& a, const ObStyleAttBools& b) const
    {
        // Asked in both directions, so that the answer does not depend on which set comes first.
        return a.Equals(b) && b.Equals(a);
    }
    ObStyleAttBools Other(const ObStyleAttBools&, int seed) const
    {
        ObStyleAttBools ids;
        ids.Add(ObStyleKind::BrushFill + seed % 3);
        ids.Add(ObStyleKind::LineStyle);
        return ids;
    }
};

// The depth, always written to the property form; never archived.
struct DepthRow : Attr::Int
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& depth, const int&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            WriteIntProperty(node, key, depth);
            return true;
        }
        int read = depth;
        // A node without the key keeps the depth it had and still counts as read.
        if (CP_GetInt(node, key, read))
            depth = read;
        return true;
    }
};

// The rows before the property form's hand-written lists.
constexpr std::size_t kRowsBeforeLists = 6;

} // namespace

// Describes both stored forms. The first six rows must agree with kRowsBeforeLists: a row inserted
// ahead of them would push the defined ids behind the hand-written lists unless that count rises
// to 7. In the archive the ids, at place 4, must come before the attributes at place 7, because
// SerializeAttributes looks into the ids and adds to them for schema 3.
const AttributeTable<ObStyle>& ObStyle::GetAttributeTable()
{
    using namespace Attr;
    using Self = ObStyle;
    // In the order of the property form (the attribute and preview lists
    // are written by hand before the depth); the archive has its own.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ObStyle), nullptr, ArchiveByPlace{},
        Field(&Self::m_Id, u"Id", IdRow{}, VCCryptoID(), Stored).ArchivedAt(2),
        Field(&Self::m_strLabel, kLabelKey, String{}, CString(), Stored).ArchivedAt(3),
        Field(&Self::m_bEdited, kEditedKey, Bool{}, false, Stored).ArchivedAt(5),
        Field(&Self::m_bTemporary, kTempKey, Bool{}, false, Stored).ArchivedAt(6),
        Field(&Self::m_nPreviewStyle, kPreviewStyleKey, Dword{}, DWORD(0), Stored).Stored(5).ArchivedAt(0),
        Field(&Self::m_DefinedIds, kDefinedIdsKey, DefinedIdsRow{}, ObStyleAttBools(), Stored).ArchivedAt(4),
        Field(&Self::m_nDepth, kDepthKey, DepthRow{}, -1, Property | Copied),
        Step<Self>(kPreviewsKey, 6, [](CArchive& ar, Self& style, int) { style.ReadPreviews(ar); })
            .ArchivedAt(1),
        Step<Self>(kAttributesKey, kOldestReadSchema, [](CArchive& ar, Self& style, int schema) {
            style.SerializeAttributes(ar, schema);
        }).ArchivedAt(7));
    return table;
}

void ObStyle::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    // Checked before the members are read, so a record with an unsupported number leaves the style
    // as it was.
    if (ar.IsLoading() && (schema < kOldestReadSchema || schema > kNewestReadSchema))
        throw CArchiveException(CArchiveException::badSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    VCTranslate::Translate(m_strLabel, kStyleNameTranslation);
}

void ObStyle::ReadPreviews(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    m_Previews.clear();
    DWORD count = 0;
    ar >> count;
    for (DWORD i = 0; i < count; ++i) {
        LONG key = 0;
        ar >> key;
        // Each key once: replacing an entry would free a bitmap that the
        // archive's object map still names for later back references.
        if (m_Previews.count(key))
            throw CArchiveException(CArchiveException::badIndex);
        Kernel::CPtr<VorelGDI::CLtBitmap> bitmap;
        ar >> bitmap;
        // A null bitmap leaves no entry for its key.
        SetPreview(key, bitmap.get());
    }
}

void ObStyle::SerializeAttributes(CArchive& ar, int schema)
{
    if (ar.IsStoring()) {
        // The count includes null entries, and these are written as well, so that the reader finds
        // as many objects as announced.
        ar << static_cast<DWORD>(m_Attributes.size());
        for (ObStyleAtt* attribute : m_Attributes)
            ar.WriteObject(attribute);
        return;
    }
    // Deleted before reading because the list owns its entries. Should the archive throw part way,
    // those read so far are already in the list and are freed with the style.
    DeleteAttributes();
    DWORD count = 0;
    ar >> count;
    // Read entry by entry: a damaged count ends at the end of the
    // archive instead of reserving memory for it.
    for (DWORD i = 0; i < count; ++i)
        m_Attributes.append(static_cast<ObStyleAtt*>(ar.ReadNewObject(RUNTIME_CLASS(ObStyleAtt))));
    m_pDocument = nullptr;
    // Needs the defined ids to have been read already. A schema 3 record that defines 951 but none
    // of the others ends up with 1007, 1008 and 1009 defined too; a record of schema 4 or later is
    // left as read.
    if (schema == 3 && (m_DefinedIds.Contains(kLightAngleId) || m_DefinedIds.Contains(kLightElevationId))) {
        for (int id : kLightImpliedIds)
            m_DefinedIds.Add(id);
    }
}

// Works in three stages that keep the order of the form: the first six table rows, the two lists,
// then the remaining rows with the depth. When reading, a failed row or attribute does not stop
// the rest; the result is false at the end.
bool ObStyle::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    const AttributeTable<ObStyle>& table = GetAttributeTable();
    bool ok = Attributes::Exchange(table, ex, *this, 0, kRowsBeforeLists);
    if (ex.IsStoring()) {
        // An empty list gets no node, and reading a node without one leaves the style's present
        // attributes alone.
        if (!m_Attributes.isEmpty()) {
            IClassProperty* list = node->AddChild(kAttributesKey);
            for (ObStyleAtt* attribute : m_Attributes) {
                if (attribute)
                    WriteObjectProperty(list, kItemKey, attribute, kWriteObjectAlways);
            }
        }
        if (!m_Previews.empty()) {
            IClassProperty* list = node->AddChild(kPreviewsKey);
            for (const auto& [key, bitmap] : m_Previews) {
                // Only bitmaps with a stored form can go into a file.
                auto* stored = dynamic_cast<VorelGDI::CLtBitmap*>(bitmap.get());
                if (!stored)
                    continue;
                IClassProperty* item = list->AddChild(kItemKey);
                WriteIntProperty(item, kFirstKey, key);
                WriteObjectProperty(item, kSecondKey, stored);
            }
        }
        Attributes::Exchange(table, ex, *this, kRowsBeforeLists, table.GetCount());
        return true;
    }
    if (IClassProperty* list = node->FindChild(kAttributesKey)) {
        // Happens once the stored list is known to exist, since it replaces the present attributes
        // as a whole.
        DeleteAttributes();
        QVector<IClassProperty*> items;
        list->GetChildren(kItemKey, items);
        for (IClassProperty* item : items) {
            ObStyleAtt* attribute = nullptr;
            // The null key means that the item node is itself the object, matching the way the
            // list was written.
            ReadObjectProperty(item, nullptr, attribute);
            // An entry that cannot be made stays as a null entry, so that
            // the others keep their places, and the read reports it.
            m_Attributes.append(attribute);
            if (!attribute)
                ok = false;
        }
    }
    if (IClassProperty* list = node->FindChild(kPreviewsKey)) {
        m_Previews.clear();
        QVector<IClassProperty*> items;
        list->GetChildren(kItemKey, items);
        for (IClassProperty* item : items) {
            int key = 0;
            // An item without a key has no place in the map; it is passed over and does not make
            // the read fail.
            if (!CP_GetInt(item, kFirstKey, key))
                continue;
            VorelGDI::CLtBitmap* bitmap = nullptr;
            ReadObjectProperty(item, kSecondKey, bitmap);
            // Holds the bitmap while SetPreview stores its own reference. If none could be read,
            // the null makes SetPreview drop the key.
            const Kernel::CPtr<VorelGDI::CLtBitmap> held(bitmap);
            SetPreview(key, held.get());
        }
    }
    Attributes::Exchange(table, ex, *this, kRowsBeforeLists, table.GetCount());
    // A pointer to a document is not part of the stored form, so a style just read belongs to none
    // until one is set.
    m_pDocument = nullptr;
    VCTranslate::Translate(m_strLabel, kStyleNameTranslation);
    return ok;
}
