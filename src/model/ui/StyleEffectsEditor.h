#pragma once

class CLayerEffects;
class DornelDoc;

// Edits the layer effects an object style carries: the "Filter Effects"
// dialog on a sample shape in a document of its own, which holds the
// effects; on OK the effects become the shape's. The style's document
// (may be null) is not changed.
bool EditStyleEffects(DornelDoc* document, CLayerEffects& effects);
