/*
 * Draws, stores and copies a push button whose width follows its label. One attribute table
 * describes the label and the kind, and archiving, the property form and CopyFrom all run through
 * it. The measured label width is derived and has no row in that table: SetButtonLabel renews it,
 * so a change of label has to go through there. GetNaturalPixelSize turns that width into the
 * button's size, and DrawPicture paints whatever box it is given.
 */
#include "web/forms/WebFormButtonObject.h"

#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/FrameControls.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "web/forms/WebFormRows.h"

IMPLEMENT_SERIAL(WebFormButtonObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(WebFormButtonObject, .ExportPrefixId = WebFormButtonObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(WebFormButtonObject)

namespace {

// Version of the button's own record, separate from the class schema given to IMPLEMENT_SERIAL.
constexpr int kSchema = 2;
constexpr int kFirstEncodedLabelSchema = 2;
constexpr int kLabelMargin = 40;
constexpr int kHeight = 22;
constexpr int kTextInset = 3;
constexpr Kernel::EnumName kTypeNames[] = {{0, u"Normal"}, {1, u"Submit"}, {2, u"Reset"}};

// The kind by name in the property form; a word in the archive, a number
// that is no kind reading as a plain button.
struct ButtonKind : Attr::PlainValue<WebFormButtonType>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, WebFormButtonType& value,
                  const WebFormButtonType& def) const
    {
        int type = static_cast<int>(value);
        ExchangeEnum(ex, key, type, static_cast<int>(def), kTypeNames);
        value = static_cast<WebFormButtonType>(type);
        return true;
    }
    void Serialize(CArchive& ar, WebFormButtonType& value) const
    {
        int type = static_cast<int>(value);
        VCFF::SerializeAsWord(ar, type);
        // A stored 7 loads as Normal and a stored 2 as Reset; on saving, the value is left as it
        // was.
        if (ar.IsLoading())
            value = (type >= 0 && type <= 2) ? static_cast<WebFormButtonType>(type) : WebFormButtonType::Normal;
    }
    WebFormButtonType Other(const WebFormButtonType& def, int seed) const
    {
        // Steps round the three kinds: from Normal, seed 0 gives Submit and seed 1 gives Reset.
        return static_cast<WebFormButtonType>((static_cast<int>(def) + 1 + seed) % 3);
    }
};

} // namespace

// The archive holds the label before the kind, the property form after it.
// A label read from either passes the translation hook.
const AttributeTable<WebFormButtonObject>& WebFormButtonObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebFormButtonObject;
    // Built once, on the first call, so the default label is the resource text loaded at that
    // moment. The places 0 and 1 set the archive order apart from the order of the rows. Two
    // entries share place 0, the encoded label from schema 2 on and the step for earlier records.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebFormButtonObject), &WebFormBaseObject::GetAttributeTable(), ArchiveByPlace{},
        Field(&Self::m_ButtonType, u"ButtonType", ButtonKind{}, WebFormButtonType::Normal, Stored).ArchivedAt(1),
        Accessor(&Self::GetButtonLabel, &Self::SetButtonLabel, u"ButtonLabel", WebFormRows::PlaceholderText(true, true),
                 LoadResString(IdsDefaultLabel), Stored)
            .Stored(kFirstEncodedLabelSchema)
            .ArchivedAt(0),
        // Older labels held the words of their language.
        Step<Self>(u"LabelWithWords", 0, kFirstEncodedLabelSchema,
                   [](CArchive& ar, Self& self, int) {
                       // Works on a copy and hands it to the setter, so that a label from an older
                       // record gets its width measured too.
                       CString label = self.m_strButtonLabel;
                       SerializePlaceholderText(ar, label, false, true);
                       self.SetButtonLabel(label);
                   })
            .ArchivedAt(0));
    return table;
}

WebFormButtonObject::WebFormButtonObject()
{
    // Uses the setter so that a new button starts with a measured width instead of 0.
    SetButtonLabel(LoadResString(IdsDefaultLabel));
}

// Takes over the measured width along with the label, so nothing has to be measured again.
WebFormButtonObject::WebFormButtonObject(const WebFormButtonObject& other)
    : WebFormBaseObject(other), m_strButtonLabel(other.m_strButtonLabel), m_ButtonType(other.m_ButtonType),
      m_nLabelWidth(other.m_nLabelWidth)
{
}

WebFormButtonObject::~WebFormButtonObject() = default;

void WebFormButtonObject::SetButtonLabel(const CString& label)
{
    m_strButtonLabel = label;
    // The natural size follows from this width, so the bounds are invalidated along with it.
    m_nLabelWidth = MeasureControlText(label);
    InvalidateBounds(InvalidateDelay);
}

CString WebFormButtonObject::GetButtonTypeName(WebFormButtonType type)
{
    return Kernel::GetEnumName(kTypeNames, static_cast<int>(type));
}

WebFormButtonType WebFormButtonObject::GetButtonTypeFromName(const CString& name)
{
    return static_cast<WebFormButtonType>(Kernel::GetEnumFromName(kTypeNames, name, 0));
}

CSize WebFormButtonObject::GetNaturalPixelSize() const
{
    // A label 60 pixels wide gives a button of 100 by 22 pixels.
    return CSize(m_nLabelWidth + kLabelMargin, kHeight);
}

CString WebFormButtonObject::GetDescription() const
{
    return LoadResString(IdsDescription);
}

DrawObject* WebFormButtonObject::Clone() const
{
    return new WebFormButtonObject(*this);
}

void WebFormButtonObject::CopyFrom(const DrawObject* other)
{
    WebFormBaseObject::CopyFrom(other);
    Attributes::CopyWhenSameClass(GetAttributeTable(), *this, *other);
}

void WebFormButtonObject::DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const
{
    FillPixels(picture, pixels, kFieldColour);
    RECT face = picture.DPtoLP(pixels);
    DrawFrameControl(picture, face, DFC_BUTTON, DFCS_BUTTONPUSH | (GetDisabled() ? DFCS_INACTIVE : 0));
    CRect text = pixels;
    // Keeps the label 3 pixels clear of each side: a box from 0 to 100 leaves 3 to 97. Both sides
    // move equally, so the centre point is still that of the button.
    text.DeflateRect(kTextInset, 0);
    DrawControlText(picture, text, text.CenterPoint(), m_strButtonLabel,
                    VorelGDI::CRenderContextStack::AlignCentre | VorelGDI::CRenderContextStack::AlignMiddle,
                    GetTextColour());
}

void WebFormButtonObject::Serialize(CArchive& ar)
{
    // The schema comes first because the table needs it to choose how the label is read. Moving
    // any of these three calls changes the layout of the record.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    WebFormBaseObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

void WebFormButtonObject::ExchangeOwnProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
}

void WebFormButtonObject::OnOwnPropertiesRead()
{
    // Setting the label to itself is not idle: it renews the width and the bounds from the label
    // just read.
    SetButtonLabel(m_strButtonLabel);
}
