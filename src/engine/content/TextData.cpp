/*
 * Loads files of the extensions registered below as raw bytes in a TextData; a byte-order mark
 * stays in the data and is dropped only in the string that Text builds.
 */
#include "engine/content/TextData.h"

#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "engine/content/AssetKind.h"

namespace Engine {
namespace {

AssetList ReadTextData(const AssetSource& source) {
  return {New<TextData>(Bytes(source.Data.begin(), source.Data.end()))};
}

}  // namespace

RQ_CLASS(TextData, Asset).Property("Text", &TextData::Text);
RQ_ASSET_KIND(ReadTextData, ".txt", ".bytes", ".csv", ".xml", ".html");

std::string TextData::Text() const { return std::string(WithoutByteOrderMark(AsText(data_))); }

}  // namespace Engine
