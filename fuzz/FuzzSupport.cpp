/*
 * Carries one fuzz input from raw bytes through a reader and back out through a writer. Building
 * an Input starts the application once per process and splits off the first byte as selector; the
 * rest goes to a reader, as an archive or as property XML. Readers run inside Accepted, which
 * turns a CException into false and a noted reason, while other exceptions escape. The reason
 * lives in one process-wide string that keeps the first refusal until TakeRefusal empties it, so a
 * caller clears it before each input. Objects handed out belong to the caller and go back through
 * Release.
 */
#include "FuzzSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <utility>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"

void TessaryRegisterAllClasses();

namespace Fuzz {

namespace {

// The JPEG library makes thread-local state on its first use. Made late in
// a run, the g++ leak checker may misread where that state lies and crash
// (it depends on where the heap put it); made first, it lies at the same
// place in every run.
void MakeThreadLocalPictureState()
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::white);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Both directions run here, so encoder and decoder each get their first use. Where the picture
    // cannot be written as JPEG there is nothing to decode.
    if (pixel.save(&buffer, "JPEG"))
        (void)QImage::fromData(jpeg, "JPEG");
}

} // namespace

// The folder is made on the first call and shared by later ones. Its name ends in a random part,
// so fuzz processes running side by side do not overwrite each other's files.
QString TempFilePath(const QString& name)
{
    static QTemporaryDir dir(QDir::tempPath() + "/tessary-fuzz-XXXXXX");
    return dir.filePath(name);
}

// Truncating matters because targets reuse a path: a short input after a long one would otherwise
// keep the old tail. A partial write also answers false.
bool WriteInputFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size);
}

namespace {
// Set by a target that needs widgets before the first Start.
bool g_withWidgets = false;
} // namespace

// The flag is read just once, when the first Start builds the application, so it has to be set
// ahead of that call; setting it later changes nothing.
void StartWithWidgets()
{
    g_withWidgets = true;
    Start();
}

void Start()
{
    // Initialising a static runs the lambda once, even with several threads calling, and later
    // calls fall straight through.
    static const bool started = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt keeps references to argc and argv for the life of the application, so they are static
        // and not locals of the lambda.
        static int argc = 1;
        static char name[] = "tessary-fuzz";
        static char* argv[] = {name, nullptr};
        // Lives as long as the process: the fuzzer never returns to main.
        if (g_withWidgets)
            new QApplication(argc, argv);
        else
            new QGuiApplication(argc, argv);
        TessaryRegisterAllClasses();
        MakeThreadLocalPictureState();
        return true;
    }();
    (void)started;
}

// The bytes 02 41 42 give selector 2 and bytes "AB". One byte gives a selector and empty bytes;
// none leaves selector 0. The bytes are copied, so the fuzzer's buffer need not outlive the call.
Input::Input(const uint8_t* data, size_t size)
{
    Start();
    if (size == 0)
        return;
    selector = data[0];
    bytes = QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
}

namespace {
std::string g_refusal;
}

// The first reason wins, since later ones often follow from it. A null or empty reason becomes
// "refused", because an empty string stands for no refusal.
void NoteRefusal(const char* reason)
{
    if (g_refusal.empty())
        g_refusal = reason && *reason ? reason : "refused";
}

std::string TakeRefusal()
{
    return std::exchange(g_refusal, std::string());
}

bool Accepted(const std::function<void()>& read)
{
    try {
        read();
    } catch (const CException& e) {
        NoteRefusal(e.what());
        return false;
    }
    return true;
}

void ReadArchive(const QByteArray& bytes, const std::function<void(CArchive&)>& read, CDocument* document)
{
    CMemFile file(bytes);
    CArchive in(&file, CArchive::load, document);
    read(in);
}

// The root belongs to the session, which ends with this call, so read must not keep pointers into
// it. The item cap is set before parsing, so it already bounds the XML reader.
void ReadProperties(const QByteArray& xml, const std::function<void(VCClassProperty&)>& read, IDocument* document)
{
    VCClassPropertySession session(document, false, false);
    session.SetMaxItems(kMaxItems);
    VCPropertyXml::Read(xml, *session.GetRoot());
    read(*session.GetRoot());
}

void StoreBothForms(CObject* object)
{
    StoreArchive(object);
    if (auto* handler = dynamic_cast<IPropHandler*>(object))
        StoreProperties(*handler);
}

// A refused read leaves handler null. An object that is an IPropHandler but no CObject cannot be
// returned, so it is released here and the answer is null.
CObject* TakeObject(const QByteArray& xml, const CRuntimeClass* requested)
{
    IPropHandler* handler = nullptr;
    Accepted([&] {
        ReadProperties(xml, [&](VCClassProperty& root) {
            if (!root.TakeObject(handler, requested)) {
                handler = nullptr;
                NoteRefusal("no object taken");
            }
        });
    });
    auto* object = dynamic_cast<CObject*>(handler);
    if (handler && !object)
        Release(handler);
    return object;
}

CObject* ReadObjectOfClass(const QByteArray& bytes, const CRuntimeClass* requested, bool properties)
{
    if (properties)
        return TakeObject(bytes, requested);
    CObject* object = nullptr;
    // When ReadObject throws, the assignment never happens, so object is still null.
    Accepted([&] { ReadArchive(bytes, [&](CArchive& ar) { object = ar.ReadObject(requested); }); });
    return object;
}

void StoreArchive(const std::function<void(CArchive&)>& write, CDocument* document)
{
    CMemFile file;
    CArchive out(&file, CArchive::store, document);
    write(out);
    out.Close();
}

void StoreArchive(const CObject* object, CDocument* document)
{
    StoreArchive([&](CArchive& ar) { ar.WriteObject(object); }, document);
}

void StoreProperties(const std::function<void(VCClassProperty&)>& write, IDocument* document)
{
    VCClassPropertySession session(document, false, false);
    write(*session.GetRoot());
    // The text is built and dropped: running the writer over what was read is the point.
    const QByteArray xml = VCPropertyXml::Write(*session.GetRoot());
    (void)xml;
}

void StoreProperties(IPropHandler& object, IDocument* document)
{
    StoreProperties([&](VCClassProperty& root) { root.PutObject(object.GetOutputRuntimeClassName(), &object); },
                    document);
}

namespace {

// T is the static type the caller holds, CObject or IPropHandler; the cast finds out at run time
// whether the object is shared. Null is accepted and does nothing.
template <typename T> void ReleaseAny(T* object)
{
    if (!object)
        return;
    if (auto* shared = dynamic_cast<Kernel::CRefCount*>(object)) {
        // The last reference deletes it; others (if any) keep it.
        Kernel::CPtr<Kernel::CRefCount> last(shared);
        return;
    }
    delete object;
}

} // namespace

void Release(CObject* object)
{
    ReleaseAny(object);
}

void Release(IPropHandler* object)
{
    ReleaseAny(object);
}

// The cap is set before control returns, so it holds for whatever the caller then expands. The
// archive works on the caller's file, which must stay alive as long as the archive is read.
bool OpenPackage(CMemFile& file, VCCompressionArchive& archive)
{
    const int status = archive.OpenArchive(&file);
    archive.SetMaxExpandedSize(kMaxExpandedBytes);
    if (status == VCCompressionArchive::kOk)
        return true;
    NoteRefusal(VCCompressionArchive::GetErrorText(status).ToUtf8().constData());
    return false;
}

} // namespace Fuzz
