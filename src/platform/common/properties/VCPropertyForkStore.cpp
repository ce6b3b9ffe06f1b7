#include "platform/common/properties/VCPropertyForkStore.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

#include "platform/common/threads/DeferredRelease.h"
#include "platform/common/threads/PooledTask.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCCompressionArchiveMember.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/DocumentLimitException.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CException.h"

namespace {

const QString kForkSuffix = QStringLiteral(".xml");

bool IsValidForkName(const CString& name)
{
    const QString text = name.ToQString();
    return !text.contains(u'/') && VCCompressionArchive::IsValidMemberName(text + kForkSuffix);
}

// member: the part that did not read, when one did not.
[[noreturn]] void ThrowUnreadable(VCCompressionArchive& archive, const CString& member = CString())
{
    CString reason;
    if (!member.IsEmpty()) {
        QString cause = VCCompressionArchive::GetErrorText(archive.GetLastError()).ToQString();
        if (cause.endsWith(u'.'))
            cause.chop(1);
        if (!cause.isEmpty())
            cause[0] = cause[0].toLower();
        reason = CString(QStringLiteral("the part \"%1\" of the package cannot be read: %2").arg(member.ToQString(), cause));
    }
    throw CArchiveException(CArchiveException::genericException, archive.GetFilePath(), reason);
}

// A fork whose text is longer than this is read as it is inflated, never
// held whole: a refusal then costs what the tree took, not what the member
// claims. Shorter ones are read whole, by the faster reader.
constexpr qint64 kMaxWholeForkText = 32 * 1024 * 1024;
std::atomic<qint64> g_maxWholeForkText{kMaxWholeForkText};

// Reads a fork from its member as it is inflated; items as for
// VCPropertyXml::Read. A damaged member is the reason before its text's.
std::unique_ptr<VCClassProperty> StreamFork(VCPropertyForkStore& store, const CString& member,
                                            VCCompressionArchiveMember& text, qint64& items)
{
    auto root = std::make_unique<VCClassProperty>(store.GetSession());
    try {
        VCPropertyXml::Read(text, *root, items);
    } catch (const VCPropertyXmlException&) {
        // Read through: a damaged member says so, as when read whole.
        if (!text.Check())
            ThrowUnreadable(text.GetArchive(), member);
        throw;
    }
    // The tree read, the member must still end where and as it says.
    if (!text.Check())
        ThrowUnreadable(text.GetArchive(), member);
    return root;
}

// Reads a fork member into a new root; items is what the load may still
// build (VCPropertyXml::Read).
std::unique_ptr<VCClassProperty> ReadFork(VCPropertyForkStore& store, const CString& forkName,
                                          VCCompressionArchive& archive, qint64& items)
{
    const CString member = VCPropertyForkStore::GetMemberName(forkName);
    VCCompressionArchiveMember text(archive);
    if (!text.OpenMember(member))
        ThrowUnreadable(archive, member);
    if (text.GetDeclaredSize() > VCPropertyForkStore::GetMaxWholeForkText())
        return StreamFork(store, member, text, items);
    QByteArray xml;
    if (!text.ReadWhole(xml))
        ThrowUnreadable(archive, member);
    auto root = std::make_unique<VCClassProperty>(store.GetSession());
    VCPropertyXml::Read(xml, *root, items);
    return root;
}

} // namespace

VCPropertyForkStore::VCPropertyForkStore(VCClassPropertySession* session) : m_session(session)
{
}

VCPropertyForkStore::~VCPropertyForkStore()
{
    // A save's trees are large; inside a deferred-release scope they are
    // freed on another thread while the save goes on.
    if (DeferredRelease* batch = DeferredRelease::Current(); batch && !m_forks.empty()) {
        auto forks = std::make_shared<std::vector<Fork>>(std::move(m_forks));
        batch->Add([forks] { forks->clear(); });
        return;
    }
    // A load's trees were read in parts on kept threads: their long lists
    // are freed so too, in runs, while this thread frees the rest.
    constexpr std::size_t kChildrenPerRun = 64;
    std::vector<PooledTask> freeing;
    for (Fork& fork : m_forks) {
        if (!fork.root || static_cast<std::size_t>(fork.root->GetChildCount()) < 2 * kChildrenPerRun)
            continue;
        auto children = std::make_shared<VCClassProperty::Children>(fork.root->TakeChildren());
        for (std::size_t first = 0; first < children->size(); first += kChildrenPerRun) {
            const std::size_t end = std::min(children->size(), first + kChildrenPerRun);
            freeing.emplace_back([children, first, end] {
                for (std::size_t i = first; i < end; ++i)
                    (*children)[i].second.reset();
            });
        }
    }
    m_forks.clear();
}

CString VCPropertyForkStore::GetMemberName(const CString& forkName)
{
    return CString(forkName.ToQString() + kForkSuffix);
}

VCPropertyForkStore::Fork* VCPropertyForkStore::Find(const CString& name) const
{
    for (const Fork& fork : m_forks) {
        if (fork.name == name)
            return const_cast<Fork*>(&fork);
    }
    return nullptr;
}

VCClassProperty* VCPropertyForkStore::GetFork(const CString& name)
{
    if (!IsValidForkName(name))
        return nullptr;
    Fork* fork = Find(name);
    if (!fork) {
        m_forks.push_back(Fork{name, std::make_unique<VCClassProperty>(m_session), false});
        fork = &m_forks.back();
    }
    fork->used = true;
    return fork->root.get();
}

void VCPropertyForkStore::SetNamedValue(const CString& name, const CVariant& value)
{
    // The objects of the pass see their session: a number or flag goes to it.
    if (m_session) {
        int number = 0;
        bool flag = false;
        if (value.ToInt(number))
            m_session->SetNamedValue(name, number);
        else if (value.ToBool(flag))
            m_session->SetNamedValue(name, flag ? 1 : 0);
    }
    for (auto& [key, stored] : m_NamedValues)
        if (key == name) {
            stored = value;
            return;
        }
    m_NamedValues.emplace_back(name, value);
}

bool VCPropertyForkStore::GetNamedValue(const CString& name, CVariant& value) const
{
    for (const auto& [key, stored] : m_NamedValues)
        if (key == name) {
            value = stored;
            return true;
        }
    return false;
}

VCClassProperty* VCPropertyForkStore::FindFork(const CString& name) const
{
    const Fork* fork = Find(name);
    return fork ? fork->root.get() : nullptr;
}

bool VCPropertyForkStore::IsUsed(const CString& name) const
{
    const Fork* fork = Find(name);
    return fork && fork->used;
}

void VCPropertyForkStore::PutFork(const CString& name, std::unique_ptr<VCClassProperty> root)
{
    root->SetSession(m_session);
    if (Fork* fork = Find(name))
        fork->root = std::move(root);
    else
        m_forks.push_back(Fork{name, std::move(root), false});
}

void VCPropertyForkStore::SetMaxWholeForkText(qint64 bytes)
{
    g_maxWholeForkText = bytes;
}

qint64 VCPropertyForkStore::GetMaxWholeForkText()
{
    return g_maxWholeForkText;
}

int XMLSaveAllUsedForksToArchive(VCPropertyForkStore& store, VCCompressionArchive& archive)
{
    // The forks of one package share one budget when read: what they hold
    // together must fit it, or the package written would not open.
    qint64 items = 0;
    for (int i = 0; i < store.GetForkCount(); ++i)
        if (store.IsUsed(store.GetForkName(i)))
            items += VCPropertyXml::CheckWritable(*store.FindFork(store.GetForkName(i)));
    if (items > VCClassPropertySession::MaxItemsOf(store.GetSession()))
        throw Kernel::DocumentLimitException(Kernel::DocumentLimit::PropertyItems);
    int written = 0;
    for (int i = 0; i < store.GetForkCount(); ++i) {
        const CString& name = store.GetForkName(i);
        if (!store.IsUsed(name))
            continue;
        const QByteArray xml = VCPropertyXml::Write(*store.FindFork(name));
        const int status =
            archive.AddFile(VCPropertyForkStore::GetMemberName(name), xml.constData(), xml.size());
        if (status < 0)
            return status;
        ++written;
    }
    return written;
}

namespace {

// Forks at least this long are read on threads of their own while the next
// members are extracted; all the forks read so, together, are held as text
// up to kMaxTextAlongside bytes, past which the rest are read one by one.
constexpr qsizetype kMinBytesAlongside = 64 * 1024;
constexpr qsizetype kMaxTextAlongside = 64 * 1024 * 1024;

// A fork read by the written-form reader against the load's shared budget.
struct ForkRead
{
    std::unique_ptr<VCClassProperty> root;
    qint64 used = 0;
    bool read = false;
};

} // namespace

int XMLLoadAllForksFromArchive(VCPropertyForkStore& store, VCCompressionArchive& archive)
{
    if (!archive.IsOpen()) {
        archive.SetLastIfError(VCCompressionArchive::kNotOpen);
        ThrowUnreadable(archive);
    }
    // Everything is read before the store changes, so a bad member loses
    // nothing; the forks share one budget, or many forks would each fill it.
    std::vector<std::pair<CString, std::unique_ptr<VCClassProperty>>> read;
    qint64 items = VCClassPropertySession::MaxItemsOf(store.GetSession());
    // Forks are read at the same time, each taking from one shared budget.
    // They are then taken in member order against the budget as the forks
    // read one after another would leave it; a fork the written-form reader
    // did not take, or that the budget left then cannot hold, is read again
    // there as alone, so that what is refused, and how, does not depend on
    // what was read alongside.
    // On the heap, as everything the pieces reach: no piece reads this frame.
    const auto shared = std::make_shared<std::atomic<qint64>>(items);
    VCClassPropertySession* const session = store.GetSession();
    const auto readFork = [](const QByteArray& text, VCClassPropertySession* session, std::atomic<qint64>& budget,
                             ForkRead& outcome) {
        outcome.root = std::make_unique<VCClassProperty>(session);
        outcome.read = VCPropertyXml::ReadWrittenForm(text, *outcome.root, budget, outcome.used);
    };
    struct Pending
    {
        CString name;
        QByteArray xml;
        std::unique_ptr<ForkRead> outcome;
        // Short forks are read when taken, on this thread.
        std::optional<PooledTask> reading;
    };
    std::vector<Pending> pending;
    const auto takePending = [&] {
        for (Pending& fork : pending) {
            if (fork.reading)
                fork.reading->Wait();
            else
                readFork(fork.xml, session, *shared, *fork.outcome);
            ForkRead& outcome = *fork.outcome;
            if (!outcome.read || outcome.used > items) {
                outcome.root = std::make_unique<VCClassProperty>(store.GetSession());
                VCPropertyXml::Read(fork.xml, *outcome.root, items);
            } else {
                items -= outcome.used;
            }
            read.emplace_back(fork.name, std::move(outcome.root));
        }
        pending.clear();
    };
    qsizetype alongside = 0;
    bool oneByOne = false;
    for (const QString& member : archive.GetMemberNames()) {
        if (!member.endsWith(kForkSuffix) || member.contains(u'/'))
            continue;
        const CString name(member.chopped(kForkSuffix.size()));
        if (!IsValidForkName(name))
            continue;
        if (oneByOne) {
            read.emplace_back(name, ReadFork(store, name, archive, items));
            continue;
        }
        const CString memberName = VCPropertyForkStore::GetMemberName(name);
        VCCompressionArchiveMember text(archive);
        QByteArray xml;
        if (!text.OpenMember(memberName)) {
            takePending();
            ThrowUnreadable(archive, memberName);
        }
        if (text.GetDeclaredSize() > VCPropertyForkStore::GetMaxWholeForkText()) {
            // The forks before it take from the budget first, as read in turn.
            takePending();
            read.emplace_back(name, StreamFork(store, memberName, text, items));
            continue;
        }
        if (!text.ReadWhole(xml)) {
            takePending();
            ThrowUnreadable(archive, memberName);
        }
        alongside += xml.size();
        if (alongside > kMaxTextAlongside) {
            oneByOne = true;
            takePending();
            auto root = std::make_unique<VCClassProperty>(store.GetSession());
            VCPropertyXml::Read(xml, *root, items);
            read.emplace_back(name, std::move(root));
            continue;
        }
        Pending& fork = pending.emplace_back(Pending{name, std::move(xml), std::make_unique<ForkRead>(), {}});
        if (fork.xml.size() >= kMinBytesAlongside) {
            // The piece holds its own (shared) reference to the text and
            // writes where the list's moves do not reach.
            fork.reading.emplace([readFork, text = fork.xml, session, shared, outcome = fork.outcome.get()] {
                readFork(text, session, *shared, *outcome);
            });
        }
    }
    takePending();
    for (auto& [name, root] : read)
        store.PutFork(name, std::move(root));
    return static_cast<int>(read.size());
}

bool GetFromXMLInArchive(VCPropertyForkStore& store, const CString& forkName, VCCompressionArchive& archive,
                         bool quiet)
{
    if (!IsValidForkName(forkName) || !archive.FileExists(VCPropertyForkStore::GetMemberName(forkName))) {
        if (!quiet)
            archive.SetLastIfError(VCCompressionArchive::kMemberNotFound);
        return false;
    }
    qint64 items = VCClassPropertySession::MaxItemsOf(store.GetSession());
    store.PutFork(forkName, ReadFork(store, forkName, archive, items));
    return true;
}

bool XMLLoadRootObjectFromArchive(VCCompressionArchive& archive, IPropHandler& object, const CString& rootFork,
                                  IDocument* document)
{
    try {
        VCClassPropertySession session(document);
        VCPropertyForkStore store(&session);
        XMLLoadAllForksFromArchive(store, archive);
        archive.CloseArchive(true);
        VCClassProperty* root = store.FindFork(rootFork);
        if (!root || root->GetClassName() != CString::FromUtf8(object.GetRuntimeClassName()))
            return false;
        return object.SetProperties(root);
    } catch (const CException&) {
        return false;
    }
}
