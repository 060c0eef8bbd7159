// Tests of the check-digit test and the brand classification, as tables of texts.
#include "validation/card_validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using validation::ValidateCCNumber;
using validation::ValidateMod10;

// Verdicts that ValidateMod10 is expected to return: 0 when the weighted digit sum is a multiple
// of ten, and -1 otherwise. An empty text sums to zero and so passes.
constexpr std::int16_t kPassed = 0;
constexpr std::int16_t kFailed = -1;

// One table case. The name labels failures in the test output, the text goes in as it is, and the
// verdict is the expected return value.
struct Mod10Row
{
    const char* name;
    std::u16string text;
    std::int16_t verdict;
};

// The rows are scored from the right. Digits at odd positions add themselves. Digits at even
// positions add twice their value, with the two digits of the product summed. So 59 gives 1+0+9 =
// 10 and passes, while 81 gives (1+6)+1 = 8 and fails.
TEST(ValidateMod10Test, ScoresDigitsAndNonDigitsByPosition)
{
    // 125 passes as 5 + 2×2 + 1 = 10. x016 passes because the x at the fourth position repeats the
    // 2 that was added for the doubled 1, and 016 alone sums to 6 + 2 + 0 = 8. In x6 the x repeats
    // nothing, because no digit has been doubled yet, so the sum stays 6.
    const std::vector<Mod10Row> rows = {
        {"Empty", u"", kPassed},
        {"SingleZero", u"0", kPassed},
        {"SingleOne", u"1", kFailed},
        {"SingleNine", u"9", kFailed},
        {"DoubledOne", u"18", kPassed},
        {"DoubledFiveCarries", u"59", kPassed},
        {"DoubledNineCarries", u"91", kPassed},
        {"DoubledFour", u"42", kPassed},
        // Doubling starts at the second character from the right, not from the left.
        {"DoublingFromTheRight", u"81", kFailed},
        {"LeftOverCountsOnce", u"125", kPassed},
        {"SlashAtDoubledPosition", u"4/2", kFailed},
        {"OneLetter", u"a", kPassed},
        {"TwoLetters", u"ab", kPassed},
        {"ThreeLetters", u"abc", kPassed},
        {"LetterBeforeZero", u"x0", kPassed},
        {"LetterBeforeSix", u"x6", kFailed},
        {"LetterAtSinglePosition", u"5x", kFailed},
        {"ZeroOneSix", u"016", kFailed},
        // A non-digit at a doubled position adds again what the last doubled digit added.
        {"LetterRepeatsSingleCharDouble", u"x016", kPassed},
        {"OneNineOne", u"191", kFailed},
        {"LetterRepeatsTwoCharDouble", u"x191", kPassed},
        {"LetterAtRightEnd", u"18x", kFailed},
        {"LetterLeftOver", u"x18", kPassed},
        {"VisaSixteen", u"4111111111111111", kPassed},
        {"VisaLastDigitChanged", u"4111111111111112", kFailed},
        {"AmexFifteen", u"378282246310005", kPassed},
        // Separators are positions like any other non-digit: the caller removes them.
        {"DashShiftsTheDoubling", u"4111-1111-1111-1111", kFailed},
        {"FullWidthDigitIsNoDigit", u"\uff14\uff12", kPassed},
        {"DigitBeyondAsciiRange", u"4\u0662", kFailed},
    };
    for (const Mod10Row& row : rows) {
        // The copy lets the loop confirm that scoring leaves the text exactly as it was.
        const std::u16string before = row.text;
        EXPECT_EQ(ValidateMod10(row.text), row.verdict) << row.name;
        EXPECT_EQ(row.text, before) << row.name;
    }
}

// Up to 3640 characters the sum cannot reach 32767; past that each addition that would pass
// it is skipped on its own, and past 32767 characters only the first character can count.
TEST(ValidateMod10Test, HoldsTheSumToSixteenBits)
{
    // Each pair of nines adds 9 + 9, since the doubled 18 reduces to 1+8. So 3640 nines make 1820
    // × 18 = 32760, a multiple of ten, while 3639 nines make 32742 + 9 = 32751.
    const std::vector<Mod10Row> rows = {
        {"NinesSumTo32751", std::u16string(3639, u'9'), kFailed},
        {"NinesSumTo32760", std::u16string(3640, u'9'), kPassed},
        // 32760 + 9 would pass the limit, so the left-over nine is not added.
        {"LastNineSkipped", std::u16string(3641, u'9'), kPassed},
        // The pair's 9 and its doubled 8 are skipped, its doubled 1 still fits: 32761.
        {"SmallerAdditionStillMade", std::u16string(3642, u'9'), kFailed},
        {"FivesStopAtTheLimit", std::u16string(32767, u'5'), kFailed},
        {"EvenLengthPastCounter", std::u16string(32768, u'7'), kPassed},
        {"OddLengthPastCounterFirstDigit", u'1' + std::u16string(32768, u'0'), kFailed},
        {"OddLengthPastCounterFirstZero", u'0' + std::u16string(32768, u'3'), kPassed},
        {"OddLengthPastCounterFirstLetter", u'x' + std::u16string(32768, u'3'), kPassed},
    };
    for (const Mod10Row& row : rows)
        EXPECT_EQ(ValidateMod10(row.text), row.verdict) << row.name;
}

// One classification case, checked both for the returned code and for the text the caller's
// variable holds afterwards.
struct BrandRow
{
    const char* name;
    std::u16string text;
    // Expected return: 1 to 6 for Visa, Master, Discover, American Express, Diners Club and JCB
    // when the prefix, length and check digit all hold. The same number negated means only the
    // prefix matched, and 0 means no prefix matched.
    validation::CardTypeCode code;
    std::u16string textAfter; // the caller's variable after the call
};

// Rows that expect the text unchanged leave textAfter empty and get a copy of text here. A row
// whose text must come back empty therefore cannot use this helper, so the separator test passes
// its table to expectRows directly.
std::vector<BrandRow> withTextKept(std::vector<BrandRow> rows)
{
    for (BrandRow& row : rows) {
        if (row.textAfter.empty())
            row.textAfter = row.text;
    }
    return rows;
}

void expectRows(const std::vector<BrandRow>& rows)
{
    for (const BrandRow& row : rows) {
        // ValidateCCNumber rewrites its argument, so each row works on its own copy and then
        // compares that copy with textAfter.
        std::u16string text = row.text;
        EXPECT_EQ(ValidateCCNumber(text), row.code) << row.name;
        EXPECT_EQ(text, row.textAfter) << row.name;
    }
}

// Texts of one to four characters probe each prefix edge. None has a valid length, so each
// recognised prefix yields its negative code, as 4 gives -1. A leading zero yields 0 even when 644
// follows it.
TEST(ValidateCCNumberTest, ReadsPrefixesAtEveryBoundary)
{
    expectRows(withTextKept({
        {"VisaDigit", u"4", -1, {}},
        {"MasterLow", u"51", -2, {}},
        {"MasterHigh", u"55", -2, {}},
        {"BelowMaster", u"50", 0, {}},
        {"AboveMaster", u"56", 0, {}},
        {"DiscoverSixtyFive", u"65", -3, {}},
        {"DiscoverSixFourFour", u"644", -3, {}},
        {"DiscoverSixZeroOneOne", u"6011", -3, {}},
        {"SixZeroOneIsNoPrefix", u"601", 0, {}},
        {"SixFourFiveIsNoPrefix", u"645", 0, {}},
        {"SixFourNineIsNoPrefix", u"649", 0, {}},
        {"SixZeroOneTwoIsNoPrefix", u"6012", 0, {}},
        {"AmexThirtyFour", u"34", -4, {}},
        {"AmexThirtySeven", u"37", -4, {}},
        {"DinersThirtySix", u"36", -5, {}},
        {"DinersThirtyEight", u"38", -5, {}},
        {"DinersThreeHundred", u"300", -5, {}},
        {"DinersThreeOFive", u"305", -5, {}},
        {"ThirtyIsNoPrefix", u"30", 0, {}},
        {"ThirtyFiveIsNoPrefix", u"35", 0, {}},
        {"ThreeOSixIsNoPrefix", u"306", 0, {}},
        {"JcbLow", u"3528", -6, {}},
        {"JcbHigh", u"3589", -6, {}},
        {"BelowJcb", u"3527", 0, {}},
        {"AboveJcb", u"3590", 0, {}},
        {"LeadingZero", u"0400000000000006", 0, {}},
        {"LeadingZeroSixFourFour", u"0644", 0, {}},
    }));
}

// These are full numbers with valid check digits. Only the lengths listed for each brand give a
// positive code, as 13 or 16 digits do for Visa. A 16-digit number starting 37 gives -4, and a
// wrong last digit turns the code negative.
TEST(ValidateCCNumberTest, AcceptsEachBrandsLengthsOnly)
{
    expectRows(withTextKept({
        {"VisaThirteen", u"4000000000006", 1, {}},
        {"VisaSixteen", u"4111111111111111", 1, {}},
        {"VisaFourteen", u"40000000000002", -1, {}},
        {"VisaFifteen", u"400000000000006", -1, {}},
        {"VisaNineteen", u"4000000000000000006", -1, {}},
        {"MasterFiftyOne", u"5100000000000008", 2, {}},
        {"MasterFiftyFive", u"5555555555554444", 2, {}},
        {"DiscoverSixZeroOneOne", u"6011111111111117", 3, {}},
        {"DiscoverSixFourFour", u"6440000000000005", 3, {}},
        {"DiscoverSixtyFive", u"6500000000000002", 3, {}},
        {"AmexThirtyFour", u"340000000000009", 4, {}},
        {"AmexThirtySeven", u"378282246310005", 4, {}},
        {"AmexSixteen", u"3700000000000007", -4, {}},
        {"DinersThreeHundred", u"30000000000004", 5, {}},
        {"DinersThreeOFive", u"30569309025904", 5, {}},
        {"DinersThirtySix", u"36000000000008", 5, {}},
        {"DinersThirtyEight", u"38000000000006", 5, {}},
        {"JcbLow", u"3528000000000007", 6, {}},
        {"JcbHigh", u"3589000000000003", 6, {}},
        {"VisaCheckDigitWrong", u"4111111111111112", -1, {}},
        {"MasterCheckDigitWrong", u"5555555555554445", -2, {}},
        {"JcbCheckDigitWrong", u"3530111333300001", -6, {}},
    }));
}

// Blanks and dashes are removed wherever they stand, in runs and at both ends, even when no brand
// matches. The caller's variable keeps the shortened text.
TEST(ValidateCCNumberTest, RemovesDashesAndBlanksFromTheCallersText)
{
    expectRows({
        {"BlankGroups", u"4111 1111 1111 1111", 1, u"4111111111111111"},
        {"DashGroups", u"4111-1111-1111-1111", 1, u"4111111111111111"},
        {"MixedRunsAndEnds", u" -4111 - 1111--1111  1111- ", 1, u"4111111111111111"},
        {"BlankBeforeFour", u" 4", -1, u"4"},
        {"RemovedAlsoWhenNoBrand", u"12-34 56", 0, u"123456"},
        {"OnlySeparators", u"- -- ", 0, u""},
        {"Empty", u"", 0, u""},
    });
}

// Every row here expects the text back unchanged. This shows that separators other than the ASCII
// blank and dash are left in place.
TEST(ValidateCCNumberTest, KeepsEveryOtherCharacter)
{
    expectRows(withTextKept({
        // From the fifth character on anything goes: it counts in the length only.
        {"LettersAfterVisaPrefix", u"4111ab", -1, {}},
        {"DotsCountInTheLength", u"4111.1111.1111.1111", -1, {}},
        {"TabAfterPrefix", u"4000\t000000006", -1, {}},
        // A non-digit among the first four characters gives 0.
        {"LetterInPrefix", u"4a11111111111111", 0, {}},
        {"LetterInShortText", u"4x", 0, {}},
        {"LetterFirst", u"x4111111111111111", 0, {}},
        {"TabBeforeDigits", u"\t4111111111111111", 0, {}},
        {"EnDashIsNoSeparator", u"41\u20131111111111111", 0, {}},
        {"NoBreakSpaceIsNoSeparator", u"\u00a04111111111111111", 0, {}},
        {"FullWidthDigits", u"\uff14\uff11\uff11\uff11", 0, {}},
        {"SignIsNoDigit", u"+4111111111111111", 0, {}},
    }));
}

// The text has 1,048,576 characters with blanks at 4, 9, 14 and so on. Removing the 209,715 blanks
// leaves 838,861 fours, a length no brand accepts, so the Visa prefix gives -1.
TEST(ValidateCCNumberTest, HandlesAMegabyteOfText)
{
    std::u16string text(1 << 20, u'4');
    for (std::size_t i = 4; i < text.size(); i += 5)
        text[i] = u' ';
    const std::size_t blanks = text.size() / 5; // at 4, 9, 14 ...
    EXPECT_EQ(ValidateCCNumber(text), -1);
    EXPECT_EQ(text, std::u16string((1 << 20) - blanks, u'4'));
}

} // namespace
