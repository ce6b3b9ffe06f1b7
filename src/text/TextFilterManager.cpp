/*
 * Keeps a table of text formats and, for each one, the id of the filter that converts it, with one
 * reserved id standing for native import. Load builds the formats, registers the filters and then
 * reads the stored choices; the order matters because a stored filter id is accepted only when
 * that filter is already registered. The list and combo functions speak in positions, which are
 * valid only while the order of these tables stays the same. Setting the current format saves to
 * the user's settings at once, while picking a filter from the combo changes memory only until
 * SaveChoices runs.
 */
#include "text/TextFilterManager.h"

#include <QCursor>
#include <QGuiApplication>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/StringFormat.h"
#include "platform/textfilters/RegisterTextFilters.h"

namespace {

constexpr UINT kSectionId = 5673;       // "TextFilters"
constexpr UINT kCurrentFormatId = 5671; // "CurrentFormat"
constexpr UINT kCurrentTypeId = 5672;   // "CurrentType"

// The name and extension are string resource ids, resolved to text when BuildFormatTable copies a
// row into a TextFormat.
struct FormatRow
{
    const char* id;
    UINT nameId;
    UINT extensionId;
};

// Built in this order at every load.
constexpr FormatRow kFormats[] = {
    {"{5ABACAB9-4300-49EA-91DD-C693F393B19C}", 2537, 2378},
    {"{AEF8F905-40C8-46E0-AE70-FF3481FDF922}", 2536, 2375},
    {"{EA90E74D-CDDB-45E7-B7F8-5723CFD01B02}", 2535, 2371},
    {"{5822D93C-57D9-42F2-8A8F-7CB97A571BF9}", 2534, 2359},
};

// Shown only where a window can show it.
class WaitCursor
{
public:
    // The cast gives null both without an application object and under a plain QCoreApplication,
    // where there is no cursor to change. The answer is kept so that the destructor pops only what
    // was pushed here.
    WaitCursor() : m_bShown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_bShown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_bShown)
            QGuiApplication::restoreOverrideCursor();
    }
    // Qt stacks override cursors, so a copy would restore twice for a single push.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_bShown;
};

// Registry 0 holds the choices; Init reads the folder from registry 2 instead. Null means no
// settings: reading then keeps the defaults and saving does nothing.
VCRegistry* UserRegistry()
{
    VCAppRegistry* registries = VCAppRegistry::Instance();
    return registries ? registries->GetRegistry(0) : nullptr;
}

} // namespace

const QUuid& TextFilterManager::NativeImportId()
{
    static const QUuid id = QUuid::fromString(QStringLiteral("{68A21BB8-A15E-489F-9983-88D02F1CA065}"));
    return id;
}

// This form is also the value name under which a format's choice is stored, so changing it would
// cut off settings already saved.
CString TextFilterManager::StringFromGuid(const QUuid& id)
{
    return CString(id.toString(QUuid::WithBraces).toUpper());
}

// Text that is not a GUID gives the null id, which ReadChoices takes as no choice.
QUuid TextFilterManager::GuidFromString(const CString& text)
{
    return QUuid::fromString(text.ToQString().trimmed());
}

TextFilterManager* TextFilterManager::GetInstance(bool initialise, bool showWaitCursor)
{
    static TextFilterManager manager;
    if (initialise)
        manager.Init(showWaitCursor);
    return &manager;
}

void TextFilterManager::Init(bool showWaitCursor)
{
    if (!m_bInitialised) {
        // Set before the load, so a nested call made while loading does not start a second one.
        m_bInitialised = true;
        VCAppRegistry* registries = VCAppRegistry::Instance();
        VCRegistry* install = registries ? registries->GetRegistry(2) : nullptr;
        // The folder must be set before Load, which passes it to the filter registration. Without
        // this registry the folder stays as SetFolder left it.
        if (install)
            SetFolder(install->GetString(LoadResString(4865), LoadResString(4982)));
        Load();
        return;
    }
    if (showWaitCursor) {
        WaitCursor cursor;
        m_bReady = true;
    }
}

void TextFilterManager::Load()
{
    Clear();
    BuildFormatTable();
    RegisterTextFilters(m_filters, m_formats, m_strFolder);
    ReadChoices();
    m_bReady = true;
}

// Destroys the filters and formats, so pointers got earlier from FindFilter, FindFormat or
// FiltersFor must not be kept across a Load.
void TextFilterManager::Clear()
{
    m_filters.clear();
    m_formats.clear();
    m_choices.clear();
}

void TextFilterManager::BuildFormatTable()
{
    for (const FormatRow& row : kFormats) {
        TextFormat format;
        format.m_id = QUuid::fromString(QLatin1String(row.id));
        format.m_nNameId = row.nameId;
        format.m_strName = LoadResString(row.nameId);
        format.m_nExtensionId = row.extensionId;
        format.m_strExtension = LoadResString(row.extensionId);
        // Every format starts with native import, so a format in the table has a choice even when
        // nothing is stored for it.
        m_choices[format.m_id] = NativeImportId();
        m_formats.push_back(std::move(format));
    }
}

void TextFilterManager::ReadChoices()
{
    m_currentFormat = QUuid();
    const VCRegistry* registry = UserRegistry();
    if (!registry)
        return;
    const CString section = LoadResString(kSectionId);
    for (const TextFormat& format : m_formats) {
        const QUuid stored = GuidFromString(registry->GetString(section, StringFromGuid(format.m_id)));
        // A null id, or the id of a filter that is not registered, leaves the native import
        // default in place.
        if (stored == NativeImportId() || (!stored.isNull() && FindFilter(stored)))
            m_choices[format.m_id] = stored;
    }
    const CString currentName = LoadResString(kCurrentFormatId);
    const CString typeName = LoadResString(kCurrentTypeId);
    // The stored id wins; the type value counts only when the id is absent. It is an index into
    // the format table, kept as a number or as text: "2" selects the third format, text that is
    // not a number becomes 0 and selects the first, and an index out of range gives the null id.
    if (registry->GetValueType(section, currentName)) {
        m_currentFormat = GuidFromString(registry->GetString(section, currentName));
    } else if (auto type = registry->GetValueType(section, typeName)) {
        const int index = *type == VCRegistry::ValueType::Int
                              ? registry->GetInt(section, typeName, -1)
                              : registry->GetString(section, typeName).ToQString().trimmed().toInt();
        m_currentFormat = GetFormatId(index);
    }
}

// Writes a choice for every format, defaults included. The type value is not written, but the id
// saved here takes precedence over it at the next read.
void TextFilterManager::SaveChoices() const
{
    VCRegistry* registry = UserRegistry();
    if (!registry)
        return;
    const CString section = LoadResString(kSectionId);
    for (const TextFormat& format : m_formats)
        registry->Set(section, StringFromGuid(format.m_id), StringFromGuid(GetChoice(format.m_id)));
    registry->Set(section, LoadResString(kCurrentFormatId), StringFromGuid(m_currentFormat));
}

QUuid TextFilterManager::GetFormatId(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_formats.size()))
        return QUuid();
    return m_formats[static_cast<size_t>(index)].m_id;
}

QUuid TextFilterManager::GetFormatIdForFile(const CString& path) const
{
    const CString extension = VCFileName::GetExtension(path);
    if (extension.IsEmpty())
        return QUuid();
    for (const TextFormat& format : m_formats) {
        if (format.m_strExtension.CompareNoCase(extension) == 0)
            return format.m_id;
    }
    return QUuid();
}

QUuid TextFilterManager::GetChoice(const QUuid& format) const
{
    const auto found = m_choices.find(format);
    return found == m_choices.end() ? QUuid() : found->second;
}

// When no format matches, the result is the number of formats, one past the last index; with four
// formats that is 4, which GetFormatId turns into the null id.
int TextFilterManager::GetCurrentFormatIndex() const
{
    int index = 0;
    for (const TextFormat& format : m_formats) {
        if (format.m_id == m_currentFormat)
            return index;
        ++index;
    }
    return index;
}

void TextFilterManager::SetCurrentFormat(const QUuid& format)
{
    m_currentFormat = format;
    SaveChoices();
}

CString TextFilterManager::BuildFileFilter() const
{
    QStringList entries;
    QStringList patterns;
    for (const TextFormat& format : m_formats) {
        const QString extension = format.m_strExtension.ToQString();
        // Each entry is a label and a pattern parted by a bar. For extensions abc and xyz the
        // entries end in "(*.abc)|*.abc" and "(*.xyz)|*.xyz", and the joined pattern is
        // "*.abc;*.xyz".
        entries << format.m_strName.ToQString() + QStringLiteral(" (*.") + extension + QStringLiteral(")|*.") +
                       extension;
        patterns << QStringLiteral("*.") + extension;
    }
    CString filter;
    filter.Format(LoadResString(1114), CString(entries.join(u'|')), CString(patterns.join(u';')));
    return filter;
}

// Appends without clearing, unlike FillFilterCombo. An entry's place among those added is the
// index GetFormatId expects.
void TextFilterManager::FillFormatList(std::vector<CString>& items) const
{
    for (const TextFormat& format : m_formats)
        items.push_back(format.m_strName);
}

std::vector<const TextFilter*> TextFilterManager::FiltersFor(const QUuid& format) const
{
    std::vector<const TextFilter*> result;
    for (const auto& filter : m_filters) {
        if (filter->SupportsFormat(format))
            result.push_back(filter.get());
    }
    return result;
}

int TextFilterManager::FillFilterCombo(std::vector<CString>& items, int formatIndex) const
{
    items.clear();
    const QUuid format = GetFormatId(formatIndex);
    if (format.isNull())
        return -1;
    const QUuid choice = GetChoice(format);
    // Native import shows one fixed entry and hides the filters, even those that support the
    // format.
    if (choice == NativeImportId()) {
        items.push_back(LoadResString(5669));
        return 0;
    }
    int selected = -1;
    for (const TextFilter* filter : FiltersFor(format)) {
        // Taken before the entry is added, so the size is the index it is about to get: 1 for the
        // second filter. The first match wins.
        if (filter->GetId() == choice && selected < 0)
            selected = static_cast<int>(items.size());
        items.push_back(filter->GetName());
    }
    return selected;
}

void TextFilterManager::SetFilterFromCombo(int formatIndex, int comboIndex)
{
    const QUuid format = GetFormatId(formatIndex);
    // Under native import the combo's single entry has no filter behind it, so position 0 must not
    // be taken for the first filter.
    if (format.isNull() || GetChoice(format) == NativeImportId())
        return;
    // The same list, in the same order, as FillFilterCombo showed, which is what makes the combo
    // position usable here.
    const std::vector<const TextFilter*> filters = FiltersFor(format);
    if (comboIndex >= 0 && comboIndex < static_cast<int>(filters.size()))
        m_choices[format] = filters[static_cast<size_t>(comboIndex)]->GetId();
}

QUuid TextFilterManager::GetOutputType(const QUuid& format) const
{
    const QUuid choice = GetChoice(format);
    if (choice.isNull())
        return QUuid();
    // Native import converts nothing, so the type that comes out is the format that went in.
    if (choice == NativeImportId())
        return format;
    const TextFilter* filter = FindFilter(choice);
    return filter ? filter->GetOutputType() : QUuid();
}

int TextFilterManager::Convert(const CString& destinationPath, const CString& sourcePath, QUuid format) const
{
    if (format.isNull()) {
        // Case matters here, unlike when a file's format is looked up.
        const CString extension = VCFileName::GetExtension(sourcePath);
        for (const TextFormat& candidate : m_formats) {
            if (!extension.IsEmpty() && candidate.m_strExtension == extension)
                format = candidate.m_id;
        }
    }
    if (format.isNull())
        return 1;
    const QUuid choice = GetChoice(format);
    if (choice == NativeImportId())
        return 1;
    const TextFilter* filter = FindFilter(choice);
    if (!filter)
        return 1;
    // The filter takes the source first, the reverse of this method's own parameter order.
    return filter->Convert(m_pProgress, sourcePath, destinationPath, 0);
}

// The manager keeps ownership of the filter returned; null means that no registered filter has the
// id.
const TextFilter* TextFilterManager::FindFilter(const QUuid& id) const
{
    for (const auto& filter : m_filters) {
        if (filter->GetId() == id)
            return filter.get();
    }
    return nullptr;
}

const TextFormat* TextFilterManager::FindFormat(const QUuid& id) const
{
    for (const TextFormat& format : m_formats) {
        if (format.m_id == id)
            return &format;
    }
    return nullptr;
}
