#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/node.h"

// The views that are made by resource path. A template is a function that fills a new node with a view's
// parts and wires its component's fields; it is how the managers open views that they cannot name.
namespace sumweave::Templates {

using Builder = std::function<void(Node& root)>;

// Replaces an earlier template of that path.
void Register(std::string path, Builder build);
// Null when there is none.
const Builder* Find(std::string_view path);

// Builds the template as the last child of `parent`, named after the end of its path. The components get
// their OnCreate once all is wired. Null, and an error in the log, when there is no such template.
Node* Instantiate(std::string_view path, Node& parent);

// The same, giving the component on the root.
template <class T>
T* Instantiate(std::string_view path, Node& parent) {
  Node* root = Instantiate(path, parent);
  return root ? root->Get<T>() : nullptr;
}

}  // namespace sumweave::Templates
