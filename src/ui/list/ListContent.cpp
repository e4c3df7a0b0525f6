/*
 * Answers a list's questions about its data by calling stored functions, with a constant as the
 * fallback for template, height and estimate. The constructors decide which of the two is filled.
 * Binding has no such constant.
 */
#include "ui/list/ListContent.h"

namespace RQFrame {

ListContentProviderWrapper::ListContentProviderWrapper(TemplateFunction getTemplate, SizeFunction size,
                                                       BindFunction bind, SizeFunction estimate)
    : funcSetItemData(std::move(bind)),
      funcGetItemTemplate(std::move(getTemplate)),
      funcMeauseItemSize(std::move(size)),
      funcMeauseItemBlurSize(std::move(estimate)) {}

// No size function is set here, so heights come from `itemSize`, 0 until `ItemSize` is called. The
// estimate stays at -1, which asks for measuring at once.
ListContentProviderWrapper::ListContentProviderWrapper(TemplateFunction getTemplate, BindFunction bind)
    : funcSetItemData(std::move(bind)), funcGetItemTemplate(std::move(getTemplate)) {}

ListContentProviderWrapper::ListContentProviderWrapper(Handle<Component> itemTemplate, BindFunction bind)
    : funcSetItemData(std::move(bind)), constTemplate(itemTemplate) {}

// The constant counts only while there is no size function: after `ItemSize(80)`, a wrapper with
// one still answers with the function's result.
std::shared_ptr<ListContentProviderWrapper> ListContentProviderWrapper::ItemSize(float size) {
  itemSize = size;
  return Shared(this);
}

std::shared_ptr<ListContentProviderWrapper> ListContentProviderWrapper::ItemBlurSize(float size) {
  itemBlurSize = size;
  return Shared(this);
}

Handle<Component> ListContentProviderWrapper::GetItemTemplate(const Value& data) {
  return funcGetItemTemplate ? funcGetItemTemplate(data) : constTemplate;
}

float ListContentProviderWrapper::MeauseItemSize(const Value& data) {
  return funcMeauseItemSize ? funcMeauseItemSize(data) : itemSize;
}

float ListContentProviderWrapper::MeauseItemBlurSize(const Value& data) {
  return funcMeauseItemBlurSize ? funcMeauseItemBlurSize(data) : itemBlurSize;
}

}  // namespace RQFrame
