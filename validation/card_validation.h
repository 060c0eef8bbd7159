// The card number checks: the mod 10 check-digit test and the brand classification.
// Plain C++ with no state: every function depends on the text it is given alone.
#pragma once

#include <cstdint>
#include <string>

namespace validation {

// Signed brand code: 1 Visa, 2 Master, 3 Discover, 4 American Express, 5 Diners Club, 6 JCB when
// prefix, length and check digit all fit that brand; minus the brand's code when the prefix fits
// but the length or the check digit does not; 0 when no brand's prefix fits.
using CardTypeCode = std::int16_t;

// Runs the mod 10 (Luhn) check-digit test over every character of `strCCNumber`, counting
// positions from the right. Returns 0 when the weighted digit sum is a multiple of 10 (passed)
// and -1 when it is not (failed); true marks failure. Only '0' to '9' are digits: a non-digit
// at a single position adds nothing, and one at a doubled position adds again what the nearest
// doubled digit to its right added. An addition that would take the sum past 32767 is skipped,
// and a text longer than 32767 characters is scored on its first character alone (odd lengths).
// Never changes `strCCNumber`; accepts any text and never fails.
std::int16_t ValidateMod10(const std::u16string& strCCNumber);

// Removes every '-' and every ' ' from `strCCNumber`, in place and whatever the result, then
// classifies what is left by its leading digits, its length and (only when a brand's prefix fits)
// one call of ValidateMod10. Returns 0 for a text that is empty after the removal or whose first
// four characters (all of them, when it has fewer) are not all digits.
CardTypeCode ValidateCCNumber(std::u16string& strCCNumber);

// Removes every '-' and every ' ' from `text`, in place; no other character is touched.
void removeSeparators(std::u16string& text);

} // namespace validation
