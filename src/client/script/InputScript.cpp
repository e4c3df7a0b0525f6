/*
 * Parses a script of one step per line into a list of `ScriptStep`. Each line is split into words,
 * the first word picks a form from a table, and the form's parameter names decide which field each
 * further word fills. The first error ends the parse and is thrown again with its line.
 */
#include "client/script/InputScript.h"

#include <iomanip>
#include <sstream>

#include "base/io/Paths.h"
#include "base/reflection/Type.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"

namespace RQFrame {
namespace {

using Verb = ScriptStep::Verb;

// One kind of step. The names in `Parameters` are the keys that `SetParameter` compares with, so a
// new name needs a case there.
struct Form {
  std::string_view Word;
  Verb Does;
  /// One in brackets may be left out.
  std::string_view Parameters;
};

// A parameter in brackets has to come last, because only the first one left out is checked for
// brackets.
constexpr Form kForms[] = {
    {"wait", Verb::Wait, "NODE"},
    {"gone", Verb::Gone, "NODE"},
    {"tap", Verb::Tap, "NODE"},
    {"drag", Verb::Drag, "NODE RIGHT UP"},
    {"accept", Verb::Accept, "NODE [PICTURE]"},
    {"key", Verb::Key, "KEY"},
    {"type", Verb::Type, "TEXT"},
    {"pause", Verb::Pause, "SECONDS"},
    {"shot", Verb::Shot, "PICTURE"},
    {"quit", Verb::Quit, ""},
};

/// The words before any comment. Quotes hold a word with blanks together.
std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream rest(line);
  // A # starts a comment only at the start of a word. The line: tap "Start Button" # go, gives the
  // two words tap and Start Button. Inside quotes a backslash escapes the next character.
  for (std::string word; (rest >> std::ws).peek() != '#' && rest >> std::quoted(word);) words.push_back(word);
  return words;
}

KeyCode KeyNamed(const std::string& name) {
  const auto& keys = TypeOf<KeyCode>().Enumerators();
  // The name must match an enumerator exactly, including case.
  const auto key = std::ranges::find(keys, name, &Type::Enumerator::Name);
  if (key == keys.end()) throw FormatError("there is no such key");
  return static_cast<KeyCode>(key->Number);
}

void SetParameter(ScriptStep& step, std::string_view parameter, const std::string& word) {
  if (parameter == "NODE") step.Node = word;
  if (parameter == "TEXT" || parameter == "PICTURE") step.Text = word;
  if (parameter == "KEY") step.Key = KeyNamed(word);
  if (parameter == "RIGHT") step.Offset.x = Parse<float>(word);
  if (parameter == "UP") step.Offset.y = Parse<float>(word);
  if (parameter == "SECONDS") step.Seconds = Parse<float>(word);
  // PICTURE has been stored as text above; here a name such as a/b is refused, so that it stays a
  // plain file name.
  if (parameter == "PICTURE" && FileNameOf(word) != word) throw FormatError("a picture's name has no folder");
}

// Needs at least one word; `Parse` skips lines that have none.
ScriptStep StepOf(const std::vector<std::string>& words) {
  const auto* form = std::ranges::find(kForms, words.front(), &Form::Word);
  if (form == std::end(kForms)) throw FormatError("there is no such step");

  // Dropping empty pieces gives "quit" no parameters, where its empty string might otherwise count
  // as one.
  const auto parameters = Split(form->Parameters, ' ', EmptyPieces::Drop);
  const size_t given = words.size() - 1;
  // "accept Ok" gives one of two, and the next parameter is [PICTURE], so it passes. "drag Ok 10"
  // gives two of three, and the next is UP, so it is refused.
  if (given > parameters.size() || (given < parameters.size() && !parameters[given].starts_with('['))) {
    throw FormatError(Concat("the form is: ", form->Word, " ", form->Parameters));
  }
  ScriptStep step{.Does = form->Does};
  for (size_t index = 0; index < given; ++index) SetParameter(step, Trim(parameters[index], "[]"), words[index + 1]);
  return step;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
  InputScript script;
  int number = 0;
  for (const std::string& line : SplitLines(WithoutByteOrderMark(text))) {
    // Counted before empty lines are skipped, so that the number is the line's place in the file.
    ++number;
    const auto words = WordsOf(line);
    if (words.empty()) continue;
    // Rebuilt from the words, so comments and quotes are gone. It serves the error below and, as
    // `Source`, later messages about the step.
    const std::string source = Concat("line ", number, " (", Join(words, " "), ")");
    try {
      script.Steps.push_back(StepOf(words));
    } catch (const Error& error) {
      throw FormatError(Concat(source, ": ", error.what()));
    }
    script.Steps.back().Source = source;
  }
  return script;
}

}  // namespace RQFrame
