/*
 * Registers the four layout properties for reflection by getter and setter, so a value set through
 * reflection also passes through Change and marks the layout dirty.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(LayoutElement, LayoutComponent)
    .Property("MinSize", &LayoutElement::MinSize, &LayoutElement::SetMinSize)
    .Property("PreferredSize", &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize)
    .Property("FlexibleSize", &LayoutElement::FlexibleSize, &LayoutElement::SetFlexibleSize)
    .Property("IgnoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout);

}  // namespace Engine
