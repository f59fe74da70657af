// The arguments a judge passes beyond the files it names, for a check that reads them, in the
// order the judge gave them:
// - a problem package's flags after the feedback directory (problemtools' validator_flags and a
//   test group's output_validator_flags, DOMjudge's, the 2025-09 format's
//   output_validator_args), such as "float_tolerance 1e-6";
// - testlib's "--testset T" and "--group G", each with its value, wherever they stand;
// - CMS's task type's word after the files ("batch" or "outputonly");
// - ejudge's arguments after the correct answer (its info file, its tgz and work directories).
// The other conventions' judges pass none.
#pragma once

#include <cstring>

namespace checker {

struct JudgeArguments {
  int count = 0;
  const char* const* values = nullptr;

  // Up to 4 arguments picked out of the command line where they stand among the files
  // (testlib's pairs); the other ones are a view of it.
  static constexpr int kMostPicked = 4;
  int pickedCount = 0;
  const char* picked[kMostPicked] = {};

  int Count() const { return pickedCount > 0 ? pickedCount : count; }
  const char* operator[](int i) const { return pickedCount > 0 ? picked[i] : values[i]; }

  // Whether `name` is one of them.
  bool Has(const char* name) const {
    for (int i = 0; i < Count(); ++i) {
      if (std::strcmp((*this)[i], name) == 0) return true;
    }
    return false;
  }
  // The argument after the last `name` ("float_tolerance 1e-6" gives "1e-6"), or null where
  // `name` is not among them or is the last.
  const char* ValueOf(const char* name) const {
    const char* value = nullptr;
    for (int i = 0; i + 1 < Count(); ++i) {
      if (std::strcmp((*this)[i], name) == 0) value = (*this)[i + 1];
    }
    return value;
  }
  // Adds a picked argument; false when there is no more room.
  bool Pick(const char* argument) {
    if (pickedCount == kMostPicked) return false;
    picked[pickedCount++] = argument;
    return true;
  }
};

}  // namespace checker
