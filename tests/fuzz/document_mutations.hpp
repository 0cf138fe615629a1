#pragma once

#include <cstdint>
#include <string>

#include "platform/core/random.hpp"

namespace tw::test {

/// Hostile variants of a JSON document, drawn from a seeded source so every run tries the same ones: truncation,
/// a member of the wrong type, NaN and huge numbers, deep nesting, a megabyte string, a few hundred thousand members,
/// binary junk and flipped bytes. The heavy shapes (past the reader's limits) come up rarely, so a few thousand cases
/// stay quick under the sanitizers.
class DocumentMutations {
 public:
  explicit DocumentMutations(std::uint64_t seed) : random_(seed) {}

  /// One variant of `base` (a JSON object) and what was done to it, for failure messages.
  struct Variant {
    std::string text;
    std::string what;
    /// The member given a JSON value of the wrong type; empty for the other mutations, which leave no member
    /// to blame.
    std::string key;
  };
  Variant Next(const std::string& base);

 private:
  Variant WrongTypedMember(const std::string& base);
  std::string Nested(int depth);

  Random random_;
};

}  // namespace tw::test
