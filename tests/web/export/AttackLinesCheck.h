#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

#include "ExportTestFiles.h"
#include "support/TempDir.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"

// Publishes a site with the text in the texts under test into the folder
// and gives the page to look at; empty when publishing failed.
using PublishWithText = std::function<QString(const QString& text, const QString& folder)>;

// Every attack line in place of plain words: the page validates, the
// browser builds the same elements and attributes as from plain words and
// keeps the page's title, and no address runs script when followed (but
// the ones the page writes itself, given).
inline void ExpectAttackLinesStayText(const PublishWithText& publish, const QString& title,
                                      const QStringList& ownScriptAddresses = {})
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    TempDir clean;
    const QString cleanPage = publish(QStringLiteral("Plain words"), clean.Path());
    ASSERT_FALSE(cleanPage.isEmpty());
    ASSERT_TRUE(IsValidHtml401(cleanPage));
    const QString cleanDom = DumpDomWithChromium(cleanPage);
    ASSERT_FALSE(cleanDom.isEmpty()) << "chromium did not run";
    ASSERT_EQ(DomTitle(cleanDom), title);
    ASSERT_TRUE(cleanDom.contains(QStringLiteral("Plain words"))) << cleanDom.toStdString();
    const QString cleanShape = DomStructure(cleanDom).join(u' ');
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (const QString& attack : attacks) {
        const std::string where = attack.toStdString();
        TempDir out;
        const QString page = publish(attack, out.Path());
        ASSERT_FALSE(page.isEmpty()) << where;
        EXPECT_TRUE(IsValidHtml401(page)) << where << "\n" << ReadAll(page).toStdString();
        const QString dom = DumpDomWithChromium(page);
        ASSERT_FALSE(dom.isEmpty()) << where;
        EXPECT_EQ(DomTitle(dom), title) << where;
        for (auto it = href.globalMatch(dom); it.hasNext();) {
            const QString address = it.next().captured(1).trimmed();
            EXPECT_FALSE(address.startsWith(QStringLiteral("javascript:"), Qt::CaseInsensitive) &&
                         !ownScriptAddresses.contains(address))
                << where << ": " << address.toStdString();
        }
        EXPECT_EQ(DomStructure(dom).join(u' ').toStdString(), cleanShape.toStdString()) << where;
    }
}
