#pragma once

// Resources placed on the Site Manager's fixture site: pictures embedded
// from bytes or linked to files, inline pictures, linked text, and a
// recording visitor that keeps the rows a walk makes.
#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/kernel/CPtr.h"
#include "web/sitemanager/WebResourceListItem.h"
#include "web/sitemanager/WebResourceUpdateVisitor.h"

class BitmapObject;
class DornelDoc;
class Frame;
class Spread;

namespace ResourceSite {

// A PNG of the size, filled with the shade.
QByteArray PngBytes(int width, int height, int shade);
// An embedded picture resource of the bytes, named after the file name,
// registered with the document.
Kernel::CPtr<VorelGDI::BitmapResource> Embedded(DornelDoc& document, const QByteArray& bytes,
                                                const QString& name);
// A linked picture resource of the file, registered with the document.
Kernel::CPtr<VorelGDI::BitmapResource> Linked(DornelDoc& document, const QString& path);
// A bitmap object of the resource on the spread's top layer.
BitmapObject* AddPicture(Spread* spread, VorelGDI::BitmapResource* resource);
// A picture of the resource inline in the frame's text at the offset.
BitmapObject* AddInlinePicture(DornelDoc& document, Frame* frame, int at, VorelGDI::BitmapResource* resource);
// Links the text from one offset to another to the file resource.
void LinkText(Frame* frame, int from, int to, VorelGDI::DocResource* file);

// Every row of a whole-document walk, as "class: usage".
std::vector<QString> Describe(DornelDoc& document);
QString Describe(const WebResourceListItem& row);

} // namespace ResourceSite
