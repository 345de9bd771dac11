#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace sorvane {

/// A tool that works through everything at and below one node when an author asks it to.
class SceneOptimizer : public Component {
 public:
  Ref<Node> rootOfObjForOptimization;

  virtual void Optimize() = 0;

  /// Appends the root and all below it, each before its children.
  static void GetChildElements(const Ref<Node>& root, std::vector<Ref<Node>>& tmpList) {
    const std::vector<Ref<Node>> subtree = root->Subtree();
    tmpList.insert(tmpList.end(), subtree.begin(), subtree.end());
  }

 protected:
  std::vector<Ref<Node>> Collected() const {
    std::vector<Ref<Node>> nodes;
    GetChildElements(rootOfObjForOptimization, nodes);
    return nodes;
  }
};

}  // namespace sorvane
