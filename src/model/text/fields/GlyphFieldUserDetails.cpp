/*
 * Shows one of the user's details, such as a phone number, from text copied out of the registry. A
 * field holds a kind and that copy with its prefix and postfix; ExpandResult shows the copy, so a
 * changed registry value does not reach the page until the field takes it over, as RefreshValue
 * and UpdateAt do. The static methods read and write the registry, where the section and value
 * names are resource strings. Custom kinds, 22 to 27, pack a label and a value into one registry
 * string, which SplitCustom takes apart and WriteDetailAndLabel puts together.
 */
#include "model/text/fields/GlyphFieldUserDetails.h"

#include "model/AttributeRows.h"
#include "model/text/fields/FieldTextRows.h"
#include "model/text/fields/GlyphFieldText.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/layout/CLayout.h"

IMPLEMENT_SERIAL(GlyphFieldUserDetails, Story::CGlyphField, 1)

namespace {

constexpr UINT IDS_USER_INFO = 4996;
constexpr UINT IDS_UPDATE_FROM_WIZARD = 4994;
constexpr UINT IDS_CUSTOM_PATTERN = 5941;
constexpr int kTranslateType = 5;
// Schema-0 files knew no "Work Mobile Phone": their later kinds move up.
constexpr int kLastSchema0Shared = 16;
// Details are the user's; the installation may hold defaults.
constexpr int kUserRegistry = 0;
constexpr int kInstallRegistry = 2;

constexpr Kernel::EnumName kKindNames[] = {
    {0, u"UserName"},      {1, u"HomeAddress1"},  {2, u"HomeAddress2"},  {3, u"HomeAddress3"},
    {4, u"HomeAddress4"},  {5, u"HomePhone"},     {6, u"HomeFax"},       {7, u"HomeMobile"},
    {8, u"HomeEmail"},     {9, u"HomeWeb"},       {10, u"CompanyName"},  {11, u"WorkAddress1"},
    {12, u"WorkAddress2"}, {13, u"WorkAddress3"}, {14, u"WorkAddress4"}, {15, u"WorkJob"},
    {16, u"WorkPhone"},    {17, u"WorkMobile"},   {18, u"WorkFax"},      {19, u"WorkEmail"},
    {20, u"WorkMotto"},    {21, u"WorkWeb"},      {22, u"Custom1"},      {23, u"Custom2"},
    {24, u"Custom3"},      {25, u"Custom4"},      {26, u"Custom5"},      {27, u"Custom6"}};
// Indexed by kind, so the order must follow kKindNames: kind 17, WorkMobile, takes string 5960.
// The asserts below compare only the counts and let a swapped pair through.
constexpr UINT kDisplayNames[] = {5949, 5942, 5943, 5944, 5945, 5950, 5947, 5948, 5946, 5951,
                                  5956, 5952, 5953, 5954, 5955, 5959, 5962, 5960, 5958, 5957,
                                  5961, 5963, 5935, 5936, 5937, 5938, 5939, 5940};
static_assert(std::size(kKindNames) == GlyphFieldUserDetails::kKindCount);
static_assert(std::size(kDisplayNames) == GlyphFieldUserDetails::kKindCount);

// The custom pattern "<n>=v" cut at its label and value marks.
struct CustomPattern
{
    QString before, between, after;
};

// For "<n>=v" n is at 1 and v at 4, which gives "<" before, ">=" between and nothing after. The
// first n is taken as the label mark and the first v behind it as the value mark, so other text in
// the pattern must not hold these letters ahead of them. A pattern without both marks falls back
// to these same pieces.
CustomPattern GetCustomPattern()
{
    const QString pattern = LoadResString(IDS_CUSTOM_PATTERN).ToQString();
    const qsizetype n = pattern.indexOf(u'n');
    const qsizetype v = pattern.indexOf(u'v', n + 1);
    if (n < 0 || v < 0)
        return {QStringLiteral("<"), QStringLiteral(">="), QString()};
    return {pattern.left(n), pattern.mid(n + 1, v - n - 1), pattern.mid(v + 1)};
}

// With the pattern "<n>=v", "<Size>=42" splits at 5 into the label Size and the value 42. The
// first separator decides, so the value may contain it again. Text without the separator is all
// value and has no label.
CString SplitCustom(const QString& stored, bool wantLabel)
{
    const CustomPattern pattern = GetCustomPattern();
    const qsizetype at = pattern.between.isEmpty() ? -1 : stored.indexOf(pattern.between);
    if (at < 0)
        return wantLabel ? CString() : CString(stored);
    if (!wantLabel) {
        QString value = stored.mid(at + pattern.between.size());
        if (!pattern.after.isEmpty() && value.endsWith(pattern.after))
            value.chop(pattern.after.size());
        return CString(value);
    }
    QString label = stored.left(at);
    if (label.startsWith(pattern.before))
        label.remove(0, pattern.before.size());
    return CString(label);
}

CString Section()
{
    return LoadResString(IDS_USER_INFO);
}

} // namespace

GlyphFieldUserDetails::GlyphFieldUserDetails(int kind) : m_nKind(kind)
{
    RefreshValue();
}

CString GlyphFieldUserDetails::GetDetailName(int kind)
{
    return LoadResString(kDisplayNames[kind >= 0 && kind < kKindCount ? kind : 0]);
}

CString GlyphFieldUserDetails::GetDetailLabel(int kind)
{
    if (IsCustom(kind)) {
        const CString label = ReadDetail(kind, true);
        if (!label.IsEmpty())
            return label;
    }
    return GetDetailName(kind);
}

CString GlyphFieldUserDetails::ReadDetail(int kind, bool wantLabel)
{
    const CString name = GetDetailName(kind);
    CString stored;
    for (int type : {kUserRegistry, kInstallRegistry}) {
        const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(type);
        // A type of zero counts as not stored. An entry that is present but empty still ends the
        // search, so it hides the installation's value.
        if (registry && registry->GetValueType(Section(), name)) {
            stored = registry->GetString(Section(), name);
            break;
        }
    }
    if (!IsCustom(kind))
        return wantLabel ? CString() : stored;
    return SplitCustom(stored.ToQString(), wantLabel);
}

// With "<Size>=42" stored, writing 43 without a label to that custom kind gives "<Size>=43". The
// kept label can also come from the installation's store, since ReadDetail looks there too.
bool GlyphFieldUserDetails::WriteDetail(int kind, const CString& text, const CString& label)
{
    return WriteDetailAndLabel(kind, text, label.IsEmpty() && IsCustom(kind) ? ReadDetail(kind, true) : label);
}

bool GlyphFieldUserDetails::WriteDetailAndLabel(int kind, const CString& text, const CString& label)
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(kUserRegistry);
    if (!registry)
        return false;
    // Writes go to the user's registry alone; kinds other than custom ignore the label.
    CString stored = text;
    if (IsCustom(kind)) {
        const CustomPattern pattern = GetCustomPattern();
        stored = CString(pattern.before + label.ToQString() + pattern.between + text.ToQString() + pattern.after);
    }
    return registry->Set(Section(), GetDetailName(kind), stored);
}

bool GlyphFieldUserDetails::GetUpdateFromWizard()
{
    // Without a registry or a stored value the answer is yes.
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(kUserRegistry);
    return registry ? registry->GetBool(Section(), LoadResString(IDS_UPDATE_FROM_WIZARD), true) : true;
}

void GlyphFieldUserDetails::SetUpdateFromWizard(bool update)
{
    if (VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(kUserRegistry))
        registry->Set(Section(), LoadResString(IDS_UPDATE_FROM_WIZARD), update ? 1 : 0);
}

void GlyphFieldUserDetails::SetValueAt(const CString& value, const Story::CLogPos& position)
{
    m_Texts.value = value;
    if (IsEmail(m_nKind))
        GlyphFieldText::LinkRunToValue(position, value);
}

// The break stays while field descriptions are shown, as the field then has visible text even
// without a value. A null layout or expander counts as not showing them. The test reads the
// registry's current detail, not the copy the field holds.
bool GlyphFieldUserDetails::IsHideTrailingBreak(const Story::CLayout* layout) const
{
    const Story::CFieldExpander* expander = layout ? layout->GetFieldExpander() : nullptr;
    if (expander && expander->IsShowFieldDescription())
        return false;
    return GetCurrentValue().IsEmpty();
}

CString GlyphFieldUserDetails::GetDescription() const
{
    return GlyphFieldText::Describe(GetDetailName(m_nKind));
}

Kernel::CPtr<Story::CGlyph> GlyphFieldUserDetails::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new GlyphFieldUserDetails(*this));
}

void GlyphFieldUserDetails::ExpandResult(Story::CFieldExpander& expander)
{
    ExpandTempString(expander, m_Texts.Shown());
}

// Compares the kind alone, in line with GetHash; the cast relies on the caller having matched the
// classes.
bool GlyphFieldUserDetails::IsEqual(const Story::CGlyph& other) const
{
    return m_nKind == static_cast<const GlyphFieldUserDetails&>(other).m_nKind;
}

namespace {

struct DetailKind : Attr::Enum
{
    DetailKind()
    {
        names = kKindNames;
        missingIsDefault = true;
        form = AsWord;
    }
};

} // namespace

// Schema 1: the engine field, the kind as a word, value, prefix, postfix.
// Schema 0 has no strings.
const AttributeTable<GlyphFieldUserDetails>& GlyphFieldUserDetails::GetAttributeTable()
{
    using namespace Attr;
    using Self = GlyphFieldUserDetails;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(GlyphFieldUserDetails), nullptr, Field(&Self::m_nKind, u"format", DetailKind{}, 0, Stored),
        Field(&Self::m_Texts, u"details", FieldTextRows::Decorated{}, GlyphFieldText::DecoratedValue(), Stored)
            .Stored(1));
    return table;
}

// A kind of the oldest schema after the shared ones counts one on, and its
// value is the current detail; a kind out of range is refused, the field
// left as it was.
void GlyphFieldUserDetails::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, 1);
    CGlyphField::Serialize(ar);
    const AttributeTable<GlyphFieldUserDetails>& table = GetAttributeTable();
    if (ar.IsStoring()) {
        Attributes::Serialize(table, ar, *this, schema);
        m_Texts.Translate(kTranslateType);
        return;
    }
    const Attributes::Snapshot kept = Attributes::Record(table, *this, Attr::Archive);
    try {
        Attributes::Serialize(table, ar, *this, schema);
        if (schema == 0) {
            // Old kind 16 stays WorkPhone, while old 17 becomes 18, WorkFax.
            if (m_nKind > kLastSchema0Shared)
                ++m_nKind;
            m_Texts = GlyphFieldText::DecoratedValue();
            m_Texts.value = GetCurrentValue();
        }
        // Tested after the shift, so an old 27, now 28, is refused as well. The throw lands in the
        // catch below, which puts kind and texts back before passing the error on.
        if (m_nKind < 0 || m_nKind >= kKindCount)
            throw CArchiveException(CArchiveException::badIndex);
    } catch (...) {
        Attributes::Restore(table, *this, kept, Attr::Archive);
        throw;
    }
    // Outside the try, so a refused field's restored texts are not translated.
    m_Texts.Translate(kTranslateType);
}

bool GlyphFieldUserDetails::ExchangeProperties(PropertyExchange& ex)
{
    if (!Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return CGlyphField::ExchangeProperties(ex); }))
        return false;
    if (ex.IsLoading())
        m_Texts.Translate(kTranslateType);
    return true;
}
