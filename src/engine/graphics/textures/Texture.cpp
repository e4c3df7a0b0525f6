/*
 * Registers the filter and wrap modes and the fields that textures share; width and height have
 * getters alone.
 */
#include "engine/graphics/textures/Texture.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_ENUM(FilterMode, Point, Bilinear);
RQ_ENUM(TextureWrap, Clamp, Repeat);

RQ_CLASS(Texture, Asset)
    .Field("Filter", &Texture::Filter)
    .Field("Wrap", &Texture::Wrap)
    .Property("Width", &Texture::Width)
    .Property("Height", &Texture::Height);

}  // namespace Engine
