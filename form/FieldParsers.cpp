/*
 * Parses an edit's integer or decimal text: leading spaces and one sign are skipped, the digits
 * are scanned, and only an Ok result is checked against the bounds and written to value. Any other
 * result is shown as a message in the label's language, unless the label is silent, and is
 * returned as the field's code.
 */
#include "form/FieldParsers.h"

#include "platform/Text.h"

namespace lc {

namespace {

constexpr const char* EmptyFormat = "%s: 内容为空";
constexpr const char* EmptyFormatEnglish = "%s: empty";

// More digits than this cannot be a bounded 32-bit value; 19 of them still fit 64 bits unsigned.
constexpr int MaxIntegerDigits = 19;
// The decimal parser's integer part takes at most ten digits; an eleventh returns OutOfRange
// before the bounds are checked.
constexpr int MaxDecimalIntegerDigits = 10;
// Fraction digits beyond these cannot change a double; they are accepted but not accumulated, so the
// fraction and its divisor stay finite however long the text is.
constexpr int MaxFractionDigits = 18;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Where the number starts after leading blanks (a tab is no blank) and one sign.
struct NumberStart {
    std::size_t position = 0;
    bool negative = false;
};

// Only spaces are skipped, and only in front: "  -5" starts at position 3 as negative, while "5 "
// ends in IllegalCharacter.
NumberStart SkipBlanksAndSign(std::u16string_view text) {
    NumberStart start;
    while (start.position < text.size() && text[start.position] == u' ') {
        ++start.position;
    }
    if (start.position < text.size() && (text[start.position] == u'-' || text[start.position] == u'+')) {
        start.negative = text[start.position] == u'-';
        ++start.position;
    }
    return start;
}

// Accumulates into magnitude, which the caller starts at zero. Leading zeros count as digits, so
// twenty digits of any value are OutOfRange. A sign with no digits, or an empty text, is Empty.
// Any non-digit is IllegalCharacter.
FieldCode ParseMagnitude(std::u16string_view text, std::size_t position, std::uint64_t& magnitude) {
    int digits = 0;
    for (; position < text.size() && IsDigit(text[position]); ++position) {
        if (digits == MaxIntegerDigits) {
            return FieldCode::OutOfRange;
        }
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[position] - u'0');
        ++digits;
    }
    if (position < text.size()) {
        return FieldCode::IllegalCharacter;
    }
    return digits == 0 ? FieldCode::Empty : FieldCode::Ok;
}

struct DecimalParts {
    double integerPart = 0.0;
    std::uint64_t fraction = 0;
    double divisor = 1.0;
};

// A point may open or close the number: ".5" and "5." are Ok, a lone "." is Empty, and a second
// point is BadFormat. Fraction digits past the cap are still scanned for illegal characters.
FieldCode ParseDecimalParts(std::u16string_view text, std::size_t position, DecimalParts& parts) {
    int integerDigits = 0;
    int fractionDigits = 0;
    bool pointSeen = false;
    for (; position < text.size(); ++position) {
        const char16_t c = text[position];
        if (IsDigit(c) && !pointSeen) {
            if (integerDigits == MaxDecimalIntegerDigits) {
                return FieldCode::OutOfRange;
            }
            parts.integerPart = parts.integerPart * 10.0 + (c - u'0');
            ++integerDigits;
        } else if (IsDigit(c)) {
            if (fractionDigits < MaxFractionDigits) {
                parts.fraction = parts.fraction * 10 + static_cast<std::uint64_t>(c - u'0');
                parts.divisor *= 10.0;
                ++fractionDigits;
            }
        } else if (c == u'.' && !pointSeen) {
            pointSeen = true;
        } else if (c == u'.') {
            return FieldCode::BadFormat;
        } else {
            return FieldCode::IllegalCharacter;
        }
    }
    return integerDigits == 0 && fractionDigits == 0 ? FieldCode::Empty : FieldCode::Ok;
}

}  // namespace

FieldCode ParseIntegerField(platform::MessageBox& messages, std::u16string_view text, std::int32_t& value,
                            std::int32_t max, FieldLabel label) {
    const NumberStart start = SkipBlanksAndSign(text);
    std::uint64_t magnitude = 0;
    FieldCode code = ParseMagnitude(text, start.position, magnitude);
    // "-0" is taken as zero. Any other negative is out of range, which is why the message's lower
    // bound is 0.
    const bool belowZero = start.negative && magnitude != 0;
    // Compared in 64 bits, so "4294967296" against a max of 100 is OutOfRange rather than wrapped.
    if (code == FieldCode::Ok && (belowZero || magnitude > static_cast<std::uint64_t>(max))) {
        code = FieldCode::OutOfRange;
    }
    if (code == FieldCode::Ok) {
        value = static_cast<std::int32_t>(magnitude);
    } else if (!label.silent()) {
        switch (code) {
            case FieldCode::OutOfRange:
                messages.show(platform::FormatText(
                    label.format("%s: 数值必须在%d至%d之内!", "%s: the value must be from %d to %d!"),
                    label.name(), 0, max));
                break;
            case FieldCode::Empty:
                messages.show(
                    platform::FormatText(label.format(EmptyFormat, EmptyFormatEnglish), label.name()));
                break;
            // IllegalCharacter lands here.
            default:
                messages.show(platform::FormatText(
                    label.format(IllegalCharacterFormat, IllegalCharacterFormatEnglish), label.name()));
                break;
        }
    }
    return code;
}

FieldCode ParseDecimalField(platform::MessageBox& messages, std::u16string_view text, double& value,
                            double min, double max, FieldLabel label) {
    const NumberStart start = SkipBlanksAndSign(text);
    DecimalParts parts;
    FieldCode code = ParseDecimalParts(text, start.position, parts);
    // Computed even on a refusal but used only on Ok. "-12.50" gives 50 / 100 + 12 = 12.5, then
    // -12.5.
    const double magnitude = static_cast<double>(parts.fraction) / parts.divisor + parts.integerPart;
    const double signedValue = start.negative ? -magnitude : magnitude;
    // Both bounds are inclusive. "-0" yields negative zero, which compares equal to a min of 0 and
    // is accepted.
    if (code == FieldCode::Ok && (signedValue < min || signedValue > max)) {
        code = FieldCode::OutOfRange;
    }
    if (code == FieldCode::Ok) {
        value = signedValue;
    } else if (!label.silent()) {
        switch (code) {
            case FieldCode::OutOfRange:
                messages.show(platform::FormatText(label.format("%s: 数值必须在%0.1f至%0.1f之内!",
                                                                "%s: the value must be from %0.1f to %0.1f!"),
                                                   label.name(), min, max));
                break;
            case FieldCode::Empty:
                messages.show(
                    platform::FormatText(label.format(EmptyFormat, EmptyFormatEnglish), label.name()));
                break;
            // Only the decimal parser returns BadFormat, so only here does it get its own message.
            case FieldCode::BadFormat:
                messages.show(platform::FormatText(label.format("%s: 数值格式错误!", "%s: malformed number!"),
                                                   label.name()));
                break;
            default:
                messages.show(platform::FormatText(
                    label.format(IllegalCharacterFormat, IllegalCharacterFormatEnglish), label.name()));
                break;
        }
    }
    return code;
}

}  // namespace lc
