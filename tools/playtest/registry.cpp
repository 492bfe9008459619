/*
 * Keeps the words of the script language in one table for each type of result. Constructing a
 * `Vocabulary` files an entry under the first word of its usage; `Read` later finds the entry and
 * lets its reader turn the rest of the line into work.
 */
#include "playtest/registry.h"

#include <map>

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace kolvar::playtest {
namespace {

template <class Result>
struct Entry {
  std::string usage;
  typename Vocabulary<Result>::Reader reader;
};

// A static inside a function is built at the first call, so words in other files can register
// before `main`, in whatever order those files are initialised.
template <class Result>
std::map<std::string, Entry<Result>>& Entries() {
  static std::map<std::string, Entry<Result>> entries;
  return entries;
}

Condition::Reader Compared(Probe::Reader reader) {
  return [reader](Driver& driver, Words& words) {
    // The probe must take its own arguments first, as the comparison reads on from where it
    // stopped.
    const Probe::Work probe = reader(driver, words);
    return [probe, comparison = Comparison(words)] {
      const Reading reading = probe();
      return Verdict{comparison.Holds(reading), "it is " + Describe(reading)};
    };
  };
}

}  // namespace

template <class Result>
Vocabulary<Result>::Vocabulary(std::string usage, Reader reader) {
  // The probe `count TARGET` thus also becomes the condition `count TARGET OP VALUE`.
  if constexpr (std::is_same_v<Result, Reading>) Condition(usage + " OP VALUE", Compared(reader));
  const std::string name = Split(usage, ' ').front();
  if (!Entries<Result>().emplace(name, Entry<Result>{usage, reader}).second) {
    throw std::logic_error("two script words are called " + name);
  }
}

template <class Result>
auto Vocabulary<Result>::Read(Driver& driver, Words& words) -> Work {
  const std::string name = words.Text("a word");
  const auto entry = Entries<Result>().find(name);
  if (entry == Entries<Result>().end()) {
    std::vector<std::string> names;
    for (const auto& known : Entries<Result>()) names.push_back(known.first);
    throw Failure(Format("'{}' is not one of: {}", name, Join(names, " ")));
  }
  // Only failures in reading the line get the usage added; the returned work runs later, outside
  // this block.
  try {
    return entry->second.reader(driver, words);
  } catch (const Failure& failure) {
    throw Failure(Format("{}\n  usage: {}", failure.what(), entry->second.usage));
  }
}

template <class Result>
std::string Vocabulary<Result>::Usage() {
  std::string lines;
  for (const auto& entry : Entries<Result>()) lines += "  " + entry.second.usage + '\n';
  return lines;
}

// The template's bodies are in this file, so a family with another result links only when it is
// listed here.
template class Vocabulary<void>;
template class Vocabulary<Verdict>;
template class Vocabulary<Reading>;

}  // namespace kolvar::playtest
