// Links of every kind and the bookmark tree that holds them, by the first
// byte: 0 a link from the archive form, 1 a link from property XML, 2 a
// bookmark manager from the archive form, 3 one from property XML.

#include "FuzzSupport.h"

#include <memory>

#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/Hyperlink.h"
#include "platform/common/VCClassProperty.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CArchive.h"

namespace {

// What was read, used as the program uses a link: copied, compared,
// described and stored.
void Use(Hyperlink& link)
{
    Hyperlink copy(link);
    (void)copy.IsEqual(link);
    CString text;
    link.GetDescription(text, nullptr, false);
    link.GetDescription(text, nullptr, true);
    int page = 0;
    link.ParseAnchor(page, text);
    (void)link.GetTargetPage();
    (void)link.GetECommActionUrl();
    (void)link.m_Target.GetTargetString();
    Fuzz::StoreArchive(&link);
    Fuzz::StoreProperties(link);
}

void Use(BookmarkManager& manager)
{
    for (Tree* child = manager.GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* bookmark = dynamic_cast<Bookmark*>(child)) {
            Use(bookmark->GetLink());
            (void)manager.FindTopLevelBookmark(bookmark->GetName());
        }
    Fuzz::StoreArchive(&manager);
    Fuzz::StoreProperties(manager);
}

template <typename T> void FromArchive(const QByteArray& bytes)
{
    std::unique_ptr<T> read;
    if (Fuzz::Accepted([&] {
            Fuzz::ReadArchive(bytes, [&](CArchive& ar) { read.reset(static_cast<T*>(ar.ReadObject(RUNTIME_CLASS(T)))); });
        }) && read)
        Use(*read);
}

template <typename T> void FromProperties(const QByteArray& bytes)
{
    if (auto read = Fuzz::TakeFromProperties<T>(bytes))
        Use(*read);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    switch (input.selector % 4) {
    case 0:
        FromArchive<Hyperlink>(input.bytes);
        break;
    case 1:
        FromProperties<Hyperlink>(input.bytes);
        break;
    case 2:
        FromArchive<BookmarkManager>(input.bytes);
        break;
    default:
        FromProperties<BookmarkManager>(input.bytes);
        break;
    }
    return 0;
}
