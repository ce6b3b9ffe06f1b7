/*
 * Stores a gallery category as a compressed archive and reads it back. Saving puts the name into
 * the document fork and each design into an XML entry of its own, from a callback given to
 * WriteDocumentPackage. Loading goes through GalleryDesignReader: Open reads the shared forks and
 * the document fork, GetEntries names the designs, and ReadEntry parses one at a time. The
 * reader's working parts sit in one State object, present only while a file is open, and Close
 * takes them down in a fixed order.
 */
#include "document/designgallery/GalleryArchive.h"

#include <QDir>
#include <QFileInfo>

#include "document/DornelBinaryMarshall.h"
#include "document/SideStoreScope.h"
#include "document/WriteDocumentPackage.h"
#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CException.h"

namespace {

const char16_t kDocumentFork[] = u"document";
const char16_t kItems[] = u"Items";
const char16_t kItem[] = u"_item";
const char16_t* const kSharedForks[] = {u"stylesheet", u"resources", u"story"};

bool IsDesignEntry(const QString& name)
{
    // Accepts "Items/3.xml" but not "Items/old/3.xml", which has a second slash. The part between
    // need not be a number.
    return name.startsWith(QStringLiteral("Items/")) && name.endsWith(QStringLiteral(".xml")) &&
           name.count(u'/') == 1;
}

} // namespace

CString GalleryEntryName(int number)
{
    return CString(QStringLiteral("%1/%2.xml").arg(QString::fromUtf16(kItems)).arg(number));
}

bool SaveCategoryArchive(const CString& path, GalleryCategory& category, DornelDoc* document)
{
    const QFileInfo file(path.ToQString());
    if (!QDir().mkpath(file.absolutePath()))
        return false;
    VCCompressionArchive archive;
    if (archive.CreateArchive(path) < 0)
        return false;
    return WriteDocumentPackage(archive, document, [&](VCPropertyForkStore& store) {
        category.GetNameProperties(store.GetFork(kDocumentFork));
        for (int i = 0; i < category.GetItemCount(); ++i) {
            GalleryItem* item = category.GetItem(i);
            // Each design gets a fresh root in the store's session, so an entry holds one "_item"
            // and nothing of the design before it. Design 0 goes to "Items/1.xml".
            VCClassProperty root(store.GetSession());
            root.AddChild(kItem)->PutObject(item->GetRuntimeClassName(), item);
            const QByteArray xml = VCPropertyXml::Write(root);
            if (archive.AddFile(GalleryEntryName(i + 1), xml.constData(), xml.size()) < 0)
                return false;
        }
        return true;
    });
}

Kernel::CPtr<GalleryCategory> LoadCategoryArchive(const CString& path, DornelDoc* document, bool* complete)
{
    // A file that does not open returns null with this still true, so the returned pointer has to
    // be tested first.
    if (complete)
        *complete = true;
    GalleryDesignReader reader(document);
    if (!reader.Open(path))
        return {};
    Kernel::CPtr<GalleryCategory> category(new GalleryCategory);
    for (const QString& entry : reader.GetEntries()) {
        // The element lives only until the next ReadEntry, so its object is taken out in the same
        // round.
        IClassProperty* element = reader.ReadEntry(CString(entry));
        IPropHandler* taken = nullptr;
        if (!element || !element->TakeObject(taken, RUNTIME_CLASS(GalleryItem)) || !taken) {
            if (complete)
                *complete = false;
            continue;
        }
        if (auto* item = dynamic_cast<GalleryItem*>(taken))
            category->AddItem(item);
        else {
            element->DiscardObject(taken);
            if (complete)
                *complete = false;
        }
    }
    if (VCClassProperty* root = reader.GetDocumentFork())
        category->SetNameProperties(root);
    return category;
}

struct GalleryDesignReader::State
{
    // The store is built on the session, so the session is declared before it. Members are
    // destroyed in reverse, which puts the entry, whose root also uses the session, first.
    explicit State(DornelDoc* document) : session(document, false, false), store(&session) {}
    VCCompressionArchive archive;
    DornelBinaryMarshall marshall;
    VCClassPropertySession session;
    VCPropertyForkStore store;
    VCCloakroom* cloakroom = nullptr;
    bool loading = false;
    std::unique_ptr<SideStoreScope> sideStore;
    std::unique_ptr<VCClassProperty> entry;
};

GalleryDesignReader::GalleryDesignReader(DornelDoc* document) : m_pDocument(document) {}

GalleryDesignReader::~GalleryDesignReader()
{
    Close();
}

bool GalleryDesignReader::Open(const CString& path)
{
    Close();
    if (!QFileInfo(path.ToQString()).isFile())
        return false;
    auto state = std::make_unique<State>(m_pDocument);
    if (state->archive.OpenArchive(path) < 0)
        return false;
    // The marshall is tied to the archive before StartLoad receives them both. Without a document
    // there is no cloakroom, and loading stays false.
    state->marshall.Prepare(nullptr, &state->archive, false);
    state->cloakroom = m_pDocument ? m_pDocument->GetCloakroom() : nullptr;
    state->loading =
        state->cloakroom && state->cloakroom->StartLoad(&state->archive, VCCloakroom::kLoadQuiet, &state->marshall);
    state->store.SetMarshall(&state->marshall);
    state->store.SetCloakroom(state->cloakroom);
    state->sideStore = std::make_unique<SideStoreScope>(m_pDocument, &state->marshall.GetSideStore());
    try {
        for (const char16_t* fork : kSharedForks)
            GetFromXMLInArchive(state->store, CString(fork), state->archive, true);
        GetFromXMLInArchive(state->store, CString(kDocumentFork), state->archive, true);
    } catch (...) {
        // StartLoad may have succeeded by now, so the half-built state is installed for Close to
        // end the load and release the parts in order.
        m_state = std::move(state);
        Close();
        return false;
    }
    m_state = std::move(state);
    return true;
}

void GalleryDesignReader::Close()
{
    if (!m_state)
        return;
    // StartLoad was given the archive and the marshall, so the load is ended while both still
    // exist, and only if it was started.
    m_state->entry.reset();
    if (m_state->loading)
        m_state->cloakroom->EndLoad();
    m_state->sideStore.reset();
    m_state->archive.CloseArchive(true);
    m_state.reset();
}

bool GalleryDesignReader::IsOpen() const
{
    return m_state != nullptr;
}

VCClassProperty* GalleryDesignReader::GetDocumentFork() const
{
    return m_state ? m_state->store.FindFork(CString(kDocumentFork)) : nullptr;
}

QStringList GalleryDesignReader::GetEntries() const
{
    QStringList entries;
    if (!m_state)
        return entries;
    for (const QString& name : m_state->archive.GetMemberNames())
        if (IsDesignEntry(name))
            entries.push_back(name);
    return entries;
}

bool GalleryDesignReader::HasEntry(const CString& entry) const
{
    return m_state && IsDesignEntry(entry.ToQString()) && m_state->archive.FileExists(entry);
}

IClassProperty* GalleryDesignReader::ReadEntry(const CString& entry)
{
    m_bFailed = false;
    if (!m_state)
        return nullptr;
    // The element returned by the last read dies here, even if this read then fails.
    m_state->entry.reset();
    QByteArray xml;
    if (!HasEntry(entry) || !m_state->archive.Extract(entry, xml)) {
        m_bFailed = true;
        return nullptr;
    }
    auto root = std::make_unique<VCClassProperty>(&m_state->session);
    try {
        VCPropertyXml::Read(xml, *root);
    } catch (...) {
        m_bFailed = true;
        return nullptr;
    }
    // Kept only after the whole XML has parsed. A root without "_item" then returns null with
    // m_bFailed false, which is how LastReadFailed tells an entry with no design from an
    // unreadable one.
    m_state->entry = std::move(root);
    return m_state->entry->FindChild(kItem);
}
