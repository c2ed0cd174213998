#pragma once

#include <cstddef>
#include <string_view>

// Keys of the asset tables as code names them: looked up in their table when the program is
// built, so that a key no row has fails to build instead of showing a grey square or playing
// nothing. One lookup serves every table whose rows carry their key as a `const char*` member.

// The first row whose key equals `key` exactly, or null.
template <typename Row, std::size_t N>
constexpr const Row* FindRowByKey(const Row (&table)[N], const char* const Row::*keyOf,
                                  std::string_view key) {
    for (const Row& row : table) {
        if (row.*keyOf == key) return &row;
    }
    return nullptr;
}

// The key as its row holds it; for a key no row has, the build stops here.
template <typename Row, std::size_t N>
consteval const char* CheckedTableKey(const Row (&table)[N], const char* const Row::*keyOf,
                                      std::string_view key) {
    const Row* row = FindRowByKey(table, keyOf, key);
    if (row == nullptr) throw "no row of the table has this key";
    return row->*keyOf;
}
