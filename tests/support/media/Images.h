#pragma once

#include "engine/graphics/textures/Sprite.h"

namespace Testing {

/// A picture of one colour: as a PNG file, and as a named sprite.
Engine::Bytes SolidPng(Engine::Color color, int width = 4, int height = 4);
std::shared_ptr<Engine::Sprite> SolidSprite(std::string name, Engine::Color color, int width = 4, int height = 4);

/// A small picture as a JPEG file.
Engine::Bytes AsJpeg(Engine::Picture picture);

}  // namespace Testing
