/*
 * Makes test images of a single colour, as PNG bytes or as a named sprite on its own texture, from
 * a picture filled with that colour.
 */
#include "support/Images.h"

namespace Testing {

using namespace Engine;

Bytes SolidPng(Color color, int width, int height) {
  return Picture(width, height, Color32::From(color)).EncodeToPng();
}

std::shared_ptr<Sprite> SolidSprite(std::string name, Color color, int width, int height) {
  auto sprite = New<Sprite>(New<Texture2D>(Picture(width, height, Color32::From(color))));
  sprite->SetName(std::move(name));
  return sprite;
}

}  // namespace Testing
