#pragma once

#include <cstddef>

namespace engine {

// How much one load may read and build. Content is outside input: without these bounds a small
// file could nest deep enough to exhaust the stack or fan out through nested templates until
// memory runs out. Each is far above what real content needs (stages hold a few hundred
// objects, the game scene a few thousand, nesting a few dozen levels); crossing one fails the
// load, naming the limit and the JSON path where it was crossed.

// Objects and arrays open at once in one file. Readers recurse once per level, so together
// with kMaxLoadDepth this bounds their stack use.
inline constexpr std::size_t kMaxJsonDepth = 128;
// Assets and templates being read at once, each waiting for the one it names.
inline constexpr std::size_t kMaxLoadDepth = 16;
// Objects of one template or scene, those of the templates it nests included.
inline constexpr std::size_t kMaxObjectsPerLoad = 100'000;
// Authored field values (every list element and struct member counts) of one template or scene,
// nested templates included.
inline constexpr std::size_t kMaxFieldValuesPerLoad = 1'000'000;

}  // namespace engine
