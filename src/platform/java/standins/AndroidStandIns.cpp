/*
 * Builds a few Java classes out of tables of methods and fields. The constructors of the rectangle
 * and storage classes return new objects, while the player class comes with its activity, player
 * and view already linked. `AndroidPlayer` walks that chain by name, so the names here must match
 * the ones it asks for.
 */
#include "platform/java/standins/AndroidStandIns.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <limits>

#include "engine/app/Screen.h"
#include "engine/input/OnScreenKeyboard.h"
#include "platform/java/AndroidPlayer.h"

namespace Engine {
namespace {

using enum JavaKind;

constexpr char kStatFs[] = "android.os.StatFs";
constexpr char kRect[] = "android.graphics.Rect";

int32_t JavaInteger(int64_t count) {
  // Java's `int` is the limit: 3000000000 blocks become 2147483647 instead of wrapping to a
  // negative count.
  return static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()));
}

Value NewStatFs(StandInObject&, JavaArguments arguments) {
  // The figures are read once, at construction; a caller who wants fresh ones needs a new object.
  const auto storage = AndroidStandIns::StorageAt(arguments[0].ToString());
  return StandInObject::Make(
      kStatFs, {.Methods = {{"getAvailableBlocks", {}, StandInMethod::Answers(JavaInteger(storage.AvailableBlocks))},
                            {"getBlockSize", {}, StandInMethod::Answers(JavaInteger(storage.BlockSize))}}});
}

Value HeightOfRect(StandInObject& rect, JavaArguments) {
  return rect.GetField("bottom").As<int32_t>() - rect.GetField("top").As<int32_t>();
}

Value NewRect(StandInObject&, JavaArguments) {
  // The zeros also fix the type of the fields, which `HeightOfRect` reads as `int32_t`.
  return StandInObject::Make(kRect, {.Methods = {{"height", {}, HeightOfRect}},
                                     .Fields = {{"left", 0}, {"top", 0}, {"right", 0}, {"bottom", 0}}});
}

/// Android counts from the top left corner.
Value FillVisibleFrame(StandInObject&, JavaArguments arguments) {
  const auto rect = arguments[0].As<std::shared_ptr<StandInObject>>();
  if (!rect) throw JavaError("java.lang.NullPointerException: outRect");
  rect->SetField("left", 0);
  rect->SetField("top", 0);
  rect->SetField("right", Screen::Width());
  // With a screen height of 2000 and a keyboard of 800, the bottom is 1200, and
  // `AndroidPlayer::CoveredHeight` gets back 800.
  rect->SetField("bottom", Screen::Height() - OnScreenKeyboard::Height());
  return {};
}

std::shared_ptr<StandInObject> PlayerClass() {
  const auto view = StandInObject::Make("android.view.View",
                                        {.Methods = {{"getWindowVisibleDisplayFrame", {Reference}, FillVisibleFrame}}});
  // Two objects bear this class name: this one is the instance with `getView`, and the one
  // returned below is the class with its static field.
  const auto player =
      StandInObject::Make(AndroidPlayer::kClassName, {.Methods = {{"getView", {}, StandInMethod::Answers(view)}}});
  const auto activity = StandInObject::Make("android.app.Activity", {.Fields = {{"player", player}}});
  return StandInObject::Make(AndroidPlayer::kClassName, {.Fields = {{"currentActivity", activity}}});
}

}  // namespace

StandInClasses AndroidStandIns::Classes() {
  return {PlayerClass(), StandInObject::Make(kRect, {.Methods = {{StandInObject::kConstructor, {}, NewRect}}}),
          StandInObject::Make(kStatFs, {.Methods = {{StandInObject::kConstructor, {Text}, NewStatFs}}})};
}

AndroidStandIns::Storage AndroidStandIns::StorageAt(const std::string& path) {
  struct statvfs facts = {};
  if (statvfs(path.c_str(), &facts) != 0) throw JavaError("java.lang.IllegalArgumentException: Invalid path: " + path);
  // `f_bavail` counts in units of `f_frsize`, so the two multiply to the free bytes: 1000 blocks
  // of 4096 are 4096000.
  return {static_cast<int64_t>(facts.f_frsize), static_cast<int64_t>(facts.f_bavail)};
}

}  // namespace Engine
