#pragma once

class DrawObject;
class DornelDoc;
class QWidget;
class Selection;

// "Color Mapper" (34523): the colour mapper for the one selected drawing
// (a metafile or a program metafile picture); on OK its mapping is given
// to the picture as one undoable step.
bool CanMapColours(const DrawObject* object);
// True when the mapping was applied.
bool RunColourMapper(DornelDoc* document, Selection* selection, DrawObject* object, QWidget* parent);
