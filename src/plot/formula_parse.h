#pragma once
// The formula language that --formulas gives the formula characters: numbers with "." or
// "," as the decimal mark and an "E" exponent, x (or X), Pi, the functions S C T A L E O
// of one parenthesised argument, + - * / : ^ and parentheses, and a factor written right
// after a number, x, Pi or ")" multiplying it. "^" is right-associative and binds tighter
// than a unary minus; "*", "/", ":" and the implicit product share one level, left to
// right. A parsed formula is kept as a program in postfix order.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class FormulaOp : std::uint8_t {
    Number,  // pushes value
    X,       // pushes the sweep position
    Negate,
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Sine,
    Cosine,
    Tangent,
    Absolute,
    Logarithm,
    Exponential,
    SquareRoot,
};

struct FormulaNode {
    FormulaOp op = FormulaOp::Number;
    long double value = 0;  // for Number: the extended value nearest to the decimal
};

// Every formula of up to 40 characters fits many times over: each character makes at most
// one node and one implicit product.
inline constexpr int maxFormulaNodes = 128;

struct FormulaProgram {
    std::array<FormulaNode, maxFormulaNodes> nodes{};
    int count = 0;
};

// What is wrong with a formula that does not parse, and at which character (1-based; one
// past the end when something is missing there).
struct FormulaFault {
    std::string what;  // empty when the formula parsed
    int position = 0;
};

// Parses text into program. Returns FALSE, with the first fault, when it does not parse.
bool parseFormula(std::string_view text, FormulaProgram& program, FormulaFault& fault);
