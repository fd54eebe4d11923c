#include <initializer_list>
#include <string>

#include "engine_script.h"
#include "random/seeded_random.h"

namespace orvane::testing {

namespace {

std::string digits(SeededRandom& random, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text.push_back(static_cast<char>('0' + random.between(0, 9)));
    return text;
}

// A number as a practitioner types it, around `low`..`high`: mostly whole or
// with a decimal or two, sometimes many decimals, an exponent, blanks, a
// sign, a full stop, or a text that is no number at all.
std::string typedNumber(SeededRandom& random, int low, int high) {
    std::string text = std::to_string(random.between(low, high));
    switch (random.between(0, 19)) {
        case 0:
            return "";
        case 1:
            return random.oneOf<const char*>({"abc", ",", "-", "1e", "1,5,2", "1 000", "nan"});
        case 2:
            return text + "," + digits(random, random.between(5, 25));  // long decimals
        case 3:
            return text + "e" + std::to_string(random.between(-3, 3));
        case 4:
            return random.oneOf<const char*>({"1e400", "1e-400", "4,9e-324",
                                              "1,7976931348623157e308",
                                              "0,0000000000000000000000001", "-0", "1e-5"});
        case 5:
            return " \t" + text + " ";
        case 6:
            return "-" + text;
        case 7:
            return text + "." + digits(random, 1);  // the other decimal mark
        case 8:
        case 9:
        case 10:
            return text + "," + digits(random, random.between(1, 3));
        default:
            return text;
    }
}

// `whole` and `count` random decimals after a comma, none without.
std::string withDecimals(SeededRandom& random, int whole, int count) {
    std::string text = std::to_string(whole);
    if (count > 0) text.append(",").append(digits(random, count));
    return text;
}

std::string twoDigits(int value) {
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string typedDate(SeededRandom& random, int firstYear, int lastYear) {
    switch (random.between(0, 9)) {
        case 0:
            return "";
        case 1:
            return random.oneOf<const char*>({"31/02/1990", "12/05/19", "1/1/2000", "29/02/2024",
                                              "29/02/2023", "00/01/2000", "13/13/1999",
                                              "12-05-1985"});
        default:
            return twoDigits(random.between(1, 28)) + "/" + twoDigits(random.between(1, 12)) + "/" +
                   std::to_string(random.between(firstYear, lastYear));
    }
}

std::string event(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) {
        if (!text.empty()) text.push_back(kFieldEnd);
        text += field;
    }
    return text;
}

// Options files: a usual one (Windows-1252 accents), an unusable threshold,
// a damaged line, and random bytes.
std::string optionsBytes(SeededRandom& random) {
    switch (random.between(0, 4)) {
        case 0:
            return "\"Dr\",\"M\xe9lanie\",\"No\xebl\",\"\",\"\",\"1 "
                   "rue\",\"\",\"Ville\",\"\",\"01\",\"" +
                   std::to_string(random.between(1, 400)) + "\"\r\n";
        case 1:
            return std::string("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"") +
                   random.oneOf<const char*>({"abc", "0", "-5", "40000", "250,5", ""}) + "\"\r\n";
        case 2:
            return "\"Dr\",\"unclosed\r\n\"a\",b,\"c\"x";
        default: {
            std::string bytes;
            for (int n = random.between(0, 60); n > 0; --n) {
                bytes.push_back(random.oneOf<char>(
                    {'"', ',', '\r', '\n', 'a', ' ', '\xe9', '\x01', '2', '\xc3', '\xa9'}));
            }
            return bytes;
        }
    }
}

std::string settingsField(SeededRandom& random) {
    return random.oneOf<const char*>(
        {"", "Dr", "Hélène", "Ūna", "a\"b", "tab\there", "ctl\x01", "€ 12", "Cœur", "200", "x,y"});
}

std::string randomCase(SeededRandom& random) {
    std::string line;
    const auto add = [&line](const std::string& text) {
        if (!line.empty()) line.push_back(kEventEnd);
        line += text;
    };
    // Most cases start as a practitioner's would: every input typed and in
    // range, then "Calcule"; the random events then change it.
    if (random.chance(70)) {
        if (random.chance(20)) {
            add(event({"T", "0", typedDate(random, 1970, 2008)}));
        } else {
            add(event({"T", "1",
                       withDecimals(random, random.between(16, 50), random.chance(30) ? 1 : 0)}));
        }
        add(event({"T", "3", withDecimals(random, random.between(45, 84), 1)}));
        add(event({"T", "4", withDecimals(random, random.between(0, 5), random.between(1, 2))}));
        if (random.chance(80)) {
            add(event(
                {"T", "5",
                 (random.chance(50) ? "1/" : "") + std::to_string(random.between(20, 20000))}));
        }
        if (random.chance(10)) add(event({"H", "1"}));
        add("C");
    }
    for (int n = random.between(random.chance(50) ? 0 : 1, 8); n > 0; --n) {
        switch (random.between(0, 25)) {
            case 0:
                add(event({"T", "0", typedDate(random, 1960, 2012)}));
                break;
            case 1:
            case 2:
            case 3:
                add(event({"T", "1", typedNumber(random, 12, 60)}));
                break;
            case 4:
                add(event({"T", "2", typedDate(random, 2025, 2027)}));
                break;
            case 5:
            case 6:
            case 7:
                add(event({"T", "3", typedNumber(random, 30, 95)}));
                break;
            case 8:
            case 9:
                add(event({"T", "4", typedNumber(random, 0, 8)}));
                break;
            case 10:
            case 11:
                add(event(
                    {"T", "5", (random.chance(30) ? "1/" : "") + typedNumber(random, 20, 20000)}));
                break;
            case 12:
                add(event({"K", std::to_string(random.between(0, 5)),
                           random.oneOf<const char*>({".", ",", "5", "a", "é", "/"})}));
                break;
            case 13:
                add(event({"S", std::to_string(random.between(0, 3)),
                           std::to_string(random.between(-10, 20100))}));
                break;
            case 14:
                add(event({"H", std::to_string(random.oneOf({0, 1, 2}))}));
                break;
            case 15:
                add(event(
                    {"M", std::to_string(random.between(0, 7)), random.chance(60) ? "1" : "0"}));
                break;
            case 16:
                add(event({"L", std::to_string(random.between(0, 7))}));
                break;
            case 17:
                if (random.chance(20)) add("N");
                break;
            case 18:
                if (random.chance(10)) add("D");
                break;
            case 19:
                if (random.chance(5)) {
                    add(event({"P", hexFromBytes(optionsBytes(random)),
                               random.chance(10)
                                   ? "-"
                                   : random.oneOf<std::string>({"", "DUPONT Marie", "Zoé"})}));
                }
                break;
            case 20:
                if (random.chance(3)) add(event({"R", hexFromBytes(optionsBytes(random))}));
                break;
            case 21:
                if (random.chance(3)) {
                    std::string fields = "W";
                    for (int i = 0; i < 11; ++i) (fields += kFieldEnd) += settingsField(random);
                    add(fields);
                }
                break;
            default:
                add("C");
                break;
        }
    }
    if (random.chance(50)) add("C");
    if (random.chance(15)) add(event({"P", hexFromBytes(optionsBytes(random)), "DUPONT Marie"}));
    add("D");
    return line;
}

}  // namespace

std::vector<std::string> generateCases(int count, unsigned long long seed) {
    std::vector<std::string> cases;
    // The worked examples, without and with the history, then with markers,
    // with their letters.
    const std::string usual =
        hexFromBytes("\"Dr\",\"MARTIN\",\"Anne\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n");
    const auto join = [](std::initializer_list<std::string> events) {
        std::string line;
        for (const std::string& text : events) {
            if (!line.empty()) line.push_back(kEventEnd);
            line += text;
        }
        return line;
    };
    for (const char* history : {"0", "1"}) {
        const std::string example =
            join({event({"T", "1", "38"}), event({"T", "3", "60"}), event({"T", "4", "1,5"}),
                  event({"T", "5", "250"}), event({"H", history}), "C", "D",
                  event({"P", usual, "DUPONT Marie"})});
        cases.push_back(example);
        cases.push_back(join({example, event({"M", "2", "1"}), event({"M", "6", "1"}), "D",
                              event({"P", usual, "DUPONT Marie"})}));
    }
    SeededRandom random(seed);
    while (static_cast<int>(cases.size()) < count) cases.push_back(randomCase(random));
    return cases;
}

}  // namespace orvane::testing
