#pragma once

#include <QMdiArea>

// The main window's MDI client: the area that holds the document windows.
class DNMdiClient : public QMdiArea
{
public:
    explicit DNMdiClient(QWidget* parent = nullptr);
};
