#pragma once

#include <cstddef>
#include <string_view>

// Keys of the asset tables as code names them: looked up in their table when the program is
// built, so that a key no row has fails to build instead of showing a grey square or playing
// nothing. One lookup serves every table whose rows carry their key as a `const char*` member.
// It answers with an index, not a pointer: GCC's null-pointer sanitizer cannot evaluate the
// comparison of a pointer into a constant table at compile time.

// The index of the first row whose key equals `key` exactly, or N when no row has it.
template <typename Row, std::size_t N>
constexpr std::size_t FindRowByKey(const Row (&table)[N], const char* const Row::*keyOf,
                                   std::string_view key) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].*keyOf == key) return i;
    }
    return N;
}

// The key as its row holds it; for a key no row has, the build stops here.
template <typename Row, std::size_t N>
consteval const char* CheckedTableKey(const Row (&table)[N], const char* const Row::*keyOf,
                                      std::string_view key) {
    const std::size_t row = FindRowByKey(table, keyOf, key);
    if (row == N) throw "no row of the table has this key";
    return table[row].*keyOf;
}
