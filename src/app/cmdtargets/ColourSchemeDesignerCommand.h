#pragma once

class DornelDoc;
class QWidget;

// The scheme designer as the file, tools and studio commands open it: by
// name, so that a program without it keeps the commands disabled.
bool HasColourSchemeDesigner();
// True for OK; false when cancelled or not there.
bool RunColourSchemeDesigner(DornelDoc* document, bool startOnSchemeList, QWidget* parent);
