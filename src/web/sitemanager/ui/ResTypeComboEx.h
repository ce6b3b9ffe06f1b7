#pragma once

#include <QComboBox>

// The kind filter of the resource list: "All", "Images", "Media", "Linked
// Files", "HTML code resources", "Scripts, Applets etc.", "Site".
class ResTypeComboEx : public QComboBox
{
    Q_OBJECT

public:
    enum Type
    {
        All = 0,
        Images = 1,
        Media = 2,
        LinkedFiles = 3,
        HtmlCode = 4,
        Scripts = 5,
        Site = 6,
    };

    explicit ResTypeComboEx(QWidget* parent = nullptr);
};
