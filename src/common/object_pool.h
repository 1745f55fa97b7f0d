#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "common/insertion_map.h"
#include "engine/core/node.h"

namespace sumweave {

// Makes one more view of a kind as a child of `parent`.
template <class T>
using ViewTemplate = std::function<T&(Node& parent)>;

inline Node& NodeOf(Node& node) { return node; }
inline Node& NodeOf(const Component& component) { return component.GetNode(); }

// Hands out views, components or plain nodes, and parks them under its parent when they come back. The views
// belong to the tree: the pool never destroys one, and copes when other code does.
template <class T>
class ObjectPool {
 public:
  using Hook = std::function<void(T&)>;

  // Without `needSetActive`, a view that comes back stays active.
  ObjectPool(Node& parent, ViewTemplate<T> createObjectFunc, bool needSetActive = true)
      : m_Parent(parent), m_CreateObjectFunc(std::move(createObjectFunc)), m_NeedSetActive(needSetActive) {}
  virtual ~ObjectPool() = default;

  // Makes `defaultNum` views ahead, each of which passes the create and the recycle hook.
  void Init(int defaultNum, Hook createAction = {}, Hook useAction = {}, Hook recycleAction = {}) {
    CreateAction = std::move(createAction);
    UseAction = std::move(useAction);
    RecycleAction = std::move(recycleAction);
    m_List.clear();
    for (int i = 0; i < defaultNum; ++i) RecycleObject(CreateObject());
  }

  // The view returned last, or a new one, active. If it moves to `parent`, its local placement is reset.
  T& UseObject(Node* parent = nullptr) {
    T* free = ReuseObject();
    T& object = free ? *free : CreateObject();
    UseListener(object);
    Node& node = NodeOf(object);
    if (parent && parent != node.Parent())
      node.SetParent(*parent).SetLocalPosition({}).SetRotation(0).SetScale(1);
    node.SetActive(true);
    return object;
  }

  // Ignores a view that is absent, destroyed or already back.
  void RecycleObject(const Handle<T>& obj) {
    if (!obj || !m_Parent || std::ranges::find(m_List, obj) != m_List.end()) return;
    T& object = *obj;
    Node& node = NodeOf(object);
    if (node.Parent() != m_Parent.Get()) node.SetParent(*m_Parent, Keep::WorldPlacement);
    if (m_NeedSetActive) node.SetActive(false);
    RecycleListener(object);
    m_List.emplace_back(object);
  }

  Hook CreateAction;
  Hook UseAction;
  Hook RecycleAction;

 protected:
  virtual void CreateListener(T& object) { Call(CreateAction, object); }
  virtual void UseListener(T& object) { Call(UseAction, object); }
  virtual void RecycleListener(T& object) { Call(RecycleAction, object); }

 private:
  T& CreateObject() {
    T& object = m_CreateObjectFunc(*m_Parent);
    CreateListener(object);
    return object;
  }

  T* ReuseObject() {
    T* object = nullptr;
    for (; !object && !m_List.empty(); m_List.pop_back()) object = m_List.back().Get();
    return object;
  }

  Handle<Node> m_Parent;
  ViewTemplate<T> m_CreateObjectFunc;
  std::vector<Handle<T>> m_List;
  bool m_NeedSetActive;
};

// One pool for each kind of view.
template <class Key, class T>
class ObjectsPool {
 public:
  using Create = std::function<T&(Key, Node& parent)>;
  using Hook = std::function<void(Key, T&)>;

  ObjectsPool(Node& parent, Create createObjectFunc)
      : m_Parent(parent), m_CreateObjectFunc(std::move(createObjectFunc)) {}

  // `templeteDic` lists the kinds, each with the number of views to make ahead.
  void Init(const InsertionMap<Key, int>& templeteDic, const Hook& createAction = {},
            const Hook& useAction = {}, const Hook& recycleAction = {}) {
    m_Dic.clear();
    for (const auto& [key, count] : templeteDic) {
      const auto bound = [key](const Hook& hook) {
        return [key, hook](T& object) { Call(hook, key, object); };
      };
      ObjectPool<T> pool(*m_Parent, std::bind_front(m_CreateObjectFunc, key));
      pool.Init(count, bound(createAction), bound(useAction), bound(recycleAction));
      m_Dic.emplace(key, pool);
    }
  }

  // Null for a kind that Init did not list.
  T* UseObject(Key type, Node* parent = nullptr) {
    const auto entry = m_Dic.find(type);
    return entry == m_Dic.end() ? nullptr : &entry->second.UseObject(parent);
  }

  void RecycleObject(Key type, const Handle<T>& obj) {
    if (const auto entry = m_Dic.find(type); entry != m_Dic.end()) entry->second.RecycleObject(obj);
  }

 private:
  Handle<Node> m_Parent;
  Create m_CreateObjectFunc;
  std::map<Key, ObjectPool<T>> m_Dic;
};

// A pool as a component, whose parent and template are wired by a template of its own.
template <class T>
class MonoObjectPool : public Component {
 public:
  using Hook = typename ObjectPool<T>::Hook;

  void Init(int defaultNum, Hook createAction = {}, Hook useAction = {}, Hook recycleAction = {},
            bool needSetActive = true) {
    m_ObjectPool.emplace(*m_Parent, m_Template, needSetActive);
    m_ObjectPool->Init(defaultNum, std::move(createAction), std::move(useAction), std::move(recycleAction));
  }
  // The view's component of type `Wanted`.
  template <class Wanted = T>
  Wanted* UseObject(Node* parent = nullptr) {
    return NodeOf(m_ObjectPool->UseObject(parent)).template Get<Wanted>();
  }
  void RecycleObject(const Handle<T>& obj) { m_ObjectPool->RecycleObject(obj); }

  Node* m_Parent = nullptr;
  ViewTemplate<T> m_Template;

 private:
  std::optional<ObjectPool<T>> m_ObjectPool;
};

using MonoObjPool = MonoObjectPool<Component>;

}  // namespace sumweave
