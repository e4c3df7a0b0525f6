#include "engine/graphics/materials/ShaderSource.h"

#include <span>

#include "base/Errors.h"
#include "base/text/NumberText.h"
#include "base/text/Pattern.h"
#include "base/text/Text.h"

namespace Engine {
namespace {

using Words = std::span<const std::string>;

// Anything but exactly one word from the list throws, so callers need not check the number of
// arguments.
template <class T>
T Choose(Words words, std::initializer_list<std::pair<std::string_view, T>> choices) {
  std::vector<std::string_view> names;
  for (const auto& [name, value] : choices) {
    if (words.size() == 1 && words[0] == name) return value;
    names.push_back(name);
  }
  throw FormatError("expected one of " + Join(names, ", "));
}

bool IsOn(Words words) { return Choose<bool>(words, {{"on", true}, {"off", false}}); }

class Parser {
 public:
  ShaderSource Parse(std::string_view text) && {
    for (const std::string& line : SplitLines(WithoutByteOrderMark(text))) {
      ++line_number_;
      try {
        ReadLine(line);
      } catch (const Error& error) {
        throw FormatError("line " + NumberText(line_number_) + " of the shader: " + error.what());
      }
    }
    if (source_.Passes.empty()) source_.Passes.push_back(shared_);
    for (const ShaderPass& pass : source_.Passes) {
      if (!Contains(pass.Code, "Fragment")) throw FormatError("each pass of a shader needs a `vec4 Fragment()`");
    }
    return std::move(source_);
  }

 private:
  /// What stands before the first pass belongs to all of them.
  ShaderPass& CurrentPass() { return source_.Passes.empty() ? shared_ : source_.Passes.back(); }

  void ReadLine(const std::string& line) {
    const auto statement = Trim(std::string_view(line).substr(0, line.find("//")));
    const auto words = Split(Replace(statement, "\t", " "), ' ', EmptyPieces::Drop);
    if (words.size() >= 2 && words[0] == "#pragma") {
      CurrentPass().Code += '\n';
      ReadPragma(words[1], Words(words).subspan(2));
      return;
    }
    if (const auto uniform = uniform_.Find(statement)) {
      for (const auto& name : Split((*uniform)[1].Text, ',')) source_.Properties.try_emplace(std::string(Trim(name)));
    }
    CurrentPass().Code += std::string(statement) + '\n';
  }

  void ReadPragma(const std::string& name, Words arguments) {
    using enum ShaderPass::Blending;
    using enum ShaderPass::Culling;
    if (name == "pass") {
      source_.Passes.push_back(shared_);
      CurrentPass().Code += "#line " + NumberText(line_number_ + 1) + '\n';
    } else if (name == "name" && !arguments.empty()) {
      source_.Name = Join(arguments, " ");
    } else if (name == "queue" && arguments.size() == 1) {
      // Qualified, because the member `Parse` would hide the function for numbers.
      source_.Queue = Engine::Parse<int>(arguments[0]);
    } else if (name == "tag" && arguments.size() == 2) {
      source_.Tags[arguments[0]] = arguments[1];
    } else if (name == "default" && arguments.size() >= 2 && arguments.size() <= 5) {
      // The name and up to four numbers make five arguments at most, which keeps `axis` below 4.
      // Components not given keep their value.
      Vector4& value = source_.Properties[arguments[0]];
      for (int axis = 0; const auto& number : arguments.subspan(1)) value[axis++] = Engine::Parse<float>(number);
    } else if (name == "blend") {
      CurrentPass().Blend =
          Choose<ShaderPass::Blending>(arguments, {{"off", Opaque}, {"alpha", Alpha}, {"additive", Additive}});
    } else if (name == "cull") {
      CurrentPass().Cull = Choose<ShaderPass::Culling>(arguments, {{"off", Off}, {"back", Back}, {"front", Front}});
    } else if (name == "depth_test") {
      CurrentPass().TestsDepth = IsOn(arguments);
    } else if (name == "depth_write") {
      CurrentPass().WritesDepth = IsOn(arguments);
    } else {
      throw FormatError("`#pragma " + name + "` is unknown or has the wrong number of arguments");
    }
  }

  const Pattern uniform_{R"(^uniform\s+(?:(?:lowp|mediump|highp)\s+)?\w+\s+([\w\s,]+);)"};
  ShaderSource source_;
  ShaderPass shared_;
  int line_number_ = 0;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) { return Parser().Parse(text); }

}  // namespace Engine
