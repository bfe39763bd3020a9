// Plot scripts, written as nested expressions, and their compiled form.
//
//     using namespace builder::dsl;
//     const Expr i = local_var(0), sum = global_var(1);
//     const Bytes file = builder::assemble({.body = {
//         for_(i, 1, 10, {inc_var(sum, i * 2)}),
//         if_(sum > 100, {cmd::show_text_box(3), cmd::wait_for_text_box()}),
//     }});
//
// The named commands are in "gamebuilder/commands.h".
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "gamebuilder/bytes.h"

namespace keldrave::builder {

// The words of the script language. None clashes with a name of the player's, so a test may take
// them all with a using-directive.
inline namespace dsl {

enum class ExprKind { noop, number, flow, global, local, math, command, script_call };

// One statement or value. A number, a bool or an enumerator converts to one.
struct Expr {
    Expr(int number);
    template <typename Enum>
    requires std::is_enum_v<Enum> Expr(Enum name) : Expr(static_cast<int>(name)) {}

    // Out of line, because every test file would compile them again.
    Expr(const Expr& other);
    Expr& operator=(const Expr& other);
    ~Expr();

    ExprKind kind = ExprKind::number;
    int value = 0;
    std::vector<Expr> args;
    std::optional<std::string> text;  // a string literal, whose value is its place in the table

    friend Expr operator+(const Expr& a, const Expr& b);
    friend Expr operator-(const Expr& a, const Expr& b);
    friend Expr operator*(const Expr& a, const Expr& b);
    friend Expr operator/(const Expr& a, const Expr& b);
    friend Expr operator%(const Expr& a, const Expr& b);
    friend Expr operator^(const Expr& a, const Expr& b);
    friend Expr operator|(const Expr& a, const Expr& b);
    friend Expr operator&(const Expr& a, const Expr& b);
    friend Expr operator==(const Expr& a, const Expr& b);
    friend Expr operator!=(const Expr& a, const Expr& b);
    friend Expr operator<(const Expr& a, const Expr& b);
    friend Expr operator>(const Expr& a, const Expr& b);
    friend Expr operator<=(const Expr& a, const Expr& b);
    friend Expr operator>=(const Expr& a, const Expr& b);
    friend Expr operator&&(const Expr& a, const Expr& b);
    friend Expr operator||(const Expr& a, const Expr& b);
    friend Expr operator!(const Expr& a);
    friend Expr operator-(const Expr& a);
};

using Exprs = std::vector<Expr>;

// Any node at all, also one that no compiler would write.
Expr raw_node(ExprKind kind, int value, const Exprs& args = {});

Expr global_var(int id);
Expr local_var(int index);  // a script's arguments are its first locals
Expr literal(std::string text);

// `variable` is a global_var or a local_var. Any other expression gives a variable's id: 0 and up
// for globals, -1 and down for locals.
Expr set_var(const Expr& variable, const Expr& value);
Expr inc_var(const Expr& variable, const Expr& amount = 1);
Expr dec_var(const Expr& variable, const Expr& amount = 1);

Expr random_between(const Expr& low, const Expr& high);
Expr power_of(const Expr& base, const Expr& exponent);
Expr logical_xor(const Expr& a, const Expr& b);

struct SwitchCase {
    Exprs values;
    Exprs body;
};

// The bodies of loops and cases are "do" blocks, which break_ and continue_ count; the two halves
// of an if_ are not.
Expr do_(const Exprs& body);
Expr if_(const Expr& condition, const Exprs& then, const Exprs& otherwise = {});
Expr while_(const Expr& condition, const Exprs& body);
Expr for_(const Expr& variable, const Expr& from, const Expr& to, const Exprs& body);
Expr for_(const Expr& variable, const Expr& from, const Expr& to, const Expr& step,
          const Exprs& body);
Expr switch_(const Expr& value, const std::vector<SwitchCase>& cases, const Exprs& otherwise = {});
Expr break_(const Expr& levels = 1);
Expr continue_(const Expr& levels = 1);
Expr return_(const Expr& value);  // sets the script's value; the script goes on
Expr exit_script();
Expr exit_returning(const Expr& value);

Expr call_script(int id, const Exprs& args = {});

// A built-in command, called like a function: cmd::walk_hero(0, 1, 3), or BuiltIn{10}(0, 1, 3).
struct BuiltIn {
    int id;

    template <typename... Args>
    Expr operator()(const Args&... args) const {
        return raw_node(ExprKind::command, id, {Expr(args)...});
    }
};

}  // namespace dsl

struct Script {
    std::string name;
    int args = 0;
    Exprs body;

    std::optional<int> locals;  // by default as many as the arguments and the body need
    int version = 2;            // 0 has 16-bit words, 1 and 2 have 32-bit words
    // The header's fields end at bytes 4 (locals), 6 (arguments), 8 (version) and 10 or 12 (the
    // string table). A file without a version has 16-bit words.
    int header_length = 12;
    // Code words to write as they are, in place of the body.
    std::optional<std::vector<int>> raw_code;
};

// The compiled file.
Bytes assemble(const Script& script);

// The file's name in the script archive: "<id>.ksz" with 32-bit words, "<id>.ksx" with 16-bit ones.
std::string script_file_name(int id, const Script& script);

// Record n of a trigger table stands for trigger number first_trigger + n.
constexpr int first_trigger = 16384;

struct ScriptName {
    int id = 0;  // in a trigger table, 0 for a script that was never imported
    std::string name;
};

// A trigger table ("lookup1.bin") or the list of names ("plotscr.lst"); the two are laid out alike.
Bytes script_name_table(const std::vector<ScriptName>& entries);

}  // namespace keldrave::builder
