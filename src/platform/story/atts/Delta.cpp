#include "platform/story/atts/Delta.h"

#include "platform/story/atts/CAtt.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/atts/CTabStopsDelta.h"

namespace Story {

namespace {

template <typename D, typename K, typename V> Kernel::CPtr<D> One(K type, V value)
{
    Kernel::CPtr<D> delta(new D);
    delta->Add(type, value);
    return delta;
}

} // namespace

Kernel::CPtr<CGlyphAttsDelta> Delta(GlyphInt::Type type, int value)
{
    return One<CGlyphAttsDelta>(type, value);
}

Kernel::CPtr<CGlyphAttsDelta> Delta(GlyphFloat::Type type, double value)
{
    return One<CGlyphAttsDelta>(type, value);
}

Kernel::CPtr<CGlyphAttsDelta> Delta(GlyphBool::Type type, bool value)
{
    return One<CGlyphAttsDelta>(type, value);
}

Kernel::CPtr<CGlyphAttsDelta> Delta(GlyphString::Type type, const CString& value)
{
    return One<CGlyphAttsDelta>(type, value);
}

Kernel::CPtr<CGlyphAttsDelta> Delta(GlyphAtt::Type type, Kernel::CPtr<const CAtt> value)
{
    return One<CGlyphAttsDelta>(type, std::move(value));
}

Kernel::CPtr<CParaAttsDelta> Delta(ParaInt::Type type, int value)
{
    return One<CParaAttsDelta>(type, value);
}

Kernel::CPtr<CParaAttsDelta> Delta(ParaFloat::Type type, double value)
{
    return One<CParaAttsDelta>(type, value);
}

Kernel::CPtr<CParaAttsDelta> Delta(ParaBool::Type type, bool value)
{
    return One<CParaAttsDelta>(type, value);
}

Kernel::CPtr<CParaAttsDelta> Delta(ParaString::Type type, const CString& value)
{
    return One<CParaAttsDelta>(type, value);
}

Kernel::CPtr<CParaAttsDelta> Delta(ParaAtt::Type type, Kernel::CPtr<const CAtt> value)
{
    return One<CParaAttsDelta>(type, std::move(value));
}

Kernel::CPtr<CGlyphAttsDelta> Delta(const CGlyphAttsFlat& set1, const CGlyphAttsFlat& set0)
{
    Kernel::CPtr<CGlyphAttsDelta> delta(new CGlyphAttsDelta);
    delta->SetToDifference(set1.GetValues(), set0.GetValues());
    return delta;
}

Kernel::CPtr<CGlyphAttsDelta> Delta(const CGlyphAtts& set1, const CGlyphAtts& set0)
{
    Kernel::CPtr<CGlyphAttsDelta> delta(new CGlyphAttsDelta);
    delta->SetToDifference(set1.GetValues(), set0.GetValues());
    return delta;
}

Kernel::CPtr<CParaAttsDelta> Delta(const CParaAttsFlat& set1, const CParaAttsFlat& set0)
{
    Kernel::CPtr<CParaAttsDelta> delta(new CParaAttsDelta);
    delta->SetToDifference(set1.GetValues(), set0.GetValues());
    return delta;
}

Kernel::CPtr<CParaAttsDelta> Delta(const CParaAtts& set1, const CParaAtts& set0)
{
    Kernel::CPtr<CParaAttsDelta> delta(new CParaAttsDelta);
    delta->SetToDifference(set1.GetValues(), set0.GetValues());
    return delta;
}

Kernel::CPtr<CParaAttsDelta> Delta(const CTabStops& to, const CTabStops& from)
{
    Kernel::CPtr<CParaAttsDelta> delta(new CParaAttsDelta);
    delta->SetTabStopsDelta(Kernel::CPtr<const CTabStopsDelta>(CTabStopsDelta::Difference(&to, &from).get()));
    return delta;
}

} // namespace Story
