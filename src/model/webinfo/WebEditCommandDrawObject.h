#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to an object: shows and selects it. Its edit goes through the menu
// command that edits the object's class, posted to the main window so that
// it runs later through the ordinary command road; the file tree and the
// resource list edit the object in place where its class allows.
class WebEditCommandDrawObject : public WebEditCommand
{
public:
    explicit WebEditCommandDrawObject(DrawObject* object);

    WebEditCommandDrawObject* Clone() const override;
    void Display(StoryNavigator* navigator) override;
    void Edit(StoryNavigator* navigator) override;
    bool CanEditFromFileTree() const override;
    void EditFromFileTree(StoryNavigator* navigator) override;
    bool CanEditResource() const override;
    // Edits, then walks the object (or the one that replaced it).
    void EditResource(StoryNavigator* navigator, WebFileVisitor& visitor) override;
    // The object's own files: the object walked with the visitor.
    void AddOutputFiles(WebFileVisitor& visitor) override;

    DrawObject* GetObject() const { return m_pObject; }
    // The classes whose editor works on the object where it stands.
    static bool IsEditedInPlace(const DrawObject* object);

protected:
    // A kind of object action with its own tests and editor.
    WebEditCommandDrawObject(DrawObject* object, unsigned tests, Editor editor);
    WebEditCommandDrawObject(const WebEditCommandDrawObject&) = default;

    // The in-place editor; the object that stands afterwards (a
    // replacement, or the object itself) goes to made. False when no
    // editor ran.
    bool EditInPlace(StoryNavigator* navigator, DrawObject** made = nullptr);

private:
    DrawObject* m_pObject;
};
