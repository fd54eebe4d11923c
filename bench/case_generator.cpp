#include "bench/case_generator.h"

#include <string>

#include "random/seeded_random.h"

namespace orvane::bench {

namespace {

std::string twoDigits(int value) {
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string tenths(int value) {
    std::string text = std::to_string(value / 10);
    if (value % 10 != 0) text.append(",").push_back(static_cast<char>('0' + value % 10));
    return text;
}

}  // namespace

void writeCases(std::ostream& out, std::size_t rows) {
    SeededRandom random(2026);
    std::string row;
    out << "naissance;examen;age;atcd;lcc;cn;serum;signes\n";
    for (std::size_t i = 0; i < rows; ++i) {
        row.clear();
        const int age = random.between(18, 46);
        const bool byBirthDate = random.chance(20);
        if (byBirthDate) {
            row.append(twoDigits(random.between(1, 28))).append("/");
            row.append(twoDigits(random.between(1, 12))).append("/");
            row.append(std::to_string(2026 - age));
        }
        row.append(";");
        if (byBirthDate || random.chance(50)) row.append("13/12/2026");
        row.append(";");
        if (!byBirthDate && !random.chance(1)) row.append(std::to_string(age));  // 1 %: no age
        row.append(";");
        if (random.chance(3)) row.append("1");
        row.append(";");
        if (random.chance(1)) {
            row.append("90");  // out of range
        } else {
            row.append(tenths(random.between(450, 845)));
        }
        row.append(";");
        if (!random.chance(1)) row.append(tenths(random.between(7, 40)));  // 1 %: no NT
        row.append(";");
        if (!random.chance(5)) row.append(std::to_string(random.between(50, 10000)));
        row.append(";");
        if (random.chance(15)) {
            row.push_back(static_cast<char>('0' + random.between(0, 7)));
            if (random.chance(30)) {
                row.push_back(' ');
                row.push_back(static_cast<char>('0' + random.between(0, 7)));
            }
        }
        row.push_back('\n');
        out << row;
    }
}

}  // namespace orvane::bench
