/*
 * Registers the purse's gold as a property that binders can follow, and makes the one purse on
 * first use.
 */
#include "Purse.h"

#include "base/reflection/Register.h"
#include "foundation/binding/ObjectRegistor.h"

namespace Sample {

using namespace RQFrame;

RQ_CLASS(Purse, ObservableObject).With(ObjectRegistAttribute()).Property("Gold", &Purse::Gold, &Purse::SetGold);

Purse& Purse::OfPlayer() {
  static const auto purse = New<Purse>();
  return *purse;
}

}  // namespace Sample
