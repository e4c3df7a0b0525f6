#include "tools/pack/ModuleBundle.h"

#include "client/hotfix/HotUpdateAotList.h"
#include "tools/pack/Layout.h"

namespace RQTool {

// A native module carries its own symbols and is bound by the system's loader, so the other blocks only say as much.
BundleContents ModuleBundle(Bytes signed_image) {
  std::vector<ContentFile> files;
  const auto add = [&](const std::string& name, Bytes data) {
    files.push_back({.Path = name + ".bytes", .Data = std::move(data)});
  };
  add(Layout::kModuleName + ".dll", std::move(signed_image));
  add(Layout::kModuleName + ".pdb", ToBytes("The symbols are inside the image.\n"));
  for (const std::string& library : RQFrame::HotUpdateAotList::AOTAssemblies) {
    add(library, ToBytes(library + " is compiled into the client.\n"));
  }
  return BundleContents::Of(Layout::kModuleBundle, std::move(files));
}

}  // namespace RQTool
