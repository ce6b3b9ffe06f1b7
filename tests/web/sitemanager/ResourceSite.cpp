/*
 * Makes picture resources and places them in a document, as page objects, inline glyphs or link
 * targets, then reads back the rows a resource walk finds. A resource comes from Embedded or
 * Linked, which register it with the document's resource manager, and is then passed to one of the
 * placing functions. Describe turns the walk's rows into strings that a test can compare.
 */
#include "ResourceSite.h"

#include <QBuffer>
#include <QImage>

#include "../export/PageTextObjects.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace ResourceSite {

QByteArray PngBytes(int width, int height, int shade)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The shade should lie in 0 to 255. It drives red and green in opposite directions, so 200
    // gives (200, 55, 90), and two shades give pictures with different contents.
    image.fill(qRgb(shade, 255 - shade, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

Kernel::CPtr<VorelGDI::BitmapResource> Embedded(DornelDoc& document, const QByteArray& bytes,
                                                const QString& name)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes.constData(), bytes.size(), nullptr);
    resource->SetFileName(CString(name));
    document.GetResourceManager()->AddResource(resource.get());
    return resource;
}

Kernel::CPtr<VorelGDI::BitmapResource> Linked(DornelDoc& document, const QString& path)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(CString(path), false, nullptr);
    document.GetResourceManager()->AddResource(resource.get());
    return resource;
}

BitmapObject* AddPicture(Spread* spread, VorelGDI::BitmapResource* resource)
{
    auto* picture = new BitmapObject(resource);
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(72000, 72000)));
    spread->GetNextLayer()->AddObject(picture, true);
    return picture;
}

BitmapObject* AddInlinePicture(DornelDoc& document, Frame* frame, int at, VorelGDI::BitmapResource* resource)
{
    auto* picture = new BitmapObject(resource);
    // The picture enters the text wrapped in a glyph, so the story holds it like a character.
    auto* glyph = new GlyphObject(picture, &document);
    Story::CStory* story = frame->GetStory(0);
    // The glyph takes the attributes of the character before it: at 5 reads offset 4. At 0 there
    // is none before, so the clamp reads offset 0.
    story->Insert(at, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph),
                                             story->GetState(std::max(0, at - 1)).GetAttsPtr())});
    // The frame was laid out without the glyph and has to be composed again.
    frame->Uncompose();
    frame->Compose();
    // Composing can leave object moves waiting in the queue; applying them here puts the picture
    // in place before the caller looks. Another kind of queue, or none, is skipped.
    if (auto* queue = dynamic_cast<ObjectMoveQueue*>(document.GetMoveQueue()))
        queue->ApplyAll();
    return picture;
}

void LinkText(Frame* frame, int from, int to, VorelGDI::DocResource* file)
{
    Kernel::CPtr<HyperLinkAttProxy> link(new HyperLinkAttProxy(Story::GlyphHyperLink::File));
    link->SetTargetFile(ResourceOutputPair(Kernel::CPtr<VorelGDI::DocResource>(file), nullptr));
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link.get()));
    Story::CStory* story = frame->GetStory(0);
    // Offsets are turned into logical positions after the story is fetched, because a selection
    // works on those.
    Story::CSelection selection(story->ToLogPos(from), story->ToLogPos(to));
    Story::CCmdApplyGlyphDelta command(&delta);
    // The command is run directly and not through the document's command stack.
    command.Do(&selection);
}

namespace {

class Recorder : public WebResourceUpdateVisitor
{
public:
    using WebResourceUpdateVisitor::WebResourceUpdateVisitor;
};

} // namespace

QString Describe(const WebResourceListItem& row)
{
    CString usage;
    row.GetUsage(usage);
    // The name comes from the row's runtime class, so a derived row shows its own class and not
    // WebResourceListItem.
    return QString::fromLatin1(row.GetRuntimeClass()->m_lpszClassName) + QStringLiteral(": ") +
           usage.ToQString();
}

std::vector<QString> Describe(DornelDoc& document)
{
    Recorder visitor(&document);
    visitor.CollectAll();
    std::vector<QString> rows;
    // The rows are reached through the visitor, which ends with this function, so they are turned
    // into strings first.
    for (const auto& row : visitor.GetRows())
        rows.push_back(Describe(*row));
    return rows;
}

} // namespace ResourceSite
