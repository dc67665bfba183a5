#include "sdk/core/jni/JniHelper.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zuviru::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr int kContinuationBits = 6;

/// Texts up to this size, which is nearly all of them, are converted without an allocation.
constexpr std::size_t kShortText = 256;

struct Sequence {
    std::size_t length;
    unsigned char leadMask, lead;
    char32_t smallest;
};

constexpr Sequence kSequences[] = {{2, 0xE0, 0xC0, 0x80}, {3, 0xF0, 0xE0, 0x800}, {4, 0xF8, 0xF0, kFirstSupplementary}};

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Takes one character off the text. Java's own forms, the two-byte zero and three-byte surrogates, are valid too.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    for (const Sequence& sequence : kSequences) {
        if ((lead & sequence.leadMask) != sequence.lead) {
            continue;
        }
        char32_t codePoint = lead - sequence.lead;
        for (std::size_t taken = 1; taken < sequence.length; ++taken) {
            if (text.empty() || !isContinuation(text.front())) {
                return kReplacement;
            }
            codePoint = codePoint << kContinuationBits | (text.front() & 0x3F);
            text.remove_prefix(1);
        }
        const bool isJavaZero = codePoint == 0 && sequence.length == 2;
        return isJavaZero || (codePoint >= sequence.smallest && codePoint <= kLastCodePoint) ? codePoint : kReplacement;
    }
    return kReplacement;
}

/// There is room enough in `units` when it has one for each byte.
jsize toUtf16(std::string_view text, jchar* units) {
    jsize count = 0;
    while (!text.empty()) {
        const char32_t codePoint = takeCodePoint(text);
        if (codePoint < kFirstSupplementary) {
            units[count++] = static_cast<jchar>(codePoint);
        } else {
            const char32_t bits = codePoint - kFirstSupplementary;
            units[count++] = static_cast<jchar>(kHighSurrogates + (bits >> kSurrogateBits));
            units[count++] = static_cast<jchar>(kLowSurrogates + bits % (1 << kSurrogateBits));
        }
    }
    return count;
}

} // namespace

std::string jstring2string(JNIEnv* env, jstring text) {
    if (!env || !text) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(env->GetStringUTFLength(text)), '\0');
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), bytes.data());
    return bytes;
}

std::string jstring2string(jstring text) {
    return jstring2string(getEnv(), text);
}

LocalRef<jstring> string2jstring(JNIEnv* env, std::string_view text) {
    std::array<jchar, kShortText> shortUnits;
    shortUnits.front() = 0;
    std::vector<jchar> longUnits(text.size() > kShortText ? text.size() : 0);
    jchar* units = longUnits.empty() ? shortUnits.data() : longUnits.data();

    const jstring string = env->NewString(units, toUtf16(text, units));
    if (!string) {
        clearException(env);
    }
    return {env, string};
}

} // namespace zuviru::jni
