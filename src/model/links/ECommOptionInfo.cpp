/*
 * Stores, copies and compares one product option through a single attribute table, and turns the
 * option into numbered product-record pairs and back. Copying, comparing, archiving and property
 * exchange work from that table, so a member without a row takes part in none of them. Both
 * loading paths end in the same upgrade step, after which a price-changing list is a Combo or
 * Radio with its flag set. The record pairs bypass the table: a style digit stands for type and
 * flag together, and choices are packed into one text.
 */
#include "model/links/ECommOptionInfo.h"

#include <QString>

#include "model/AttributeRows.h"
#include "model/forms/NameValueList.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ECommOptionInfo, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kSchema = 1;

constexpr Kernel::EnumName kTypeNames[] = {{ECommOptionInfo::Fixed, u"Fixed"},
                                           {ECommOptionInfo::Edit, u"Edit"},
                                           {ECommOptionInfo::Combo, u"Combo"},
                                           {ECommOptionInfo::Radio, u"Radio"},
                                           {ECommOptionInfo::MalsPriceCombo, u"Mals_Price_Combo"},
                                           {ECommOptionInfo::MalsPriceRadio, u"Mals_Price_Radio"}};

// The choices as a child of their own, left out when there are none.
struct ComboItems : Attr::PlainValue<WebFormComboItemArray>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, WebFormComboItemArray& value,
                  const WebFormComboItemArray&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (!value.empty())
                return value.GetProperties(node->AddChild(key));
            return true;
        }
        // Storing leaves out an empty list, so a missing child is no error; value then stays as it
        // was, which is an empty list in a newly made option.
        IClassProperty* child = node->FindChild(key);
        if (!child)
            return true;
        // Reading goes into a local array first, so a failure part way leaves value untouched.
        WebFormComboItemArray read;
        if (!read.SetProperties(child))
            return false;
        value = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, WebFormComboItemArray& value) const
    {
        if (ar.IsLoading())
            value.clear();
        value.Serialize(ar);
    }
    WebFormComboItemArray Other(const WebFormComboItemArray&, int seed) const
    {
        WebFormComboItemArray items;
        WebFormComboItem item;
        item.m_strName = CString(QStringLiteral("Choice %1").arg(seed));
        item.m_strValue = u"1.00";
        items.push_back(item);
        return items;
    }
};

// The price-change flag once more under its older key, for readers that
// know only that one; never read back.
struct WrittenOnly : Attr::Bool
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, const bool& def) const
    {
        // A load touches nothing, so the flag read under PriceChange stands whatever the older key
        // holds.
        if (ex.IsStoring())
            ::Exchange(ex, key, value, def);
        return true;
    }
};

CString Key(const char* pattern, int number)
{
    return CString(QString::fromLatin1(pattern).arg(number));
}

} // namespace

ECommOptionInfo::ECommOptionInfo() = default;

ECommOptionInfo::ECommOptionInfo(const ECommOptionInfo& other)
    : VCObject(other), PropertyExchangeHandler(other)
{
    CopyFrom(other);
}

ECommOptionInfo::~ECommOptionInfo() = default;

ECommOptionInfo& ECommOptionInfo::CopyFrom(const ECommOptionInfo& other)
{
    if (this != &other)
        Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

bool ECommOptionInfo::operator==(const ECommOptionInfo& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

const AttributeTable<ECommOptionInfo>& ECommOptionInfo::GetAttributeTable()
{
    using namespace Attr;
    using Self = ECommOptionInfo;
    // Built on the first call and shared from then on. The name goes to the archive but not to the
    // property form, while the price-change flag does the opposite, which is why Serialize folds
    // the flag into the type. The defaults repeat the member initialisers in the class, so the two
    // need changing together.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ECommOptionInfo), nullptr,
        Field(&Self::m_strSaveName, u"SaveName", String{}, CString(), Stored),
        Field(&Self::m_strName, u"Name", String{}, CString(), Archive | Copied),
        Field(&Self::m_nType, u"Type", Enum{{}, kTypeNames, true, Enum::AsWord, true}, int(Edit), Stored),
        Field(&Self::m_bPriceChange, u"PriceChange", Bool{}, false, Property | Copied),
        Field(&Self::m_strPrompt, u"Prompt", String{}, CString(), Stored),
        Field(&Self::m_bPriceChange, u"sPriceChange", WrittenOnly{}, false, Property),
        Field(&Self::m_strFixedValue, u"FixedValue", String{}, CString(), Stored),
        Field(&Self::m_bShowFixedValue, u"ShowFixedValue", Bool{}, true, Stored),
        Field(&Self::m_Items, u"Items", ComboItems{}, WebFormComboItemArray(), Stored));
    return table;
}

// Turns type 4 into Combo and 5 into Radio and sets the flag the old type implied. Other types
// keep their flag, so a second run changes nothing.
void ECommOptionInfo::UpgradeOlderType()
{
    if (m_nType == MalsPriceCombo || m_nType == MalsPriceRadio) {
        m_nType = m_nType == MalsPriceCombo ? Combo : Radio;
        m_bPriceChange = true;
    }
}

void ECommOptionInfo::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    // The archive has no place for the price-change flag: a price-changing
    // list goes in as its older type, which every reader understands.
    if (ar.IsStoring() && m_bPriceChange && (m_nType == Combo || m_nType == Radio)) {
        // The type is changed in a copy, so storing leaves this option as it was. A price-changing
        // Radio (3) is written as 5, and loading brings 5 back to 3 with the flag set.
        ECommOptionInfo older(*this);
        older.m_nType = m_nType == Combo ? MalsPriceCombo : MalsPriceRadio;
        Attributes::SerializeWhole(GetAttributeTable(), ar, older);
        return;
    }
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
    if (ar.IsLoading())
        UpgradeOlderType();
}

bool ECommOptionInfo::ExchangeProperties(PropertyExchange& ex)
{
    if (!Attributes::Exchange(GetAttributeTable(), ex, *this))
        return false;
    // Matters only for data naming an older type; the flag is then set whatever PriceChange said.
    if (ex.IsLoading())
        UpgradeOlderType();
    return true;
}

CString ECommOptionInfo::GetTypeDescription() const
{
    switch (m_nType) {
    case Fixed:
        return u"Fixed";
    case Edit:
        return u"Edit Box";
    case Combo:
        return m_bPriceChange ? u"Price-Changing Combo" : u"Combo";
    case Radio:
        return m_bPriceChange ? u"Price-Changing Radio" : u"Radio Buttons";
    case MalsPriceCombo:
        return u"Price-Changing Combo";
    case MalsPriceRadio:
        return u"Price-Changing Radio";
    default:
        return CString();
    }
}

CString ECommOptionInfo::GetValueDescription() const
{
    switch (m_nType) {
    case Fixed:
        return m_strFixedValue;
    case Combo:
    case Radio:
        return m_Items.GetValueList();
    default:
        return CString();
    }
}

// Each choice gives three parts, the last one empty when no flag applies. Small at 1.00, selected,
// and Large at 2.00 give "Small|1.00|S|Large|2.00|", whose final bar belongs to Large's empty
// flags. Bars are not escaped, so names and values must hold none.
CString ECommOptionInfo::ItemListText(const WebFormComboItemArray& items)
{
    CString text;
    bool first = true;
    for (const WebFormComboItem& item : items) {
        if (!first)
            text += u'|';
        first = false;
        text += item.m_strName;
        text += u'|';
        text += item.m_strValue;
        text += u'|';
        if (item.m_bDisabled)
            text += u'D';
        if (item.m_bSelected)
            text += u'S';
    }
    return text;
}

WebFormComboItemArray ECommOptionInfo::ParseItemListText(const CString& text)
{
    WebFormComboItemArray items;
    const QString all = text.ToQString();
    qsizetype at = 0;
    // In "Small|1.00|S|Large|2.00|" the first pass finds bars at 5, 10 and 12 and moves on to 13,
    // the start of Large. A tail with no bar after its name or value ends the loop, and the
    // choices read before it are kept.
    while (at < all.size()) {
        const qsizetype nameEnd = all.indexOf(u'|', at);
        if (nameEnd < 0)
            break;
        const qsizetype valueEnd = all.indexOf(u'|', nameEnd + 1);
        if (valueEnd < 0)
            break;
        // The last choice has no bar after its flags, so the end of the text closes it.
        qsizetype flagsEnd = all.indexOf(u'|', valueEnd + 1);
        if (flagsEnd < 0)
            flagsEnd = all.size();
        WebFormComboItem item;
        item.m_strName = CString(all.mid(at, nameEnd - at));
        item.m_strValue = CString(all.mid(nameEnd + 1, valueEnd - nameEnd - 1));
        const QString flags = all.mid(valueEnd + 1, flagsEnd - valueEnd - 1);
        item.m_bDisabled = flags.contains(u'D');
        item.m_bSelected = flags.contains(u'S');
        items.push_back(item);
        at = flagsEnd + 1;
    }
    return items;
}

void ECommOptionInfo::WriteOptionParameters(NameValueList& record, int number, const ECommOptionInfo* option,
                                            bool writeName)
{
    CString style = u"0";
    CString value;
    CString prompt;
    CString name;
    if (option) {
        // The style digits are not the Type values: Combo is 2 as a type but style 3, or 6 when it
        // changes the price.
        switch (option->m_nType) {
        case Edit:
            style = u"1";
            break;
        case Radio:
            style = option->m_bPriceChange ? u"5" : u"2";
            value = ItemListText(option->m_Items);
            break;
        case Combo:
            style = option->m_bPriceChange ? u"6" : u"3";
            value = ItemListText(option->m_Items);
            break;
        case Fixed:
            style = u"4";
            value = option->m_strFixedValue;
            break;
        default:
            // Dropping the pointer makes a type without a style, an older one included, come out
            // just like an absent option, with empty prompt and name.
            option = nullptr;
            break;
        }
        if (option) {
            prompt = option->m_strPrompt;
            name = option->m_strName;
        }
    }
    record.SetValue(Key("Option%1Style", number), style);
    if (writeName)
        record.SetValue(Key("Option%1Name", number), name);
    record.SetValue(Key("Option%1Prompt", number), prompt);
    record.SetValue(Key("Option%1Value", number), value);
}

bool ECommOptionInfo::ReadOptionParameter(const NameValueList& record, int number, ECommOptionInfo& option)
{
    CString styleName, style, valueName, value;
    record.FindNoCase(Key("Option%1Style", number), styleName, style);
    record.FindNoCase(Key("Option%1Value", number), valueName, value);
    const QString s = style.ToQString();
    // Cleared before the style is looked at, since the caller's option may carry a flag from
    // earlier use; it is the one member changed when the result is false.
    option.m_bPriceChange = false;
    if (s == u"1") {
        option.m_nType = Edit;
    } else if (s == u"2" || s == u"5") {
        option.m_nType = Radio;
        option.m_bPriceChange = s == u"5";
    } else if (s == u"3" || s == u"6") {
        option.m_nType = Combo;
        option.m_bPriceChange = s == u"6";
    } else if (s == u"4") {
        option.m_nType = Fixed;
        option.m_strFixedValue = value;
        // The record has no pair for this setting, so the class default of true is replaced here.
        option.m_bShowFixedValue = false;
    } else {
        return false;
    }
    option.m_strName = record.GetValue(Key("Option%1Name", number));
    option.m_strPrompt = record.GetValue(Key("Option%1Prompt", number));
    // Waits for the type, as the same value pair holds plain text for a fixed option and packed
    // choices for a list.
    if (option.m_nType == Combo || option.m_nType == Radio)
        option.m_Items = ParseItemListText(value);
    return true;
}
