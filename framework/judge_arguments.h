// The arguments a judge passes beyond the files it names, for a check that reads them: a problem
// package's flags (problemtools' validator_flags and a test group's output_validator_flags,
// DOMjudge's, the 2025-09 format's output_validator_args), such as "float_tolerance 1e-6".
#pragma once

#include <cstring>

namespace checker {

struct JudgeArguments {
  int count = 0;
  const char* const* values = nullptr;

  // Whether `name` is one of them.
  bool Has(const char* name) const {
    for (int i = 0; i < count; ++i) {
      if (std::strcmp(values[i], name) == 0) return true;
    }
    return false;
  }
  // The argument after the last `name` ("float_tolerance 1e-6" gives "1e-6"), or null where
  // `name` is not among them or is the last.
  const char* ValueOf(const char* name) const {
    const char* value = nullptr;
    for (int i = 0; i + 1 < count; ++i) {
      if (std::strcmp(values[i], name) == 0) value = values[i + 1];
    }
    return value;
  }
};

}  // namespace checker
