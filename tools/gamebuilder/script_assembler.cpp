// A compiled script is a header, the nodes with the root first, and the string table. A node is its
// kind and value; all but numbers and variables go on with a count and their arguments' positions.

#include <algorithm>
#include <cstdint>
#include <utility>

#include "gamebuilder/script.h"

namespace keldrave::builder {

namespace {

constexpr int header_with_version = 8;
constexpr int longest_script_name = 36;

struct Program {
    std::vector<int> code;
    Bytes strings;
};

bool has_long_words(const Script& script) {
    return script.version >= 1 && script.header_length >= header_with_version;
}

bool is_leaf(const Expr& node) {
    return node.kind == ExprKind::number || node.kind == ExprKind::global ||
           node.kind == ExprKind::local;
}

// Returns the string's place in the table, in 32-bit words.
int add_string(Program& program, const std::string& text) {
    const int place = program.strings.size() / 4;
    program.strings += pack_longs({static_cast<int>(text.size())});
    program.strings += padded(text, (text.size() + 3) / 4 * 4);
    return place;
}

// Returns the node's position in the code.
int add_node(Program& program, const Expr& node) {
    std::vector<int>& code = program.code;
    const int position = code.size();
    code.push_back(static_cast<int>(node.kind));
    code.push_back(node.text ? add_string(program, *node.text) : node.value);
    if (is_leaf(node)) return position;

    code.push_back(node.args.size());
    std::size_t slot = code.size();
    code.resize(slot + node.args.size());
    for (const Expr& arg : node.args) {
        const int arg_position = add_node(program, arg);
        code[slot++] = arg_position;
    }
    return position;
}

int locals_needed(const Exprs& nodes) {
    int count = 0;
    for (const Expr& node : nodes) {
        if (node.kind == ExprKind::local) count = std::max(count, node.value + 1);
        count = std::max(count, locals_needed(node.args));
    }
    return count;
}

Bytes pack_code(const std::vector<int>& code, bool long_words) {
    Bytes packed;
    for (const int word : code) {
        require(long_words || std::in_range<std::int16_t>(word),
                "a 16-bit script holds a number that needs 32 bits");
        packed += long_words ? pack_longs({word}) : pack_words({word});
    }
    return packed;
}

}  // namespace

Bytes assemble(const Script& script) {
    Program program;
    if (script.raw_code) {
        program.code = *script.raw_code;
    } else {
        add_node(program, do_(script.body));
    }
    require(program.strings.empty() || has_long_words(script),
            "a 16-bit script cannot hold string literals");

    const Bytes code = pack_code(program.code, has_long_words(script));
    const int locals = script.locals.value_or(std::max(script.args, locals_needed(script.body)));
    // A table that starts where the code does is no table.
    const int string_table = script.header_length + (program.strings.empty() ? 0 : code.size());
    const Bytes header = pack_words({script.header_length, locals, script.args, script.version}) +
                         pack_longs({string_table});
    return padded(header, script.header_length) + code + program.strings;
}

std::string script_file_name(int id, const Script& script) {
    return std::to_string(id) + (has_long_words(script) ? ".ksz" : ".ksx");
}

Bytes script_name_table(const std::vector<ScriptName>& entries) {
    Bytes table;
    for (const auto& [id, name] : entries) {
        require(name.size() <= longest_script_name, "the name " + name + " is too long");
        table += pack_words({id, static_cast<int>(name.size())});
        table += padded(name, longest_script_name);
    }
    return table;
}

}  // namespace keldrave::builder
