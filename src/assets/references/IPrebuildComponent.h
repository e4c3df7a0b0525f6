#pragma once

namespace RQFrame {

/// Marks a component whose references into bundles a content tool may want to look at before packing.
class IPrebuildComponent {
 public:
  virtual ~IPrebuildComponent() = default;
};

}  // namespace RQFrame
