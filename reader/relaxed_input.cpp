// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/relaxed_input.h"

#include <vector>

#include "reader/reader.h"
#include "tree/ansi.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// What the rewriting sees of a line: numbers, names, π, √, a run of
// superscripts, parentheses, commas, blanks, the language's other signs, and
// anything else, passed on untouched.
enum class Tok { Number, Name, Pi, Root, Power, Open, Close, Comma, Blank, Sign, Raw };

struct TToken {
    Tok Kind;
    std::string Text; // what the token is written as in the rewritten line
};

constexpr char32_t RootSign = 0x221A;
constexpr char32_t PiSign = 0x03C0;
constexpr char32_t SuperscriptMinus = 0x207B;

bool isBlank(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0xA0 || cp == 0x202F;
}

// The signs that end a name, in ASCII: the reader's delimiters and the other
// ways of writing them that the line may hold.
const char* signText(char32_t cp) {
    switch (cp) {
    case ':':
        return ":";
    case '=':
        return "=";
    case '+':
        return "+";
    case '-':
    case 0x2212:
        return "-";
    case '*':
    case 0x00D7:
    case 0x00B7:
    case 0x22C5:
    case 0x2217:
        return "*";
    case '/':
    case 0x00F7:
    case 0x2215:
        return "/";
    case '^':
        return "^";
    default:
        return nullptr;
    }
}

bool special(char32_t cp) {
    return cp == RootSign || cp == PiSign || cp == SuperscriptMinus || SuperscriptDigit(cp) >= 0;
}

bool endsName(char32_t cp) {
    return cp < 0x21 || cp == 0x7F || isBlank(cp) || cp == '(' || cp == ')' || cp == ',' ||
           signText(cp) != nullptr || special(cp);
}

bool endsOperand(Tok kind) {
    return kind == Tok::Number || kind == Tok::Name || kind == Tok::Pi || kind == Tok::Close ||
           kind == Tok::Power;
}

bool startsOperand(Tok kind) {
    return kind == Tok::Number || kind == Tok::Name || kind == Tok::Pi || kind == Tok::Root ||
           kind == Tok::Open;
}

class Lexer {
  public:
    explicit Lexer(std::string_view line) : line_(line) {}

    std::vector<TToken> tokens() {
        std::vector<TToken> out;
        while (pos_ < line_.size()) {
            std::size_t start = pos_;
            char32_t cp = next();
            out.push_back(token(cp, start, out.empty() ? Tok::Sign : out.back().Kind));
        }
        return out;
    }

  private:
    char32_t next() { return DecodeUtf8(line_, pos_); }
    char32_t peek() const {
        std::size_t at = pos_;
        return at < line_.size() ? DecodeUtf8(line_, at) : 0;
    }
    std::string since(std::size_t start) const {
        return std::string(line_.substr(start, pos_ - start));
    }

    TToken token(char32_t cp, std::size_t start, Tok previous) {
        if (isBlank(cp)) {
            while (isBlank(peek()))
                next();
            return {Tok::Blank, ""};
        }
        if (cp >= '0' && cp <= '9') {
            while ((peek() >= '0' && peek() <= '9') || peek() == '.')
                next();
            return {Tok::Number, since(start)};
        }
        if (SuperscriptDigit(cp) >= 0 || (cp == SuperscriptMinus && SuperscriptDigit(peek()) >= 0))
            return power(cp);
        if (cp == RootSign) return {Tok::Root, "rac"};
        if (cp == PiSign) return {Tok::Pi, "pi"};
        if (cp == '(') return {Tok::Open, "("};
        if (cp == ')') return {Tok::Close, ")"};
        if (cp == ',') return {Tok::Comma, ","};
        if (const char* sign = signText(cp)) return {Tok::Sign, sign};
        // After an operand ";" separates arguments; elsewhere it begins a name.
        if (cp == ';' && endsOperand(previous)) return {Tok::Sign, ";"};
        if (cp < 0x21 || cp == 0x7F || special(cp) || cp == MalformedUtf8)
            return {Tok::Raw, since(start)};
        while (pos_ < line_.size() && !endsName(peek()))
            next();
        return {Tok::Name, since(start)};
    }

    // x² → x^2, x⁻¹ → x^(-1), 10²³ → 10^23.
    TToken power(char32_t cp) {
        bool negative = cp == SuperscriptMinus;
        std::string digits = negative ? "" : std::string(1, char('0' + SuperscriptDigit(cp)));
        while (SuperscriptDigit(peek()) >= 0)
            digits += char('0' + SuperscriptDigit(next()));
        return {Tok::Power, negative ? "^(-" + digits + ")" : "^" + digits};
    }

    std::string_view line_;
    std::size_t pos_ = 0;
};

// Writes the tokens back as the formula language has them: blanks dropped,
// products made explicit, √ as rac, a decimal comma as a point.
class Writer {
  public:
    explicit Writer(std::vector<TToken> tokens) : tokens_(std::move(tokens)) {}

    TRelaxedLine run() {
        TRelaxedLine result;
        for (k_ = 0; k_ < tokens_.size(); ++k_)
            write(tokens_[k_]);
        while (!closeAtDepth_.empty()) {
            out_ += ')';
            closeAtDepth_.pop_back();
        }
        result.Text = out_;
        result.CommaSeparator = commaSeparator_;
        return result;
    }

  private:
    // The next token that is not a blank, from index k.
    const TToken* ahead(std::size_t k) const {
        while (k < tokens_.size() && tokens_[k].Kind == Tok::Blank)
            ++k;
        return k < tokens_.size() ? &tokens_[k] : nullptr;
    }

    void write(const TToken& t) {
        if (t.Kind == Tok::Blank) return;
        if (afterOperand_ && startsOperand(t.Kind) && !(t.Kind == Tok::Open && afterName_))
            out_ += '*';
        bool name = false;
        switch (t.Kind) {
        case Tok::Open:
            parenIsCall_.push_back(afterName_);
            out_ += '(';
            break;
        case Tok::Close:
            if (!parenIsCall_.empty()) parenIsCall_.pop_back();
            out_ += ')';
            break;
        case Tok::Comma:
            return comma();
        case Tok::Root:
            return root();
        case Tok::Name:
            name = true;
            [[fallthrough]];
        default:
            out_ += t.Text;
        }
        afterOperand_ = endsOperand(t.Kind);
        afterName_ = name;
        if (afterOperand_) closeRoots();
    }

    // A comma between two digits, outside the parentheses of a call, is a
    // decimal comma; inside them it separates arguments, as max(1,5) means.
    void comma() {
        bool betweenDigits = k_ > 0 && tokens_[k_ - 1].Kind == Tok::Number &&
                             k_ + 1 < tokens_.size() && tokens_[k_ + 1].Kind == Tok::Number;
        bool inCall = !parenIsCall_.empty() && parenIsCall_.back();
        if (betweenDigits && !inCall && integral(tokens_[k_ - 1]) && integral(tokens_[k_ + 1])) {
            out_ += '.' + tokens_[++k_].Text;
            afterOperand_ = true;
            afterName_ = false;
            return closeRoots();
        }
        if (betweenDigits) commaSeparator_ = true;
        out_ += ',';
        afterOperand_ = afterName_ = false;
    }

    // √2 → rac(2), √x² → rac(x^2), √(x+1) → rac(x+1), √√2 → rac(rac(2)); a
    // √ with nothing to take stays, for the message that names it.
    void root() {
        const TToken* next = ahead(k_ + 1);
        afterOperand_ = afterName_ = false;
        if (next == nullptr || !startsOperand(next->Kind)) {
            out_ += "\xE2\x88\x9A";
            return;
        }
        if (next->Kind == Tok::Open) {
            out_ += "rac";
            afterName_ = true;
            return;
        }
        out_ += "rac(";
        closeAtDepth_.push_back(parenIsCall_.size());
    }

    static bool integral(const TToken& number) {
        return number.Text.find('.') == std::string::npos;
    }

    // Closes the roots whose operand has just ended, unless a power follows.
    void closeRoots() {
        if (k_ + 1 < tokens_.size() && tokens_[k_ + 1].Kind == Tok::Power) return;
        while (!closeAtDepth_.empty() && closeAtDepth_.back() == parenIsCall_.size()) {
            out_ += ')';
            closeAtDepth_.pop_back();
        }
    }

    std::vector<TToken> tokens_;
    std::size_t k_ = 0;
    std::string out_;
    bool afterOperand_ = false;
    bool afterName_ = false;
    bool commaSeparator_ = false;
    std::vector<bool> parenIsCall_;
    std::vector<std::size_t> closeAtDepth_;
};

bool holdsSpecialSign(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();)
        if (special(DecodeUtf8(utf8, i))) return true;
    return false;
}

// Whether the reader takes the line as it stands.
bool readsAsItStands(std::string_view utf8) {
    std::string ansi;
    char32_t refused;
    if (!FormulaToAnsi(utf8, ansi, refused) || ansi.size() > MaxLineBytes) return false;
    PNode root = ReadFormula(ansi);
    if (root == nullptr) return false;
    FreeTree(root);
    return true;
}

} // namespace

int SuperscriptDigit(char32_t cp) {
    constexpr char32_t Digits[10] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                     0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
    for (int d = 0; d < 10; ++d)
        if (Digits[d] == cp) return d;
    return -1;
}

TRelaxedLine RelaxFormulaLine(std::string_view utf8) {
    TRelaxedLine result = Writer(Lexer(utf8).tokens()).run();
    if (!holdsSpecialSign(utf8) && readsAsItStands(utf8)) result.Text = std::string(utf8);
    result.Changed = result.Text != utf8;
    return result;
}

} // namespace vorn
