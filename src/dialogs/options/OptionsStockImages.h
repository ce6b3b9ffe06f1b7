#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The pictures offered for a toolbar button: the program's strip of stock
// pictures (16 by 16 pixels each), then every bitmap with an alpha channel,
// 16 pixels wide and 15 or 16 high, in the installation's "ToolBar Icons"
// folder, in name order. Icon ids count from 1.
class OptionsStockImages
{
public:
    OptionsStockImages();
    // From the strip (its width a multiple of 16) and a folder of the
    // user's own; either may be empty.
    OptionsStockImages(const QImage& strip, const QString& folder);

    // The strip of stock pictures the program ships, one 16-pixel cell each.
    static QImage StockStrip();
    // The folder the installation names under "Install", "Target", with
    // "ToolBar Icons/" appended; empty without an installation registry.
    static QString InstallFolder();

    int GetCount() const { return static_cast<int>(m_images.size()); }
    // The picture of icon id 1 to GetCount(); null for another.
    QImage GetImage(int iconId) const;

private:
    void AddStrip(const QImage& strip);
    void AddFolder(const QString& folder);

    std::vector<QImage> m_images;
};
