#pragma once

class DrawObject;
namespace VorelGDI {
class DocResource;
}

// A copy of the object showing the resource instead of its own; null when
// the object does not take it.
DrawObject* CloneWithResource(const DrawObject& object, VorelGDI::DocResource* resource);
