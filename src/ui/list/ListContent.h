#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Tells a `FlexibleList` how its data objects look.
class IListContentProvider {
 public:
  virtual ~IListContentProvider() = default;

  /// A component on the root of the template that shows this data. That root must have a rectangle.
  virtual Handle<Component> GetItemTemplate(const Value& data) = 0;
  /// Makes an instance show the data.
  virtual void SetItemData(Handle<Component> component, const Value& data) = 0;
  /// The item's real height.
  virtual float MeauseItemSize(const Value& data) = 0;
  /// A cheap estimate that stands for the height until the item first comes into view. With 0 or less, the item is
  /// measured as soon as it is added.
  virtual float MeauseItemBlurSize(const Value& data) = 0;
};

/// A provider made of functions. Where one is null, the constant beside it answers.
class ListContentProviderWrapper : public Object, public IListContentProvider {
 public:
  using TemplateFunction = Delegate<Handle<Component>(const Value& data)>;
  using SizeFunction = Delegate<float(const Value& data)>;
  using BindFunction = Delegate<void(Handle<Component> component, const Value& data)>;

  BindFunction funcSetItemData;
  TemplateFunction funcGetItemTemplate;
  Handle<Component> constTemplate;
  SizeFunction funcMeauseItemSize;
  float itemSize = 0.0f;
  SizeFunction funcMeauseItemBlurSize;
  float itemBlurSize = -1.0f;

  ListContentProviderWrapper(TemplateFunction getTemplate, SizeFunction size, BindFunction bind, SizeFunction estimate);
  ListContentProviderWrapper(TemplateFunction getTemplate, BindFunction bind);
  ListContentProviderWrapper(Handle<Component> itemTemplate, BindFunction bind);

  /// These set a constant and give the wrapper: `New<ContentProviderWrapper>(row, bind)->ItemSize(80)`.
  std::shared_ptr<ListContentProviderWrapper> ItemSize(float size);
  std::shared_ptr<ListContentProviderWrapper> ItemBlurSize(float size);

  Handle<Component> GetItemTemplate(const Value& data) override;
  void SetItemData(Handle<Component> component, const Value& data) override { funcSetItemData(component, data); }
  float MeauseItemSize(const Value& data) override;
  float MeauseItemBlurSize(const Value& data) override;
};

}  // namespace RQFrame
