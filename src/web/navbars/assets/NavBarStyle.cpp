#include "web/navbars/assets/NavBarStyle.h"

#include "model/PropertyFunctions.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

IMPLEMENT_SERIAL(NavBarStyle, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const char16_t* kTreeKey = u"ScriptNavBarOptionTree";
} // namespace

NavBarStyle::NavBarStyle() = default;

NavBarStyle::NavBarStyle(const NavBarStyle& other) : VCObject(other)
{
    Assign(other);
}

NavBarStyle::~NavBarStyle() = default;

void NavBarStyle::Assign(const NavBarStyle& other)
{
    if (&other == this)
        return;
    m_strName = other.m_strName;
    m_strId = other.m_strId;
    m_strType = other.m_strType;
    m_pOptions.reset(other.m_pOptions ? other.m_pOptions->Clone() : nullptr);
}

NavBarStyle* NavBarStyle::Clone() const
{
    return new NavBarStyle(*this);
}

bool NavBarStyle::IsEqual(const NavBarStyle& other) const
{
    if (m_strName != other.m_strName || m_strId != other.m_strId || m_strType != other.m_strType)
        return false;
    if (!m_pOptions || !other.m_pOptions)
        return !m_pOptions && !other.m_pOptions;
    const auto* mine = dynamic_cast<const ScriptNavBarOptionTreeRoot*>(m_pOptions.get());
    const auto* theirs = dynamic_cast<const ScriptNavBarOptionTreeRoot*>(other.m_pOptions.get());
    if (mine && theirs)
        return mine->IsEqual(*theirs);
    return !mine && !theirs && m_pOptions->IsEqual(*other.m_pOptions);
}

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
    script = CString();
    if (m_pOptions)
        m_pOptions->WriteExport(script, css, flashVars, exporter, HasResourceFileOption(), quoteMode, command, nullptr);
    if (script.IsEmpty())
        script = CString(u"null");
}

bool NavBarStyle::HasResourceFileOption() const
{
    return m_pOptions && m_pOptions->GetOptionList().HasResourceFile();
}

void NavBarStyle::Serialize(CArchive&)
{
}

bool NavBarStyle::ExchangeProperties(PropertyExchange& ex)
{
    Exchange(ex, u"Name", m_strName);
    Exchange(ex, u"Id", m_strId);
    Exchange(ex, u"Type", m_strType);
    IClassProperty* node = ex.GetNode();
    if (ex.IsLoading())
        ReadHeldObjectProperty(node, kTreeKey, m_pOptions);
    else if (m_pOptions || node->WritesAllValues())
        WriteObjectProperty(node, kTreeKey, m_pOptions.get());
    return true;
}
