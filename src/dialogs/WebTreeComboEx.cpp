#include "dialogs/WebTreeComboEx.h"

#include <functional>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"

WebTreeComboEx::WebTreeComboEx(QWidget* parent) : QComboBox(parent)
{
    setMaxVisibleItems(20);
}

void WebTreeComboEx::Fill(DornelDoc* document, int& rememberedCount, int& rememberedSelection)
{
    m_pDocument = document;
    clear();
    m_Spreads.clear();
    const auto add = [this](const QString& text, Spread* spread) {
        addItem(text);
        m_Spreads.push_back(spread);
    };
    add(QStringLiteral("All Pages"), nullptr);
    if (document) {
        for (int i = 0; i < document->GetMasterSpreadCount(); ++i)
            if (Spread* master = document->GetMasterSpread(i))
                add(master->GetMasterSpreadName().ToQString(), master);
        std::function<void(Tree*, int)> walk = [&](Tree* node, int depth) {
            for (; node; node = node->GetNextSibling()) {
                if (auto* page = dynamic_cast<WebSiteDocPage*>(node))
                    for (int i = 0; i < document->GetSpreadCount(); ++i)
                        if (Spread* spread = document->GetSpread(i);
                            spread && spread->GetPageProperties() == page->GetPageProperties()) {
                            add(QString(depth * 3, u' ') +
                                    page->GetPageProperties()->GetPageName().ToQString(),
                                spread);
                            break;
                        }
                walk(node->GetFirstChild(), depth + 1);
            }
        };
        walk(document->GetFirstSiteNode(), 0);
        add(LoadResString(IdsPasteboard).ToQString(), document->GetSpecialSpread(0));
    }
    if (count() != rememberedCount) {
        rememberedCount = count();
        rememberedSelection = 0;
    }
    setCurrentIndex(std::clamp(rememberedSelection, 0, count() - 1));
}

Spread* WebTreeComboEx::GetSelectedSpread() const
{
    const int index = currentIndex();
    return index >= 0 && index < int(m_Spreads.size()) ? m_Spreads[size_t(index)] : nullptr;
}
