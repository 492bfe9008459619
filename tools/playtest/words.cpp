/*
 * Splits one line of a script into words and hands them out in order. The constructor does all the
 * splitting; the methods that read then share one position in the list, which moves on as words
 * are taken.
 */
#include "playtest/words.h"

#include "engine/base/text.h"

namespace kolvar::playtest {
namespace {

// `\r` counts as a blank, so a line ending in `\r\n` leaves nothing stuck to its last word.
constexpr std::string_view kBlanks = " \t\r";

/// Takes a quoted word off the front of `line`.
Word TakeQuoted(std::string_view& line) {
  Word word{.quoted = true};
  for (size_t at = 1; at < line.size(); ++at) {
    if (line[at] == '"') {
      line.remove_prefix(at + 1);
      return word;
    }
    // A backslash takes the next character as it is, except that `\n` becomes a line break:
    // `"a\"b"` gives `a"b`.
    const bool escaped = line[at] == '\\' && at + 1 < line.size();
    if (escaped) ++at;
    word.text += escaped && line[at] == 'n' ? '\n' : line[at];
  }
  throw Failure("a quote is not closed");
}

}  // namespace

std::optional<double> Word::AsNumber() const {
  std::string_view digits = text;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  // Quotes make a word text, so `"12"` is not a number.
  return quoted ? std::nullopt : ParseDouble(digits);
}

Words::Words(std::string_view line) {
  while (true) {
    // When only blanks are left the search gives `npos`, more than may be removed, hence the
    // `min`.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    // A `#` begins a comment only at the start of a word; `a#b` is one word.
    if (line.empty() || line.front() == '#') break;
    if (line.front() == '"') {
      words_.push_back(TakeQuoted(line));
    } else {
      const std::string_view bare = line.substr(0, line.find_first_of(kBlanks));
      words_.push_back({std::string(bare)});
      line.remove_prefix(bare.size());
    }
  }
}

const Word& Words::Next(std::string_view what) {
  if (AtEnd()) throw Failure(std::string(what) + " is missing");
  return words_[next_++];
}

double Words::Number(std::string_view what) {
  const Word& word = Next(what);
  if (const auto number = word.AsNumber()) return *number;
  throw Failure(std::string(what) + " must be a number, not '" + word.text + "'");
}

double Words::Seconds() {
  const double seconds = Number("SECONDS");
  if (seconds < 0) throw Failure("SECONDS must not be negative");
  return seconds;
}

bool Words::Accept(std::string_view keyword) {
  // A quoted word is never a keyword, and a miss leaves the word in place for the next reader.
  if (AtEnd() || words_[next_].quoted || words_[next_].text != keyword) return false;
  ++next_;
  return true;
}

std::vector<std::string> Words::Rest() const {
  std::vector<std::string> rest;
  for (size_t i = next_; i < words_.size(); ++i) rest.push_back(words_[i].text);
  return rest;
}

void Words::ExpectEnd() const {
  if (!AtEnd()) throw Failure("did not expect '" + words_[next_].text + "'");
}

}  // namespace kolvar::playtest
