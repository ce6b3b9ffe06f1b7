// The access keys of menus the user walks by keyboard: each item has one,
// and no two items of one menu share it, so that its letter runs the item
// rather than stepping between those that share it.

#include <gtest/gtest.h>

#include <QChar>
#include <QString>

#include <map>
#include <string>
#include <vector>

#include "platform/ui/VUIMenuResource.h"

namespace {

using Item = VUIMenuResource::Item;

// The letter after the text's single '&' ("&&" is a shown ampersand); a
// null character when it has none, '?' when it has several.
QChar AccessKey(const QString& text)
{
    QChar key;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        if (!key.isNull())
            return u'?';
        key = text.at(i + 1).toLower();
    }
    return key;
}

// Checks the popup's items, and with nested set the popups below it too.
void ExpectOwnAccessKeys(const std::vector<Item>& items, const std::string& where, bool nested)
{
    std::map<QChar, QString> taken;
    for (const Item& item : items) {
        if (item.m_kind == Item::Separator)
            continue;
        const QChar key = AccessKey(item.m_strText);
        EXPECT_FALSE(key.isNull() || key == u'?') << where << ": " << item.m_strText.toStdString();
        const auto [at, fresh] = taken.emplace(key, item.m_strText);
        EXPECT_TRUE(fresh) << where << ": " << item.m_strText.toStdString() << " shares its letter with "
                           << at->second.toStdString();
        if (nested && item.m_kind == Item::Popup)
            ExpectOwnAccessKeys(item.m_children, where + " > " + item.m_strText.toStdString(), true);
    }
}

const Item* FindPopup(const std::vector<Item>& items, const QString& text)
{
    for (const Item& item : items)
        if (item.m_kind == Item::Popup && item.m_strText == text)
            return &item;
    return nullptr;
}

} // namespace

TEST(MenuAccessKeys, EachWebObjectItemHasALetterOfItsOwn)
{
    const VUIMenuResource* menu = VUIMenuResource::Find(101);
    ASSERT_NE(menu, nullptr);
    const Item* insert = FindPopup(menu->GetItems(), QStringLiteral("&Insert"));
    ASSERT_NE(insert, nullptr);
    const Item* webObject = FindPopup(insert->m_children, QStringLiteral("&Web Object"));
    ASSERT_NE(webObject, nullptr);
    ExpectOwnAccessKeys(webObject->m_children, "Insert > Web Object", false);
}

TEST(MenuAccessKeys, EachStoryEditorItemHasALetterOfItsOwn)
{
    const VUIMenuResource* menu = VUIMenuResource::Find(1038);
    ASSERT_NE(menu, nullptr);
    ExpectOwnAccessKeys(menu->GetItems(), "story editor", true);
}
