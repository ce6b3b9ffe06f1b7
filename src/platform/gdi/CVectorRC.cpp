/*
 * Starts the context stack at the default bitmap resolution and keeps the options.
 */
#include "platform/gdi/CVectorRC.h"

#include "platform/gdi/CLtBitmap.h"

namespace VorelGDI {

CVectorRC::CVectorRC(int options) : CRenderContextStack(CLtBitmap::DefaultResolution), m_nOptions(options) {}

} // namespace VorelGDI
