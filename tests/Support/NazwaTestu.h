#pragma once
// Readable, stable names for the cases of parameterised tests: letters and digits stay, the
// punctuation of numbers and percentages is spelled out, anything else becomes an underscore.
#include <cctype>
#include <string>
#include <string_view>

inline std::string NazwaTestu(std::string_view ATekst) {
    const auto cyfra = [&ATekst](size_t i) { return i < ATekst.size() && std::isdigit(static_cast<unsigned char>(ATekst[i])); };
    std::string n;
    for (size_t i = 0; i < ATekst.size(); ++i) {
        const auto c = static_cast<unsigned char>(ATekst[i]);
        if (std::isalnum(c)) {
            n += ATekst[i];
            continue;
        }
        const bool wLiczbie = cyfra(i + 1) || (i > 0 && cyfra(i - 1));
        switch (c) {
        case '%': n += "proc"; break;
        case '-': n += wLiczbie ? "minus" : "_"; break;
        case '.': n += wLiczbie ? "kropka" : "_"; break;
        case ',': n += wLiczbie ? "przecinek" : "_"; break;
        case '\t': n += "tab"; break;
        case '?': n += "pytajnik"; break;
        default: n += '_';
        }
    }
    return n.empty() ? std::string("pusty") : n;
}
