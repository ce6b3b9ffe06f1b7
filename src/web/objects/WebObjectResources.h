#pragma once

// What the web objects tell the model's walks: the resources each kind
// refers to (ResourceVisitor), the mends of old-style resources after a
// document is read (ResourceFixVisitor), and the links held inside
// marquees and forms and which bars are custom (InternalHyperlinkVisitor).
class WebObjectResources
{
public:
    static void Install();
};
