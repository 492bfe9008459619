#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kolvar::playtest {

/// A step that could not be read or done; the message says why.
class Failure : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

struct Word {
  std::string text;
  bool quoted = false;  ///< A quoted word is a text even when it looks like a number.

  std::optional<double> AsNumber() const;
};

/// The words of one script line, read from left to right. Reading throws Failure when the next word
/// is missing or of the wrong kind; `what` names it in the message.
class Words {
 public:
  /// Blanks part words, a word starting with # starts a comment, and double quotes keep blanks.
  /// Inside quotes \" \\ and \n stand for a quote, a backslash and a line break.
  explicit Words(std::string_view line);

  bool AtEnd() const { return next_ == words_.size(); }
  const Word& Next(std::string_view what);
  std::string Text(std::string_view what) { return Next(what).text; }
  double Number(std::string_view what);
  /// A number that is not negative.
  double Seconds();
  /// Takes the next word only if it is this keyword.
  bool Accept(std::string_view keyword);
  void ExpectEnd() const;
  /// What is left to read, to name it by.
  std::vector<std::string> Rest() const;

 private:
  std::vector<Word> words_;
  size_t next_ = 0;
};

}  // namespace kolvar::playtest
