#pragma once

class DornelDoc;
class QWidget;

namespace VorelGDI {
class CFillLinear;
}

// The gradient editor lives in a library above this one; it installs
// itself here so that the swatch flyouts can offer it as their "more"
// action. The editor edits a copy of the fill (a transparency when
// transparency is set) and answers the edited fill (the caller owns it), or
// null when cancelled.
using GradientEditorFunction = VorelGDI::CFillLinear* (*)(DornelDoc* document, QWidget* parent,
                                                          const VorelGDI::CFillLinear* fill, bool transparency);

void SetGradientEditor(GradientEditorFunction editor);
GradientEditorFunction GetGradientEditor();
