#include "model/Coordinates.h"

#include "model/Latin1.h"
#include "model/TextLines.h"

#include <cstdlib>
#include <limits>

namespace norvik {

std::string CoordText(int units)
{
    // Hundredths of a kilometre: |units| * 100 / 160 = |units| * 5 / 8, halves up.
    const long long magnitude = std::llabs(static_cast<long long>(units));
    const long long hundredths = (magnitude * 5 + 4) / 8;
    std::string text = std::to_string(hundredths / 100) + ".";
    const long long fraction = hundredths % 100;
    if (fraction < 10)
        text += '0';
    text += std::to_string(fraction);
    return (units < 0 && hundredths != 0) ? "-" + text : text;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number as its digits and the position of the decimal point within them.
struct Decimal {
    bool negative = false;
    std::string digits;
    long long pointPosition = 0; // digits before the point; may lie outside the digits
};

std::optional<Decimal> ParseDecimal(std::string_view text)
{
    Decimal number;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        number.negative = text[at++] == '-';
    std::size_t integerDigits = 0;
    while (at < text.size() && IsDigit(text[at])) {
        number.digits += text[at++];
        ++integerDigits;
    }
    std::size_t fractionDigits = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            number.digits += text[at++];
            ++fractionDigits;
        }
    }
    if (integerDigits + fractionDigits == 0)
        return std::nullopt;
    long long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            negativeExponent = text[at++] == '-';
        const std::size_t exponentStart = at;
        while (at < text.size() && IsDigit(text[at])) {
            if (exponent < 100000)
                exponent = exponent * 10 + (text[at] - '0');
            ++at;
        }
        if (at == exponentStart)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (at != text.size())
        return std::nullopt;
    number.pointPosition = static_cast<long long>(integerDigits) + exponent;
    // Leading zeros carry nothing; dropping them keeps the point where it was.
    std::size_t zeros = 0;
    while (zeros < number.digits.size() && number.digits[zeros] == '0')
        ++zeros;
    number.digits.erase(0, zeros);
    number.pointPosition -= static_cast<long long>(zeros);
    return number;
}

} // namespace

std::optional<std::int16_t> CoordValue(std::string_view rawText)
{
    const std::string_view text = TrimBlanks(rawText);
    if (text.empty() || text == "-")
        return std::int16_t{0};
    const std::optional<Decimal> number = ParseDecimal(text);
    if (!number)
        return std::nullopt;
    constexpr long long limit = 1LL << 15;
    long long units = 0;
    if (number->digits.empty()) {
        units = 0;
    } else if (number->pointPosition > 6) {
        units = limit; // at least 10^6 km: far beyond the range
    } else {
        // Whole kilometres from the digits before the point.
        long long whole = 0;
        for (long long i = 0; i < number->pointPosition; ++i) {
            const auto index = static_cast<std::size_t>(i);
            whole = whole * 10 + (index < number->digits.size() ? number->digits[index] - '0' : 0);
        }
        // The fraction times 160, digit by digit from the right: the carry out of the
        // first place is the whole units, and the first new digit decides the rounding.
        // A fraction below 0.001 km adds less than 0.16 units and rounds away.
        long long carry = 0;
        int firstDigit = 0;
        if (number->pointPosition > -3) {
            const long long leadingZeros = number->pointPosition < 0 ? -number->pointPosition : 0;
            const std::size_t start = number->pointPosition > 0 ? static_cast<std::size_t>(number->pointPosition) : 0;
            std::string fraction(static_cast<std::size_t>(leadingZeros), '0');
            if (start < number->digits.size())
                fraction.append(number->digits, start);
            for (auto it = fraction.rbegin(); it != fraction.rend(); ++it) {
                const long long product = static_cast<long long>(*it - '0') * UnitsPerKm + carry;
                firstDigit = static_cast<int>(product % 10);
                carry = product / 10;
            }
        }
        units = whole * UnitsPerKm + carry + (firstDigit >= 5 ? 1 : 0);
    }
    if (number->negative)
        units = -units;
    if (units > std::numeric_limits<std::int16_t>::max())
        units = std::numeric_limits<std::int16_t>::max();
    if (units < std::numeric_limits<std::int16_t>::min())
        units = std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(units);
}

std::string ConversionErrorText(std::string_view text)
{
    return "'" + Latin1ToUtf8(text) + "' is not a valid floating point value";
}

} // namespace norvik
