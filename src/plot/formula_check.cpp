/*
 * Tests formula texts in two stages: a scan against five numbered rules, then, with formulas
 * evaluated, a trial parse whose program is thrown away. The search over the curves stops at the
 * first text that fails. The fault wording runs the same scan again to learn which rule broke,
 * then locates the character itself, so a rule and its wording must change together.
 */
#include "plot/formula_check.h"

#include <algorithm>

#include "core/document_state.h"
#include "core/run_options.h"
#include "plot/formula_parse.h"

namespace {

// The pairs of rule 4.
constexpr std::string_view doubledPairs[] = {"++", "**", "--", "//", "::", ",,", ".."};

}  // namespace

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

namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// 1-based position of the first occurrence, 0 when absent.
std::size_t position(std::string_view text, char c) {
    const std::size_t at = text.find(c);
    return at == std::string_view::npos ? 0 : at + 1;
}

// The stored count may exceed the slots 1 to maxCurves; a count of zero or less leaves nothing to
// check.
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
    for (std::string_view pair : doubledPairs) {
        if (contains(formula, pair)) return 4;
    }
    const std::size_t firstI = position(formula, 'i');
    // Without a P, position gives 0 and 0 + 1 would match an i at character 1, hence the separate
    // test for firstI == 1. In "2*Pi" P is at 3 and i at 4, which passes.
    if (firstI != 0 && (firstI == 1 || firstI != position(formula, 'P') + 1)) return 5;
    return 0;
}

int firstFaultyFormulaCurve() {
    for (int c = 1; c <= curvesToCheck(); ++c) {
        const CurveSettings& curve = document.curves[static_cast<std::size_t>(c)];
        if (curve.tableInput == 0 && faultyFormula(curve.formula.view())) return c;
    }
    return 0;
}

bool faultyFormula(std::string_view formula) {
    if (brokenFormulaRule(formula) != 0) return true;
    if (!formulasEvaluated()) return false;
    FormulaProgram program;
    FormulaFault fault;
    return !parseFormula(formula, program, fault);
}

namespace {

std::string at(std::string what, std::size_t position) {
    return what + " na " + std::to_string(position) + ". znaku";
}

std::string characterText(char c) {
    // Through unsigned char, a byte above 127 gets a code from 128 to 255, not a negative one.
    const auto code = static_cast<unsigned char>(c);
    if (code > ' ' && code < 127) return std::string(1, c);
    return "(kod " + std::to_string(code) + ")";
}

}  // namespace

std::string formulaFaultText(std::string_view formula) {
    switch (brokenFormulaRule(formula)) {
        case 1: {
            // Rule 1 broke, so a character outside the alphabet exists and bad can be
            // dereferenced.
            const auto bad = std::find_if_not(formula.begin(), formula.end(), inFormulaAlphabet);
            return at("neznamy znak " + characterText(*bad),
                      static_cast<std::size_t>(bad - formula.begin()) + 1);
        }
        case 2: return at("zakazane /0", formula.find("/0") + 1);
        case 3: return "vzorec nesmi zacinat znakem " + characterText(formula.front());
        case 4: {
            std::size_t first = formula.size();
            // An absent pair gives npos, the largest value, which min passes over. In "X++2**3"
            // the pairs start at offsets 1 and 4, so "++" is reported at character 2.
            for (std::string_view pair : doubledPairs) first = std::min(first, formula.find(pair));
            return at("zdvojene " + std::string(formula.substr(first, 2)), first + 1);
        }
        case 5: return at("i bez P", position(formula, 'i'));
        default: break;
    }
    FormulaProgram program;
    FormulaFault fault;
    if (parseFormula(formula, program, fault)) return {};
    // Position 0 means the parser named no character, so its text stands alone.
    if (fault.position == 0) return fault.what;
    return at(fault.what, static_cast<std::size_t>(fault.position));
}
