/*
 * Registers the two picture-holding components, and also the plain struct `ImageInfo`, whose
 * values make up the entries of `ImgList`.
 */
#include "ui/holders/ImageLists.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(SpriteList, Component).Field("SpriteLst", &SpriteList::SpriteLst);

RQ_CLASS(ImageInfo)
    .Field("Img", &ImageInfo::Img)
    .Field("AssetName", &ImageInfo::AssetName)
    .Field("IsNativeSize", &ImageInfo::IsNativeSize)
    .Field("IsJiugongge", &ImageInfo::IsJiugongge)
    .Field("V4", &ImageInfo::V4);

RQ_CLASS(UiImageList, Component).Field("ImgList", &UiImageList::ImgList);

}  // namespace RQFrame
