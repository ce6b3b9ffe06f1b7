// Links of every kind and the bookmark tree that holds them, by the first
// byte: 0 a link from the archive form, 1 a link from property XML, 2 a
// bookmark manager from the archive form, 3 one from property XML, 4 an
// e-mail link text, 5 a user-data link text, 6 an anchor text ("%d#%s").

#include "FuzzSupport.h"

#include <memory>

#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/Hyperlink.h"
#include "model/links/AnchorText.h"
#include "model/links/MailtoLink.h"
#include "platform/common/properties/VCClassProperty.h"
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
    CString target;
    (void)link.GetECommActionUrl(nullptr, target);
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

// A link text as the link dialog reads it: every field shown as typed and
// stored again; what was stored reads back to the same fields.
void UseEmailText(const CString& text)
{
    MailtoLink link = MailtoLink::Parse(text);
    const CString* fields[] = {&link.m_strCc, &link.m_strBcc, &link.m_strSubject, &link.m_strBody};
    MailtoLink typed;
    typed.m_strAddress = link.m_strAddress;
    CString* retyped[] = {&typed.m_strCc, &typed.m_strBcc, &typed.m_strSubject, &typed.m_strBody};
    for (int i = 0; i < 4; ++i)
        *retyped[i] = MailtoLink::EncodeField(MailtoLink::DecodeField(*fields[i]));
    const CString stored = typed.Compose();
    const MailtoLink again = MailtoLink::Parse(stored);
    if (!stored.IsEmpty() && MailtoLink::DecodeField(again.m_strSubject) !=
                                 MailtoLink::DecodeField(CString(typed.m_strSubject.ToQString().trimmed())))
        __builtin_trap();
    (void)IsValidEmailAddress(link.m_strAddress);
}

void UseUserDataText(const CString& text)
{
    MailtoLink fields;
    const int detail = MailtoLink::ParseUserDataText(text, 21, fields);
    fields.m_strAddress = CString(u"me@example.org");
    (void)MailtoLink::ComposeUserDataText(detail, detail == 8 || detail == 19, fields);
}

void UseAnchorText(const CString& text)
{
    int page = 0;
    CString name;
    ParseAnchorText(text, page, name);
    Hyperlink link;
    link.SetAnchor(page, name);
    int again = 0;
    CString sameName;
    link.ParseAnchor(again, sameName);
    if (again != page || (name.Find(u'#') < 0 && sameName != name))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    switch (input.selector % 7) {
    case 0:
        FromArchive<Hyperlink>(input.bytes);
        break;
    case 1:
        FromProperties<Hyperlink>(input.bytes);
        break;
    case 2:
        FromArchive<BookmarkManager>(input.bytes);
        break;
    case 3:
        FromProperties<BookmarkManager>(input.bytes);
        break;
    case 4:
        UseEmailText(CString(QString::fromUtf8(input.bytes)));
        break;
    case 5:
        UseUserDataText(CString(QString::fromUtf8(input.bytes)));
        break;
    default:
        UseAnchorText(CString(QString::fromUtf8(input.bytes)));
        break;
    }
    return 0;
}
