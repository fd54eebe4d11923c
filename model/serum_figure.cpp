#include "model/serum_figure.h"

#include "texts/blanks.h"

namespace orvane {

std::string_view serumFigure(std::string_view typed) {
    std::string_view rest = texts::trimBlanks(typed);
    if (!rest.starts_with('1')) return typed;
    rest = texts::trimBlanks(rest.substr(1));
    if (!rest.starts_with('/')) return typed;
    return rest.substr(1);
}

}  // namespace orvane
