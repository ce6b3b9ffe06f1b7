/*
 * Keeps one unstyled sample as the cached object and draws a styled clone of it for each picture.
 * The inherited GetTransform fits the cached object's bounds, so the scale follows the sample as
 * it was before styling.
 */
#include "ui/previews/ObStyleAttPreview_Object.h"

#include "commands/SelectionAttributes.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/merge/InnerSpread.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/StyleSampleShape.h"
#include "model/text/TextObject.h"

namespace {
// The rounded square: a one-point black line round light grey.
constexpr int kSampleKind = 36;
// At 72,000 units an inch, a point is 1000 units.
constexpr LONG kSampleLine = 1000;
constexpr DWORD kSamplePen = 0x000000;
constexpr DWORD kSampleBrush = 0xEBEBEB;
} // namespace

ObStyleAttPreview_Object::ObStyleAttPreview_Object(const std::vector<DrawObject*>& objects, QWidget* parent)
    : ObStyleAttPreviewWnd(parent)
{
    // A virtual call in a constructor runs this class's own version, which is the one wanted: it
    // caches a sample from the start.
    SetSourceObjects(objects);
}

ObStyleAttPreview_Object::~ObStyleAttPreview_Object() = default;

DrawObject* ObStyleAttPreview_Object::MakeSampleShape()
{
    return MakeStyleSampleShape(kSampleKind, {kSampleSide, kSampleLine, kSamplePen, kSampleBrush});
}

void ObStyleAttPreview_Object::SetSourceObjects(const std::vector<DrawObject*>& objects)
{
    std::unique_ptr<DrawObject> sample;
    if (!objects.empty() && objects.front()) {
        DrawObject* first = objects.front();
        if (DrawObject* content = first->GetContentObject())
            first = content;
        // The test is made on the content, so a wrapper round a text object is turned down as
        // well. Cloning keeps the preview independent of the selected object's lifetime.
        if (!dynamic_cast<TextObject*>(first) && !dynamic_cast<InnerSpread*>(first))
            sample.reset(first->Clone());
    }
    // Reached with nothing selected, with an unusable object, or when the clone came back null.
    if (!sample)
        sample.reset(MakeSampleShape());
    SetCachedObject(std::move(sample));
}

void ObStyleAttPreview_Object::Draw()
{
    if (!GetRenderContext() || !GetCachedObject())
        return;
    WaitCursor wait;
    std::unique_ptr<DornelDoc> document = MakeSampleDocument();
    Layer* layer = document ? SampleLayer(*document) : nullptr;
    // Styling a fresh clone keeps the cached sample plain, so one style does not build up on the
    // last.
    DrawObject* copy = layer ? GetCachedObject()->Clone() : nullptr;
    if (!copy)
        return;
    layer->AddObject(copy, true);
    // The block ends the selection before the copy it refers to is deleted below.
    if (ObStyle* style = GetAttributes()) {
        Selection one(document.get(), copy);
        SelectionAttributes(one, 0).ApplyObjectStyle(style);
    }
    RenderSample(*document);
    DeleteSample(*document, copy);
}
