#pragma once

#include <string>
#include <string_view>

#include "base/objects/Delegate.h"
#include "base/reflection/Annotation.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Offers a public method, without parameters or result, as the command of this name:
///
///     RQ_CLASS(Shop, RQRegistBehaviour).Method("Buy", &Shop::Buy).With(CmdAttribute("buy"));
class CmdAttribute : public Annotation {
 public:
  explicit CmdAttribute(std::string cmdName) : name_(std::move(cmdName)) {}

  const std::string& CmdName() const { return name_; }

 private:
  std::string name_;
};

/// Marks an object that offers commands.
class ICammandProvider {
 public:
  virtual ~ICammandProvider() = default;
};

using Cammand = Action;

struct CammandsExt {
  /// The provider's first command of exactly that name, bound to the provider; null when there is none. A method with
  /// parameters or a result is an `ArgumentError`. Main thread only.
  static Cammand GetCammand(ICammandProvider& cmdProvider, std::string_view cmd);
};

}  // namespace RQFrame
