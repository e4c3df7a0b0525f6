/*
 * Writes lists of floats as text and reads them back. ScanFields walks the text and its format
 * side by side, cutting matched pieces off the front of both.
 */
#include "actions/math3d/Fields.h"

#include <vector>

#include "base/text/NumberText.h"
#include "base/text/Text.h"

namespace RQAction {

std::string JoinFields(std::span<const float> fields, std::string_view separator) {
  std::vector<std::string> texts;
  for (const float field : fields) texts.push_back(NumberText(field));
  return Join(texts, separator);
}

std::string AxesText(std::span<const float> fields) {
  constexpr std::array kLabels{"X:", "Y:", "Z:", "W:"};
  std::vector<std::string> texts;
  // The count of texts so far picks the label, and at() throws on a fifth field.
  for (const float field : fields) texts.push_back(kLabels.at(texts.size()) + NumberText(field));
  return "{" + Join(texts, " ") + "}";
}

void ScanFields(std::string_view text, std::string_view format, std::initializer_list<float*> fields) {
  const FormatError mismatch("\"" + std::string(text) + "\" does not have the form \"" + std::string(format) + "\"");
  const auto next_literal = [&] { return format.substr(0, format.find('{')); };
  for (float* field : fields) {
    if (!text.starts_with(next_literal())) throw mismatch;
    text.remove_prefix(next_literal().size());
    // The index inside the braces is not read, so the fields fill strictly in order.
    format.remove_prefix(format.find('}') + 1);

    // With "1, 2" and "{0}, {1}" the first number ends at ", ", while a placeholder that ends the
    // format takes all the remaining text.
    const std::string_view number = format.empty() ? text : text.substr(0, text.find(next_literal()));
    *field = Parse<float>(number);
    text.remove_prefix(number.size());
  }
  if (text != format) throw mismatch;
}

}  // namespace RQAction
