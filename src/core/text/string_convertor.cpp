/*
 * Converts non-negative numbers to and from text in a chosen base, and at start logs a few round
 * trips along with a Huffman sample. Encoding and decoding share one digit string, so they agree
 * on what each character is worth.
 */
#include "core/text/string_convertor.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/devtools/huffman_test.h"
#include "core/online/bitwise_flag.h"
#include "engine/base/log.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(StringConvertor)

namespace {

// A digit's position is its value: "A" is 10, "z" is 61 and "/" is 63. Reordering them changes the
// meaning of texts already written.
constexpr std::string_view kDigits =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";

int DigitValue(char digit) {
  const size_t value = kDigits.find(digit);
  if (value == kDigits.npos) throw std::out_of_range(std::string("not a digit: ") + digit);
  return static_cast<int>(value);
}

char Digit(int64_t value) {
  if (value < 0 || value >= std::ssize(kDigits)) throw std::out_of_range("no such digit");
  return kDigits[value];
}

}  // namespace

int64_t StringConvertor::Decode(std::string_view text, int base) {
  int64_t value = 0;
  int64_t weight = 1;
  // Goes from the last digit, whose weight is 1: "10" in base 64 gives 0 + 64. An empty text gives
  // 0.
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
    const int digit_value = DigitValue(*digit);
    if (digit_value >= base) throw std::out_of_range("a digit beyond the base");
    value += digit_value * weight;
    weight *= base;
  }
  return value;
}

std::string StringConvertor::Encode(int64_t value, int base) {
  if (value < 0) throw std::out_of_range("a negative number");
  std::string text;
  // The body runs once even for 0, which gives "0" and not an empty text. 4095 in base 64 gives
  // "//".
  do {
    text.insert(text.begin(), Digit(value % base));
    value /= base;
  } while (value > 0);
  return text;
}

void StringConvertor::OnStart() {
  for (const int64_t sample : {0LL, 61LL, 4095LL, 1234567890LL}) {
    const std::string written = Encode(sample, 64);
    Log::Info("{} in base 64 is {}, and back {}", sample, written, Decode(written, 64));
  }
  // A sample's Huffman code, its bits split between two flags as the advert switches keep them.
  constexpr char kSample[] = "Kolvar";
  HuffmanTest::HuffmanTree::Build(kSample);
  const std::vector<bool> bits = HuffmanTest::HuffmanTree::Encode(kSample);
  constexpr int kBits = BitwiseFlag::CAPACITY;
  BitwiseFlag low, high;
  // Bits beyond what two flags can hold are left out of them.
  const int used = static_cast<int>(std::min<size_t>(bits.size(), size_t{2} * kBits));
  for (int bit = 0; bit < used; ++bit) {
    (bit < kBits ? low : high).SetItem(bit % kBits, bits[bit]);
  }
  // Decodes the full list of bits, not the two flags.
  Log::Info("{} in Huffman code reads back {}", kSample, HuffmanTest::HuffmanTree::Decode(bits));
  Log::Info("its {} bits as two flags: {} and {}", bits.size(), low.ToInt(), high.ToInt());
}

}  // namespace kolvar
