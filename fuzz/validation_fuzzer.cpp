// libFuzzer target: checks the check-digit test and the classification against slow references.
//
// Input bytes become a 16-bit text:
// - a byte below 0x80 is that ASCII character, so plain card numbers make readable seeds;
// - a byte from 0x80 to 0xef picks from digits, '-' and ' ' (and a few look-alikes), so that
//   mutations produce number-like texts more often than random bytes would;
// - a byte from 0xf0 up takes the next two bytes, low byte first, as any 16-bit character,
//   lone surrogates included.
// An input that starts with a zero byte is a repeat form: the next two bytes, low byte first,
// give a length (taken modulo kRepeatLengths), and the rest is repeated to that length. It
// reaches the lengths where the 16-bit sum and position counter matter without a long input.
#include "validation/card_validation.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

constexpr int kLargestSum = 32767; // the largest signed 16-bit value

// Up to this length a text of digits cannot bring the sum near kLargestSum.
constexpr std::size_t kNoLimitLength = 3640;

// Repeat-form lengths stay below this: a little past kLargestSum, where nothing new happens.
constexpr std::size_t kRepeatLengths = 36000;

constexpr char16_t kNumberLike[] = {u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7',
                                    u'8', u'9', u'-', u' ', u'-', u' ', u'x', u'\uff14'};

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        __builtin_trap();
    }
}

std::u16string decode(const std::uint8_t* data, std::size_t size)
{
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = data[i];
        if (byte < 0x80) {
            text += static_cast<char16_t>(byte);
        } else if (byte < 0xf0) {
            text += kNumberLike[byte % std::size(kNumberLike)];
        } else if (i + 2 < size) {
            text += static_cast<char16_t>(data[i + 1] | data[i + 2] << 8);
            i += 2;
        }
    }
    return text;
}

std::u16string textFromInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3 || data[0] != 0)
        return decode(data, size);
    const std::size_t length = static_cast<std::size_t>(data[1] | data[2] << 8) % kRepeatLengths;
    const std::u16string pattern = decode(data + 3, size - 3);
    std::u16string text;
    if (pattern.empty())
        return text;
    text.reserve(length);
    while (text.size() < length)
        text.append(pattern, 0, length - text.size());
    return text;
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The check-digit rules done one step at a time, as slowly and plainly as they read: a 16-bit
// sum where each addition that would pass kLargestSum is not made, a 16-bit position counter
// that cannot hold a length past kLargestSum, and the doubled digit kept as its decimal text.
std::int16_t referenceMod10(const std::u16string& text)
{
    const std::size_t n = text.size();
    std::int16_t sum = 0;
    std::string doubledDigitText;
    const auto add = [&sum](int value) {
        if (sum + value <= kLargestSum)
            sum = static_cast<std::int16_t>(sum + value);
    };

    std::int16_t p = n > static_cast<std::size_t>(kLargestSum) ? 0 : static_cast<std::int16_t>(n);
    while (p >= 2) {
        const char16_t single = text[static_cast<std::size_t>(p - 1)];
        if (isDigit(single))
            add(single - u'0');
        const char16_t doubledPosition = text[static_cast<std::size_t>(p - 2)];
        if (isDigit(doubledPosition))
            doubledDigitText = std::to_string(2 * (doubledPosition - u'0'));
        if (!doubledDigitText.empty())
            add(doubledDigitText.front() - '0');
        if (doubledDigitText.size() > 1)
            add(doubledDigitText.back() - '0');
        p = static_cast<std::int16_t>(p - 2);
    }
    if (n % 2 == 1 && isDigit(text[0]))
        add(text[0] - u'0');
    return sum % 10 == 0 ? 0 : -1;
}

// The published Luhn check, for texts of digits only.
bool textbookLuhn(const std::u16string& digits)
{
    int sum = 0;
    bool doubleIt = false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int value = *it - u'0';
        if (doubleIt)
            value = value * 2 > 9 ? value * 2 - 9 : value * 2;
        sum += value;
        doubleIt = !doubleIt;
    }
    return sum % 10 == 0;
}

std::u16string withoutSeparators(const std::u16string& text)
{
    std::u16string kept;
    for (const char16_t c : text) {
        if (c != u'-' && c != u' ')
            kept.push_back(c);
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = textFromInput(data, size);

    std::u16string mod10Argument = text;
    const std::int16_t verdict = validation::ValidateMod10(mod10Argument);
    require(verdict == 0 || verdict == -1, "the verdict is 0 or -1");
    require(mod10Argument == text, "ValidateMod10 leaves the text as it was");
    require(verdict == referenceMod10(text), "the verdict follows the step-by-step rules");

    bool allDigits = true;
    for (const char16_t c : text)
        allDigits = allDigits && isDigit(c);
    if (allDigits && text.size() <= kNoLimitLength)
        require((verdict == 0) == textbookLuhn(text), "digits alone follow the textbook check");

    std::u16string classified = text;
    const validation::CardTypeCode code = validation::ValidateCCNumber(classified);
    const std::u16string expected = withoutSeparators(text);
    require(code >= -6 && code <= 6, "the code is in -6..6");
    require(classified == expected, "the separators, and nothing else, are removed");
    if (code >= 1)
        require(referenceMod10(expected) == 0, "a brand code comes with a passing check digit");
    if (code != 0) {
        require(!expected.empty(), "a non-zero code comes from a text that is not empty");
        for (std::size_t i = 0; i < 4 && i < expected.size(); ++i)
            require(isDigit(expected[i]), "a non-zero code comes from leading digits");
    }
    return 0;
}
