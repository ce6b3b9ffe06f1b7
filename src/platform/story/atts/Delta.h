#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CTabStopsDelta.h"

namespace Story {

class CAtt;
class CGlyphAtts;
class CGlyphAttsDelta;
class CGlyphAttsFlat;
class CParaAtts;
class CParaAttsDelta;
class CParaAttsFlat;
class CTabStops;
class CTabStopsDelta;

// A delta that holds the one attribute.
Kernel::CPtr<CGlyphAttsDelta> Delta(GlyphInt::Type type, int value);
Kernel::CPtr<CGlyphAttsDelta> Delta(GlyphFloat::Type type, double value);
Kernel::CPtr<CGlyphAttsDelta> Delta(GlyphBool::Type type, bool value);
Kernel::CPtr<CGlyphAttsDelta> Delta(GlyphString::Type type, const CString& value);
Kernel::CPtr<CGlyphAttsDelta> Delta(GlyphAtt::Type type, Kernel::CPtr<const CAtt> value);
Kernel::CPtr<CParaAttsDelta> Delta(ParaInt::Type type, int value);
Kernel::CPtr<CParaAttsDelta> Delta(ParaFloat::Type type, double value);
Kernel::CPtr<CParaAttsDelta> Delta(ParaBool::Type type, bool value);
Kernel::CPtr<CParaAttsDelta> Delta(ParaString::Type type, const CString& value);
Kernel::CPtr<CParaAttsDelta> Delta(ParaAtt::Type type, Kernel::CPtr<const CAtt> value);

// The difference: the delta that turns the second set into the first.
Kernel::CPtr<CGlyphAttsDelta> Delta(const CGlyphAttsFlat& set1, const CGlyphAttsFlat& set0);
Kernel::CPtr<CGlyphAttsDelta> Delta(const CGlyphAtts& set1, const CGlyphAtts& set0);
Kernel::CPtr<CParaAttsDelta> Delta(const CParaAttsFlat& set1, const CParaAttsFlat& set0);
Kernel::CPtr<CParaAttsDelta> Delta(const CParaAtts& set1, const CParaAtts& set0);
// The paragraph delta that turns the tab stops `from` into `to`.
Kernel::CPtr<CParaAttsDelta> Delta(const CTabStops& to, const CTabStops& from);

} // namespace Story
