// Speed of the check-digit test and the brand classification, next to a textbook Luhn loop.
//
// Read the figures as ratios within one run: ValidateMod10 against TextbookLuhn on the same
// number, and ValidateCCNumber on the grouped number, less CopyGroupedNumber, against
// TextbookLuhn. The megabyte runs report characters per second; the copy of the text that each
// iteration needs is measured alone in CopyPastedText.
#include "validation/card_validation.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace {

constexpr std::u16string_view kNumber = u"4111111111111111";
constexpr std::u16string_view kGroupedNumber = u"4111 1111 1111 1111";
constexpr std::size_t kPastedLength = 1 << 20; // characters, twice as many bytes

// The published check for a text of digits only: from the right, every second digit is
// doubled and 9 taken off when that reaches 10. Kept out of line like the function it is
// compared with, so that neither can be folded into the benchmark loop.
[[gnu::noinline]] bool textbookLuhn(const std::u16string& digits)
{
    int sum = 0;
    bool doubleIt = false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int value = *it - u'0';
        if (doubleIt) {
            value *= 2;
            if (value > 9)
                value -= 9;
        }
        sum += value;
        doubleIt = !doubleIt;
    }
    return sum % 10 == 0;
}

// A large paste: groups of one to six digits, each followed by one to three blanks or dashes.
// It begins with four digits that read as a Visa prefix, so the whole text also goes through the
// check-digit test after the separators are removed.
std::u16string pastedText()
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> groupLength(1, 6);
    std::uniform_int_distribution<int> separatorCount(1, 3);
    std::bernoulli_distribution dash(0.3);
    std::u16string text = u"4111";
    text.reserve(kPastedLength);
    while (text.size() < kPastedLength) {
        for (int n = groupLength(random); n > 0; --n)
            text += static_cast<char16_t>(u'0' + digit(random));
        for (int n = separatorCount(random); n > 0; --n)
            text += dash(random) ? u'-' : u' ';
    }
    text.resize(kPastedLength);
    return text;
}

void setCharacters(benchmark::State& state, std::size_t length)
{
    const auto characters = static_cast<std::int64_t>(length);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * characters);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * characters
                            * static_cast<std::int64_t>(sizeof(char16_t)));
}

void TextbookLuhn(benchmark::State& state)
{
    std::u16string number{kNumber};
    for (auto _ : state) {
        benchmark::DoNotOptimize(number);
        benchmark::DoNotOptimize(textbookLuhn(number));
    }
}
BENCHMARK(TextbookLuhn);

void ValidateMod10(benchmark::State& state)
{
    std::u16string number{kNumber};
    for (auto _ : state) {
        benchmark::DoNotOptimize(number);
        benchmark::DoNotOptimize(validation::ValidateMod10(number));
    }
}
BENCHMARK(ValidateMod10);

// The longest text whose pairs are all scored, each addition held to the 16-bit sum: the walk
// that the short path does not cover.
void ValidateMod10Longest(benchmark::State& state)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> digit(0, 9);
    std::u16string digits(32767, u'0');
    for (char16_t& c : digits)
        c = static_cast<char16_t>(u'0' + digit(random));
    for (auto _ : state) {
        benchmark::DoNotOptimize(digits);
        benchmark::DoNotOptimize(validation::ValidateMod10(digits));
    }
    setCharacters(state, digits.size());
}
BENCHMARK(ValidateMod10Longest);

// The classification removes the separators from its argument, so every iteration restores the
// grouped text first. assign() reuses the buffer and allocates nothing after the first round.
void CopyGroupedNumber(benchmark::State& state)
{
    std::u16string text{kGroupedNumber};
    for (auto _ : state) {
        text.assign(kGroupedNumber);
        benchmark::DoNotOptimize(text);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyGroupedNumber);

void ValidateCCNumberGrouped(benchmark::State& state)
{
    std::u16string text{kGroupedNumber};
    for (auto _ : state) {
        text.assign(kGroupedNumber);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(validation::ValidateCCNumber(text));
    }
}
BENCHMARK(ValidateCCNumberGrouped);

void CopyPastedText(benchmark::State& state)
{
    const std::u16string pasted = pastedText();
    std::u16string text = pasted;
    for (auto _ : state) {
        text.assign(pasted);
        benchmark::DoNotOptimize(text);
        benchmark::ClobberMemory();
    }
    setCharacters(state, pasted.size());
}
BENCHMARK(CopyPastedText);

void ValidateCCNumberPasted(benchmark::State& state)
{
    const std::u16string pasted = pastedText();
    std::u16string text = pasted;
    for (auto _ : state) {
        text.assign(pasted);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(validation::ValidateCCNumber(text));
    }
    setCharacters(state, pasted.size());
}
BENCHMARK(ValidateCCNumberPasted);

} // namespace
