#pragma once

#include <QComboBox>

// The checker page's group filter: all problems, or one group's.
class ErrorTypeComboEx : public QComboBox
{
    Q_OBJECT

public:
    explicit ErrorTypeComboEx(QWidget* parent = nullptr);
    // The entries in order, each with the icon of its index.
    void Fill();
};
