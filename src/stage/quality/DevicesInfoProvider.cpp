/*
 * Reads known devices from a text and appends them to the caller's list. A line that does not have
 * the expected form is logged and left out, and reading goes on with the next.
 */
#include "stage/quality/DevicesInfoProvider.h"

#include <optional>

#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

std::optional<GraphicDeviceInfo> ParseLine(const std::string& line) {
  const auto refuse = [&](std::string_view fault) {
    Log::Error(Concat(fault, line));
    return std::nullopt;
  };

  // The line "Foo|12", a tab and "3" gives the names "Foo" and "12" with level 3.
  const auto fields = Split(line, '\t');
  if (fields.size() != 2) return refuse("DevicesInfoProvider.LoadStaticData parser error:");
  const auto level = TryParse<int32_t>(fields[1]);
  if (!level) return refuse("DevicesInfoProvider.LoadStaticData parser level error:");
  auto names = Split(fields[0], '|');
  // DeviceAssessment compares the first two names, so fewer would never match.
  if (names.size() < 2) return refuse("DevicesInfoProvider.LoadStaticData parser nameAndVersion error:");
  return GraphicDeviceInfo{std::move(names), *level};
}

}  // namespace

void RQDevicesInfoProvider::LoadStaticData(std::vector<GraphicDeviceInfo>& devicesLst) {
  if (config_str_.empty()) return;
  // Carriage returns go first, so that with Windows line ends none is left behind the level.
  for (const std::string& line : Split(Replace(config_str_, "\r", ""), '\n', EmptyPieces::Drop)) {
    if (auto device = ParseLine(line)) devicesLst.push_back(std::move(*device));
  }
  Log::InfoToFile(Concat("DevicesInfoProvider.LoadStaticData devicesLst:", devicesLst.size()));
}

}  // namespace RQFrame
