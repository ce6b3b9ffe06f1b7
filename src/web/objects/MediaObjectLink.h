#pragma once

#include "platform/mfc/CString.h"

class CRect;
class DrawObject;

namespace VorelGDI {
class CRenderContextStack;
class DocResource;
} // namespace VorelGDI

// Sound and video objects hold their media as the object's hyperlink: a
// file link to the media's file resource, or an address.
namespace MediaObjectLink {

// The object's link becomes a new file link to the media; the link it held
// goes.
void LinkToFile(DrawObject& object, VorelGDI::DocResource* media);
// The file of the object's link when it is a file link, else null.
VorelGDI::DocResource* GetLinkedFile(const DrawObject& object);
// The linked file's title, the link's address for another link, else empty.
CString GetLinkTitle(const DrawObject& object);
// A picture file name starting with "#" loses that character.
void DropLeadingHash(VorelGDI::DocResource* picture);
// The picture in the object's box, labelled with the linked file's name (or
// the link's address), then the web-form marker.
void DrawPicture(VorelGDI::CRenderContextStack& context, DrawObject& object, VorelGDI::DocResource* picture);

} // namespace MediaObjectLink
