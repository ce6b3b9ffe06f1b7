/*
 * Holds a style's name, id, type and option tree, and drives copying, comparing and property
 * exchange from one attribute table. A new member therefore needs a row there, or all three pass
 * over it. The tree's row brings its own comparison because a tree may or may not be a root. The
 * style owns its tree, which changes hands through SetOptionTree and becomes script text in
 * WriteOptionsScript.
 */
#include "web/navbars/assets/NavBarStyle.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

IMPLEMENT_SERIAL(NavBarStyle, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// A root with one option named for the seed.
std::unique_ptr<ScriptNavBarOptionTree> OtherOptionTree(int seed)
{
    // Both the flag and the option's name depend on the seed: seed 2 turns inline CSS on, seed 3
    // turns it off.
    auto root = std::make_unique<ScriptNavBarOptionTreeRoot>();
    root->SetInlineCss(seed % 2 == 0);
    root->GetOptionList().Append(new ScriptNavBarOptionBool(Attr::OtherText(CString(u"option"), seed), CString(),
                                                            false, true, ScriptNavBarExportMethod::Normal, true));
    return root;
}

// The option tree as its class and properties; two roots compare their own
// flags too.
struct OptionTree : ScriptNavBarRows::HeldObject<ScriptNavBarOptionTree>
{
    OptionTree() : HeldObject{&OtherOptionTree} {}
    bool Equal(const Value& a, const Value& b) const
    {
        // Two missing trees are equal; a missing one never equals a present one.
        if (!a || !b)
            return !a && !b;
        const auto* mine = dynamic_cast<const ScriptNavBarOptionTreeRoot*>(a.get());
        const auto* theirs = dynamic_cast<const ScriptNavBarOptionTreeRoot*>(b.get());
        if (mine && theirs)
            return mine->IsEqual(*theirs);
        // Reached unless both are roots. A root against a plain tree is unequal whatever their
        // options; two plain trees compare by content.
        return !mine && !theirs && a->IsEqual(*b);
    }
};

} // namespace

const AttributeTable<NavBarStyle>& NavBarStyle::GetAttributeTable()
{
    using namespace Attr;
    using Self = NavBarStyle;
    using ScriptNavBarRows::kOption;
    // Built on the first call and shared by all styles afterwards.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(NavBarStyle), nullptr,
        Field(&Self::m_strName, u"Name", String{}, CString(), kOption),
        Field(&Self::m_strId, u"Id", String{}, CString(), kOption),
        Field(&Self::m_strType, u"Type", String{}, CString(), kOption),
        Field(&Self::m_pOptions, u"ScriptNavBarOptionTree", OptionTree{}, nullptr, kOption));
    return table;
}

NavBarStyle::NavBarStyle() = default;

NavBarStyle::NavBarStyle(const NavBarStyle& other) : VCObject(other)
{
    Assign(other);
}

NavBarStyle::~NavBarStyle() = default;

void NavBarStyle::Assign(const NavBarStyle& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

NavBarStyle* NavBarStyle::Clone() const
{
    return new NavBarStyle(*this);
}

bool NavBarStyle::IsEqual(const NavBarStyle& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

// The old tree is released before the new one is stored, so storing cannot delete it. Passing the
// tree already held keeps it and returns null, even with deleteOld. A non-null result belongs to
// the caller.
ScriptNavBarOptionTree* NavBarStyle::SetOptionTree(ScriptNavBarOptionTree* tree, bool deleteOld)
{
    ScriptNavBarOptionTree* previous = m_pOptions.release();
    m_pOptions.reset(tree);
    if (previous == tree)
        return nullptr;
    if (deleteOld) {
        delete previous;
        return nullptr;
    }
    return previous;
}

void NavBarStyle::WriteOptionsScript(CString& script, CString& css, NameValueList& flashVars,
                                     INavBarExporter* exporter, bool quoteMode, const WebEditCommand* command) const
{
    // Only the script text is cleared here; css and flashVars go to the export as the caller left
    // them.
    script = CString();
    if (m_pOptions)
        m_pOptions->WriteExport(script, css, flashVars, exporter, HasResourceFileOption(), quoteMode, command, nullptr);
    // Covers both a style without a tree and an export that wrote no script, so the caller always
    // gets a usable script value.
    if (script.IsEmpty())
        script = CString(u"null");
}

bool NavBarStyle::HasResourceFileOption() const
{
    return m_pOptions && m_pOptions->GetOptionList().HasResourceFile();
}

// Neither reads nor writes, the base part included; the content travels through
// ExchangeProperties.
void NavBarStyle::Serialize(CArchive&)
{
}

bool NavBarStyle::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
