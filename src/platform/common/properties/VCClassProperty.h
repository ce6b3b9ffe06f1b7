#pragma once

#include <QHash>
#include <QVector>

#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CString.h"

// The property-tree node: ordered named values (one value per name) and
// ordered named children (several may share a name, forming a list). A node
// that holds an object also carries the object's class name; the class name
// is an attribute of the node, never one of its values, so it cannot clash
// with a key.
//
// A node answers the session of the root of its tree; without one it writes
// only values that differ from their defaults and reads without filling
// defaults.
class VCClassProperty : public IClassProperty
{
public:
    explicit VCClassProperty(VCClassPropertySession* session = nullptr);
    ~VCClassProperty() override;
    VCClassProperty(const VCClassProperty&) = delete;
    VCClassProperty& operator=(const VCClassProperty&) = delete;

    // Reading.
    IClassProperty* FindChild(const CString& name) const override;
    void GetChildren(const CString& name, QVector<IClassProperty*>& out) const override;
    bool GetValue(const CString& name, CVariant& out) const override;
    bool FillsDefaults() const override;
    void GetValueNames(QVector<CString>& out) const override;
    void GetChildNames(QVector<CString>& out) const override;

    // Writing. SetValue replaces a value of the same name in its place.
    IClassProperty* AddChild(const CString& name) override;
    void SetValue(const CString& name, const CVariant& value) override;
    bool WritesAllValues() const override;

    // Records the class name and lets the object write its properties into
    // this node. Nothing is stored for a null name or object.
    void PutObject(const char* className, IPropHandler* object) override;
    // Creates the object of the stored class and reads it through its
    // SetProperties. Answers false, with out untouched and nothing left
    // behind, when the node holds no object, the class is not registered,
    // is not `expected` or derived from it (checked before anything is
    // created), cannot be created, is not a property handler, or its
    // SetProperties fails.
    bool TakeObject(IPropHandler*& out, const CRuntimeClass* expected = nullptr) override;
    void DiscardObject(IPropHandler* object) override;

    VCClassPropertySession* GetSession() const override;

    // Keys written in code. Such keys are shared: a tree of many nodes
    // holds each one once.
    IClassProperty* FindChild(const char16_t* name) const override;
    void GetChildren(const char16_t* name, QVector<IClassProperty*>& out) const override;
    bool GetValue(const char16_t* name, CVariant& out) const override;
    IClassProperty* AddChild(const char16_t* name) override;
    void SetValue(const char16_t* name, const CVariant& value) override;

    // The node's own session (a root's); children answer their root's.
    void SetSession(VCClassPropertySession* session) { m_session = session; }
    VCClassProperty* GetParent() const { return m_parent; }
    VCClassProperty* GetRoot() const { return m_root; }

    // The stored class name; empty when the node holds no object.
    bool HasObject() const { return !m_className.IsEmpty(); }
    // Whether the nodes below this one go at most maxDepth levels deep and
    // every object they and this node hold is of one of classes exactly (a
    // class derived from one of them is not).
    bool HoldsOnlyObjectsOf(std::span<const CRuntimeClass* const> classes, int maxDepth) const;
    // Adds a child of that name below parent for each object, in order, and
    // puts the object in it under its output class (a null object leaves
    // its child empty). An object canPutApart allows is written on a kept
    // thread (OrderedParallelBuild), where it may write only objects of
    // classesApart: any other class gives it back to be written here.
    static void PutObjectsInOrder(IClassProperty* parent, const char16_t* name, std::span<IPropHandler* const> objects,
                                  std::span<const CRuntimeClass* const> classesApart,
                                  const std::function<bool(qsizetype index)>& canPutApart);
    const CString& GetClassName() const { return m_className; }
    void SetClassName(const CString& name) { m_className = name; }

    // Values and children by position, in stored order.
    int GetValueCount() const { return static_cast<int>(m_values.size()); }
    const CString& GetValueName(int index) const { return m_values[index].first; }
    const CVariant& GetValueAt(int index) const { return m_values[index].second; }
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    const CString& GetChildName(int index) const { return m_children[index].first; }
    VCClassProperty* GetChildAt(int index) const { return m_children[index].second.get(); }
    VCClassProperty* AddChildNode(const CString& name);
    VCClassProperty* AddChildNode(const char16_t* name);
    // For readers that make each distinct key only once themselves: the key
    // is kept as given. AppendValue takes a key the node does not hold yet
    // (the reader has asked HasValue).
    VCClassProperty* AppendChildNode(CString name);
    void AppendValue(CString name, CVariant value);

    bool HasValue(const CString& name) const { return FindValueIndex(name) >= 0; }
    bool RemoveValue(const CString& name);

    // Empties the node: class name, values and children.
    void Clear();
    // Moves the children out (the node keeps its class name and values).
    using Children = std::vector<std::pair<CString, std::unique_ptr<VCClassProperty>>>;
    Children TakeChildren();
    // Replaces this node's content with a deep copy of the other's; the
    // node keeps its own place and session.
    void CopyFrom(const VCClassProperty& other);
    // Moves the other node's content into this one (the other is left empty).
    void TakeContentFrom(VCClassProperty& other);
    // Moves the other node's values and children after this one's (the
    // other is left empty); the other's children must answer this tree's
    // root already (BuildFor). False, with nothing moved, when the other
    // holds a class name or a value whose name this node holds.
    bool AppendContentFrom(VCClassProperty& other);
    // For readers that build a tree apart and then move it into `destination`:
    // this empty, loose node and the nodes added below it answer the
    // destination's root (and session) from the start, so the move need not
    // visit them.
    void BuildFor(const VCClassProperty& destination);

    // Same class name, same values in the same order, same children (names
    // and content) in the same order.
    bool operator==(const VCClassProperty& other) const;
    bool operator!=(const VCClassProperty& other) const { return !(*this == other); }

private:
    // Most nodes hold a handful of values: a scan beats hashing them, and
    // the index is built only for larger nodes.
    static constexpr std::size_t kLinearLookupLimit = 12;
    int FindValueIndex(const CString& name) const;
    int FindValueIndex(const char16_t* name) const;
    void AddValue(CString name, CVariant value);
    VCClassProperty* AddSharedChild(CString name);
    void RebuildIndex();
    void SetRootBelow(VCClassProperty* root);

    VCClassPropertySession* m_session = nullptr;
    VCClassProperty* m_parent = nullptr;
    // Readers ask for the root's session once for nearly every value they
    // miss: kept here rather than found by walking up each time.
    VCClassProperty* m_root = this;
    CString m_className;
    std::vector<std::pair<CString, CVariant>> m_values;
    QHash<CString, int> m_index;
    Children m_children;
};
