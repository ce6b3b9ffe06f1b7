// The application's settings archive, read from a file: a package with the
// fork "document" or the older single-object file. Whatever was read, the
// defaults must fill every option and the store must save again. Also
// the keys of document defaults (story deltas, font maps) on their own,
// and the store of recently used sites.

#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include "settings/AppAttributesMgr.h"
#include "settings/KeyFontMap.h"
#include "settings/KeyStory.h"
#include "settings/RecentFileList.h"
#include "settings/SettingsArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    // Selectors 1 to 4: a stored story default or font map, from an archive
    // (1, 2) or property XML (3, 4), which must store again.
    if (input.selector >= 1 && input.selector <= 4) {
        const CRuntimeClass* key = input.selector % 2 ? RUNTIME_CLASS(KeyStory) : RUNTIME_CLASS(KeyFontMap);
        if (CObject* read = Fuzz::ReadObjectOfClass(input.bytes, key, input.selector >= 3)) {
            Fuzz::StoreBothForms(read);
            Fuzz::Release(read);
        }
        return 0;
    }
    // Selector 5: the recent-site store as the program reads it at start:
    // at most the maximum entries, newest first, and it stores again.
    if (input.selector == 5) {
        static const bool folder = [] {
            qputenv("XDG_CONFIG_HOME", Fuzz::TempFilePath("config").toUtf8());
            return true;
        }();
        (void)folder;
        const QString store = RecentFileList::GetStorePath().ToQString();
        QDir().mkpath(QFileInfo(store).path());
        {
            QFile file(store);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 0;
            file.write(input.bytes);
        }
        RecentFileList list(0, CString(u"Recent File List"), CString(u"File%d"), 8, 30);
        if (!Fuzz::Accepted([&] { list.ReadList(); }))
            return 0;
        if (list.GetCount() > 8)
            std::abort();
        for (int i = 1; i < list.GetCount(); ++i)
            if (list.GetItem(i - 1)->GetFileTime() < list.GetItem(i)->GetFileTime())
                std::abort();
        list.WriteList();
        RecentFileList again(0, CString(u"Recent File List"), CString(u"File%d"), 8, 30);
        again.ReadList();
        if (again.GetCount() != list.GetCount())
            std::abort();
        for (int i = 0; i < list.GetCount(); ++i)
            if (again.GetName(i) != list.GetName(i))
                std::abort();
        return 0;
    }
    const QString path = Fuzz::TempFilePath("Attributes.zip");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(input.bytes);
    }
    AppAttributesMgr attributes;
    bool loaded = false;
    if (!Fuzz::Accepted([&] { loaded = SettingsArchive::Load(CString(path), attributes); }))
        return 0;
    if (!loaded)
        Fuzz::NoteRefusal("the settings archive was not read");
    attributes.SetDefaults();
    for (const auto& option : AppAttributesMgr::GetOptionDefaults())
        if (!attributes.Contains(option.first))
            std::abort();
    if (!SettingsArchive::Save(CString(Fuzz::TempFilePath("saved.zip")), attributes))
        std::abort();
    return 0;
}
