/*
 * Keeps embedded files by number and hands out counted tickets; a ticket's destructor calls
 * Forget, so a file lives as long as its ticket. A save runs StartSave, WriteTicket for the forks,
 * WriteSavedFiles, SaveSucceed or SaveFailed, and after success FinishSave, which can make the new
 * package the source. A load runs StartLoad, ReadTicket and EndLoad. Files of a package on disk
 * normally wait there unread until LoadFromSource fetches them. m_items and m_tickets share the
 * file number as key, and m_savedMembers carries the names from one save step to the next.
 */
#include "platform/common/VCCloakroom.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include "platform/common/VCBinaryMarshall.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFileName.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"

namespace {

// WriteTicket and ReadTicket share these keys, so changing one makes tickets already saved
// unreadable.
const char16_t* const kMember = u"Member";
const char16_t* const kReference = u"Reference";
const char16_t* const kExtension = u"Extension";

// Only names this cloakroom writes are read: a package cannot point a
// ticket at its forks or at a path.
bool IsCloakroomMember(const CString& member)
{
    // Nine digits at most keep the number within an int. "cloakroom/12.png" and "cloakroom/12"
    // pass; "cloakroom/012.png" and "cloakroom/../x" do not. \z, unlike $, also refuses a trailing
    // line break.
    static const QRegularExpression form(QStringLiteral("\\Acloakroom/[1-9][0-9]{0,8}(\\.[A-Za-z0-9]{1,10})?\\z"));
    return form.match(member.ToQString()).hasMatch();
}

// Empty passes and means no extension. With no dot or separator allowed, an extension cannot
// change the folder of a member or of an extracted file.
bool IsSafeExtension(const CString& extension)
{
    static const QRegularExpression form(QStringLiteral("\\A[A-Za-z0-9]{0,10}\\z"));
    return form.match(extension.ToQString()).hasMatch();
}

// A new file in the folder, never one that exists.
void WriteExtracted(const CString& folder, int number, const CString& extension, const QByteArray& data)
{
    const QDir dir(folder.ToQString());
    const QString suffix = extension.IsEmpty() ? QString() : QLatin1Char('.') + extension.ToQString();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // File 7 with "png" is tried as "file7.png", then "file7 (1).png", "file7 (2).png" and so
        // on.
        const QString name = attempt == 0 ? QStringLiteral("file%1%2").arg(number).arg(suffix)
                                          : QStringLiteral("file%1 (%2)%3").arg(number).arg(attempt).arg(suffix);
        QFile out(dir.filePath(name));
        // NewOnly makes the existence test and the creation one step, so a file that appears in
        // between is not overwritten.
        if (out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            out.write(data);
            return;
        }
        if (!out.exists())
            return; // the folder refuses new files
    }
}

} // namespace

bool VCCloakroom::Ticket::IsValid() const
{
    return m_pOwner != nullptr;
}

VCCloakroom::Ticket::~Ticket()
{
    // ForceRelease clears the owner of tickets that outlive the cloakroom, so this never reaches a
    // destroyed one.
    if (m_pOwner)
        m_pOwner->Forget(m_nNumber);
}

VCCloakroom::~VCCloakroom()
{
    ForceRelease();
}

CString VCCloakroom::MemberName(int number, const CString& extension)
{
    QString name = QStringLiteral("cloakroom/%1").arg(number);
    if (!extension.IsEmpty())
        name += QLatin1Char('.') + extension.ToQString();
    return CString(name);
}

// Makes the item without a ticket; the caller must register one in m_tickets, or nothing will ever
// forget the file. No member is set, since the data is already in memory.
int VCCloakroom::Adopt(const QByteArray& data, const CString& extension)
{
    const int number = m_nextNumber++;
    Item& item = m_items[number];
    item.data = data;
    item.loaded = true;
    item.extension = extension;
    return number;
}

VCCloakroom::TicketPtr VCCloakroom::Store(const QByteArray& data, const CString& extension)
{
    // An unsafe extension is dropped, but the file itself is still kept.
    const CString safe = IsSafeExtension(extension) ? extension : CString();
    const int number = Adopt(data, safe);
    TicketPtr ticket(new Ticket(this, number, safe));
    // A plain pointer, so the map does not keep the ticket alive. Counting it here would stop the
    // destructor from ever running.
    m_tickets[number] = ticket.get();
    return ticket;
}

void VCCloakroom::Forget(int number)
{
    m_items.erase(number);
    m_tickets.erase(number);
    // A file whose ticket goes during a save is thereby left out of WriteSavedFiles.
    m_savedMembers.erase(number);
}

// Reads through the gripped archive if there is one, otherwise opens the source path for this one
// read. On failure the item stays unloaded, so a later call tries again.
bool VCCloakroom::LoadFromSource(Item& item)
{
    if (item.loaded)
        return true;
    QByteArray data;
    bool read = false;
    if (m_pSource) {
        read = m_pSource->Extract(item.member, data);
    } else if (!m_strSourcePath.IsEmpty()) {
        VCCompressionArchive source;
        read = source.OpenArchive(m_strSourcePath) == VCCompressionArchive::kOk && source.Extract(item.member, data);
        source.CloseArchive(true);
    }
    if (!read)
        return false;
    item.data = std::move(data);
    item.loaded = true;
    return true;
}

QByteArray VCCloakroom::Retrieve(const Ticket* ticket)
{
    // A ticket cut by ForceRelease has a null owner and fails the same test as one from another
    // cloakroom.
    if (!ticket || ticket->m_pOwner != this)
        return {};
    const auto it = m_items.find(ticket->m_nNumber);
    if (it == m_items.end() || !LoadFromSource(it->second))
        return {};
    // QByteArray shares its bytes until one side changes them, so returning it is cheap.
    return it->second.data;
}

void VCCloakroom::WriteTicket(IClassProperty* node, const CString& key, const Ticket* ticket)
{
    if (!node || !ticket || ticket->m_pOwner != this || !m_saving.active)
        return;
    IClassProperty* child = node->AddChild(key);
    if (m_saving.mode == kSaveToOtherDocument || !m_saving.archive) {
        // The other document has a cloakroom of its own: the data travels.
        if (!m_saving.marshall)
            return;
        child->SetValue(kReference, CVariant(m_saving.marshall->Put(Retrieve(ticket))));
    } else {
        // The name comes from the current number, not from the member the file was read from: a
        // file read from "cloakroom/9.png" as number 3 is saved as "cloakroom/3.png". FinishSave
        // later updates item.member to match.
        const CString member = MemberName(ticket->m_nNumber, ticket->m_strExtension);
        // WriteSavedFiles writes what is noted here, so a file no fork names is not saved, and one
        // named twice is written once.
        m_savedMembers[ticket->m_nNumber] = member;
        child->SetValue(kMember, CVariant(member));
    }
    if (!ticket->m_strExtension.IsEmpty())
        child->SetValue(kExtension, CVariant(ticket->m_strExtension));
}

// A ticket comes in one of two forms: a marshaller reference, whose data is adopted at once, or a
// package member. A reference wins if both are present.
VCCloakroom::TicketPtr VCCloakroom::ReadTicket(IClassProperty* node, const CString& key)
{
    IClassProperty* child = node ? node->FindChild(key) : nullptr;
    if (!child || !m_loading.active)
        return {};
    CString extension, member, reference;
    Kernel::Props::ReadString(child, kExtension, extension);
    if (!IsSafeExtension(extension))
        extension = CString();
    Kernel::Props::ReadString(child, kMember, member);
    Kernel::Props::ReadString(child, kReference, reference);

    int number = 0;
    if (!reference.IsEmpty()) {
        const QByteArray data = m_loading.marshall ? m_loading.marshall->Get(reference) : QByteArray();
        if (data.isEmpty()) {
            m_bLoadMissing = true;
            return {};
        }
        number = Adopt(data, extension);
    } else {
        // Forget does not clean m_loadedMembers, so a number found there may have lost its ticket.
        // The second lookup catches that, and the member is then read afresh under a new number.
        if (const auto known = m_loadedMembers.find(member.ToQString()); known != m_loadedMembers.end())
            if (const auto ticket = m_tickets.find(known->second); ticket != m_tickets.end())
                return TicketPtr(ticket->second);
        VCCompressionArchive* archive = m_loading.archive;
        if (!IsCloakroomMember(member) || !archive || !archive->FileExists(member)) {
            m_bLoadMissing = true;
            return {};
        }
        // A package without a path (in memory) is read at once; so is one
        // being extracted.
        if (archive->GetFilePath().IsEmpty() || !m_strExtractionFolder.IsEmpty()) {
            QByteArray data;
            if (!archive->Extract(member, data)) {
                m_bLoadMissing = true;
                return {};
            }
            number = Adopt(data, extension);
        } else {
            // No data is read here. The item keeps loaded false, by which WaitsInSource finds it
            // and EndLoad knows to grip the package.
            number = m_nextNumber++;
            Item& item = m_items[number];
            item.member = member;
            item.extension = extension;
        }
        m_loadedMembers[member.ToQString()] = number;
    }
    // The data is in memory by now: references are adopted, and a set folder made the member
    // branch read at once.
    if (!m_strExtractionFolder.IsEmpty())
        WriteExtracted(m_strExtractionFolder, number, extension, m_items[number].data);
    TicketPtr ticket(new Ticket(this, number, extension));
    m_tickets[number] = ticket.get();
    return ticket;
}

bool VCCloakroom::StartSave(VCCompressionArchive* archive, VCBinaryMarshall* marshall, int mode)
{
    if (m_saving.active || m_loading.active)
        return false;
    m_saving = Pass{true, archive, marshall, mode};
    m_savedMembers.clear();
    m_bRememberSave = false;
    return true;
}

// Call after the forks are written and before SaveSucceed, which may clear the names. The first
// failure ends the loop and is returned.
int VCCloakroom::WriteSavedFiles()
{
    // Without an archive, WriteTicket sent the data through the marshaller, so nothing is left to
    // write.
    if (!m_saving.archive)
        return VCCompressionArchive::kOk;
    for (const auto& [number, member] : m_savedMembers) {
        const auto it = m_items.find(number);
        if (it == m_items.end() || !LoadFromSource(it->second))
            return m_saving.archive->SetLastIfError(VCCompressionArchive::kCorrupt), VCCompressionArchive::kCorrupt;
        const int status = m_saving.archive->AddFile(member, it->second.data.constData(), it->second.data.size());
        if (status != VCCompressionArchive::kOk)
            return status;
    }
    return VCCompressionArchive::kOk;
}

void VCCloakroom::SaveSucceed(bool remember)
{
    // The other two modes never move the source, whatever the caller asks.
    m_bRememberSave = remember && (m_saving.mode == kSaveNormal || m_saving.mode == kSaveLinked);
    // Only the flag falls. The names stay for FinishSave, which must come before the next
    // StartSave clears them.
    m_saving.active = false;
    if (!m_bRememberSave)
        m_savedMembers.clear();
}

// Items and source are untouched, so files go on being read from the package they came from.
void VCCloakroom::SaveFailed()
{
    m_saving = Pass();
    m_savedMembers.clear();
    m_bRememberSave = false;
}

// The order matters: items are loaded while the old source and their old member names still belong
// together, then the source changes.
void VCCloakroom::FinishSave(const CString& path)
{
    if (m_bRememberSave && !path.IsEmpty()) {
        const bool gripped = IsGripped();
        // Every file now lives in the new package, under the member just written.
        for (auto& [number, item] : m_items) {
            if (!LoadFromSource(item))
                continue;
            if (const auto saved = m_savedMembers.find(number); saved != m_savedMembers.end())
                item.member = saved->second;
        }
        // Must be empty before gripping again, because Grip(true) returns at once while an archive
        // is held.
        m_pSource.reset();
        m_strSourcePath = path;
        if (gripped)
            Grip(true);
    }
    m_saving = Pass();
    m_savedMembers.clear();
    m_bRememberSave = false;
}

// One source path serves all waiting files, so a package with another path first makes them load.
// A package in memory has no path and leaves the source alone.
bool VCCloakroom::StartLoad(VCCompressionArchive* archive, int mode, VCBinaryMarshall* marshall)
{
    if (m_saving.active || m_loading.active)
        return false;
    // Files still waiting in an earlier source come in before the source changes.
    if (archive && !archive->GetFilePath().IsEmpty() && archive->GetFilePath() != m_strSourcePath)
        Grip(false);
    m_loading = Pass{true, archive, marshall, mode};
    m_bLoadMissing = false;
    m_loadedMembers.clear();
    return true;
}

bool VCCloakroom::EndLoad()
{
    if (m_loading.active && m_loading.archive && !m_loading.archive->GetFilePath().IsEmpty()) {
        m_strSourcePath = m_loading.archive->GetFilePath();
        // Holding the package means opening it again: only worth it for
        // files still waiting in it.
        if (WaitsInSource())
            Grip(true);
    }
    m_loading = Pass();
    m_loadedMembers.clear();
    // Reading the flag also resets it, so a missing file is reported once.
    return !std::exchange(m_bLoadMissing, false);
}

bool VCCloakroom::WaitsInSource() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const auto& entry) { return !entry.second.loaded; });
}

void VCCloakroom::Grip(bool grip)
{
    if (grip) {
        if (m_pSource || m_strSourcePath.IsEmpty())
            return;
        auto source = std::make_unique<VCCompressionArchive>();
        // If the package does not open, the cloakroom stays ungripped and LoadFromSource opens the
        // path for each read instead.
        if (source->OpenArchive(m_strSourcePath) == VCCompressionArchive::kOk)
            m_pSource = std::move(source);
        return;
    }
    // Must run before the reset, since the reads go through the held archive. The path stays, so a
    // later Grip(true) can open it again.
    for (auto& [number, item] : m_items)
        LoadFromSource(item);
    m_pSource.reset();
}

// Owners are cleared first, so tickets still held elsewhere turn invalid and their destructors do
// not call Forget. m_nextNumber is not reset, so numbers are not used again.
void VCCloakroom::ForceRelease()
{
    for (auto& [number, ticket] : m_tickets)
        ticket->m_pOwner = nullptr;
    m_tickets.clear();
    m_items.clear();
    m_savedMembers.clear();
    m_loadedMembers.clear();
    m_pSource.reset();
    m_strSourcePath = CString();
    m_saving = Pass();
    m_loading = Pass();
}
