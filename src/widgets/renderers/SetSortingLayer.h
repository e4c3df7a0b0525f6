#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Puts every renderer from its object down, active or not, into one sorting layer and order, in its first frame.
class SetSortingLayer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int orderInLayer = 0;
  /// The canvases too.
  bool setCanvas = false;
  /// Adds `orderInLayer` to each order in place of replacing it, and does so again at every call.
  bool addOrderTo = false;

  void SetOrder();
  void ResetOrder(int newOrder);

 protected:
  void OnStarted() override { SetOrder(); }

 private:
  template <class Sorted>
  void SetOrderOfAll();
};

}  // namespace RQFrame
