#include "plot/formula_check.h"

#include "core/document_state.h"

namespace {

bool inFormulaAlphabet(char c) {
    if (c >= '(' && c <= ';') return true;  // ( ) * + , - . / digits : ;
    switch (c) {
        case '^':
        case 'X':
        case 'x':
        case 'S':
        case 'C':
        case 'T':
        case 'A':
        case 'L':
        case 'P':
        case 'E':
        case 'O':
        case 'i': return true;
        default: return false;
    }
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// 1-based position of the first occurrence, 0 when absent.
std::size_t position(std::string_view text, char c) {
    const std::size_t at = text.find(c);
    return at == std::string_view::npos ? 0 : at + 1;
}

int curvesToCheck() { return document.curveCount > maxCurves ? maxCurves : document.curveCount; }

}  // namespace

int brokenFormulaRule(std::string_view formula) {
    for (char c : formula) {
        if (!inFormulaAlphabet(c)) return 1;
    }
    if (contains(formula, "/0")) return 2;
    if (!formula.empty()) {
        const char first = formula.front();
        if (first == '/' || first == '+' || first == '*' || first == ':') return 3;
    }
    for (std::string_view pair : {"++", "**", "--", "//", "::", ",,", ".."}) {
        if (contains(formula, pair)) return 4;
    }
    const std::size_t firstI = position(formula, 'i');
    if (firstI != 0 && (firstI == 1 || firstI != position(formula, 'P') + 1)) return 5;
    return 0;
}

int firstFaultyFormulaCurve() {
    for (int c = 1; c <= curvesToCheck(); ++c) {
        const CurveSettings& curve = document.curves[static_cast<std::size_t>(c)];
        if (curve.tableInput == 0 && brokenFormulaRule(curve.formula.view()) != 0) return c;
    }
    return 0;
}
