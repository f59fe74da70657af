// Reals compared one by one within an absolute or relative tolerance: the judge's
// "float_tolerance <t>" (a problem package's flag, as problemtools passes it), 1e-6 by default.
#include "framework/author.h"

namespace checker {

Decision CheckOutput(Judging* judging) {
  const Extended flag = RealOfText(judging->arguments.ValueOf("float_tolerance"));
  const Extended t = flag > Extended{} ? flag : ExtendedFromDouble(1e-6);
  TokenReader answer(&judging->answer);
  TokenReader output(&judging->output);
  std::optional<Measure> worst;
  for (std::int64_t i = 1; !answer.AtEnd(); ++i) {
    const Extended expected = answer.Real();
    const RealComparison c = CompareReals(expected, output.Real(), {t, t});
    if (!c.within) {
      return Measured(WrongAnswer("number ", i, ": expected ", expected, ", found ",
                                  c.measure.found, NextLine{}, "difference ", c.measure.difference,
                                  " is more than ", c.measure.tolerance),
                      c.measure);
    }
    if (!worst ||
        c.measure.difference - c.measure.tolerance > worst->difference - worst->tolerance) {
      worst = c.measure;
    }
  }
  return worst ? Measured(Accepted(), *worst) : Accepted();
}

}  // namespace checker
