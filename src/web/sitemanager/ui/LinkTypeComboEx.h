#pragma once

#include <QComboBox>

// The kind filter of the hyperlink list: "All Links", "Objects", "Text
// Links", "Document Frames", "Navigation Tree", each with its image.
class LinkTypeComboEx : public QComboBox
{
    Q_OBJECT

public:
    explicit LinkTypeComboEx(QWidget* parent = nullptr);
};
