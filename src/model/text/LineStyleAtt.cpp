/*
 * Holds a line style as a text attribute and supplies what the text engine asks of one: copying,
 * hashing, comparison, scaling and storage. The style is cloned on its way in and on copying, so
 * no two attributes share one. Hashing, comparison and reading go through TextAttGraphics.
 */
#include "model/text/LineStyleAtt.h"

#include "model/PropertyFunctions.h"
#include "model/text/TextAttGraphics.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/CLineStyleNone.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(LineStyleAtt, Story::CAtt, 0)

namespace {
constexpr int kSchema = 1;
} // namespace

LineStyleAtt::LineStyleAtt() : m_pLineStyle(std::make_unique<VorelGDI::CLineStyleNone>())
{
}

LineStyleAtt::LineStyleAtt(const VorelGDI::CLineStyle& style) : m_pLineStyle(style.Clone())
{
}

// A source without a style gives a copy without one, not a CLineStyleNone.
LineStyleAtt::LineStyleAtt(const LineStyleAtt& other)
    : Story::CAtt(other), m_pLineStyle(other.m_pLineStyle ? other.m_pLineStyle->Clone() : nullptr)
{
}

LineStyleAtt::~LineStyleAtt() = default;

Kernel::CPtr<const LineStyleAtt> LineStyleAtt::GetDefault()
{
    static const Kernel::CPtr<const LineStyleAtt> shared(new LineStyleAtt());
    return shared;
}

void LineStyleAtt::SetLineStyle(const VorelGDI::CLineStyle* style)
{
    // The caller keeps its own style. Null leaves no style object at all, whereas the default
    // constructor holds a CLineStyleNone; IsScalable answers false for both.
    m_pLineStyle.reset(style ? style->Clone() : nullptr);
}

size_t LineStyleAtt::GetHash() const
{
    return TextAttGraphics::LineStyleHash(m_pLineStyle.get());
}

bool LineStyleAtt::IsEqual(const Story::CAtt& other) const
{
    // The cast is unchecked, so other must already be known to be a LineStyleAtt.
    return TextAttGraphics::LineStylesEqual(m_pLineStyle.get(),
                                            static_cast<const LineStyleAtt&>(other).m_pLineStyle.get());
}

bool LineStyleAtt::IsScalable(double, double) const
{
    // Our line styles always follow the object they stroke (see
    // CLineStyle::Transform), so every visible width scales.
    return m_pLineStyle && !m_pLineStyle->IsNone() && m_pLineStyle->GetWidth() != 0;
}

Kernel::CPtr<Story::CAtt> LineStyleAtt::MakeScaled(double sx, double sy) const
{
    const auto scaled = TextAttGraphics::ScaledLineStyle(m_pLineStyle.get(), sx, sy);
    // Without a scaled style the result is a plain copy, so the caller gets a new attribute in
    // either case.
    return Kernel::CPtr<Story::CAtt>(scaled ? new LineStyleAtt(*scaled) : Clone());
}

// Schema 1: the line style object.
void LineStyleAtt::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    // Reading and writing share this order: schema, base part, line style. Moving one step for one
    // direction would break stored data.
    Story::CAtt::Serialize(ar);
    if (ar.IsStoring())
        ar.WriteObject(m_pLineStyle.get());
    else
        m_pLineStyle = TextAttGraphics::ReadLineStyle(ar);
}

bool LineStyleAtt::GetProperties(IClassProperty* node)
{
    if (!Story::CAtt::GetProperties(node))
        return false;
    WriteObjectProperty(node, u"lineStyle", m_pLineStyle.get());
    return true;
}

bool LineStyleAtt::SetProperties(IClassProperty* node)
{
    // If the base part fails, the held line style stays as it was.
    if (!Story::CAtt::SetProperties(node))
        return false;
    // Only a line style replaces the current one.
    TextAttGraphics::ReadHeldObject(node, u"lineStyle", m_pLineStyle);
    return true;
}
