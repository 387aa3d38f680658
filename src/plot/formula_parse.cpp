#include "plot/formula_parse.h"

#include <cstdlib>
#include <numbers>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isDecimalMark(char c) { return c == '.' || c == ','; }

// The functions of one argument and their letters.
bool functionOf(char c, FormulaOp& op) {
    switch (c) {
        case 'S': op = FormulaOp::Sine; return true;
        case 'C': op = FormulaOp::Cosine; return true;
        case 'T': op = FormulaOp::Tangent; return true;
        case 'A': op = FormulaOp::Absolute; return true;
        case 'L': op = FormulaOp::Logarithm; return true;
        case 'E': op = FormulaOp::Exponential; return true;
        case 'O': op = FormulaOp::SquareRoot; return true;
        default: return false;
    }
}

// Whether c begins a factor, so that written right after an operand it multiplies it.
bool beginsFactor(char c) {
    FormulaOp op;
    return isDigit(c) || isDecimalMark(c) || c == 'x' || c == 'X' || c == 'P' || c == '(' ||
           functionOf(c, op);
}

// Recursive descent over the text; every rule returns FALSE once a fault is recorded.
class Parser {
  public:
    Parser(std::string_view text, FormulaProgram& program, FormulaFault& fault)
        : text_(text), program_(program), fault_(fault) {}

    bool formula() {
        program_.count = 0;
        fault_ = {};
        if (text_.empty()) return fail("prazdny vzorec", 0);
        if (!expression()) return false;
        if (at_ < text_.size()) {
            if (peek() == ')') return fail("prebyva )", here());
            return unknown();
        }
        return true;
    }

  private:
    char peek(std::size_t ahead = 0) const {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }
    int here() const { return static_cast<int>(at_) + 1; }

    bool fail(const char* what, int position) {
        fault_.what = what;
        fault_.position = position;
        return false;
    }
    bool unknown() {
        const auto c = static_cast<unsigned char>(peek());
        if (c > ' ' && c < 127) {
            fault_.what = std::string("neznamy znak ") + static_cast<char>(c);
        } else {
            fault_.what = "neznamy znak (kod " + std::to_string(c) + ")";
        }
        fault_.position = here();
        return false;
    }

    bool emit(FormulaOp op, long double value = 0) {
        if (program_.count == maxFormulaNodes) return fail("prilis dlouhy vzorec", here());
        program_.nodes[static_cast<std::size_t>(program_.count++)] = {op, value};
        return true;
    }

    // expression := term { ("+" | "-") term }
    bool expression() {
        if (!term()) return false;
        while (peek() == '+' || peek() == '-') {
            const FormulaOp op = peek() == '+' ? FormulaOp::Add : FormulaOp::Subtract;
            ++at_;
            if (!term() || !emit(op)) return false;
        }
        return true;
    }

    // term := unary { ("*" | "/" | ":") unary | power written right after }
    bool term() {
        if (!unary()) return false;
        for (;;) {
            const char c = peek();
            if (c == '*' || c == '/' || c == ':') {
                ++at_;
                if (!unary() || !emit(c == '*' ? FormulaOp::Multiply : FormulaOp::Divide))
                    return false;
            } else if (beginsFactor(c)) {
                if (!power() || !emit(FormulaOp::Multiply)) return false;
            } else {
                return true;
            }
        }
    }

    // unary := "-" unary | power
    bool unary() {
        if (peek() == '-') {
            ++at_;
            return unary() && emit(FormulaOp::Negate);
        }
        return power();
    }

    // power := primary [ "^" unary ]: right-associative, and "2^-1" takes its minus.
    bool power() {
        if (!primary()) return false;
        if (peek() != '^') return true;
        ++at_;
        return unary() && emit(FormulaOp::Power);
    }

    bool closing() {
        if (peek() != ')') return fail("chybi )", here());
        ++at_;
        return true;
    }

    bool primary() {
        const char c = peek();
        FormulaOp function;
        if (isDigit(c) || isDecimalMark(c)) return number();
        if (c == 'x' || c == 'X') {
            ++at_;
            return emit(FormulaOp::X);
        }
        if (c == 'P') {
            if (peek(1) != 'i') return fail("P bez i", here());
            at_ += 2;
            return emit(FormulaOp::Number, std::numbers::pi_v<long double>);
        }
        if (c == '(') {
            ++at_;
            return expression() && closing();
        }
        if (functionOf(c, function)) {
            ++at_;
            if (peek() != '(') return fail("chybi (", here());
            ++at_;
            return expression() && closing() && emit(function);
        }
        if (c == '\0' || c == ')' || c == '+' || c == '-' || c == '*' || c == '/' || c == ':' ||
            c == '^') {
            return fail("chybi operand", here());
        }
        return unknown();
    }

    // Digits with one decimal mark ("1,5", ".5", "5."), then an "E" exponent when the
    // "E" is followed by a sign or a digit.
    bool number() {
        std::string decimal;
        bool digits = false;
        while (isDigit(peek())) decimal += text_[at_++], digits = true;
        if (isDecimalMark(peek())) {
            decimal += '.';
            ++at_;
            while (isDigit(peek())) decimal += text_[at_++], digits = true;
        }
        if (!digits) return fail("chybi cislo", here() - 1);
        const char afterE = peek(1);
        if (peek() == 'E' && (isDigit(afterE) || afterE == '+' || afterE == '-')) {
            decimal += 'E';
            ++at_;
            if (peek() == '+' || peek() == '-') decimal += text_[at_++];
            if (!isDigit(peek())) return fail("chybi cislo", here());
            while (isDigit(peek())) decimal += text_[at_++];
        }
        // The C library reads the decimal to the nearest extended value, in the "C"
        // locale the programs run in; beyond the extended range it gives an infinity
        // (a number no sample takes a value from), below it 0.
        const long double value = std::strtold(decimal.c_str(), nullptr);
        return emit(FormulaOp::Number, value);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    FormulaProgram& program_;
    FormulaFault& fault_;
};

}  // namespace

bool parseFormula(std::string_view text, FormulaProgram& program, FormulaFault& fault) {
    return Parser(text, program, fault).formula();
}
