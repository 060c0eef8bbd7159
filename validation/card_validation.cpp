// The mod 10 check-digit test and the brand classification of a card number text.
#include "validation/card_validation.h"

#include <algorithm>
#include <array>

namespace validation {
namespace {

constexpr int kMaxSum = 32767; // the weighted digit sum is a signed 16-bit value

// Each position adds at most 9 (a doubled digit adds at most 1 + 8), so up to this length the
// sum cannot reach kMaxSum and the per-addition overflow test can be left out.
constexpr std::size_t kNoOverflowLength = kMaxSum / 9;

// The value of a digit character, or 10 and more for any other character.
constexpr unsigned digitValue(char16_t c)
{
    return static_cast<unsigned>(c) - u'0';
}

// Twice a digit, written in decimal: the values of its first and last characters, and how many
// characters it has (one for 0 to 8, two for 10 to 18).
struct DoubledDigit
{
    int first = 0;
    int last = 0;
    int length = 0; // 0 until a doubled position has held a digit
};

constexpr DoubledDigit doubled(unsigned digit)
{
    const int twice = static_cast<int>(2 * digit);
    return twice < 10 ? DoubledDigit{twice, twice, 1} : DoubledDigit{twice / 10, twice % 10, 2};
}

// What one pair's doubled position adds in all, for texts short enough to skip overflow tests.
constexpr std::array<int, 10> kDoubledSum = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};

// Up to this length separators are removed by the plain loop; see removeSeparators().
constexpr std::size_t kPredictableLength = 64;

constexpr auto isSeparator = [](char16_t c) { return c == u'-' || c == u' '; };

std::int16_t verdict(int sum)
{
    return sum % 10 == 0 ? 0 : -1;
}

std::int16_t shortTextMod10(const char16_t* text, std::size_t length)
{
    // Two sums, so that the additions of the single and the doubled positions do not wait for
    // each other; without overflow the order of the additions does not matter.
    int singleSum = 0;
    int doubledSum = 0;
    int carried = 0; // what the last doubled position that held a digit adds
    for (std::size_t p = length; p >= 2; p -= 2) {
        const unsigned single = digitValue(text[p - 1]);
        singleSum += single < 10 ? static_cast<int>(single) : 0;
        const unsigned twice = digitValue(text[p - 2]);
        carried = twice < 10 ? kDoubledSum[twice] : carried;
        doubledSum += carried;
    }
    if (length % 2 == 1) {
        const unsigned single = digitValue(text[0]);
        singleSum += single < 10 ? static_cast<int>(single) : 0;
    }
    return verdict(singleSum + doubledSum);
}

// The same walk with every addition held to kMaxSum on its own: one that would pass it is
// skipped, and a later, smaller one that still fits is made.
std::int16_t longTextMod10(const char16_t* text, std::size_t length)
{
    int sum = 0;
    const auto add = [&sum](int value) {
        if (sum <= kMaxSum - value)
            sum += value;
    };
    DoubledDigit carried;
    // The position counter is 16-bit: past 32767 characters the pair walk cannot start.
    const std::size_t pairWalkStart = length <= static_cast<std::size_t>(kMaxSum) ? length : 0;
    for (std::size_t p = pairWalkStart; p >= 2; p -= 2) {
        if (const unsigned single = digitValue(text[p - 1]); single < 10)
            add(static_cast<int>(single));
        if (const unsigned twice = digitValue(text[p - 2]); twice < 10)
            carried = doubled(twice);
        if (carried.length > 0)
            add(carried.first);
        if (carried.length > 1)
            add(carried.last);
    }
    if (length % 2 == 1) {
        if (const unsigned single = digitValue(text[0]); single < 10)
            add(static_cast<int>(single));
    }
    return verdict(sum);
}

// Brand codes by prefix, tested in this order; the first rule that holds decides.
// prefix[k - 1] is the number that the first k characters read as.
CardTypeCode brandByPrefix(const std::array<int, 4>& prefix)
{
    const auto [prefix1, prefix2, prefix3, prefix4] = prefix;
    if (prefix4 >= 3528 && prefix4 <= 3589)
        return 6; // JCB
    if (prefix1 == 4)
        return 1; // Visa
    if (prefix2 >= 51 && prefix2 <= 55)
        return 2; // Master
    if (prefix4 == 6011 || prefix3 == 644 || prefix2 == 65)
        return 3; // Discover
    if (prefix2 == 34 || prefix2 == 37)
        return 4; // American Express
    if ((prefix3 >= 300 && prefix3 <= 305) || prefix2 == 36 || prefix2 == 38)
        return 5; // Diners Club
    return 0;
}

bool lengthFitsBrand(CardTypeCode brand, std::size_t length)
{
    switch (brand) {
    case 1:
        return length == 13 || length == 16;
    case 4:
        return length == 15;
    case 5:
        return length == 14;
    default:
        return length == 16;
    }
}

} // namespace

std::int16_t ValidateMod10(const std::u16string& strCCNumber)
{
    if (strCCNumber.size() <= kNoOverflowLength)
        return shortTextMod10(strCCNumber.data(), strCCNumber.size());
    return longTextMod10(strCCNumber.data(), strCCNumber.size());
}

void removeSeparators(std::u16string& text)
{
    // A typed card number is short and has its separators at the same places from number to
    // number, which the branch predictor learns; there the plain loop is the fastest.
    if (text.size() <= kPredictableLength) {
        std::erase_if(text, isSeparator);
        return;
    }
    // In a long paste separators come anywhere, and a branch on each character would be
    // mispredicted often. Instead every character is written and the write position moves on
    // only past one that stays; four at a time, since the loop's own overhead is a large share.
    char16_t* const begin = text.data();
    const std::size_t length = text.size();
    const char16_t* const firstSeparator = std::find_if(begin, begin + length, isSeparator);
    std::size_t in = static_cast<std::size_t>(firstSeparator - begin);
    std::size_t out = in;
    for (; in + 4 <= length; in += 4) {
        const char16_t c0 = begin[in];
        const char16_t c1 = begin[in + 1];
        const char16_t c2 = begin[in + 2];
        const char16_t c3 = begin[in + 3];
        begin[out] = c0;
        out += isSeparator(c0) ? 0 : 1;
        begin[out] = c1;
        out += isSeparator(c1) ? 0 : 1;
        begin[out] = c2;
        out += isSeparator(c2) ? 0 : 1;
        begin[out] = c3;
        out += isSeparator(c3) ? 0 : 1;
    }
    for (; in < length; ++in) {
        const char16_t c = begin[in];
        begin[out] = c;
        out += isSeparator(c) ? 0 : 1;
    }
    text.resize(out);
}

CardTypeCode ValidateCCNumber(std::u16string& strCCNumber)
{
    removeSeparators(strCCNumber);
    const std::size_t length = strCCNumber.size();
    if (length == 0)
        return 0;

    // A text shorter than four characters reads as a whole for the longer prefixes.
    std::array<int, 4> prefix{};
    int value = 0;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (i < length) {
            const unsigned digit = digitValue(strCCNumber[i]);
            if (digit >= 10)
                return 0;
            value = value * 10 + static_cast<int>(digit);
        }
        prefix[i] = value;
    }

    const CardTypeCode brand = brandByPrefix(prefix);
    if (brand == 0)
        return 0;
    const bool passed = ValidateMod10(strCCNumber) == 0;
    return passed && lengthFitsBrand(brand, length) ? brand : static_cast<CardTypeCode>(-brand);
}

} // namespace validation
