// The rules the judges' channels must keep, checked on the bytes a run wrote there: the jury's
// text (judgemessage.txt, ejudge's and testlib's standard error), CMS's standard error and score,
// and testlib's XML report. Shared by the fuzz target over the jury's channels and its unit test.
#pragma once

#include <cstddef>
#include <string_view>

namespace channel_rules {

// The first place where bytes break a rule, and what is wrong there; none when `what` is null.
struct Fault {
  const char* what = nullptr;
  std::size_t offset = 0;

  explicit operator bool() const { return what != nullptr; }
};

// Well-formed UTF-8 as Unicode defines it: no overlong form, no surrogate, nothing past
// U+10FFFF, no lone continuation byte, no truncated sequence.
Fault StrictUtf8(std::string_view bytes);

// The jury's text: strict UTF-8 with no control character but LF and TAB (U+007F and the C1
// controls U+0080 to U+009F among them) and no bidirectional control (U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069).
Fault JuryText(std::string_view bytes);

// CMS's standard error: strict UTF-8 whose every line starts with "translate:" or
// "ADMIN_MESSAGE:", with no control character but the tab and nothing from U+007F to U+00BF,
// which CMS refuses in a message.
Fault CmsStandardError(std::string_view bytes);

// CMS's standard output after exit status 0: exactly one line, a number (digits, a point and
// digits).
Fault CmsScore(std::string_view bytes);

// testlib's XML report, well-formed as its declaration says: the declaration of version 1.0 in
// windows-1251, one result element (no children) with quoted attributes among them the outcome,
// text and attribute values holding no raw '<' and no '&' but the five named entities and
// numeric references to characters, no byte below 0x20 but TAB, LF and CR, and only bytes that
// windows-1251 defines (all but 0x98); blanks alone after the element.
Fault XmlReport(std::string_view bytes);

}  // namespace channel_rules
