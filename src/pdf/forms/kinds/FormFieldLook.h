#pragma once

namespace VorelGDI {
class CRenderContextStack;
}
class FormObject;

// How a field looks on screen, in print and in PDF/X files: its border in
// the border colour over its background, and its caption or value in the
// field's font and text colour.
namespace FormFieldLook {

// The render flag under which fields draw nothing.
constexpr unsigned kNoFormFields = 256;

void Draw(FormObject& field, VorelGDI::CRenderContextStack& context);

} // namespace FormFieldLook
