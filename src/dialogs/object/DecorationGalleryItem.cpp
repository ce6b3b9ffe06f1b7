/*
 * Builds the entries of the border-art list and the label each one shows.
 */
#include "dialogs/object/DecorationGalleryItem.h"

DecorationGalleryItem::DecorationGalleryItem(const CString& name, const CString& gallery, const CString& entry,
                                             bool fromUser)
    : m_strName(name), m_strGallery(gallery), m_strEntry(entry), m_strLabel(MakeLabel(gallery, name)),
      m_bFromUser(fromUser)
{
}

DecorationGalleryItem DecorationGalleryItem::Temporary(const CString& label)
{
    // The entry string stays empty, which is what IsTemporary tests, so an item for a stored
    // design needs a non-empty entry.
    DecorationGalleryItem item;
    item.m_strLabel = label;
    item.m_bFromUser = true;
    return item;
}

CString DecorationGalleryItem::MakeLabel(const CString& gallery, const CString& name)
{
    return CString(gallery.ToQString() + QStringLiteral(": ") + name.ToQString());
}
